#pragma once
// The pond's water: a fixed random relief plus a sine wave that runs with the scene clock, and
// the cycle of water textures that also makes the height field take its new shape.
#include <array>
#include <cstdint>

#include "engine/height_field.h"
#include "engine/material.h"

// The number of the water material the next timer tick shows; 1 when the program starts.
extern std::int32_t WaterFrame;

// Random heights of the water samples, indexed (a, b) with a (the sample's x) and b (its y)
// from −10 to 10.
class TWaveTable {
 public:
  static constexpr int kLow = -10;
  static constexpr int kHigh = 10;
  static constexpr int kSize = kHigh - kLow + 1;

  float operator()(int a, int b) const { return values_.at(a - kLow).at(b - kLow); }
  float& operator()(int a, int b) { return values_.at(a - kLow).at(b - kLow); }

 private:
  std::array<std::array<float, kSize>, kSize> values_{};
};

// Row a gets values in [0, (a + 10) / 10): flat at the far edge, up to 2 nearest the viewer.
// Draws 441 values from the program's generator, a outer, b inner.
void FillWaveTable(TWaveTable& table);

// Every water frame drawn additively with its texture on, in the library's order.
void PrepareWaterMaterials(engine::TGLMaterialLibrary& mtl_W);

// The sample's grid index: v + 0.01 held to [−10, 10] and rounded to nearest, halves to even.
int WaterIndex(float v);

// The height of the water sample (x, y) at scene time t (seconds). Samples of the two far
// rows (index below −8) keep the z they came with.
void WaterHeight(const TWaveTable& table, double t, float x, float y, float& z);

// Shows the water frame `frame` ("W1" …) on hgf_W, then moves `frame` on, back to 1 after the
// last material of mtl_W. Naming a different material makes the field rebuild its grid.
void StepWaterTexture(engine::TGLHeightField& hgf_W, const engine::TGLMaterialLibrary& mtl_W, std::int32_t& frame);
