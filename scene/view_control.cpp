#include "scene/view_control.h"

#include <algorithm>

#include "engine/camera.h"

std::uint8_t FullScreenOn = 0;

namespace {
constexpr float kLowestCameraY = 1.0f;  // the water level, with a margin
constexpr float kNearest = 10.0f;
constexpr float kFurthest = 25.0f;
}  // namespace

void OrbitCamera(engine::TGLCamera& camera, float pitchDelta, float turnDelta) {
  camera.MoveAroundTarget(pitchDelta, turnDelta);
  if (camera.Position().y < kLowestCameraY) camera.MoveAroundTarget(-pitchDelta, 0.0f);
}

void ZoomCameraIn(engine::TGLCamera& camera) {
  if (camera.DistanceToTarget() > kNearest) camera.AdjustDistanceToTarget(0.99f);
}

void ZoomCameraOut(engine::TGLCamera& camera) {
  if (camera.DistanceToTarget() < kFurthest) camera.AdjustDistanceToTarget(1.01f);
}

void ZoomCameraByWheel(engine::TGLCamera& camera, int& pendingAngle, int angleDelta) {
  constexpr int kNotch = 120;
  pendingAngle += angleDelta;
  for (; pendingAngle >= kNotch || pendingAngle <= -kNotch; pendingAngle -= pendingAngle > 0 ? kNotch : -kNotch) {
    const float distance = camera.DistanceToTarget();
    const float wanted = std::clamp(distance * (pendingAngle > 0 ? 0.95f : 1.05f), kNearest, kFurthest);
    if (distance > 0.0f) camera.AdjustDistanceToTarget(wanted / distance);
  }
}
