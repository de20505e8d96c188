#include "engine/effects/inertia.h"

#include "engine/scene_object.h"

namespace engine {

void TGLBInertia::DoProgress(double deltaTime) {
  const TInertiaDelta d = AdvanceInertia(*this, deltaTime);
  TGLBaseSceneObject& o = OwnerBaseSceneObject();
  if (d.Translation != glm::vec3(0.0f)) o.SetPosition(o.Position() + d.Translation);
  if (d.Turn != 0.0) o.SetTurnAngle(o.TurnAngle() + static_cast<float>(d.Turn));
  if (d.Pitch != 0.0) o.SetPitchAngle(o.PitchAngle() + static_cast<float>(d.Pitch));
  if (d.Roll != 0.0) o.SetRollAngle(o.RollAngle() + static_cast<float>(d.Roll));
}

TGLBInertia& GetOrCreateInertia(TGLBaseSceneObject& object) {
  return object.GetOrCreateBehaviour<TGLBInertia>();
}

}  // namespace engine
