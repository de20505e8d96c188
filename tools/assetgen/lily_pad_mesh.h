#pragma once
// The lily pad: a round leaf about 100 units across with its notch, lying in the XZ plane,
// top facing +Y, its upper surface a few units above the origin so the frog's feet rest on it.
#include "engine/mesh_list.h"

namespace assetgen {

engine::TMeshObjectList MakeLilyPad();

}  // namespace assetgen
