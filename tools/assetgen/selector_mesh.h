#pragma once
// The selection marker: two glowing hoops crossing on the Y axis, radius about 19 units
// (0.6 in the world at the scene's 0.032 scale), centred at the height of a frog's body so
// they surround the selected frog. Spun about Y, one hoop turns face-on as the other turns edge-on,
// so the marker always shows an outline round the frog and its spin is plain to see.
#include "engine/mesh_list.h"

namespace assetgen {

engine::TMeshObjectList MakeSelector();

}  // namespace assetgen
