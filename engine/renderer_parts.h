#pragma once
// What the renderer's own source files share: its vertex and instance layouts and its shader modes.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/renderer.h"
#include "engine/shader_programs.h"

namespace engine {

struct TGLRenderer::Vertex {
  glm::vec3 pos;
  glm::vec3 normal{0.0f, 0.0f, 1.0f};
  glm::vec2 tex{0.0f};
  glm::vec4 color{1.0f};
};

struct TGLRenderer::Instance {
  glm::mat4 model;
  float id;
};

namespace renderer_parts {
enum Mode { kLit = smLit, kColor = smColor, kTextureColor = smTextureColor, kId = smId, kPoint = smPoint };
}  // namespace renderer_parts

}  // namespace engine
