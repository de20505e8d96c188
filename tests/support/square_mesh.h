#pragma once
// A square of side 2 in the XY plane facing +Z, its texture spread over it once: the mesh the
// drawing tests put where they look.
#include "engine/mesh_list.h"

inline engine::TMeshObjectList SquareMesh() {
  engine::TMeshObjectList list;
  auto& m = list.Add();
  m.Vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  m.Normals.assign(4, {0, 0, 1});
  m.TexCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m.Indices = {0, 1, 2, 0, 2, 3};
  return list;
}
