#pragma once
// The scene: a tree of objects under one root, advanced by the cadencer.
#include "engine/scene_objects.h"

namespace engine {

class TGLCadencer;

class TGLScene {
 public:
  TGLScene() : objects_("Objects") {}
  TGLScene(const TGLScene&) = delete;
  TGLScene& operator=(const TGLScene&) = delete;

  // The root; its children are the scene's top-level objects.
  TGLBaseSceneObject& Objects() { return objects_; }
  const TGLBaseSceneObject& Objects() const { return objects_; }

  // Skip objects whose bounding sphere lies outside the view.
  bool VisibilityCulling = true;

  // Advances every behaviour and effect of every object.
  void Progress(double deltaTime) { objects_.ProgressBehaviours(deltaTime); }
  // Makes each step of the cadencer advance this scene before its OnProgress.
  void AttachCadencer(TGLCadencer& cadencer);

  // The first object of that name in the tree (depth first), or nullptr.
  TGLBaseSceneObject* FindChild(const std::string& name);

 private:
  TGLDummyCube objects_;
};

}  // namespace engine
