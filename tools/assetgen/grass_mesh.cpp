#include "tools/assetgen/grass_mesh.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "tools/assetgen/mesh_builder.h"
#include "tools/assetgen/seeded_random.h"

namespace assetgen {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

struct TBlade {
  glm::vec3 Base;
  glm::vec3 Lean;   // horizontal offset of the tip
  float Height, Width;
  float Facing;     // radians: which way the blade's face turns
  float U;          // the strip of the texture it takes (u from U to U + 0.06)
};

// A blade as a curved strip of 'segments' quads, both faces.
void AddBlade(TMeshBuilder& b, const TBlade& blade, int segments) {
  const glm::vec3 across(std::cos(blade.Facing), 0.0f, std::sin(blade.Facing));
  for (int side = 0; side < 2; ++side) {
    std::vector<std::uint32_t> left, right;
    for (int s = 0; s <= segments; ++s) {
      const float t = static_cast<float>(s) / segments;
      const glm::vec3 spine = blade.Base + glm::vec3(0.0f, blade.Height * t, 0.0f) + blade.Lean * (t * t);
      const float w = blade.Width * (1.0f - t * 0.9f) * 0.5f;
      const glm::vec3 tangent = glm::normalize(glm::vec3(0.0f, blade.Height, 0.0f) + blade.Lean * (2.0f * t));
      glm::vec3 normal = glm::normalize(glm::cross(across, tangent));
      if (side == 1) normal = -normal;
      left.push_back(b.Vertex(spine - across * w, normal, {blade.U, 1.0f - t}));
      right.push_back(b.Vertex(spine + across * w, normal, {blade.U + 0.06f, 1.0f - t}));
    }
    for (int s = 0; s < segments; ++s) {
      if (side == 0) b.Quad(left[s], right[s], right[s + 1], left[s + 1]);
      else b.Quad(left[s], left[s + 1], right[s + 1], right[s]);
    }
  }
}

}  // namespace

engine::TMeshObjectList MakeGrassTuft() {
  engine::TMeshObjectList list;
  engine::TMeshObject& mesh = list.Add();
  mesh.Name = "Grass";
  TMeshBuilder b(mesh);
  TSeededRandom rnd(0x6A55u);
  for (int i = 0; i < 34; ++i) {
    const float a = static_cast<float>(rnd.Range(0.0, kTwoPi));
    const float r = static_cast<float>(rnd.Range(0.0, 0.45));
    const glm::vec3 base(r * std::cos(a), 0.0f, r * std::sin(a));
    const float outward = static_cast<float>(rnd.Range(0.1, 0.6));
    const TBlade blade{base, glm::vec3(std::cos(a), 0.0f, std::sin(a)) * outward,
                       static_cast<float>(rnd.Range(0.6, 1.35)), static_cast<float>(rnd.Range(0.06, 0.11)),
                       a + kTwoPi / 4.0f, static_cast<float>(rnd.Range(0.0, 0.94))};
    AddBlade(b, blade, 4);
  }
  return list;
}

engine::TMeshObjectList MakeReeds() {
  engine::TMeshObjectList list;
  engine::TMeshObject& mesh = list.Add();
  mesh.Name = "Reeds";
  TMeshBuilder b(mesh);
  TSeededRandom rnd(0x4EEDu);
  // X is squeezed to 0.07 by the scene where Y and Z get 0.1, so spread X a little wider to look round.
  const glm::vec3 stretch(1.43f, 1.0f, 1.0f);
  for (int i = 0; i < 22; ++i) {
    const float a = static_cast<float>(rnd.Range(0.0, kTwoPi));
    const float r = static_cast<float>(rnd.Range(0.0, 6.0));
    const glm::vec3 base = glm::vec3(r * std::cos(a), 0.0f, r * std::sin(a)) * stretch;
    const glm::vec3 lean = glm::vec3(std::cos(a), 0.0f, std::sin(a)) * static_cast<float>(rnd.Range(1.0, 6.0)) * stretch;
    const TBlade blade{base, lean, static_cast<float>(rnd.Range(14.0, 28.0)), static_cast<float>(rnd.Range(0.8, 1.4)),
                       a + kTwoPi / 4.0f, static_cast<float>(rnd.Range(0.0, 0.94))};
    AddBlade(b, blade, 5);
  }
  // Bulrushes: straight stems carrying a dark seed head.
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(rnd.Range(0.0, kTwoPi));
    const float r = static_cast<float>(rnd.Range(1.0, 4.0));
    const glm::vec3 base = glm::vec3(r * std::cos(a), 0.0f, r * std::sin(a)) * stretch;
    const float height = static_cast<float>(rnd.Range(24.0, 31.0));
    const glm::vec3 tip = base + glm::vec3(std::cos(a) * 2.0f * stretch.x, height, std::sin(a) * 2.0f);
    const auto stemUv = [](glm::vec3 p, glm::vec3, glm::vec2) { return glm::vec2(0.5f, 1.0f - std::min(0.9f, p.y / 30.0f)); };
    AddLimb(b, base, tip, 0.35f * stretch.x, 0.35f, glm::vec3(1, 0, 0), 5, 3, stemUv);
    const auto headUv = [](glm::vec3, glm::vec3, glm::vec2) { return glm::vec2(0.3f, 0.98f); };
    AddLimb(b, tip - glm::vec3(0, 5.5f, 0), tip - glm::vec3(0, 0.5f, 0), 0.9f * stretch.x, 0.9f,
            glm::vec3(1, 0, 0), 6, 4, headUv);
  }
  return list;
}

}  // namespace assetgen
