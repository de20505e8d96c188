#pragma once
// The base of every scene object: transform, visibility, tag, children and behaviours.
//
// An object's local transform maps (x, y, z) to
//   Position + x·Scale.x·(Up × Direction) + y·Scale.y·Up + z·Scale.z·Direction,
// and its absolute transform is its parent's absolute transform times the local one.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/behaviour.h"
#include "engine/gpu_key.h"

namespace engine {

class TGLScene;

// What the renderer makes of an object, one answer per kind: the draw list reads it instead of
// trying one cast after another. Shaped objects carry a material (TGLCustomSceneObject).
enum class TGLDrawKind : unsigned char {
  Node, Shaped, FreeForm, SpaceText, HeightField, Sprite, HUDSprite, HUDText, Proxy, SkyDome, Light
};
inline bool IsShaped(TGLDrawKind k) {
  return k == TGLDrawKind::Shaped || k == TGLDrawKind::FreeForm || k == TGLDrawKind::SpaceText ||
         k == TGLDrawKind::HeightField || k == TGLDrawKind::Sprite || k == TGLDrawKind::HUDSprite;
}

class TGLBaseSceneObject {
 public:
  explicit TGLBaseSceneObject(std::string name = {}) : Name(std::move(name)) {}
  virtual ~TGLBaseSceneObject();
  TGLBaseSceneObject(const TGLBaseSceneObject&) = delete;
  TGLBaseSceneObject& operator=(const TGLBaseSceneObject&) = delete;

  std::string Name;
  int Tag = 0;
  bool Visible = true;

  // Transform.
  const glm::vec3& Position() const { return position_; }
  void SetPosition(const glm::vec3& p) { position_ = p; }
  const glm::vec3& Direction() const { return direction_; }
  void SetDirection(const glm::vec3& d);
  const glm::vec3& Up() const { return up_; }
  void SetUp(const glm::vec3& u);
  const glm::vec3& Scale() const { return scale_; }
  void SetScale(const glm::vec3& s) { scale_ = s; }
  glm::vec3 LeftVector() const;  // Up × Direction, the local +X axis

  // Stored angles in degrees. Setting one turns Direction and Up by the difference from the
  // stored value (turn about Up, pitch about the local X axis, roll about Direction).
  float TurnAngle() const { return turnAngle_; }
  float PitchAngle() const { return pitchAngle_; }
  float RollAngle() const { return rollAngle_; }
  void SetTurnAngle(float degrees);
  void SetPitchAngle(float degrees);
  void SetRollAngle(float degrees);
  // Only store an angle (the declared scene: its Direction and Up already hold the orientation).
  void DeclareTurnAngle(float degrees) { turnAngle_ = degrees; }
  void DeclarePitchAngle(float degrees) { pitchAngle_ = degrees; }
  void DeclareRollAngle(float degrees) { rollAngle_ = degrees; }

  glm::mat4 LocalMatrix() const;
  glm::mat4 AbsoluteMatrix() const;
  glm::vec3 AbsolutePosition() const;

  // Tree. Children stay in insertion order.
  TGLBaseSceneObject* Parent() const { return parent_; }
  std::size_t Count() const { return children_.size(); }
  TGLBaseSceneObject& Child(std::size_t i) const { return *children_.at(i); }
  int IndexOf(const TGLBaseSceneObject* child) const;
  template <class T, class... Args>
  T& AddNewChild(Args&&... args) {
    static_assert(std::is_base_of_v<TGLBaseSceneObject, T>);
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    AppendChild(std::move(child));
    return ref;
  }
  // Takes this object from its parent and appends it as newParent's last child.
  void MoveTo(TGLBaseSceneObject& newParent);
  // True when this object and all its ancestors are visible.
  bool ShownInTree() const;

  // Behaviours and effects, advanced once per cadencer step.
  std::vector<std::unique_ptr<TGLBehaviour>> Behaviours;
  std::vector<std::unique_ptr<TGLBehaviour>> Effects;
  template <class T>
  T* GetBehaviour() const { return FindIn<T>(Behaviours); }
  template <class T>
  T& GetOrCreateBehaviour() { return GetOrCreateIn<T>(Behaviours); }
  template <class T>
  T* GetEffect() const { return FindIn<T>(Effects); }
  template <class T>
  T& GetOrCreateEffect() { return GetOrCreateIn<T>(Effects); }
  void ProgressBehaviours(double deltaTime);  // this object's and its subtree's

  // Geometry changes (a new mesh, a different material): rebuilt at the next drawing.
  void StructureChanged() { ++structureVersion_; }
  unsigned StructureVersion() const { return structureVersion_; }

  // Bounding sphere in local coordinates (for culling); radius < 0 means "never cull".
  virtual float LocalBoundingRadius() const { return -1.0f; }
  virtual glm::vec3 LocalBoundingCenter() const { return glm::vec3(0.0f); }
  virtual TGLDrawKind DrawKind() const { return TGLDrawKind::Node; }

  // Names this object to the GPU caches: they hold it weakly, so its name is never another's
  // while they keep something for it, and they free what they keep once the object has gone.
  const std::shared_ptr<const int>& GpuKey() const { return gpuKey_.Get(); }

 private:
  void AppendChild(std::unique_ptr<TGLBaseSceneObject> child);
  template <class T>
  static T* FindIn(const std::vector<std::unique_ptr<TGLBehaviour>>& list) {
    for (auto& b : list)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  template <class T>
  T& GetOrCreateIn(std::vector<std::unique_ptr<TGLBehaviour>>& list) {
    if (T* t = FindIn<T>(list)) return *t;
    auto b = std::make_unique<T>(*this);
    T& ref = *b;
    list.push_back(std::move(b));
    return ref;
  }

  glm::vec3 position_{0.0f};
  glm::vec3 direction_{0.0f, 0.0f, 1.0f};
  glm::vec3 up_{0.0f, 1.0f, 0.0f};
  glm::vec3 scale_{1.0f};
  float turnAngle_ = 0.0f;
  float pitchAngle_ = 0.0f;
  float rollAngle_ = 0.0f;
  unsigned structureVersion_ = 0;
  TGpuKey gpuKey_;
  TGLBaseSceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<TGLBaseSceneObject>> children_;
};

}  // namespace engine
