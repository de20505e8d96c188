#pragma once
// Two kinds of tufts by the pond, Y up, origin at the foot of the tuft.
// Blades are two-sided (a triangle strip for each face) so the camera may orbit round them.
#include "engine/mesh_list.h"

namespace assetgen {

// Broad grass, about 1.3 units tall (the scene shows it at scale 2).
engine::TMeshObjectList MakeGrassTuft();
// Reeds with bulrush heads, about 28 units tall and narrow in X (the scene squeezes X to 0.07, Y and Z to 0.1).
engine::TMeshObjectList MakeReeds();

}  // namespace assetgen
