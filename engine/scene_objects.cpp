#include "engine/scene_objects.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

void TGLCustomSceneObject::SetLibMaterialName(const std::string& name) {
  if (name == libMaterialName_) return;
  libMaterialName_ = name;
  StructureChanged();
}

const TGLMaterial& TGLCustomSceneObject::EffectiveMaterial() const {
  if (MaterialLibrary && !libMaterialName_.empty())
    if (const TGLLibMaterial* m = MaterialLibrary->ByName(libMaterialName_)) return m->Material;
  return Material;
}

namespace {

struct Sphere {
  glm::vec3 center{0.0f};
  float radius = 0.0f;
};

Sphere BoundsOf(const TMeshObjectList& list) {
  glm::vec3 lo(INFINITY), hi(-INFINITY);
  for (const auto& m : list.Items)
    for (const auto& v : m.Vertices) {
      lo = glm::min(lo, v);
      hi = glm::max(hi, v);
    }
  if (lo.x > hi.x) return {};
  Sphere s;
  s.center = (lo + hi) * 0.5f;
  for (const auto& m : list.Items)
    for (const auto& v : m.Vertices) s.radius = std::max(s.radius, glm::length(v - s.center));
  return s;
}

}  // namespace

void TGLFreeForm::UpdateBounds() const {
  if (boundsVersion_ == StructureVersion()) return;
  const Sphere s = BoundsOf(MeshObjects);
  boundsCenter_ = s.center;
  boundsRadius_ = s.radius;
  boundsVersion_ = StructureVersion();
}

float TGLFreeForm::LocalBoundingRadius() const {
  UpdateBounds();
  return boundsRadius_;
}
glm::vec3 TGLFreeForm::LocalBoundingCenter() const {
  UpdateBounds();
  return boundsCenter_;
}

float TGLProxyObject::LocalBoundingRadius() const {
  return MasterObject ? MasterObject->LocalBoundingRadius() : 0.0f;
}
glm::vec3 TGLProxyObject::LocalBoundingCenter() const {
  return MasterObject ? MasterObject->LocalBoundingCenter() : glm::vec3(0.0f);
}

float TGLSprite::LocalBoundingRadius() const { return 0.5f * std::sqrt(Width * Width + Height * Height); }

}  // namespace engine
