#pragma once
// The sound library: the program's samples, each a complete wave file, found by name.
#include "engine/sound/wave_reader.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// One named sample, checked and unpacked once when it joins the library.
struct TGLSoundSample {
  std::string Name;
  TWave Wave;
};

class TGLSoundLibrary {
 public:
  // Adds the wave file `bytes` as sample `name`. Throws EWaveError for a damaged file and
  // std::invalid_argument when the name is already taken; the library is unchanged then.
  void Add(const std::string& name, std::span<const std::uint8_t> bytes);

  // The sample of exactly this name (extension and case included), or null.
  // Samples are shared so a sound still playing keeps its data alive.
  std::shared_ptr<const TGLSoundSample> Find(const std::string& name) const;

  std::vector<std::string> Names() const;
  std::size_t Count() const { return samples_.size(); }

 private:
  std::map<std::string, std::shared_ptr<const TGLSoundSample>, std::less<>> samples_;
};

}  // namespace engine
