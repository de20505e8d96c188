/*
 * Advances an object's translation and rotation speeds over one time step and returns the
 * resulting displacement and angles, leaving it to the caller to apply them. Undamped motion is a
 * single multiplication; damped motion is integrated in short sub-steps that write the reduced
 * speeds back into the TInertiaMotion.
 */
#include "engine/effects/inertia_motion.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

namespace {

// Damps an angular speed's magnitude, keeping its sign.
double DampSigned(const TGLDamping& damping, double speed, double h) {
  // Reduce returns zero for negative speeds, so it is handed the magnitude and the sign is
  // restored after.
  const double magnitude = damping.Reduce(std::abs(speed), h);
  return speed < 0.0 ? -magnitude : magnitude;
}

}  // namespace

TInertiaDelta AdvanceInertia(TInertiaMotion& m, double dt) {
  TInertiaDelta delta;
  if (!(dt > 0.0) || !std::isfinite(dt)) return delta;

  const bool damped = m.DampingEnabled && !(m.TranslationDamping.IsNone() && m.RotationDamping.IsNone());
  if (!damped) {
    delta.Translation = m.TranslationSpeed * static_cast<float>(dt);
    delta.Turn = m.TurnSpeed * dt;
    delta.Roll = m.RollSpeed * dt;
    delta.Pitch = m.PitchSpeed * dt;
    return delta;
  }

  // The count is clamped before the cast, so a very long dt gets longer sub-steps instead of
  // unbounded work.
  const int steps = static_cast<int>(std::clamp(std::ceil(dt / kInertiaSubStep), 1.0,
                                                static_cast<double>(kInertiaMaxSubSteps)));
  const double h = dt / steps;
  const glm::dvec3 velocity(m.TranslationSpeed);
  double speed = glm::length(velocity);
  // Damping changes only the magnitude, so one heading serves the whole step; at rest it is zero
  // to avoid dividing by zero.
  const glm::dvec3 heading = speed > 0.0 ? velocity / speed : glm::dvec3(0.0);
  glm::dvec3 moved(0.0);

  for (int i = 0; i < steps; ++i) {
    // Once nothing is being slowed any more, the rest of the step is plain motion.
    const bool translationSettled = speed == 0.0 || m.TranslationDamping.IsNone();
    const bool rotationSettled = m.RotationDamping.IsNone() ||
                                 (m.TurnSpeed == 0.0 && m.RollSpeed == 0.0 && m.PitchSpeed == 0.0);
    const bool settled = translationSettled && rotationSettled;
    // If all settles at i = 4 of 10, the remaining span is 6h.
    const double span = settled ? (steps - i) * h : h;
    moved += heading * (speed * span);
    delta.Turn += m.TurnSpeed * span;
    delta.Roll += m.RollSpeed * span;
    delta.Pitch += m.PitchSpeed * span;
    if (settled) break;
    speed = m.TranslationDamping.Reduce(speed, h);
    m.TurnSpeed = DampSigned(m.RotationDamping, m.TurnSpeed, h);
    m.RollSpeed = DampSigned(m.RotationDamping, m.RollSpeed, h);
    m.PitchSpeed = DampSigned(m.RotationDamping, m.PitchSpeed, h);
  }
  delta.Translation = glm::vec3(moved);
  m.TranslationSpeed = glm::vec3(heading * speed);
  return delta;
}

}  // namespace engine
