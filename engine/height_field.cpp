#include "engine/height_field.h"

namespace engine {

namespace {
// Counted steps (not repeated adding) so float rounding cannot add or drop a sample.
std::vector<float> Steps(const THeightFieldSampling& s, bool includeMax) {
  std::vector<float> out;
  if (!(s.Step > 0.0f) || s.Max < s.Min) return out;
  const float eps = s.Step * 1e-4f;
  for (int i = 0;; ++i) {
    const float v = s.Min + i * s.Step;
    if (includeMax ? v > s.Max + eps : v >= s.Max - eps) break;
    out.push_back(v);
  }
  return out;
}
}  // namespace

std::vector<float> TGLHeightField::XSamples() const { return Steps(XSamplingScale, false); }
std::vector<float> TGLHeightField::YSamples() const { return Steps(YSamplingScale, true); }

std::vector<TGLHeightField::Sample> TGLHeightField::BuildSamples() const {
  std::vector<Sample> out;
  const auto xs = XSamples();
  for (float y : YSamples())
    for (float x : xs) {
      float z = 0.0f;
      glm::vec4 color(1.0f);
      glm::vec2 tex(x, y);
      if (OnGetHeight) OnGetHeight(x, y, z, color, tex);
      out.push_back({{x, y, z}, tex});
    }
  return out;
}

}  // namespace engine
