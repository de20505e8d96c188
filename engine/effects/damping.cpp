#include "engine/effects/damping.h"

#include <cmath>

namespace engine {

double TGLDamping::Reduce(double speed, double h) const {
  if (!(speed > 0.0)) return 0.0;
  const double reduced = speed - (Constant + (Linear + Quadratic * speed) * speed) * h;
  // A sub-step that would overshoot (or a non-finite result) leaves the object at rest.
  return (reduced > 0.0 && std::isfinite(reduced)) ? reduced : 0.0;
}

}  // namespace engine
