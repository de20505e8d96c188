#include "engine/shader_programs.h"

#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/gl_objects.h"
#include "engine/renderer_shaders.h"

namespace engine {

struct TShaderPrograms::Program {
  TGLProgram program;
  GLint view = -1, proj = -1, pointScale = -1, ambient = -1, diffuse = -1, emission = -1, lightDir = -1,
        lightAmbient = -1, lightDiffuse = -1, fogStart = -1, fogEnd = -1, fogColor = -1;
  TShaderUniforms sent;  // what the program's uniforms hold
  bool loaded = false;   // false until the first Use loads them all
};

std::vector<unsigned> ReachableShaderVariants() {
  std::vector<unsigned> variants;
  const unsigned common = soAlphaTest | soFog | soSkyDepth;
  const auto addEach = [&variants](unsigned mode, unsigned options) {
    for (unsigned bits = 0; bits < 256; bits += 8)
      if ((bits & ~options) == 0) variants.push_back(mode | bits);
  };
  addEach(smLit, common | soTextured | soLighting);
  addEach(smColor, common);
  addEach(smTextureColor, common);
  addEach(smId, soSkyDepth);
  addEach(smPoint, common);
  return variants;
}

TShaderPrograms::TShaderPrograms() = default;
TShaderPrograms::~TShaderPrograms() = default;

TShaderPrograms::Program TShaderPrograms::Build(unsigned variant) {
  std::string defines = "#version 330 core\n#define MODE " + std::to_string(variant & 7u) + "\n";
  if (variant & soTextured) defines += "#define TEXTURED\n";
  if (variant & soLighting) defines += "#define LIGHTING\n";
  if (variant & soAlphaTest) defines += "#define ALPHA_TEST\n";
  if (variant & soFog) defines += "#define FOG\n";
  if (variant & soSkyDepth) defines += "#define SKY_DEPTH\n";
  // The shaders are deleted once linked (or when either fails): the program keeps what it needs.
  auto compile = [this, &defines](GLenum type, const char* body) {
    TGLShader shader;
    shader.Adopt(*this, glCreateShader(type));
    const GLuint s = shader.Id();
    const char* parts[] = {defines.c_str(), body};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      char log[2048] = {};
      glGetShaderInfoLog(s, sizeof log, nullptr, log);
      throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
  };
  const TGLShader vs = compile(GL_VERTEX_SHADER, shaders::kVertex);
  const TGLShader fs = compile(GL_FRAGMENT_SHADER, shaders::kFragment);
  Program p;
  const GLuint id = p.program.Id(*this);
  glAttachShader(id, vs.Id());
  glAttachShader(id, fs.Id());
  glLinkProgram(id);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("shader program does not link");
  auto at = [&](const char* name) { return glGetUniformLocation(id, name); };
  p.view = at("uView");
  p.proj = at("uProj");
  p.pointScale = at("uPointScale");
  p.ambient = at("uAmbient");
  p.diffuse = at("uDiffuse");
  p.emission = at("uEmission");
  p.lightDir = at("uLightDir");
  p.lightAmbient = at("uLightAmbient");
  p.lightDiffuse = at("uLightDiffuse");
  p.fogStart = at("uFogStart");
  p.fogEnd = at("uFogEnd");
  p.fogColor = at("uFogColor");
  glUseProgram(id);
  glUniform1i(at("uTex"), 0);  // every textured draw samples unit 0
  return p;
}

TShaderPrograms::Program& TShaderPrograms::ProgramFor(unsigned variant) {
  auto it = programs_.find(variant);
  if (it == programs_.end()) it = programs_.emplace(variant, Build(variant)).first;
  return it->second;
}

void TShaderPrograms::Compile(const std::vector<unsigned>& variants) {
  FollowCurrentContext();
  for (unsigned v : variants) ProgramFor(v);
}

void TShaderPrograms::Use(unsigned variant, const TShaderUniforms& u) {
  FollowCurrentContext();
  Program& p = ProgramFor(variant);
  glUseProgram(p.program.Id());
  const bool all = !p.loaded;
  p.loaded = true;
  TShaderUniforms& s = p.sent;
  // Loads one uniform when the shader has it and its value changed since it was last loaded.
  const auto load = [all](GLint location, auto& sent, const auto& value, auto upload) {
    if (location < 0 || (!all && sent == value)) return;
    sent = value;
    upload(location, value);
  };
  const auto mat4 = [this](GLint at, const glm::mat4& m) { glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m)); };
  const auto vec4 = [this](GLint at, const glm::vec4& v) { glUniform4fv(at, 1, glm::value_ptr(v)); };
  const auto vec3 = [this](GLint at, const glm::vec3& v) { glUniform3fv(at, 1, glm::value_ptr(v)); };
  const auto real = [this](GLint at, float f) { glUniform1f(at, f); };
  load(p.view, s.view, u.view, mat4);
  load(p.proj, s.proj, u.proj, mat4);
  load(p.pointScale, s.pointScale, u.pointScale, real);
  load(p.ambient, s.ambient, u.ambient, vec4);
  load(p.diffuse, s.diffuse, u.diffuse, vec4);
  load(p.emission, s.emission, u.emission, vec4);
  load(p.lightDir, s.lightDir, u.lightDir, vec3);
  load(p.lightAmbient, s.lightAmbient, u.lightAmbient, vec4);
  load(p.lightDiffuse, s.lightDiffuse, u.lightDiffuse, vec4);
  load(p.fogStart, s.fogStart, u.fogStart, real);
  load(p.fogEnd, s.fogEnd, u.fogEnd, real);
  load(p.fogColor, s.fogColor, u.fogColor, vec3);
}

void TShaderPrograms::Release() {
  FollowCurrentContext();
  programs_.clear();  // each program deleted with its handle
}

void TShaderPrograms::Abandon() {
  for (auto& [variant, p] : programs_) p.program.Abandon();
  programs_.clear();
}

}  // namespace engine
