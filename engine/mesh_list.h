#pragma once
// Mesh-object lists: the geometry of a free-form object, as loaded from the data archive.
// Plain data (glm only), so tools that write meshes can use it without Qt or OpenGL.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// One mesh: flat per-vertex arrays and a triangle list indexing them.
// Normals and TexCoords are either empty or as long as Vertices.
struct TMeshObject {
  std::string Name;
  std::vector<glm::vec3> Vertices;
  std::vector<glm::vec3> Normals;
  std::vector<glm::vec2> TexCoords;
  std::vector<std::uint32_t> Indices;  // three per triangle

  std::size_t TriangleCount() const { return Indices.size() / 3; }
  bool operator==(const TMeshObject&) const = default;
};

class TMeshObjectList {
 public:
  std::vector<TMeshObject> Items;

  std::size_t Count() const { return Items.size(); }
  bool Empty() const { return Items.empty(); }
  void Clear() { Items.clear(); }
  TMeshObject& Add() { return Items.emplace_back(); }
  // Replaces this list's meshes by copies of source's (used to back up and repair the selector).
  void Assign(const TMeshObjectList& source) {
    if (&source != this) Items = source.Items;
  }
  std::size_t TriangleCount() const {
    std::size_t n = 0;
    for (const auto& m : Items) n += m.TriangleCount();
    return n;
  }
  bool operator==(const TMeshObjectList&) const = default;
};

}  // namespace engine
