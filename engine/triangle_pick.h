#pragma once
// Which shown object a press hits, found on the CPU: the rays through the centres of the 3 × 3
// pixels around the press tested against the triangles of what a frame draws (meshes and
// sprites, with their culling of back faces), bounding spheres only to skip an object. It
// answers as a drawing of object ids (render_passes.h) would read under the press, without
// drawing anything: depths compared as the depth buffer holds them (window depth in 24-bit
// steps), the later-drawn of equal depths winning at a pixel as the depth test lets it, and the
// first of equally near pixels in the order a framebuffer's rows are read.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.h"
#include "engine/mesh_list.h"
#include "engine/render_passes.h"

namespace engine {

class TGLScene;
class TGLCamera;
class TGLBaseSceneObject;
class TGLSceneView;

class TGLTrianglePicker {
 public:
  // The nearest shown object under the 3 × 3 pixel square centred on (x, y) (device pixels from
  // the top-left corner of a view of width × height device pixels), or nullptr. The sky's
  // background, particles and heads-up items are not objects to pick.
  TGLBaseSceneObject* Pick(TGLScene& scene, const TGLCamera& camera, int width, int height, int x, int y,
                           float pixelRatio = 1.0f);
  // The same under (x, y) in a view's window pixels, through its camera at its size in device
  // pixels (nullptr without a scene or camera).
  TGLBaseSceneObject* Pick(TGLSceneView& view, int x, int y);

  // Every triangle the latest pick's rays met: what, at which pixel of the square (in the order
  // its rows are read, bottom-up), at which depth in steps of the depth buffer.
  struct Hit {
    TGLBaseSceneObject* object;
    std::uint32_t depth;
    int pixel;
  };
  const std::vector<Hit>& Hits() const { return hits_; }

  // Meshes built for picking and kept until their owner changes (texts, height fields).
  std::size_t CachedMeshes() const { return built_.size(); }

 private:
  struct BuiltMesh {
    unsigned version = 0;
    std::string text, font;  // a text's, so an owner new at an old address is not mistaken for it
    float extrusion = 0.0f;
    bool used = false;
    TMeshObject mesh;
  };
  struct MeshView {
    const std::vector<glm::vec3>* vertices;
    const std::vector<std::uint32_t>* indices;
  };
  // The triangles of a free form (its own meshes), space text or height field (built once per change).
  void MeshesOf(const TGLBaseSceneObject& geometry, std::vector<MeshView>& out);

  TGLDrawList list_;
  TOpaqueOrder opaqueOrder_;
  TBlendedOrder blendedOrder_;
  std::vector<glm::vec3> corners_;
  std::vector<Hit> hits_;
  std::vector<MeshView> meshes_;
  std::unordered_map<const TGLBaseSceneObject*, BuiltMesh> built_;
};

}  // namespace engine
