#include "tools/assetgen/image.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace assetgen {

TImage::TImage(int width, int height, glm::vec3 fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

void TImage::Add(int x, int y, glm::vec3 colour) {
  if (x < 0 || y < 0 || x >= Width || y >= Height) return;
  At(x, y) += colour;
}

void TImage::Blend(int x, int y, glm::vec3 colour, float alpha) {
  if (x < 0 || y < 0 || x >= Width || y >= Height) return;
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  At(x, y) = At(x, y) * (1.0f - alpha) + colour * alpha;
}

std::vector<std::uint8_t> ToRgb8(const TImage& image) {
  std::vector<std::uint8_t> out;
  out.reserve(image.Pixels.size() * 3);
  for (const glm::vec3& p : image.Pixels)
    for (int c = 0; c < 3; ++c)
      out.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(p[c], 0.0f, 1.0f) * 255.0f)));
  return out;
}

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

void FillDisc(TImage& image, float cx, float cy, float radius, glm::vec3 colour, float opacity) {
  const int x0 = static_cast<int>(std::floor(cx - radius - 1)), x1 = static_cast<int>(std::ceil(cx + radius + 1));
  const int y0 = static_cast<int>(std::floor(cy - radius - 1)), y1 = static_cast<int>(std::ceil(cy + radius + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      const float a = std::clamp(radius - d + 0.5f, 0.0f, 1.0f) * opacity;
      if (a > 0.0f) image.Blend(x, y, colour, a);
    }
}

// Distance from p to the segment ab.
static float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

void GlowLine(TImage& image, glm::vec2 a, glm::vec2 b, float width, glm::vec3 colour, bool wrap) {
  const float reach = width * 3.0f;
  const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - reach));
  const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + reach));
  const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - reach));
  const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + reach));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = SegmentDistance(glm::vec2(x + 0.5f, y + 0.5f), a, b);
      if (d > reach) continue;
      const float core = std::exp(-(d * d) / (width * width));
      int tx = x, ty = y;
      if (wrap) {
        tx = ((x % image.Width) + image.Width) % image.Width;
        ty = ((y % image.Height) + image.Height) % image.Height;
      }
      image.Add(tx, ty, colour * core);
    }
}

}  // namespace assetgen
