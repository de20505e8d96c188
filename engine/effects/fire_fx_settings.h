#pragma once
// The settings of a fire-effect manager: where its particles start, how they move, live and look.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct TFireFXSettings {
  glm::vec3 FireDir{0.0f, 0.5f, 0.0f};     // acceleration of every particle, units/s², reference axes
  glm::vec3 InitialDir{0.0f, 1.0f, 0.0f};  // speed a particle starts with, units/s, reference axes
  int MaxParticles = 256;
  float ParticleSize = 1.0f;                    // world units across
  glm::vec4 InnerColor{1.0f, 1.0f, 1.0f, 1.0f};  // colour at birth
  glm::vec4 OuterColor{1.0f, 1.0f, 1.0f, 1.0f};  // colour at the end of life
  float FireDensity = 1.0f;      // optical depth of a particle: opacity at birth 1 − e^−density
  float FireEvaporation = 1.0f;  // fade exponent: opacity falls as (1 − age/life)^evaporation
  float FireCrown = 0.5f;        // outward speed at the rim, as a share of the initial speed
  float ParticleLife = 1.0f;     // seconds a particle lives at most (each lives 75 to 100 % of it)
  float FireBurst = 0.0f;        // spread of the initial speeds, ± this share
  float FireRadius = 1.0f;       // radius of the disc around the reference the particles start in
  float ParticleInterval = 0.1f;  // seconds between two particles when UseInterval is set
  bool UseInterval = true;        // off: every step fills the manager up to MaxParticles at once
  bool Disabled = false;          // no new particles; existing ones keep moving and dying
  bool Paused = false;            // nothing moves, ages or starts
  bool NoZWrite = true;           // particles are drawn without writing depth
};

// The water splash of a frog falling into the pond: 96 droplets thrown up at once in a blue-white
// crown that falls back and fades over three seconds. Disabled until a splash enables it.
TFireFXSettings SplashFireSettings();

}  // namespace engine
