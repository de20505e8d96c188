#include "scene/water.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/random.h"

std::int32_t WaterFrame = 1;

void FillWaveTable(TWaveTable& table) {
  for (int a = TWaveTable::kLow; a <= TWaveTable::kHigh; ++a)
    for (int b = TWaveTable::kLow; b <= TWaveTable::kHigh; ++b)
      table(a, b) = static_cast<float>(engine::Random() * (a + 10) / 10.0);
}

void PrepareWaterMaterials(engine::TGLMaterialLibrary& mtl_W) {
  for (std::size_t i = 0; i < mtl_W.Count(); ++i) {
    engine::TGLMaterial& m = mtl_W[i].Material;
    m.BlendingMode = engine::TBlendingMode::bmAdditive;
    m.Texture.Disabled = false;
  }
}

int WaterIndex(float v) {
  const double held = std::clamp(static_cast<double>(v) + 0.01, -10.0, 10.0);
  // Round to nearest, halves to even, whatever the floating-point rounding mode is.
  double whole = std::floor(held);
  const double rest = held - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return static_cast<int>(whole);
}

void WaterHeight(const TWaveTable& table, double t, float x, float y, float& z) {
  const int xi = WaterIndex(x);
  if (xi < -8) return;  // the far strip stays flat
  const int yi = WaterIndex(y);
  const float s = static_cast<float>(yi * t);
  const double wave = std::sin(static_cast<double>(s));
  // The sign of the wave alternates every two samples along x (bit 1 of xi).
  const double v = (xi & 2) == 0 ? table(xi, yi) + wave : table(xi, yi) - wave;
  z = static_cast<float>(v / 4.0);
}

void StepWaterTexture(engine::TGLHeightField& hgf_W, const engine::TGLMaterialLibrary& mtl_W, std::int32_t& frame) {
  hgf_W.SetLibMaterialName("W" + std::to_string(frame));
  ++frame;
  if (frame > static_cast<std::int32_t>(mtl_W.Count())) frame = 1;
}
