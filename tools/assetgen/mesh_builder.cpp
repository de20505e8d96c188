/*
 * Appends vertices and triangles to a mesh object and builds closed curved shapes from them.
 * Surface samples a parametric patch into a grid, derives the normals from the patch itself and
 * joins the grid points with triangles. An ellipsoid is such a patch, and a limb is an ellipsoid
 * turned by FacingRotation to lie between two points.
 */
#include "tools/assetgen/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

namespace assetgen {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

std::uint32_t TMeshBuilder::Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
  mesh_.Vertices.push_back(position);
  mesh_.Normals.push_back(normal);
  mesh_.TexCoords.push_back(uv);
  return static_cast<std::uint32_t>(mesh_.Vertices.size() - 1);
}

void TMeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh_.Indices.insert(mesh_.Indices.end(), {a, b, c});
}

void TMeshBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

// On a closed patch the column at s = 1 repeats the positions of s = 0 as separate vertices, so
// the two sides of the seam can have different texture coordinates.
void TMeshBuilder::Surface(const TPointFn& point, int slices, int stacks, const TUvFn& uv) {
  constexpr float kEps = 1e-3f;
  std::vector<std::uint32_t> grid;
  grid.reserve(static_cast<std::size_t>(slices + 1) * (stacks + 1));
  for (int j = 0; j <= stacks; ++j)
    for (int i = 0; i <= slices; ++i) {
      const float s = static_cast<float>(i) / slices, t = static_cast<float>(j) / stacks;
      const glm::vec3 p = point(s, t);
      // Normal from the patch's derivatives; at the poles step inwards along t to find the tangent.
      const float tc = std::clamp(t, kEps, 1.0f - kEps);
      // point is also called slightly below s = 0 and above s = 1, so it must be defined there.
      const glm::vec3 ds = point(s + kEps, tc) - point(s - kEps, tc);
      const glm::vec3 dt = point(s, tc + kEps) - point(s, tc - kEps);
      glm::vec3 n = glm::cross(ds, dt);
      const float len = glm::length(n);
      n = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
      grid.push_back(Vertex(p, n, uv(p, n, glm::vec2(s, t))));
    }
  const auto at = [&](int i, int j) { return grid[static_cast<std::size_t>(j) * (slices + 1) + i]; };
  for (int j = 0; j < stacks; ++j)
    for (int i = 0; i < slices; ++i) {
      // Skip the degenerate triangle of a pole row.
      const bool bottomPole = j == 0 && glm::length(point(0.0f, 0.0f) - point(0.5f, 0.0f)) < 1e-4f;
      // At a pole one edge of the cell shrinks to a point. An ellipsoid with 8 slices and 4 stacks
      // gets 64 - 8 - 8 = 48 triangles.
      const bool topPole = j == stacks - 1 && glm::length(point(0.0f, 1.0f) - point(0.5f, 1.0f)) < 1e-4f;
      if (!bottomPole) Triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
      if (!topPole) Triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
    }
}

void AddEllipsoid(TMeshBuilder& b, glm::vec3 centre, glm::vec3 radii, const glm::mat3& rotation, int slices,
                  int stacks, const TMeshBuilder::TUvFn& uv) {
  // s goes round the z axis, t from the -z pole to the +z pole: d/ds x d/dt points outward.
  b.Surface(
      [&](float s, float t) {
        const float a = 2.0f * kPi * s, polar = kPi * t;
        const glm::vec3 unit(std::sin(polar) * std::cos(a), std::sin(polar) * std::sin(a), -std::cos(polar));
        return centre + rotation * (unit * radii);
      },
      slices, stacks, uv);
}

// up must not be parallel to forward, or the cross product is zero and cannot be normalised.
// Forward +Z with up +Y gives the identity.
glm::mat3 FacingRotation(glm::vec3 forward, glm::vec3 up) {
  const glm::vec3 z = glm::normalize(forward);
  const glm::vec3 x = glm::normalize(glm::cross(up, z));
  const glm::vec3 y = glm::cross(z, x);
  return glm::mat3(x, y, z);
}

void AddLimb(TMeshBuilder& b, glm::vec3 a, glm::vec3 c, float width, float height, glm::vec3 up, int slices,
             int stacks, const TMeshBuilder::TUvFn& uv) {
  // Half this length becomes the third radius, so the ellipsoid's tips touch a and c, which must
  // differ.
  const glm::vec3 axis = c - a;
  AddEllipsoid(b, (a + c) * 0.5f, glm::vec3(width, height, glm::length(axis) * 0.5f), FacingRotation(axis, up),
               slices, stacks, uv);
}

}  // namespace assetgen
