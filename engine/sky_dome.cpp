#include "engine/sky_dome.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void TGLSkyDome::AddRandomStars(int count, const glm::vec3& color) {
  for (int i = 0; i < count; ++i) {
    TSkyDomeStar star;
    star.Dec = static_cast<float>(std::asin(Random()) * 180.0 / kPi);
    star.RA = static_cast<float>(360.0 * Random() - 180.0);
    star.Color = color;
    star.Magnitude = 3.0f;
    Stars.push_back(star);
  }
}

glm::vec3 TGLSkyDome::StarDirection(const TSkyDomeStar& star) {
  const double dec = star.Dec * kPi / 180.0, ra = star.RA * kPi / 180.0;
  return glm::vec3(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
}

float TGLSkyDome::StarPointSize(float magnitude) { return std::max(4.5f - magnitude, 1.5f); }

}  // namespace engine
