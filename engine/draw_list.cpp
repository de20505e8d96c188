#include "engine/draw_list.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <glm/geometric.hpp>

#include "engine/camera.h"
#include "engine/height_field.h"
#include "engine/scene.h"
#include "engine/sky_dome.h"
#include "engine/text_objects.h"

namespace engine {
namespace {

class Frustum {
 public:
  explicit Frustum(const glm::mat4& m) {
    // Rows of the clip matrix combine into the six planes (Gribb & Hartmann).
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (auto& p : planes_) p /= glm::length(glm::vec3(p));
  }
  bool Outside(const glm::vec3& c, float r) const {
    for (const auto& p : planes_)
      if (glm::dot(glm::vec3(p), c) + p.w < -r) return true;
    return false;
  }

 private:
  std::array<glm::vec4, 6> planes_;
};

class Collector {
 public:
  Collector(TGLDrawList& out, const TGLCamera& camera, const glm::mat4& vp, bool cull, bool beforeRender)
      : out_(out), cameraPosition_(camera.AbsolutePosition()), frustum_(vp), cull_(cull), beforeRender_(beforeRender) {}

  void Walk(TGLBaseSceneObject& o, const glm::mat4& parent, bool inSky) {
    if (!o.Visible) return;
    glm::mat4 m = parent * o.LocalMatrix();
    if (beforeRender_) {
      for (auto& b : o.Behaviours) b->BeforeRender();
      for (auto& e : o.Effects) e->BeforeRender();
    }
    for (auto& e : o.Effects)
      if (const TGLParticles* p = e->Particles(); p && !p->Positions.empty()) out_.particles.push_back(p);
    const TGLDrawKind kind = o.DrawKind();
    if (IsShaped(kind))
      for (auto& e : o.Effects)
        if (const TGLBaseSceneObject* extra = e->ExtraGeometry())
          AddMesh(o, *extra, static_cast<TGLCustomSceneObject&>(o).EffectiveMaterial(), m, false);

    glm::mat4 childFrame = m;
    switch (kind) {
      case TGLDrawKind::SkyDome:
        childFrame[3] = glm::vec4(cameraPosition_, 1.0f);  // the sky travels with the camera
        out_.skies.push_back({static_cast<TGLSkyDome*>(&o), childFrame});
        inSky = true;
        break;
      case TGLDrawKind::Light:
        if (auto* light = static_cast<TGLLightSource*>(&o); !out_.light && light->Shining) {
          out_.light = light;
          out_.lightPosition = glm::vec3(m[3]);
        }
        break;
      case TGLDrawKind::HUDSprite:
      case TGLDrawKind::HUDText:
        out_.hud.push_back(&o);
        break;
      case TGLDrawKind::Sprite:
        if (inSky || !Culled(o, m)) out_.sprites.push_back({static_cast<TGLSprite*>(&o), m, inSky});
        break;
      case TGLDrawKind::Proxy:
        if (TGLBaseSceneObject* master = static_cast<TGLProxyObject&>(o).MasterObject;
            master && master->DrawKind() == TGLDrawKind::FreeForm && !Culled(o, m))
          AddMesh(o, *master, static_cast<TGLFreeForm*>(master)->EffectiveMaterial(), m, false);
        break;
      case TGLDrawKind::FreeForm:
      case TGLDrawKind::SpaceText:
      case TGLDrawKind::HeightField:
        if (!Culled(o, m))
          AddMesh(o, o, static_cast<TGLCustomSceneObject&>(o).EffectiveMaterial(), m, kind == TGLDrawKind::SpaceText);
        break;
      case TGLDrawKind::Node:
      case TGLDrawKind::Shaped:
        break;
    }
    for (std::size_t i = 0; i < o.Count(); ++i) Walk(o.Child(i), childFrame, inSky);
  }

 private:
  bool Culled(const TGLBaseSceneObject& o, const glm::mat4& m) const {
    if (!cull_) return false;
    const float r = o.LocalBoundingRadius();
    if (r < 0) return false;
    const float scale = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    const glm::vec3 c(m * glm::vec4(o.LocalBoundingCenter(), 1.0f));
    return frustum_.Outside(c, r * scale);
  }
  void AddMesh(TGLBaseSceneObject& o, const TGLBaseSceneObject& geometry, const TGLMaterial& mat, const glm::mat4& m,
               bool twoSided) {
    (mat.Blended() ? out_.blended : out_.opaque).push_back({&o, &geometry, &mat, m, twoSided});
  }

  TGLDrawList& out_;
  glm::vec3 cameraPosition_;
  Frustum frustum_;
  bool cull_;
  bool beforeRender_;
};

}  // namespace

TGLDrawList BuildDrawList(TGLScene& scene, const TGLCamera& camera, const glm::mat4& viewProjection,
                          bool beforeRender) {
  TGLDrawList list;
  BuildDrawList(list, scene, camera, viewProjection, beforeRender);
  return list;
}

void BuildDrawList(TGLDrawList& out, TGLScene& scene, const TGLCamera& camera, const glm::mat4& viewProjection,
                   bool beforeRender) {
  out.skies.clear();
  out.opaque.clear();
  out.blended.clear();
  out.sprites.clear();
  out.particles.clear();
  out.hud.clear();
  out.light = nullptr;
  out.lightPosition = glm::vec3(0.0f);
  Collector c(out, camera, viewProjection, scene.VisibilityCulling, beforeRender);
  TGLBaseSceneObject& root = scene.Objects();
  for (std::size_t i = 0; i < root.Count(); ++i) c.Walk(root.Child(i), glm::mat4(1.0f), false);
}

const std::vector<const TGLDrawList::MeshItem*>& TOpaqueOrder::Of(const std::vector<TGLDrawList::MeshItem>& items,
                                                                 const glm::mat4& view) {
  const auto key = [](const TGLDrawList::MeshItem& m) { return std::tuple(m.material, m.geometry, m.twoSided); };
  entries_.clear();
  for (const auto& item : items) entries_.push_back({&item, -(view * item.model[3]).z});
  std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
    const auto ka = key(*a.item), kb = key(*b.item);
    return ka != kb ? ka < kb : a.depth < b.depth;
  });
  groups_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (i == 0 || key(*entries_[i].item) != key(*entries_[i - 1].item)) groups_.push_back({i, i + 1});
    else groups_.back().end = i + 1;
  // Ties keep the keys' order (std::stable_sort would take a buffer every call).
  std::sort(groups_.begin(), groups_.end(), [&](const Group& a, const Group& b) {
    const float da = entries_[a.begin].depth, db = entries_[b.begin].depth;
    return da != db ? da < db : a.begin < b.begin;
  });
  sorted_.clear();
  for (const Group& g : groups_)
    for (std::size_t i = g.begin; i < g.end; ++i) sorted_.push_back(entries_[i].item);
  return sorted_;
}

const std::vector<const TGLDrawList::MeshItem*>& TBlendedOrder::Of(const std::vector<TGLDrawList::MeshItem>& items,
                                                                  const glm::mat4& view) {
  entries_.clear();
  for (const auto& item : items) entries_.push_back({&item, -(view * item.model[3]).z});
  // Ties keep the list's order: its items lie in one vector, in that order.
  std::sort(entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.depth != b.depth ? a.depth > b.depth : a.item < b.item; });
  sorted_.clear();
  for (const Entry& entry : entries_) sorted_.push_back(entry.item);
  return sorted_;
}

}  // namespace engine
