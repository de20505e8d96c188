#include "engine/sound/sound_emitter.h"

#include "engine/sound/sound_manager.h"

namespace engine {

TGLBSoundEmitter::TGLBSoundEmitter(TGLSMOpenAL& manager, PositionFn absolutePosition)
    : manager_(&manager), position_(std::move(absolutePosition)) {
  manager.Attach(*this);
}

TGLBSoundEmitter::~TGLBSoundEmitter() {
  if (manager_) manager_->Detach(*this);
}

bool TGLBSoundEmitter::Playing() const { return manager_ && manager_->IsPlaying(*this); }

void TGLBSoundEmitter::SetPlaying(bool playing) {
  if (!manager_ || playing == Playing()) return;
  if (playing)
    manager_->Start(*this);
  else
    manager_->Stop(*this);
}

}  // namespace engine
