#pragma once
// Damping of a speed magnitude: each short interval h takes (Constant + Linear·v + Quadratic·v²)·h
// off the speed v, and a speed brought to zero stays there.
namespace engine {

struct TGLDamping {
  double Constant = 0.0;
  double Linear = 0.0;
  double Quadratic = 0.0;

  bool IsNone() const { return Constant == 0.0 && Linear == 0.0 && Quadratic == 0.0; }
  // The magnitude after one interval h (h is a sub-step, at most a hundredth of a second).
  double Reduce(double speed, double h) const;
};

}  // namespace engine
