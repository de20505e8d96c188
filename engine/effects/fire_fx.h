#pragma once
// The fire effect of a scene object: shows the particles of the fire-effect manager it is bound
// to. The manager, not the effect, moves them (it is stepped by the cadencer).
#include "engine/behaviour.h"
#include "engine/effects/fire_fx_manager.h"

namespace engine {

class TGLBFireFX : public TGLBehaviour {
 public:
  using TGLBehaviour::TGLBehaviour;

  TGLFireFXManager* Manager = nullptr;

  const TGLParticles* Particles() const override { return Manager ? &Manager->Sprites() : nullptr; }
};

}  // namespace engine
