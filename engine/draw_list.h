#pragma once
// What one frame draws: the scene's shown objects sorted into sky, opaque, blended, sprites,
// particles and heads-up items, with their absolute transforms, after view-frustum culling.
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/behaviour.h"
#include "engine/material.h"

namespace engine {

class TGLScene;
class TGLCamera;
class TGLBaseSceneObject;
class TGLSkyDome;
class TGLSprite;
class TGLLightSource;

struct TGLDrawList {
  struct MeshItem {
    TGLBaseSceneObject* object;            // what a pick reports
    const TGLBaseSceneObject* geometry;    // whose mesh is drawn (a proxy's master)
    const TGLMaterial* material;
    glm::mat4 model;
    bool twoSided;
  };
  struct SpriteItem {
    TGLSprite* sprite;
    glm::mat4 model;
    bool inSky;  // drawn with the sky, around the camera
  };
  struct SkyItem {
    const TGLSkyDome* dome;
    glm::mat4 frame;  // the dome's orientation and scale, centred on the camera
  };
  std::vector<SkyItem> skies;
  std::vector<MeshItem> opaque;
  std::vector<MeshItem> blended;
  std::vector<SpriteItem> sprites;
  std::vector<const TGLParticles*> particles;
  std::vector<TGLBaseSceneObject*> hud;  // HUD sprites and texts, in tree order
  const TGLLightSource* light = nullptr;
  glm::vec3 lightPosition{0.0f};
};

// viewProjection is used for culling when the scene asks for it. With beforeRender the effects
// of every drawn object get their BeforeRender call (a real drawing, not a pick).
TGLDrawList BuildDrawList(TGLScene& scene, const TGLCamera& camera, const glm::mat4& viewProjection,
                          bool beforeRender);
// The same into `out`, emptied first, its storage kept for the next frame.
void BuildDrawList(TGLDrawList& out, TGLScene& scene, const TGLCamera& camera, const glm::mat4& viewProjection,
                   bool beforeRender);

// The order a frame draws opaque meshes in, for the renderer and for the press that finds what
// a frame shows: grouped by geometry and material (one instanced draw call each), nearest first
// within a group and between groups, so the depth test spares the shading of hidden pixels.
// Groups are ordered by their nearest item; groups as near as each other keep the order of their
// keys (material, geometry, sidedness). Its storage is kept from call to call.
class TOpaqueOrder {
 public:
  const std::vector<const TGLDrawList::MeshItem*>& Of(const std::vector<TGLDrawList::MeshItem>& items,
                                                      const glm::mat4& view);

 private:
  struct Entry {
    const TGLDrawList::MeshItem* item;
    float depth;
  };
  struct Group {
    std::size_t begin, end;
  };
  std::vector<Entry> entries_;
  std::vector<Group> groups_;
  std::vector<const TGLDrawList::MeshItem*> sorted_;
};

// The order a frame draws blended meshes in: farthest first, so a near one, which writes depth,
// does not hide a farther one drawn after it (the water behind the selector). Items as far as
// each other keep the list's order. Its storage is kept from call to call.
class TBlendedOrder {
 public:
  const std::vector<const TGLDrawList::MeshItem*>& Of(const std::vector<TGLDrawList::MeshItem>& items,
                                                      const glm::mat4& view);

 private:
  struct Entry {
    const TGLDrawList::MeshItem* item;
    float depth;
  };
  std::vector<Entry> entries_;
  std::vector<const TGLDrawList::MeshItem*> sorted_;
};

}  // namespace engine
