#pragma once
// The motion an inertia behaviour gives its object: a translation speed in the parent's axes
// (units per second) and turn, roll and pitch speeds (degrees per second), each optionally damped.
//
// One step of dt seconds is cut into equal sub-steps of at most 0.01 s. In each sub-step the
// object first moves (and turns) by the speed it has, then the damping takes its share off the
// speed's magnitude (direction and sign kept). Moving by the speed before damping it keeps an
// undamped motion exact (position += dt·speed, as the flight of a jumping frog relies on) and
// makes a damped one independent of the frame rate: a drift at 3.61 u/s under a constant damping
// of 0.7 stops after 5.15 s and about 9.3 units whatever the steps, and a glide at 20 u/s under a
// linear damping of 0.8 covers just under 25 units.
//
// Mass divides nothing here: damping slows a mass-less object the same as any other (the title
// text has Mass 0), and only a force would be scaled by it.
#include <glm/vec3.hpp>

#include "engine/effects/damping.h"

namespace engine {

struct TInertiaMotion {
  double Mass = 1.0;
  glm::vec3 TranslationSpeed{0.0f};
  double TurnSpeed = 0.0;
  double RollSpeed = 0.0;
  double PitchSpeed = 0.0;
  bool DampingEnabled = true;
  TGLDamping TranslationDamping;
  TGLDamping RotationDamping;

  // Adds an acceleration acting for dt seconds to the translation speed.
  void ApplyTranslationAcceleration(double dt, const glm::vec3& acceleration) {
    TranslationSpeed += acceleration * static_cast<float>(dt);
  }
};

// How far one step moved and turned the object.
struct TInertiaDelta {
  glm::vec3 Translation{0.0f};
  double Turn = 0.0;
  double Roll = 0.0;
  double Pitch = 0.0;
};

inline constexpr double kInertiaSubStep = 0.01;
// A very long step (a stalled frame) is cut into at most this many sub-steps, longer ones then.
inline constexpr int kInertiaMaxSubSteps = 100000;

// Advances the motion by dt seconds (nothing happens for dt <= 0 or a non-finite dt) and
// returns the displacement and the angle changes; the speeds are left damped.
TInertiaDelta AdvanceInertia(TInertiaMotion& motion, double dt);

}  // namespace engine
