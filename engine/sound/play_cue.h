#pragma once
// Short sound cues: a named sample played once on an object's emitter.
#include <memory>
#include <string>

#include "engine/sound/sound_emitter.h"

namespace engine {

class TGLSoundLibrary;

// Plays sample `name` of `library` on `emitter` at volume 1. Nothing starts while the
// emitter's previous sound still plays: that cue is lost.
void PlayCue(TGLBSoundEmitter& emitter, const TGLSoundLibrary& library, const std::string& name);

// The emitter kept in `slot`, made on first use for an object at `absolutePosition`.
TGLBSoundEmitter& GetOrCreateSoundEmitter(std::unique_ptr<TGLBSoundEmitter>& slot, TGLSMOpenAL& manager,
                                          TGLBSoundEmitter::PositionFn absolutePosition);

}  // namespace engine
