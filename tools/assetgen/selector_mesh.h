#pragma once
// The selection marker: a glowing crown of six band segments, radius about 19 units round the
// Y axis (0.6 in the world at the scene's 0.032 scale), so its spin about Y shows.
#include "engine/mesh_list.h"

namespace assetgen {

engine::TMeshObjectList MakeSelector();

}  // namespace assetgen
