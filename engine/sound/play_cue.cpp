#include "engine/sound/play_cue.h"

#include "engine/scene_object.h"
#include "engine/sound/sound_emitter.h"

namespace engine {

void PlayCue(TGLBaseSceneObject& object, TGLSMOpenAL& manager, const TGLSoundLibrary& library,
             const std::string& name) {
  TGLBSoundEmitter& emitter = object.GetOrCreateBehaviour<TGLBSoundEmitter>();
  emitter.SetManager(&manager);
  emitter.Source.SoundLibrary = &library;
  emitter.Source.SoundName = name;
  emitter.Source.Volume = 1.0f;
  emitter.SetPlaying(true);  // a no-op while the earlier cue plays: that one keeps its source
}

}  // namespace engine
