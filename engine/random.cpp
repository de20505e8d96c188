/*
 * Serves random numbers from one 64-bit Mersenne Twister with a fixed first seed, so the sequence
 * repeats from run to run until RandSeed or Randomize reseeds it.
 */
#include "engine/random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator{0x5eed};
  return generator;
}
}  // namespace

void Randomize() {
  RandSeed(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void RandSeed(std::uint64_t seed) { Generator().seed(seed); }

// 53 random bits scaled into [0, 1): never 1.
double Random() { return static_cast<double>(Generator()() >> 11) * 0x1p-53; }

int RandomInt(int range) {
  // The distribution requires its lower bound not to exceed its upper one.
  if (range <= 0) return 0;
  return std::uniform_int_distribution<int>(0, range - 1)(Generator());
}

}  // namespace engine
