#pragma once
// The renderer's shader variants (renderer_shaders.h): each compiled once, its uniform locations
// looked up once, and the values last loaded into it kept, so that a draw sends only what changed.
// Use it only while a context of its share group is current; Release() before the last one goes,
// or Abandon() after it has gone.
#include <map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/shared_gl_functions.h"

namespace engine {

// A variant: the shaders' MODE in the low three bits, and these options above them.
enum TShaderOption : unsigned {
  soTextured = 1u << 3, soLighting = 1u << 4, soAlphaTest = 1u << 5, soFog = 1u << 6, soSkyDepth = 1u << 7
};
enum TShaderMode : unsigned { smLit = 0, smColor = 1, smTextureColor = 2, smId = 3, smPoint = 4 };

// The values a draw loads into its variant's uniforms.
struct TShaderUniforms {
  glm::mat4 view{1.0f}, proj{1.0f};
  float pointScale = 0.0f;
  glm::vec4 ambient{0.2f}, diffuse{0.8f}, emission{0.0f};
  glm::vec3 lightDir{0, 0, 1};
  glm::vec4 lightAmbient{0.0f}, lightDiffuse{1.0f};
  float fogStart = 50, fogEnd = 95;
  glm::vec3 fogColor{0.0f};
};

// Every variant a draw can ask for: lit ones take any option, the others no texture or lighting
// of their own, picking's ids neither alpha test nor fog.
std::vector<unsigned> ReachableShaderVariants();

class TShaderPrograms : protected TSharedGLFunctions {
 public:
  TShaderPrograms();
  ~TShaderPrograms();
  TShaderPrograms(const TShaderPrograms&) = delete;
  TShaderPrograms& operator=(const TShaderPrograms&) = delete;

  // Compiles these variants now, so that no frame waits for one (those already there are kept).
  void Compile(const std::vector<unsigned>& variants);
  // Makes the variant's program current with these values in its uniforms.
  void Use(unsigned variant, const TShaderUniforms& values);
  // Deletes the programs (a context of the group current).
  void Release();
  // Forgets them without a call: their contexts have gone, and the programs with them.
  void Abandon();
  std::size_t Count() const { return programs_.size(); }

 private:
  struct Program;
  Program& ProgramFor(unsigned variant);
  Program Build(unsigned variant);

  std::map<unsigned, Program> programs_;
};

}  // namespace engine
