/*
 * Writes the header fields and then the converted samples in file order, with the sizes worked out
 * beforehand because nothing is patched afterwards.
 */
#include "tools/assetgen/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/assetgen/byte_sink.h"

namespace assetgen {

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, std::uint32_t sampleRate, int bitsPerSample) {
  if (bitsPerSample != 8 && bitsPerSample != 16) throw std::invalid_argument("WAVE samples must be 8 or 16 bit");
  const std::uint32_t bytesPerSample = static_cast<std::uint32_t>(bitsPerSample) / 8;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * bytesPerSample;
  const std::uint32_t pad = dataBytes & 1u;
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes + pad);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, hence 36 and not 44. Three 8-bit samples
  // give 3 data bytes and 1 pad byte: the size here is 40, the file is 48 bytes, and the data
  // chunk still says 3.
  PutU32(out, 36 + dataBytes + pad);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, sampleRate);
  PutU32(out, sampleRate * bytesPerSample);
  PutU16(out, bytesPerSample);
  PutU16(out, static_cast<std::uint32_t>(bitsPerSample));
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float s : samples) {
    const float v = std::clamp(s, -1.0f, 1.0f);
    if (bitsPerSample == 8) {
      out.push_back(static_cast<std::uint8_t>(std::clamp(std::lround(128.0f + v * 127.0f), 0L, 255L)));
    } else {
      // Scaling by 32767 keeps both extremes in range: -1 becomes -32767, and -32768 is not
      // produced.
      PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0f))));
    }
  }
  if (pad) out.push_back(0);
  return out;
}

}  // namespace assetgen
