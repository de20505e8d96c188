/*
 * Ties the mesh explosion to the free form owning it: BeforeRender advances the explosion and
 * copies its fragments into a separate free form, which ExtraGeometry offers for drawing.
 */
#include "engine/effects/explosion_fx.h"

namespace engine {

TGLBExplosionFX::TGLBExplosionFX(TGLBaseSceneObject& owner)
    : TGLBehaviour(owner), fragments_(owner.Name + " fragments") {}

void TGLBExplosionFX::BeforeRender() {
  auto* freeForm = dynamic_cast<TGLFreeForm*>(&OwnerBaseSceneObject());
  if (!freeForm || !Enabled) return;
  const bool wasWhole = !BrokenUp();
  Render(freeForm->MeshObjects);
  // The owner's mesh is reported changed only on the drawing that breaks it up.
  if (wasWhole && BrokenUp()) freeForm->StructureChanged();
  fragments_.MeshObjects.Items.assign(1, Fragments());
  fragments_.StructureChanged();
}

void TGLBExplosionFX::Reset() {
  TMeshExplosion::Reset();
  fragments_.MeshObjects.Clear();
  fragments_.StructureChanged();
}

const TGLBaseSceneObject* TGLBExplosionFX::ExtraGeometry() const {
  return Drawing() ? &fragments_ : nullptr;
}

}  // namespace engine
