#pragma once
// Draws a scene through a camera with OpenGL 3.3 core, as a picture or as object ids.
// Create and use it only while its context is current; Release() before the context goes (a
// renderer destroyed without it releases its objects when its context is current, and abandons
// them when that has gone).
// Meshes, textures and shader programs come from a store that renderers in contexts of one share
// group may have in common (gpu_resources.h).
#include <QOpenGLFunctions_3_3_Core>
#include <QPointer>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/draw_list.h"
#include "engine/gl_objects.h"
#include "engine/material.h"
#include "engine/gpu_resources.h"
#include "engine/height_field.h"
#include "engine/hud_font_sizes.h"
#include "engine/render_passes.h"

namespace engine {

class TGLScene;
class TGLCamera;
class TGLBaseSceneObject;
class TGLHUDText;
class TGLSkyDome;

struct TGLRenderSettings {
  glm::vec4 BackgroundColor{0.0f, 0.0f, 1.0f, 1.0f};
  bool FogEnabled = false;
  float FogStart = 50.0f;  // eye-plane distances
  float FogEnd = 95.0f;
  glm::vec3 FogColor{0.0f};
  // The heads-up items are drawn at max(1, the view's height in window pixels / this) times
  // their laid-out size, glyphs drawn at that size; 0 draws them as laid out.
  float HudReferenceHeight = 0.0f;
};

class TGLRenderer : protected QOpenGLFunctions_3_3_Core {
 public:
  // Draws with `resources` when the context shares them, else with a store of its own.
  explicit TGLRenderer(std::shared_ptr<TGpuResources> resources = nullptr);
  ~TGLRenderer();
  TGLRenderer(const TGLRenderer&) = delete;
  TGLRenderer& operator=(const TGLRenderer&) = delete;

  // width and height in device pixels; pixelRatio device pixels per window pixel, so the picture,
  // the star sizes and the heads-up display look alike at any screen scale.
  void Render(TGLScene& scene, const TGLCamera& camera, const TGLRenderSettings& settings, int width, int height,
              unsigned framebuffer, float pixelRatio = 1.0f);
  // What the picture shows at each pixel, as object ids (the passes of kObjectIdPasses) into
  // `framebuffer`'s colour (red, green and blue the id's low, middle and high bytes; 0 where no
  // object is) and depth, both cleared first. Returns the objects by id − 1, valid until the next
  // drawing. A reference of what a frame shows (object_id_image.h), not a way to answer a press.
  const std::vector<TGLBaseSceneObject*>& DrawObjectIds(TGLScene& scene, const TGLCamera& camera, int width,
                                                        int height, unsigned framebuffer, float pixelRatio = 1.0f);
  // Frees the GL objects of this renderer's own, and those of the store when no other renderer
  // draws with it (the context must be current).
  void Release();

  // Draw calls of the latest frame (for the frame benchmark and tests).
  int DrawCalls() const { return drawCalls_; }

 private:
  using GpuMesh = TGpuResources::Mesh;
  using Functions = QOpenGLFunctions_3_3_Core;
  using Buffer = TGLBufferOf<Functions>;
  struct Vertex {
    glm::vec3 pos;
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    glm::vec2 tex{0.0f};
    glm::vec4 color{1.0f};
  };
  struct Instance {
    glm::mat4 model;
    float id;
  };

