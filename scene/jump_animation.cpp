#include "scene/jump_animation.h"

#include "engine/effects/explosion_fx.h"
#include "engine/effects/fire_fx_manager.h"
#include "engine/effects/inertia.h"
#include "engine/scene_objects.h"
#include "scene/pond_scene.h"

std::uint8_t JumpPhase = 0;
std::unique_ptr<engine::TMeshObjectList> SelectorBackup;

namespace {
engine::TGLBExplosionFX& Explosion(TPondScene& pond) {
  return pond.ffm_Selector->GetOrCreateEffect<engine::TGLBExplosionFX>();
}

void ScaleAllAxes(engine::TGLBaseSceneObject& object, float by) {
  object.SetScale(object.Scale() + glm::vec3(by));
}
}  // namespace

void PrepareSelector(TPondScene& pond) {
  SelectorBackup = std::make_unique<engine::TMeshObjectList>();
  SelectorBackup->Assign(pond.ffm_Selector->MeshObjects);
  engine::TGLBExplosionFX& explosion = Explosion(pond);
  explosion.MaxSteps = 0;
  explosion.Speed = -3.0f;
}

void ReleaseSelectorBackup() { SelectorBackup.reset(); }

void PlaceSelectorOver(TPondScene& pond, const engine::TGLBaseSceneObject& frog) {
  engine::TGLFreeForm& selector = *pond.ffm_Selector;
  selector.SetScale(glm::vec3(kSelectorScale));
  selector.Visible = true;
  glm::vec3 place = frog.Position();
  place.y += kSelectorLift;
  selector.SetPosition(place);
}

void LaunchFlyingFrog(TPondScene& pond, const engine::TGLBaseSceneObject& capturedFrog) {
  engine::TGLFreeForm& flyer = *pond.ffm_FrogJump;
  flyer.SetPosition(capturedFrog.Position());
  flyer.SetPitchAngle(0.0f);
  flyer.Visible = true;
  JumpPhase = 0;  // the selector shrinks on the origin cell first
  engine::TGLBInertia& inertia = engine::GetOrCreateInertia(flyer);
  inertia.TranslationSpeed = kLaunchSpeed;
  inertia.PitchSpeed = kLaunchPitchSpeed;
}

void AnimateSelector(TPondScene& pond, int landingCell, double deltaTime) {
  engine::TGLFreeForm& selector = *pond.ffm_Selector;
  const float s = static_cast<float>(deltaTime / 10.0);
  if (JumpPhase == 0) {
    ScaleAllAxes(selector, -s);
  } else if (selector.Scale().x < kSelectorScale) {
    ScaleAllAxes(selector, s);
  } else {
    Explosion(pond).Enabled = true;
  }
  if (selector.Scale().x < 0.0f) {
    JumpPhase = 1;
    glm::vec3 place = pond.dmc_Frogs->Child(static_cast<std::size_t>(landingCell)).Position();
    place.y += kSelectorLift;
    selector.SetPosition(place);
  }
}

void AccelerateFlight(TPondScene& pond, double deltaTime) {
  engine::GetOrCreateInertia(*pond.ffm_FrogJump).ApplyTranslationAcceleration(deltaTime, kFlightAcceleration);
}

bool FlightHasSplashed(const TPondScene& pond) { return pond.ffm_FrogJump->Position().y < kSplashHeight; }

void PlaceSplashAnchor(TPondScene& pond) {
  glm::vec3 anchor = pond.ffm_FrogJump->Position();
  anchor.z += 1.0f;
  pond.dmc_Effect->SetPosition(anchor);
}

void RestoreSelector(TPondScene& pond) {
  Explosion(pond).Reset();
  if (SelectorBackup) pond.ffm_Selector->MeshObjects.Assign(*SelectorBackup);
  pond.ffm_Selector->StructureChanged();
  pond.ffm_Selector->Visible = false;
}

void EndJumpAnimation(TPondScene& pond, engine::TGLFireFXManager& splash) {
  pond.ffm_FrogJump->Visible = false;
  RestoreSelector(pond);
  splash.Settings.Disabled = true;
}
