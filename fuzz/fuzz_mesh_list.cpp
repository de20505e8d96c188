// libFuzzer target: ReadMeshList on any bytes. It must return a consistent list or raise
// EMeshListError, never crash, leak or allocate beyond what the input can describe.
#include <cmath>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/mesh_list_file.h"

namespace {

bool Finite(const auto& v) {
  for (int k = 0; k < v.length(); ++k)
    if (!std::isfinite(v[k])) return false;
  return true;
}

bool Consistent(const engine::TMeshObject& m) {
  const std::size_t vertices = m.Vertices.size();
  if (!m.Normals.empty() && m.Normals.size() != vertices) return false;
  if (!m.TexCoords.empty() && m.TexCoords.size() != vertices) return false;
  if (m.Indices.size() % 3 != 0) return false;
  for (const std::uint32_t i : m.Indices)
    if (i >= vertices) return false;
  for (const auto& v : m.Vertices)
    if (!Finite(v)) return false;
  for (const auto& v : m.Normals)
    if (!Finite(v)) return false;
  for (const auto& v : m.TexCoords)
    if (!Finite(v)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  engine::TMeshObjectList list;
  try {
    list = engine::ReadMeshList(bytes);
  } catch (const engine::EMeshListError&) {
    return 0;
  }
  for (const auto& mesh : list.Items)
    if (!Consistent(mesh)) __builtin_trap();  // a mesh the renderer would index out of its arrays
  // The form has one spelling per list, so writing back what was read gives the input again.
  const std::vector<std::uint8_t> written = engine::WriteMeshList(list);
  if (!std::equal(written.begin(), written.end(), bytes.begin(), bytes.end())) __builtin_trap();
  return 0;
}
