#include "tools/assetgen/selector_mesh.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/assetgen/mesh_builder.h"

namespace assetgen {

engine::TMeshObjectList MakeSelector() {
  constexpr float kRadius = 19.0f, kBottom = -2.0f, kTop = 9.0f;
  constexpr int kSegments = 6, kSteps = 5;
  constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
  constexpr float kGap = 0.22f;  // fraction of each segment's share of the circle left open
  engine::TMeshObjectList list;
  engine::TMeshObject& mesh = list.Add();
  mesh.Name = "Selector";
  TMeshBuilder b(mesh);
  for (int seg = 0; seg < kSegments; ++seg) {
    const float start = kTwoPi * seg / kSegments;
    const float span = kTwoPi / kSegments * (1.0f - kGap);
    // Each segment flares a little outward at the top, like a crown.
    for (int face = 0; face < 2; ++face) {  // 0 outer face, 1 inner face
      std::vector<std::uint32_t> low, high;
      for (int i = 0; i <= kSteps; ++i) {
        const float a = start + span * i / kSteps;
        const glm::vec3 out(std::cos(a), 0.0f, -std::sin(a));
        const glm::vec3 n = face == 0 ? out : -out;
        const float u = static_cast<float>(i) / kSteps;
        low.push_back(b.Vertex(out * kRadius + glm::vec3(0, kBottom, 0), n, {u, 0.0f}));
        high.push_back(b.Vertex(out * (kRadius + 2.0f) + glm::vec3(0, kTop, 0), n, {u, 1.0f}));
      }
      // Angles grow counter-clockwise seen from above, so low[i], low[i+1], high[i+1] faces outward.
      for (int i = 0; i < kSteps; ++i) {
        if (face == 0) b.Quad(low[i], low[i + 1], high[i + 1], high[i]);
        else b.Quad(low[i], high[i], high[i + 1], low[i + 1]);
      }
    }
  }
  return list;
}

}  // namespace assetgen
