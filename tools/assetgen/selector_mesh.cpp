#include "tools/assetgen/selector_mesh.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

#include "tools/assetgen/mesh_builder.h"

namespace assetgen {

namespace {

constexpr float kInner = 15.0f, kOuter = 21.0f;
constexpr float kCentreHeight = 4.0f;  // about the middle of a sitting frog
constexpr int kSteps = 48;
constexpr int kTextureRepeats = 8;  // times the Lines picture runs round a hoop

// A flat ring in the plane spanned by 'across' and Y, both faces, texture u round it and v across it.
void AddHoop(TMeshBuilder& b, glm::vec3 across) {
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const glm::vec3 centre(0.0f, kCentreHeight, 0.0f);
  const glm::vec3 facing = glm::normalize(glm::cross(across, up));
  for (int face = 0; face < 2; ++face) {
    const glm::vec3 n = face == 0 ? facing : -facing;
    std::vector<std::uint32_t> inner, outer;
    for (int i = 0; i <= kSteps; ++i) {
      const float a = 2.0f * std::numbers::pi_v<float> * i / kSteps;
      const glm::vec3 radial = across * std::cos(a) + up * std::sin(a);
      const float u = static_cast<float>(kTextureRepeats) * i / kSteps;
      inner.push_back(b.Vertex(centre + radial * kInner, n, {u, 0.0f}));
      outer.push_back(b.Vertex(centre + radial * kOuter, n, {u, 1.0f}));
    }
    // Angles grow counter-clockwise seen from 'facing', so inner, outer, next outer faces it.
    for (int i = 0; i < kSteps; ++i) {
      if (face == 0) b.Quad(inner[i], outer[i], outer[i + 1], inner[i + 1]);
      else b.Quad(inner[i], inner[i + 1], outer[i + 1], outer[i]);
    }
  }
}

}  // namespace

engine::TMeshObjectList MakeSelector() {
  engine::TMeshObjectList list;
  engine::TMeshObject& mesh = list.Add();
  mesh.Name = "Selector";
  TMeshBuilder b(mesh);
  AddHoop(b, glm::vec3(1.0f, 0.0f, 0.0f));  // in the board's plane, facing the player
  AddHoop(b, glm::vec3(0.0f, 0.0f, 1.0f));  // square to it
  return list;
}

}  // namespace assetgen
