#pragma once
// Geometry of an extruded 3D text: glyph outlines of a TrueType font (one unit per em), front cap
// at z = 0 facing +z, back cap at z = −extrusion, and side walls between them.
#include <string>

#include "engine/mesh_list.h"

namespace engine {

TMeshObject BuildSpaceTextMesh(const std::string& utf8Text, const std::string& fontFamily, float extrusion);

}  // namespace engine
