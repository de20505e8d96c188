/*
 * Builds a looping water surface from summed sine waves and shades each pixel by its height and
 * slope. PaintWaterFrame calls WaterHeight for the pixel itself and for its neighbours, and turns
 * the differences into a normal for the glints. No state passes between frames, so they can be
 * painted in any order.
 */
#include "tools/assetgen/water_frames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace assetgen {

namespace {

struct TWave {
  int Kx, Ky;       // cycles across the tile
  int Cycles;       // cycles over the whole loop of frames (sign gives the direction of travel)
  float Amplitude;
  float Phase;
};

// Kx, Ky and Cycles must stay whole numbers or a seam appears at the tile edge or the loop point.
// The amplitudes add up to 1.245, which bounds the height either way; the crest and sparkle
// thresholds below are set against that range.
constexpr std::array<TWave, 10> kWaves{{
    {1, 2, 1, 0.30f, 0.4f},
    {-2, 1, -1, 0.26f, 1.9f},
    {3, -1, 2, 0.18f, 2.7f},
    {2, 3, -2, 0.15f, 0.2f},
    {-4, 3, 3, 0.10f, 4.1f},
    {5, 2, -3, 0.08f, 5.3f},
    {-3, -5, 4, 0.06f, 3.3f},
    {7, -4, 5, 0.05f, 1.1f},
    {-8, 6, -5, 0.035f, 2.2f},
    {9, 9, 6, 0.03f, 0.7f},
}};

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

}  // namespace

float WaterHeight(float u, float v, float t) {
  float h = 0.0f;
  for (const TWave& w : kWaves)
    h += w.Amplitude * std::sin(kTwoPi * (w.Kx * u + w.Ky * v + w.Cycles * t / kWaterFrames) + w.Phase);
  return h;
}

TImage PaintWaterFrame(int frame) {
  TImage img(128, 128);
  const float t = static_cast<float>(frame);
  const glm::vec3 light = glm::normalize(glm::vec3(0.3f, 0.5f, 1.0f));
  constexpr float kStep = 1.0f / 128.0f;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const float u = x * kStep, v = y * kStep;
      const float h = WaterHeight(u, v, t);
      // Central difference over two texels. At the borders it samples outside 0..1, which is fine
      // because the sum is periodic, so the normals match across the tile edge.
      const float dx = (WaterHeight(u + kStep, v, t) - WaterHeight(u - kStep, v, t)) / (2.0f * kStep);
      const float dy = (WaterHeight(u, v + kStep, t) - WaterHeight(u, v - kStep, t)) / (2.0f * kStep);
      const glm::vec3 normal = glm::normalize(glm::vec3(-dx * 0.05f, -dy * 0.05f, 1.0f));
      const float facing = std::max(0.0f, glm::dot(normal, light));
      // Slope glints are long streaks along the crests; sparkles where several crests meet are round.
      const float glint = std::pow(facing, 60.0f) * 0.3f;
      // Starts at height 0.35 and saturates near 1.02; a height of 0.75 gives 0.6.
      const float crest = std::clamp((h - 0.35f) * 1.5f, 0.0f, 1.0f);
      const float sparkle = SmoothStep(0.6f, 0.95f, h);
      glm::vec3 c = glm::vec3(0.01f, 0.04f, 0.12f) + glm::vec3(0.02f, 0.06f, 0.12f) * (h + 1.0f) * 0.5f;
      c += glm::vec3(0.5f, 0.7f, 0.9f) * (glint + sparkle * 0.8f) + glm::vec3(0.05f, 0.12f, 0.2f) * crest;
      img.At(x, y) = c;
    }
  return img;
}

}  // namespace assetgen
