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

// The wheel's zoom: each notch (120 units of angle, forward: nearer) changes the camera's distance
// by 5 %, kept within the keypad's limits (10 to 25); smaller deltas of touchpads and fine wheels
// add up in `pendingAngle` until they make a notch.
void ZoomCameraByWheel(engine::TGLCamera& camera, int& pendingAngle, int angleDelta);

// One zoom step: 1 % closer while further than 10, 1 % further while nearer than 25.
void ZoomCameraIn(engine::TGLCamera& camera);
void ZoomCameraOut(engine::TGLCamera& camera);
