#pragma once
// The persisted form of a mesh-object list, as the data archive's mesh entries hold it.
//
// Little-endian throughout:
//   "VMSH"  signature (4 bytes)
//   u32     version (1)
//   u32     mesh count
//   per mesh:
//     u32   name length, then that many bytes (UTF-8)
//     u32   vertex count V
//     u32   normal count (0 or V)
//     u32   texture-coordinate count (0 or V)
//     u32   index count (a multiple of 3, each index < V)
//     V × 3 f32 positions, normals × 3 f32, texture coordinates × 2 f32, indices × u32
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/mesh_list.h"

namespace engine {

class EMeshListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::uint32_t kMeshListVersion = 1;

std::vector<std::uint8_t> WriteMeshList(const TMeshObjectList& list);

// Throws EMeshListError for empty, truncated, oversized or inconsistent data.
TMeshObjectList ReadMeshList(std::span<const std::uint8_t> bytes);

}  // namespace engine
