#include "engine/sound/sound_library.h"

#include <stdexcept>

namespace engine {

void TGLSoundLibrary::Add(const std::string& name, std::span<const std::uint8_t> bytes) {
  if (samples_.contains(name)) throw std::invalid_argument("Sound sample added twice: " + name);
  auto sample = std::make_shared<TGLSoundSample>(TGLSoundSample{name, ReadWave(bytes)});
  samples_.emplace(name, std::move(sample));
}

std::shared_ptr<const TGLSoundSample> TGLSoundLibrary::Find(const std::string& name) const {
  const auto it = samples_.find(name);
  return it == samples_.end() ? nullptr : it->second;
}

std::vector<std::string> TGLSoundLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : samples_) names.push_back(entry.first);
  return names;
}

}  // namespace engine
