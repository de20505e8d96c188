#pragma once
// The game's five sound cues, synthesised. Each returns a complete RIFF WAVE file.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct TSampleFile {
  std::string Name;           // e.g. "Bubble.wav"
  std::uint32_t Rate;
  int Bits;
  std::uint32_t DataBytes;    // length of the data chunk
  std::vector<std::uint8_t> File;
};

std::vector<TSampleFile> MakeSamples();

}  // namespace assetgen
