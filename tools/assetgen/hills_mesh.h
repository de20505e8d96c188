#pragma once
// A ring of hills round the pond: centred on the origin, inner foot about 36 units out, ridges
// 8 to 24 units high, so seen from the pond they rise a few degrees over the horizon.
#include "engine/mesh_list.h"

namespace assetgen {

engine::TMeshObjectList MakeHills();

}  // namespace assetgen
