#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

glm::vec3 Normalized(const glm::vec3& v) {
  const float len = glm::length(v);
  return len > 0.0f ? v / len : v;
}

}  // namespace

TGLBaseSceneObject::~TGLBaseSceneObject() = default;

void TGLBaseSceneObject::SetDirection(const glm::vec3& d) { direction_ = Normalized(d); }
void TGLBaseSceneObject::SetUp(const glm::vec3& u) { up_ = Normalized(u); }

glm::vec3 TGLBaseSceneObject::LeftVector() const { return glm::cross(up_, direction_); }

void TGLBaseSceneObject::SetTurnAngle(float degrees) {
  const float a = (degrees - turnAngle_) * kDegToRad;
  turnAngle_ = degrees;
  if (a == 0.0f) return;
  direction_ = Normalized(direction_ * std::cos(a) + LeftVector() * std::sin(a));
}

void TGLBaseSceneObject::SetPitchAngle(float degrees) {
  const float a = (degrees - pitchAngle_) * kDegToRad;
  pitchAngle_ = degrees;
  if (a == 0.0f) return;
  const glm::vec3 up = up_, dir = direction_;
  up_ = Normalized(up * std::cos(a) - dir * std::sin(a));
  direction_ = Normalized(dir * std::cos(a) + up * std::sin(a));
}

void TGLBaseSceneObject::SetRollAngle(float degrees) {
  const float a = (degrees - rollAngle_) * kDegToRad;
  rollAngle_ = degrees;
  if (a == 0.0f) return;
  up_ = Normalized(up_ * std::cos(a) + LeftVector() * std::sin(a));
}

glm::mat4 TGLBaseSceneObject::LocalMatrix() const {
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(LeftVector() * scale_.x, 0.0f);
  m[1] = glm::vec4(up_ * scale_.y, 0.0f);
  m[2] = glm::vec4(direction_ * scale_.z, 0.0f);
  m[3] = glm::vec4(position_, 1.0f);
  return m;
}

glm::mat4 TGLBaseSceneObject::AbsoluteMatrix() const {
  return parent_ ? parent_->AbsoluteMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 TGLBaseSceneObject::AbsolutePosition() const { return glm::vec3(AbsoluteMatrix()[3]); }

int TGLBaseSceneObject::IndexOf(const TGLBaseSceneObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void TGLBaseSceneObject::AppendChild(std::unique_ptr<TGLBaseSceneObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void TGLBaseSceneObject::MoveTo(TGLBaseSceneObject& newParent) {
  if (!parent_) throw std::logic_error("scene object " + Name + " has no parent to move from");
  for (const TGLBaseSceneObject* p = &newParent; p; p = p->parent_)
    if (p == this) throw std::logic_error("scene object " + Name + " cannot move under itself");
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  std::unique_ptr<TGLBaseSceneObject> self = std::move(*it);
  siblings.erase(it);
  newParent.AppendChild(std::move(self));
}

bool TGLBaseSceneObject::ShownInTree() const {
  for (const TGLBaseSceneObject* p = this; p; p = p->parent_)
    if (!p->Visible) return false;
  return true;
}

void TGLBaseSceneObject::ProgressBehaviours(double deltaTime) {
  for (auto& b : Behaviours) b->DoProgress(deltaTime);
  for (auto& e : Effects) e->DoProgress(deltaTime);
  // Index loop: a behaviour may add children while the scene steps.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ProgressBehaviours(deltaTime);
}

}  // namespace engine
