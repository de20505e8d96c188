#include "engine/scene.h"

#include "engine/cadencer.h"

namespace engine {

void TGLScene::AttachCadencer(TGLCadencer& cadencer) {
  cadencer.AddStepper([this](double deltaTime, double) { Progress(deltaTime); });
}

namespace {
TGLBaseSceneObject* Find(TGLBaseSceneObject& node, const std::string& name) {
  if (node.Name == name) return &node;
  for (std::size_t i = 0; i < node.Count(); ++i)
    if (TGLBaseSceneObject* hit = Find(node.Child(i), name)) return hit;
  return nullptr;
}
}  // namespace

TGLBaseSceneObject* TGLScene::FindChild(const std::string& name) { return Find(objects_, name); }

}  // namespace engine
