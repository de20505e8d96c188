#pragma once
// RIFF WAVE files as the pond's sound samples are stored: uncompressed PCM, 8 or 16 bits,
// mono or stereo. The reader checks every size field against the bytes really there.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A sample that is not a well-formed PCM wave file.
class EWaveError : public std::runtime_error {
 public:
  explicit EWaveError(const std::string& what) : std::runtime_error(what) {}
};

struct TWaveFormat {
  int Channels = 0;        // 1 or 2
  int SampleRate = 0;      // frames per second
  int BitsPerSample = 0;   // 8 (unsigned) or 16 (signed, little-endian)

  int BytesPerFrame() const { return Channels * BitsPerSample / 8; }
};

struct TWave {
  TWaveFormat Format;
  std::vector<std::uint8_t> Data;  // the PCM frames exactly as stored

  std::size_t FrameCount() const { return Data.size() / Format.BytesPerFrame(); }
  double Duration() const { return double(FrameCount()) / Format.SampleRate; }
};

// Parses a whole wave file held in memory; throws EWaveError on anything damaged or unsupported.
TWave ReadWave(std::span<const std::uint8_t> bytes);

}  // namespace engine
