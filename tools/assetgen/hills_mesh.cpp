#include "tools/assetgen/hills_mesh.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/mesh_builder.h"
#include "tools/assetgen/noise.h"

namespace assetgen {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kSlices = 80;
constexpr int kSteps = 6;

// Ridge height at a fraction s of the way round: rolling hills with a few higher peaks.
float Ridge(float s) {
  const float rolling = TiledFractal(s, 0.5f, 7, 1, 3, 61u);
  const float peaks = TiledFractal(s, 0.25f, 3, 1, 2, 67u);
  return 9.0f + 12.0f * rolling + 12.0f * std::max(0.0f, peaks - 0.45f) * 2.0f;
}
}  // namespace

engine::TMeshObjectList MakeHills() {
  engine::TMeshObjectList list;
  engine::TMeshObject& mesh = list.Add();
  mesh.Name = "Hills";
  TMeshBuilder b(mesh);
  // Profile across the ring: from the inner foot (under the water) over the crest to the outer foot.
  // s runs round the ring and t outwards, so d/ds x d/dt points up and inwards.
  b.Surface(
      [](float s, float t) {
        const float angle = kTwoPi * s;
        const float radius = 50.0f + 22.0f * t;
        const float crest = 0.4f + 0.1f * std::sin(s * kTwoPi * 5.0f);
        const float shape = t < crest ? std::sin(0.5f * std::numbers::pi_v<float> * t / crest)
                                      : std::cos(0.5f * std::numbers::pi_v<float> * (t - crest) / (1.0f - crest));
        const float height = -2.0f + (Ridge(s) + 2.0f) * shape;
        return glm::vec3(radius * std::cos(angle), height, radius * std::sin(angle));
      },
      kSlices, kSteps,
      [](glm::vec3 p, glm::vec3, glm::vec2 st) { return glm::vec2(st.x * 24.0f, p.y / 8.0f); });
  return list;
}

}  // namespace assetgen
