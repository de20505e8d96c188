#pragma once
// The lattice behind the board: bars between the 11 x 11 cells, in the grid object's own frame
// (the plate lies in its XY plane and faces +Z; the scene scales it by 0.25, 0.2, 0.2 and tilts
// it like the board, so the bars are placed where the cells' borders fall).
#include "engine/mesh_list.h"

namespace assetgen {

engine::TMeshObjectList MakeGrid();
// The same bars round the hexagons of a triangular board's pads, within the same border.
engine::TMeshObjectList MakeTriangularGrid();

}  // namespace assetgen
