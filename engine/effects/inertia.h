#pragma once
// The inertia behaviour: every cadencer step it moves its object by its translation speed (in
// the parent's axes) and turns it through the object's angle setters, so the axes turn by the
// angle differences. The motion and its damping are those of TInertiaMotion.
#include "engine/behaviour.h"
#include "engine/effects/inertia_motion.h"

namespace engine {

class TGLBaseSceneObject;

class TGLBInertia : public TGLBehaviour, public TInertiaMotion {
 public:
  // A new inertia: Mass 1, at rest, damping enabled with every coefficient 0.
  explicit TGLBInertia(TGLBaseSceneObject& owner) : TGLBehaviour(owner) {}

  void DoProgress(double deltaTime) override;
};

// The object's inertia, made on first use.
TGLBInertia& GetOrCreateInertia(TGLBaseSceneObject& object);

}  // namespace engine
