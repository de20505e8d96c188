#pragma once
// Value noise that tiles: lattice values come from a hash of the wrapped lattice point,
// so a texture painted with period-matched noise repeats without a seam.
#include <cstdint>

namespace assetgen {

// Hash of two integers and a seed to [0, 1).
float LatticeValue(int x, int y, std::uint32_t seed);

// Smooth value noise at (x, y) in lattice units, wrapping with the given periods (in lattice cells).
float TiledNoise(float x, float y, int periodX, int periodY, std::uint32_t seed);

// Sum of octaves of TiledNoise, base period (periodX, periodY) doubling each octave; result about 0..1.
float TiledFractal(float u, float v, int periodX, int periodY, int octaves, std::uint32_t seed);

}  // namespace assetgen
