/*
 * Hashes lattice points to pseudo-random values, blends them smoothly between points and sums
 * octaves of the result into repeating noise.
 */
#include "tools/assetgen/noise.h"

#include <cmath>

namespace assetgen {

float LatticeValue(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                    seed * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

// The % operator keeps the sign of i: for i = -1 and period 8 it gives -1, and adding 8 makes it
// 7.
static int Wrap(int i, int period) { return ((i % period) + period) % period; }

float TiledNoise(float x, float y, int periodX, int periodY, std::uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3.0f - 2.0f * tx);
  ty = ty * ty * (3.0f - 2.0f * ty);
  const int x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
  const int y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
  const float a = LatticeValue(x0, y0, seed), b = LatticeValue(x1, y0, seed);
  const float c = LatticeValue(x0, y1, seed), d = LatticeValue(x1, y1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float TiledFractal(float u, float v, int periodX, int periodY, int octaves, std::uint32_t seed) {
  float sum = 0.0f, amplitude = 0.5f, norm = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    const int px = periodX << o, py = periodY << o;
    // u * px covers one whole period as u goes from 0 to 1, so each octave tiles.
    sum += amplitude * TiledNoise(u * px, v * py, px, py, seed + static_cast<std::uint32_t>(o) * 101u);
    norm += amplitude;
    amplitude *= 0.5f;
  }
  // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875. octaves must be at least 1, or norm is zero.
  return sum / norm;
}

}  // namespace assetgen
