// libFuzzer target: ReadWave on any bytes. It must return a playable PCM sample or raise
// EWaveError, never crash, leak or allocate beyond what the input holds.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/sound/wave_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::TWave wave;
  try {
    wave = engine::ReadWave(std::span<const std::uint8_t>(data, size));
  } catch (const engine::EWaveError&) {
    return 0;
  }
  const engine::TWaveFormat& f = wave.Format;
  if (f.Channels != 1 && f.Channels != 2) __builtin_trap();
  if (f.BitsPerSample != 8 && f.BitsPerSample != 16) __builtin_trap();
  if (f.SampleRate <= 0) __builtin_trap();  // Duration divides by it
  if (wave.Data.size() % f.BytesPerFrame() != 0) __builtin_trap();  // the sound card takes whole frames
  if (wave.Data.size() + 44 > size) __builtin_trap();  // the frames are a part of the file, after its headers
  return 0;
}
