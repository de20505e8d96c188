#pragma once
// A ring of hills round the pond: centred on the origin, inner foot 50 units out, ridges about
// 9 to 30 units high, so seen from the pond they rise a few degrees over the horizon, far enough
// away that the distance fog turns them into dark silhouettes.
#include "engine/mesh_list.h"

namespace assetgen {

engine::TMeshObjectList MakeHills();

}  // namespace assetgen
