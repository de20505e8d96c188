#pragma once
// A fire-effect manager: a pool of particles emitted around a reference point, moved, aged and
// faded every step. Positions are kept in world coordinates, so a renderer draws the whole pool
// as camera-facing additive points in one call.
//
// A particle starts in a disc of FireRadius around the reference, square to InitialDir. Its
// speed is InitialDir scaled by a random factor within ±FireBurst, plus an outward push that
// grows towards the rim of the disc up to FireCrown × |InitialDir|; FireDir then accelerates it.
// With the splash's settings the droplets rise about a unit, spread into a crown and fall back.
// Its colour runs from InnerColor at birth to OuterColor at the end of its life while it fades.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/behaviour.h"
#include "engine/effects/fire_fx_settings.h"

namespace engine {

class TGLBaseSceneObject;
class TGLCadencer;

struct TFireParticle {
  glm::vec3 Position{0.0f};  // world coordinates
  glm::vec3 Speed{0.0f};     // world units per second
  float Age = 0.0f;
  float Life = 0.0f;
};

// MaxParticles is held to this, so a mistaken setting cannot exhaust memory.
inline constexpr int kFireMaxParticlesLimit = 65536;

class TGLFireFXManager {
 public:
  TFireFXSettings Settings;
  // The object the particles start around (its absolute frame); the world origin when unset.
  TGLBaseSceneObject* Reference = nullptr;

  TGLFireFXManager();
  explicit TGLFireFXManager(const TFireFXSettings& settings);

  // Drops every particle and sets the emission timer to 0.
  void Reinitialize();
  // One step of dt seconds with the reference object's absolute matrix: existing particles
  // age, move and die, then (unless Disabled) new ones start. Nothing happens while Paused.
  void Progress(double dt, const glm::mat4& reference);
  // One step around the reference object.
  void DoProgress(double dt);
  // Makes each cadencer step advance this manager; attach after the scene, so particles move
  // after the behaviours and before the step's OnProgress.
  void AttachCadencer(TGLCadencer& cadencer);

  // The pool as the renderer draws it: world positions, colours, one size, additive.
  const TGLParticles& Sprites() const { return sprites_; }

  const std::vector<TFireParticle>& Particles() const { return particles_; }
  std::size_t ParticleCount() const { return particles_.size(); }
  double EmissionTimer() const { return timer_; }
  // The colour (alpha = opacity) a particle is drawn with.
  glm::vec4 ParticleColor(const TFireParticle& p) const;

  // A fixed seed for the spread of new particles (tests).
  void Seed(std::uint32_t seed) { random_.seed(seed); }

 private:
  void Emit(std::size_t count, const glm::mat4& reference);
  void UpdateSprites();
  float Uniform() { return uniform_(random_); }

  std::vector<TFireParticle> particles_;
  TGLParticles sprites_;
  double timer_ = 0.0;
  std::mt19937 random_;
  std::uniform_real_distribution<float> uniform_{0.0f, 1.0f};
};

}  // namespace engine
