#include "engine/effects/inertia.h"

#include <cmath>

#include "engine/scene_object.h"

namespace engine {

namespace {
// A spinning object's stored angle is kept within one whole turn either way: as a float growing
// for ever it would lose the fraction of a degree a step adds (jitter after hours, stutter after
// days). Its axes are turned by the true step; only the stored value is taken modulo 360.
float WithinOneTurn(float degrees) { return std::fmod(degrees, 360.0f); }
}  // namespace

void TGLBInertia::DoProgress(double deltaTime) {
  const TInertiaDelta d = AdvanceInertia(*this, deltaTime);
  TGLBaseSceneObject& o = OwnerBaseSceneObject();
  if (d.Translation != glm::vec3(0.0f)) o.SetPosition(o.Position() + d.Translation);
  if (d.Turn != 0.0) {
    o.SetTurnAngle(o.TurnAngle() + static_cast<float>(d.Turn));
    o.DeclareTurnAngle(WithinOneTurn(o.TurnAngle()));
  }
  if (d.Pitch != 0.0) {
    o.SetPitchAngle(o.PitchAngle() + static_cast<float>(d.Pitch));
    o.DeclarePitchAngle(WithinOneTurn(o.PitchAngle()));
  }
  if (d.Roll != 0.0) {
    o.SetRollAngle(o.RollAngle() + static_cast<float>(d.Roll));
    o.DeclareRollAngle(WithinOneTurn(o.RollAngle()));
  }
}

TGLBInertia& GetOrCreateInertia(TGLBaseSceneObject& object) {
  return object.GetOrCreateBehaviour<TGLBInertia>();
}

}  // namespace engine
