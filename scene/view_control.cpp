#include "scene/view_control.h"

#include "engine/camera.h"

std::uint8_t FullScreenOn = 0;

namespace {
constexpr float kLowestCameraY = 1.0f;  // the water level, with a margin
constexpr float kNearest = 10.0f;
constexpr float kFurthest = 25.0f;
}  // namespace

TViewKey ViewKeyOf(int key, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  switch (key) {
    case Qt::Key_Escape:
      return TViewKey::Close;
    case Qt::Key_Plus:
      return keypad ? TViewKey::ZoomIn : TViewKey::None;
    case Qt::Key_Minus:
      return keypad ? TViewKey::ZoomOut : TViewKey::None;
    case Qt::Key_F12:
      return TViewKey::FullScreen;
    default:
      return TViewKey::None;
  }
}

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
