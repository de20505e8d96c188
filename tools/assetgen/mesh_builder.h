#pragma once
// Helpers that model meshes as the game's mesh objects: vertices with normals and texture
// coordinates, triangles wound counter-clockwise as seen from outside.
#include <functional>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/mesh_list.h"

namespace assetgen {

class TMeshBuilder {
 public:
  explicit TMeshBuilder(engine::TMeshObject& mesh) : mesh_(mesh) {}

  std::uint32_t Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv);
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Two triangles a-b-c, a-c-d of a quad given counter-clockwise.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

  // A closed surface of revolution-like patch: grid of (slices + 1) x (stacks + 1) points from
  // point(s, t) with s, t in [0, 1]; s wraps around. The patch's (d/ds x d/dt) must point outward.
  // uv(position, normal, (s, t)) gives each vertex's texture coordinates.
  using TPointFn = std::function<glm::vec3(float s, float t)>;
  using TUvFn = std::function<glm::vec2(glm::vec3 position, glm::vec3 normal, glm::vec2 st)>;
  void Surface(const TPointFn& point, int slices, int stacks, const TUvFn& uv);

  engine::TMeshObject& Mesh() { return mesh_; }

 private:
  engine::TMeshObject& mesh_;
};

// An ellipsoid with radii r, turned by rotation, centred at centre.
void AddEllipsoid(TMeshBuilder& b, glm::vec3 centre, glm::vec3 radii, const glm::mat3& rotation, int slices,
                  int stacks, const TMeshBuilder::TUvFn& uv);

// An ellipsoid stretched between two points (a limb segment): length axis from a to b, cross-section
// radii (width, height) with height roughly along 'up'.
void AddLimb(TMeshBuilder& b, glm::vec3 a, glm::vec3 c, float width, float height, glm::vec3 up, int slices,
             int stacks, const TMeshBuilder::TUvFn& uv);

// Rotation that maps +Z to forward with +Y towards up.
glm::mat3 FacingRotation(glm::vec3 forward, glm::vec3 up);

}  // namespace assetgen
