/*
 * Derives the camera's view and projection matrices and moves the camera around, towards or away
 * from its target. The view, the orbit and the distance methods all take their centre from
 * TargetPosition, which falls back to a point ahead of the camera when no target object is set.
 * The projection depends only on the lens fields, the scene scale and the viewport.
 */
#include "engine/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
// Focal length 50 at scene scale 1 gives a picture 350 pixels high about 54 degrees of view:
// from the start position the whole board then fills most of the view with a margin.
constexpr float kPixelsPerFocalUnit = 6.8f;
}  // namespace

glm::vec3 TGLCamera::TargetPosition() const {
  return TargetObject ? TargetObject->AbsolutePosition() : AbsolutePosition() + Direction();
}

glm::mat4 TGLCamera::ViewMatrix() const {
  return glm::lookAt(AbsolutePosition(), TargetPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
}

// At height 350, focal length 50, scale 1 and ratio 1, focalPixels is 340, so y is 0.1 × 175 /
// 340, about 0.051. Doubling both viewport and pixelRatio leaves x and y unchanged.
glm::mat4 TGLCamera::ProjectionMatrix(int viewportWidth, int viewportHeight, float pixelRatio) const {
  // A viewport of size zero would give a frustum without width or height, and glm::frustum divides
  // by both.
  const float w = static_cast<float>(std::max(viewportWidth, 1));
  const float h = static_cast<float>(std::max(viewportHeight, 1));
  const float focalPixels = FocalLength * sceneScale_ * kPixelsPerFocalUnit * (pixelRatio > 0.0f ? pixelRatio : 1.0f);
  const float x = NearPlane * 0.5f * w / focalPixels;
  const float y = NearPlane * 0.5f * h / focalPixels;
  return glm::frustum(-x, x, -y, y, NearPlane, FarPlane());
}

void TGLCamera::MoveAroundTarget(float pitchDelta, float turnDelta) {
  const glm::vec3 target = TargetPosition();
  glm::vec3 offset = Position() - target;
  const float r = glm::length(offset);
  // With the camera on its target there is no direction to orbit from, and the division by r below
  // would fail.
  if (r <= 0.0f) return;
  // Rounding can push the quotient just past ±1, where acos returns NaN.
  float polar = std::acos(std::clamp(offset.y / r, -1.0f, 1.0f));
  float azimuth = std::atan2(offset.x, offset.z);
  // Stopping short of the poles keeps the offset from becoming parallel to the up vector of
  // ViewMatrix, where lookAt has no defined sideways axis.
  polar = std::clamp(polar + pitchDelta * kPi / 180.0f, 0.025f, kPi - 0.025f);
  azimuth += turnDelta * kPi / 180.0f;
  offset = r * glm::vec3(std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth));
  SetPosition(target + offset);
}

float TGLCamera::DistanceToTarget() const { return glm::length(Position() - TargetPosition()); }

void TGLCamera::AdjustDistanceToTarget(float factor) {
  const glm::vec3 target = TargetPosition();
  SetPosition(target + (Position() - target) * factor);
}

}  // namespace engine
