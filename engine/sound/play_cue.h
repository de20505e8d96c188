#pragma once
// Short sound cues: a named sample played once on an object's sound emitter.
#include <string>

namespace engine {

class TGLBaseSceneObject;
class TGLSMOpenAL;
class TGLSoundLibrary;

// Plays sample `name` of `library` at volume 1 on the sound emitter of `object`, which is
// created (bound to `manager`) on first use. Nothing starts while the emitter's previous sound
// still plays: that cue is lost.
void PlayCue(TGLBaseSceneObject& object, TGLSMOpenAL& manager, const TGLSoundLibrary& library,
             const std::string& name);

}  // namespace engine
