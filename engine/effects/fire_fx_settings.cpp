/*
 * Fills in the preset for a water splash, which stays idle until Disabled is cleared.
 */
#include "engine/effects/fire_fx_settings.h"

namespace engine {

TFireFXSettings SplashFireSettings() {
  TFireFXSettings s;
  s.FireDir = {0.0f, -2.0f, 0.0f};
  s.InitialDir = {0.0f, 2.0f, 0.0f};
  s.MaxParticles = 96;
  s.ParticleSize = 0.1f;
  s.InnerColor = {0.501961f, 0.501961f, 1.0f, 1.0f};
  s.OuterColor = {1.0f, 1.0f, 1.0f, 1.0f};
  s.FireDensity = 2.0f;
  s.FireEvaporation = 2.0f;
  s.FireCrown = 0.8f;
  s.ParticleLife = 3.0f;
  s.FireBurst = 0.5f;
  s.FireRadius = 0.4f;
  s.ParticleInterval = 0.01f;
  // Progress then ignores ParticleInterval and refills the pool in every enabled step, so a single
  // burst needs Disabled set again afterwards.
  s.UseInterval = false;
  s.Disabled = true;
  s.Paused = false;
  s.NoZWrite = true;
  return s;
}

}  // namespace engine
