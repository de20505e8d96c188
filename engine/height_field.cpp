#include "engine/height_field.h"

namespace engine {

namespace {
// Counted steps (not repeated adding) so float rounding cannot add or drop a sample.
template <class Visit>
void ForEachStep(const THeightFieldSampling& s, bool includeMax, Visit visit) {
  if (!(s.Step > 0.0f) || s.Max < s.Min) return;
  const float eps = s.Step * 1e-4f;
  for (int i = 0;; ++i) {
    const float v = s.Min + i * s.Step;
    if (includeMax ? v > s.Max + eps : v >= s.Max - eps) break;
    visit(v);
  }
}

std::vector<float> Steps(const THeightFieldSampling& s, bool includeMax) {
  std::vector<float> out;
  ForEachStep(s, includeMax, [&](float v) { out.push_back(v); });
  return out;
}
}  // namespace

std::vector<float> TGLHeightField::XSamples() const { return Steps(XSamplingScale, false); }
std::vector<float> TGLHeightField::YSamples() const { return Steps(YSamplingScale, true); }

std::size_t TGLHeightField::XSampleCount() const {
  std::size_t count = 0;
  ForEachStep(XSamplingScale, false, [&](float) { ++count; });
  return count;
}

std::vector<TGLHeightField::Sample> TGLHeightField::BuildSamples() const {
  std::vector<Sample> out;
  BuildSamples(out);
  return out;
}

void TGLHeightField::BuildSamples(std::vector<Sample>& out) const {
  out.clear();
  ForEachStep(YSamplingScale, true, [&](float y) {
    ForEachStep(XSamplingScale, false, [&](float x) {
      float z = 0.0f;
      glm::vec4 color(1.0f);
      glm::vec2 tex(x, y);
      if (OnGetHeight) OnGetHeight(x, y, z, color, tex);
      out.push_back({{x, y, z}, tex});
    });
  });
}

const std::vector<TGLHeightField::Sample>& TGLHeightField::Samples() const {
  if (!sampled_ || samplesVersion_ != StructureVersion()) {
    BuildSamples(samples_);  // its storage kept from build to build
    sampled_ = true;
    samplesVersion_ = StructureVersion();
  }
  return samples_;
}

}  // namespace engine
