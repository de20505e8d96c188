#include "engine/effects/inertia_settings.h"

#include <array>

#include "engine/effects/inertia.h"
#include "engine/scene_object.h"

namespace engine {

namespace {

TInertiaMotion Turning(double turnSpeed, const TGLDamping& rotationDamping) {
  TInertiaMotion m;
  m.TurnSpeed = turnSpeed;
  m.DampingEnabled = false;
  m.RotationDamping = rotationDamping;
  return m;
}

TInertiaMotion GameOverDrift() {
  TInertiaMotion m;
  m.TranslationSpeed = {0.0f, -2.0f, -3.0f};
  m.TranslationDamping.Constant = 0.7;
  return m;
}

TInertiaMotion TitleGlide() {
  TInertiaMotion m;
  m.Mass = 0.0;
  m.TranslationSpeed = {0.0f, 0.0f, 20.0f};
  m.PitchSpeed = -20.0;
  m.TranslationDamping.Linear = 0.8;
  m.RotationDamping.Linear = 0.2;
  return m;
}

const std::array<TStoredInertia, 4>& Table() {
  // The sound carrier's rotation damping is stored although its damping is off.
  static const std::array<TStoredInertia, 4> table{{
      {"dmc_Sound", Turning(150.0, TGLDamping{1.0, 0.0, 0.0})},
      {"stx_GameOver", GameOverDrift()},
      {"stx_Name", TitleGlide()},
      {"ffm_Selector", Turning(100.0, TGLDamping{})},
  }};
  return table;
}

}  // namespace

std::span<const TStoredInertia> StoredInertias() { return Table(); }

const TInertiaMotion* StoredInertia(std::string_view objectName) {
  for (const auto& entry : Table())
    if (entry.ObjectName == objectName) return &entry.Motion;
  return nullptr;
}

void ApplyStoredInertias(TGLBaseSceneObject& root) {
  if (const TInertiaMotion* stored = StoredInertia(root.Name))
    static_cast<TInertiaMotion&>(GetOrCreateInertia(root)) = *stored;
  for (std::size_t i = 0; i < root.Count(); ++i) ApplyStoredInertias(root.Child(i));
}

}  // namespace engine
