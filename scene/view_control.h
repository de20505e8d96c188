#pragma once
// The player's view of the pond: orbiting the camera by right-button drags and zooming with the
// numeric keypad.
#include <cstdint>

namespace engine {
class TGLCamera;
}

// 1 while the full-screen view is in use, 0 in the window.
extern std::uint8_t FullScreenOn;

// One drag step, in degrees: orbit the camera around its target by (pitch, turn); a step that
// would take it below height 1 (the water) keeps its turn and loses its pitch.
void OrbitCamera(engine::TGLCamera& camera, float pitchDelta, float turnDelta);

// One zoom step: 1 % closer while further than 10, 1 % further while nearer than 25.
void ZoomCameraIn(engine::TGLCamera& camera);
void ZoomCameraOut(engine::TGLCamera& camera);