  void Init();
  // Frees what belongs to owners that have gone: the store's objects, the heads-up fonts' sizes.
  void ForgetGoneOwners();
  GpuMesh* MeshFor(const TGLBaseSceneObject& geometryOwner);
  const TGpuResources::Sky& SkyFor(const TGLSkyDome& dome);
  void UploadMesh(GpuMesh& gpu, const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
  void BindVertexArrays(GLuint vbo);
  void BindInstances(GLuint buffer, std::size_t firstInstance);
  void SetConstantInstance(const glm::mat4& model, float id);
  void ApplyMaterial(const TGLMaterial& m, const TRenderPass& pass);
  void DrawStream(GLenum mode, std::span<const Vertex> vertices);
  void DrawMeshes(const std::vector<const TGLDrawList::MeshItem*>& sorted, const TRenderPass& pass);
  void DrawSky(const TGLDrawList& list, const TGLCamera& camera);
  void DrawSprites(const TGLDrawList& list, const TRenderPass& pass);
  void DrawParticles(const TGLDrawList& list, int height);
  void DrawHud(const TGLDrawList& list, const TRenderPass& pass, int width, int height);
  struct HudQuads;
  void DrawHudText(const TGLHUDText& text, glm::vec2 at, float scale, HudQuads& quads);
  void UploadHudQuads(HudQuads& quads, std::span<const Vertex> vertices);
  void DrawHudQuads(HudQuads& quads);
  void SetFrameUniforms(const TGLDrawList& list);
  void BeginPass(const TRenderPass& pass);
  void DrawPass(const TRenderPass& pass, const TGLCamera& camera, int width, int height);
  // The scene's draw list through the camera (with its effects' BeforeRender calls when it is a
  // picture), drawn pass by pass.
  void DrawScene(TGLScene& scene, const TGLCamera& camera, int width, int height, bool beforeRender,
                 std::span<const TRenderPass> passes);
  float IdOf(TGLBaseSceneObject* o);
  template <class Kind>
  GLuint Name(TGLObject<Functions, Kind>& object) { return object.Id(*this); }
  // Every GL object of this renderer's own (not the store's), for Release() and the destructor.
  auto OwnObjects() {
    return std::tie(vao_, streamVbo_, instanceVbo_, singleInstanceVbo_, starColorVbo_);
  }
  void Flush();  // selects the shader variant for st_ and loads its uniforms

  bool initialized_ = false;
  // What the next draw needs of the shaders: its variant's choices and its uniforms' values.
  struct ShaderState : TShaderUniforms {
    int mode = 0;
    bool textured = false, opaqueDecal = false, lighting = false, alphaTest = false, fog = false, skyDepth = false;
  };
  ShaderState st_;
  std::shared_ptr<TGpuResources> resources_;
  QPointer<QOpenGLContext> context_;  // the one it draws in, from its first frame on
  // This renderer's own objects (vertex arrays and framebuffers are not shared between
  // contexts), made at their first use, deleted in Release().
  TGLVertexArrayOf<Functions> vao_;
  Buffer streamVbo_;
  Buffer instanceVbo_;
  Buffer singleInstanceVbo_;
  Buffer starColorVbo_;
  glm::mat4 view_{1.0f}, proj_{1.0f};
  float pixelRatio_ = 1.0f;  // of the frame being drawn
  TGLRenderSettings settings_;
  THudFontSizes hudFonts_;
  std::minstd_rand twinkle_{12345};
  int drawCalls_ = 0;
  std::vector<TGLBaseSceneObject*> idObjects_;  // id − 1 → object, of the latest drawing of ids

  // A heads-up item's quads in a buffer of their own, made again only when what they are made
  // from changes: a text's characters, font, size, place and colour; a sprite's rectangle.
  struct HudQuads {
    struct Source {
      int pixelHeight = 0;  // of the glyphs drawn (0: a sprite)
      glm::vec2 at{0.0f}, half{0.0f};
      glm::vec4 colour{0.0f};
      float pixelRatio = 0.0f;
      bool centred = false;
      bool operator==(const Source&) const = default;
    };
    Source source;
    std::string utf8;
    // The key of the glyph sheet the quads were laid out on (held weakly: a sheet made later
    // never has the same key, wherever it lies in memory).
    std::weak_ptr<const int> sheet;
    Buffer vbo;
    GLsizei vertices = -1;  // -1: none made yet
  };
  // What a frame works in, kept from frame to frame: once their sizes have settled, drawing a
  // frame allocates nothing.
  TGLDrawList list_;
  TOpaqueOrder opaqueOrder_;
  TBlendedOrder blendedOrder_;
  std::vector<Instance> instances_;
  std::vector<Vertex> stream_;
  std::vector<glm::vec4> starColors_;
  std::vector<Vertex> meshVertices_;
  std::vector<std::uint32_t> meshIndices_;
  std::vector<HudQuads> hudQuads_;  // the frame's heads-up items in order
};

}  // namespace engine
