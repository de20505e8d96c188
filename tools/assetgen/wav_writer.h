#pragma once
// Canonical RIFF WAVE files (44-byte header) of mono PCM samples.
#include <cstdint>
#include <vector>

namespace assetgen {

// Samples in -1..1; 8-bit output is unsigned with 128 as silence, 16-bit signed little-endian.
// A data chunk of odd size is followed by one pad byte, which the RIFF size counts.
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, std::uint32_t sampleRate, int bitsPerSample);

}  // namespace assetgen
