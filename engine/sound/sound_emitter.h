#pragma once
// The sound emitter: plays a sample of a sound library as a 3D source at its object's position.
// Asking it to play while its previous sound has not ended does nothing, so a cue requested
// then is lost; the manager notices the end at its next update.
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class TGLSMOpenAL;
class TGLSoundLibrary;

// What an emitter plays, read when it starts.
struct TGLBSoundSource {
  const TGLSoundLibrary* SoundLibrary = nullptr;
  std::string SoundName;
  float Volume = 1.0f;
};

class TGLBSoundEmitter {
 public:
  using PositionFn = std::function<glm::vec3()>;

  // `absolutePosition` tells where the emitter's object is in the world.
  TGLBSoundEmitter(TGLSMOpenAL& manager, PositionFn absolutePosition);
  ~TGLBSoundEmitter();
  TGLBSoundEmitter(const TGLBSoundEmitter&) = delete;
  TGLBSoundEmitter& operator=(const TGLBSoundEmitter&) = delete;

  TGLBSoundSource Source;

  bool Playing() const;
  // true starts Source's sample unless a sound of this emitter still plays, or the sample is
  // unknown (then nothing starts); false stops the sound at once.
  void SetPlaying(bool playing);

  glm::vec3 AbsolutePosition() const { return position_ ? position_() : glm::vec3(0.0f); }

 private:
  friend class TGLSMOpenAL;
  TGLSMOpenAL* manager_;  // null once the manager is gone
  PositionFn position_;
};

}  // namespace engine
