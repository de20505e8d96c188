#pragma once
// The sound-emitter behaviour: plays a sample of a sound library as a 3D source at its object's
// absolute position, through the sound manager it is bound to. Asking it to play while its
// previous sound has not ended does nothing, so a cue requested then is lost; the manager
// notices the end at its next update.
#include <string>

#include <glm/vec3.hpp>

#include "engine/behaviour.h"

namespace engine {

class TGLSMOpenAL;
class TGLSoundLibrary;

// What an emitter plays, read when it starts.
struct TGLBSoundSource {
  const TGLSoundLibrary* SoundLibrary = nullptr;
  std::string SoundName;
  float Volume = 1.0f;
};

class TGLBSoundEmitter : public TGLBehaviour {
 public:
  explicit TGLBSoundEmitter(TGLBaseSceneObject& owner);
  ~TGLBSoundEmitter() override;

  TGLBSoundSource Source;

  // The manager that plays this emitter's sounds; without one nothing is played.
  // Changing it stops a sound still playing.
  TGLSMOpenAL* Manager() const { return manager_; }
  void SetManager(TGLSMOpenAL* manager);

  bool Playing() const;
  // true starts Source's sample unless a sound of this emitter still plays, or the sample is
  // unknown (then nothing starts); false stops the sound at once.
  void SetPlaying(bool playing);

  glm::vec3 AbsolutePosition() const;

 private:
  friend class TGLSMOpenAL;
  TGLSMOpenAL* manager_ = nullptr;
};

}  // namespace engine
