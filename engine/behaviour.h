#pragma once
// Behaviours and effects attached to a scene object (inertia, sound emitter, explosion, fire).
// The scene advances every behaviour and effect of every object once per cadencer step.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

class TGLBaseSceneObject;

// Particles an effect wants drawn: additive, camera-facing points in world coordinates.
struct TGLParticles {
  std::vector<glm::vec3> Positions;
  std::vector<glm::vec4> Colors;
  float Size = 0.1f;  // world units
  bool NoZWrite = true;
};

class TGLBehaviour {
 public:
  explicit TGLBehaviour(TGLBaseSceneObject& owner) : owner_(&owner) {}
  virtual ~TGLBehaviour() = default;
  TGLBehaviour(const TGLBehaviour&) = delete;
  TGLBehaviour& operator=(const TGLBehaviour&) = delete;

  TGLBaseSceneObject& OwnerBaseSceneObject() const { return *owner_; }

  // Once per cadencer step, before the step's OnProgress.
  virtual void DoProgress(double /*deltaTime*/) {}
  // Once each time the owner is about to be drawn (effects bound to drawings).
  virtual void BeforeRender() {}
  // Particles to draw this frame, or nullptr.
  virtual const TGLParticles* Particles() const { return nullptr; }
  // More geometry drawn with the owner's material and transform (explosion fragments), or nullptr.
  virtual const TGLBaseSceneObject* ExtraGeometry() const { return nullptr; }

 private:
  TGLBaseSceneObject* owner_;
};

}  // namespace engine
