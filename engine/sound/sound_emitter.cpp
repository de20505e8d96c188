#include "engine/sound/sound_emitter.h"

#include "engine/scene_object.h"
#include "engine/sound/sound_manager.h"

namespace engine {

TGLBSoundEmitter::TGLBSoundEmitter(TGLBaseSceneObject& owner) : TGLBehaviour(owner) {}

TGLBSoundEmitter::~TGLBSoundEmitter() { SetManager(nullptr); }

void TGLBSoundEmitter::SetManager(TGLSMOpenAL* manager) {
  if (manager == manager_) return;
  if (manager_) manager_->Detach(*this);
  manager_ = manager;
  if (manager_) manager_->Attach(*this);
}

bool TGLBSoundEmitter::Playing() const { return manager_ && manager_->IsPlaying(*this); }

void TGLBSoundEmitter::SetPlaying(bool playing) {
  if (!manager_ || playing == Playing()) return;
  if (playing)
    manager_->Start(*this);
  else
    manager_->Stop(*this);
}

glm::vec3 TGLBSoundEmitter::AbsolutePosition() const { return OwnerBaseSceneObject().AbsolutePosition(); }

}  // namespace engine
