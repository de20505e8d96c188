#pragma once
// The GL objects both views of the game draw with alike: the meshes' vertex and index buffers,
// the textures with their mipmap chains, and the compiled shader programs. They belong to the
// share group of the views' contexts, so the full-screen view draws its first frame at once
// instead of uploading and compiling everything again. Vertex arrays and framebuffers are not
// shared between contexts: each renderer keeps its own.
//
// Each object belongs to an owner: a scene object's mesh, a sky dome's bands and stars, an
// image's texture are known by the owner's GpuKey, and freed at the next frame (or Detach) after
// the owner has gone. Every renderer that draws with the store attaches while its context is
// current and detaches in its Release(); the last one to detach frees every GL object, its
// context still current. A store that goes while no context of its group is current abandons
// its objects: they went with the contexts.
#include <QPointer>
#include <map>
#include <memory>

#include "engine/gl_objects.h"
#include "engine/material.h"
#include "engine/shader_programs.h"
#include "engine/shared_gl_functions.h"
#include "engine/sky_dome.h"

class QOpenGLContext;
class QOpenGLContextGroup;

namespace engine {

class TGLBaseSceneObject;
class TGLSkyDome;

class TGpuResources : protected TSharedGLFunctions {
 public:
  struct Mesh {
    std::weak_ptr<const int> owner;  // the owner's GpuKey: gone, the mesh is freed
    TGLBuffer vbo;
    TGLBuffer ibo;
    GLsizei indexCount = 0;
    unsigned version = ~0u;  // the owner's structure version it was uploaded from
  };
  // A sky dome's bands and star field, uploaded again only when they change.
  struct Sky {
    std::weak_ptr<const int> owner;  // the dome's GpuKey
    TGLBuffer bands;                 // coloured triangles on the unit sphere
    TGLBuffer stars;                 // the stars' directions and point sizes; their colours stream
    GLsizei bandVertices = 0;
    GLsizei starVertices = 0;
    bool uploaded = false;
    std::vector<TSkyDomeBand> bandsFrom;  // what they were uploaded from
    std::vector<TSkyDomeStar> starsFrom;
    float pixelRatio = 0.0f;
  };
  struct Texture {
    std::weak_ptr<const int> owner;  // the image's GpuKey
    TGLTextureObject object;
    bool opaque = false;  // every texel has alpha 1
    GLuint Id() const { return object.Id(); }
  };

  TGpuResources();
  ~TGpuResources();
  TGpuResources(const TGpuResources&) = delete;
  TGpuResources& operator=(const TGpuResources&) = delete;

  // Whether a renderer drawing in `context` may use these objects: its context shares them, or
  // the store holds none yet.
  bool UsableIn(const QOpenGLContext& context) const;
  // A renderer starts (Attach) or stops (Detach) drawing with the store, its context current.
  // The last Detach frees every GL object.
  void Attach();
  void Detach();
  // Call at the start of each frame or pick: the GL functions follow the current context.
  void FollowCurrentContext();

  // The slot of a free form's, space text's or height field's mesh; the renderer uploads into it.
  Mesh& MeshOf(const TGLBaseSceneObject& owner);
  Sky& SkyOf(const TGLSkyDome& dome);
  // Frees the meshes, skies and textures of owners that have gone (a context of the share group
  // current).
  void ForgetGoneOwners();
  // Makes a buffer's name in the share group.
  GLuint BufferId(TGLBuffer& buffer) { return buffer.Id(*this); }
  // The image's texture with its mipmap chain, uploaded at its first use.
  const Texture& TextureOf(const TGLImage& image);
  TShaderPrograms& Programs() { return programs_; }

  int Users() const { return users_; }
  std::size_t TextureCount() const { return textures_.size(); }
  std::size_t MeshCount() const { return meshes_.size(); }
  std::size_t SkyCount() const { return skies_.size(); }

 private:
  void Release();
  void Abandon();

  int users_ = 0;
  QPointer<QOpenGLContextGroup> group_;  // the share group the objects live in, once any exist
  // Each by the address of its owner's GpuKey, which no new key can take while the entry's weak
  // reference holds it.
  std::map<const int*, Mesh> meshes_;
  std::map<const int*, Sky> skies_;
  std::map<const int*, Texture> textures_;
  TShaderPrograms programs_;
};

}  // namespace engine
