#pragma once
// What the renderer's own source files share: the shader modes they draw in.
#include "engine/shader_programs.h"

namespace engine::renderer_parts {

enum Mode { kLit = smLit, kColor = smColor, kTextureColor = smTextureColor, kId = smId, kPoint = smPoint };

}  // namespace engine::renderer_parts
