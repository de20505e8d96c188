#pragma once
// A floating-point RGB picture that the texture painters work on, and its 8-bit form.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace assetgen {

struct TImage {
  int Width = 0;
  int Height = 0;
  std::vector<glm::vec3> Pixels;  // row 0 is the top row; channels 0..1 (clamped on output)

  TImage(int width, int height, glm::vec3 fill = glm::vec3(0.0f));
  glm::vec3& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  const glm::vec3& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  // Adds colour * weight, or blends towards colour by alpha.
  void Add(int x, int y, glm::vec3 colour);
  void Blend(int x, int y, glm::vec3 colour, float alpha);
};

// Top-down RGB triplets, 8 bits per channel, rounded and clamped.
std::vector<std::uint8_t> ToRgb8(const TImage& image);

float SmoothStep(float edge0, float edge1, float x);

// Draws an anti-aliased disc or ring blended over the image (alpha scaled by opacity).
void FillDisc(TImage& image, float cx, float cy, float radius, glm::vec3 colour, float opacity = 1.0f);
// Additive glowing line segment with a soft falloff of the given width.
void GlowLine(TImage& image, glm::vec2 a, glm::vec2 b, float width, glm::vec3 colour, bool wrap = false);

}  // namespace assetgen
