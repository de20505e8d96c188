#pragma once
// The program's one uniform random generator, seeded from the clock at start-up.
// Everything random in the pond's layout (stars, bobbing phases, the water's relief) draws from it.
#include <cstdint>

namespace engine {

void Randomize();                      // seed from the clock
void RandSeed(std::uint64_t seed);     // a fixed seed, for tests and tools
double Random();                       // uniform in [0, 1)
int RandomInt(int range);              // uniform in 0 .. range - 1; 0 when range <= 0

}  // namespace engine
