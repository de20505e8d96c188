#include "tools/assetgen/lily_pad_mesh.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

#include "tools/assetgen/mesh_builder.h"

namespace assetgen {

namespace {
constexpr float kRadius = 50.0f;
constexpr float kNotchHalfAngle = 0.2f;  // radians either side of the notch's middle
constexpr float kNotchMiddle = 0.8f;     // towards +X and the viewer (-Z)
// Enough for a smooth outline at the pad's size on the board (about 60 pixels across) with few
// triangles: 45 pads are drawn every frame.
constexpr int kSegments = 24;
constexpr int kRings = 2;
constexpr float kTop = 6.0f, kRim = 3.0f;

float Height(float r) { return kTop + 1.2f * std::pow(r / kRadius, 4.0f); }
glm::vec2 PadUv(glm::vec3 p) { return {0.5f + p.x / (2.0f * kRadius), 0.5f - p.z / (2.0f * kRadius)}; }
}  // namespace

engine::TMeshObjectList MakeLilyPad() {
  engine::TMeshObjectList list;
  engine::TMeshObject& mesh = list.Add();
  mesh.Name = "LilyPad";
  TMeshBuilder b(mesh);
  const float twoPi = 2.0f * std::numbers::pi_v<float>;
  // Angles of the leaf's outline, from one side of the notch round to the other.
  std::vector<float> angles;
  for (int i = 0; i <= kSegments; ++i)
    angles.push_back(kNotchMiddle + kNotchHalfAngle + (twoPi - 2.0f * kNotchHalfAngle) * i / kSegments);
  const auto dir = [](float a) { return glm::vec3(std::cos(a), 0.0f, -std::sin(a)); };
  // Upper surface: rings from a small inner radius (the notch reaches in to the centre) outwards.
  const std::uint32_t centre = b.Vertex({0.0f, kTop, 0.0f}, {0, 1, 0}, PadUv({0, 0, 0}));
  std::vector<std::vector<std::uint32_t>> rings;
  for (int r = 1; r <= kRings; ++r) {
    const float radius = kRadius * r / kRings;
    std::vector<std::uint32_t>& ring = rings.emplace_back();
    for (float a : angles) {
      glm::vec3 p = dir(a) * radius;
      p.y = Height(radius);
      ring.push_back(b.Vertex(p, glm::normalize(glm::vec3(-p.x * 0.01f, 1.0f, -p.z * 0.01f)), PadUv(p)));
    }
  }
  // Angles increase counter-clockwise seen from above (x = cos, z = -sin).
  for (int i = 0; i < kSegments; ++i) b.Triangle(centre, rings[0][i], rings[0][i + 1]);
  for (int r = 0; r + 1 < kRings; ++r)
    for (int i = 0; i < kSegments; ++i) b.Quad(rings[r][i], rings[r + 1][i], rings[r + 1][i + 1], rings[r][i + 1]);
  // The rim: a short wall round the outline, darker texture near the leaf's edge.
  for (int i = 0; i < kSegments; ++i) {
    const glm::vec3 p0 = dir(angles[i]) * kRadius, p1 = dir(angles[i + 1]) * kRadius;
    const glm::vec3 n0 = dir(angles[i]), n1 = dir(angles[i + 1]);
    const std::uint32_t a = b.Vertex({p0.x, Height(kRadius), p0.z}, n0, PadUv(p0 * 0.99f));
    const std::uint32_t c = b.Vertex({p1.x, Height(kRadius), p1.z}, n1, PadUv(p1 * 0.99f));
    const std::uint32_t d = b.Vertex({p1.x, kRim, p1.z}, n1, PadUv(p1 * 0.97f));
    const std::uint32_t e = b.Vertex({p0.x, kRim, p0.z}, n0, PadUv(p0 * 0.97f));
    b.Quad(e, d, c, a);
  }
  // The notch's two cut edges, facing into the notch.
  for (float edge : {angles.front(), angles.back()}) {
    const glm::vec3 out = dir(edge) * kRadius;
    const bool first = edge == angles.front();
    const glm::vec3 n = glm::normalize(glm::cross(glm::vec3(0, 1, 0), dir(edge))) * (first ? -1.0f : 1.0f);
    const std::uint32_t a = b.Vertex({0, kTop, 0}, n, PadUv({0, 0, 0}));
    const std::uint32_t c = b.Vertex({out.x, Height(kRadius), out.z}, n, PadUv(out));
    const std::uint32_t d = b.Vertex({out.x, kRim, out.z}, n, PadUv(out * 0.97f));
    const std::uint32_t e = b.Vertex({0, kRim, 0}, n, PadUv({0, 0, 0}));
    if (first) b.Quad(e, d, c, a);
    else b.Quad(e, a, c, d);
  }
  return list;
}

}  // namespace assetgen
