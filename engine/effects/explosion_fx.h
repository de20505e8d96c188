#pragma once
// The explosion effect of a free form: at the first drawing after it is enabled it empties the
// object's mesh into flying triangles (see TMeshExplosion), which it then moves at every drawing.
// The fragments are kept in a free form of the effect's own, drawn with the owner's material and
// absolute transform in place of the (now empty) mesh.
#include "engine/behaviour.h"
#include "engine/effects/mesh_explosion.h"
#include "engine/scene_objects.h"

namespace engine {

class TGLBExplosionFX : public TGLBehaviour, public TMeshExplosion {
 public:
  explicit TGLBExplosionFX(TGLBaseSceneObject& owner);

  // Each real drawing of the owner (not a pick): breaks up or moves the fragments.
  void BeforeRender() override;
  void Reset();

  // Geometry to draw with the owner's material and transform, or nullptr while nothing flies.
  const TGLBaseSceneObject* ExtraGeometry() const override;
  const TGLFreeForm& FragmentGeometry() const { return fragments_; }

 private:
  TGLFreeForm fragments_;
};

}  // namespace engine
