#pragma once
// The frog, sitting and leaping. Modelled Y up, facing -Z, origin at the centre of its base,
// about 80 units across (the board shows it at 0.012 scale).
#include "engine/mesh_list.h"

namespace assetgen {

engine::TMeshObjectList MakeSittingFrog();
engine::TMeshObjectList MakeLeapingFrog();

}  // namespace assetgen
