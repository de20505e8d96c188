#include "engine/sound/play_cue.h"

namespace engine {

void PlayCue(TGLBSoundEmitter& emitter, const TGLSoundLibrary& library, const std::string& name) {
  emitter.Source.SoundLibrary = &library;
  emitter.Source.SoundName = name;
  emitter.Source.Volume = 1.0f;
  emitter.SetPlaying(true);  // a no-op while the earlier cue plays: that one keeps its source
}

TGLBSoundEmitter& GetOrCreateSoundEmitter(std::unique_ptr<TGLBSoundEmitter>& slot, TGLSMOpenAL& manager,
                                          TGLBSoundEmitter::PositionFn absolutePosition) {
  if (!slot) slot = std::make_unique<TGLBSoundEmitter>(manager, std::move(absolutePosition));
  return *slot;
}

}  // namespace engine
