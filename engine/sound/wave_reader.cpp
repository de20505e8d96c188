#include "engine/sound/wave_reader.h"

#include <optional>

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr int kMaxSampleRate = 384000;

std::uint16_t Le16(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint16_t(b[at] | (b[at + 1] << 8));
}

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
         (std::uint32_t(b[at + 3]) << 24);
}

bool IsTag(std::span<const std::uint8_t> b, std::size_t at, const char (&tag)[5]) {
  return b[at] == std::uint8_t(tag[0]) && b[at + 1] == std::uint8_t(tag[1]) &&
         b[at + 2] == std::uint8_t(tag[2]) && b[at + 3] == std::uint8_t(tag[3]);
}

[[noreturn]] void Fail(const std::string& why) { throw EWaveError("Damaged wave sample: " + why); }

TWaveFormat ReadFormatChunk(std::span<const std::uint8_t> body) {
  if (body.size() < 16) Fail("format chunk too short");
  const std::uint16_t tag = Le16(body, 0);
  if (tag != kFormatPcm) Fail("not uncompressed PCM (format " + std::to_string(tag) + ")");
  TWaveFormat f;
  f.Channels = Le16(body, 2);
  const std::uint32_t rate = Le32(body, 4);
  const std::uint32_t byteRate = Le32(body, 8);
  const std::uint16_t blockAlign = Le16(body, 12);
  f.BitsPerSample = Le16(body, 14);
  if (f.Channels != 1 && f.Channels != 2) Fail(std::to_string(f.Channels) + " channels");
  if (f.BitsPerSample != 8 && f.BitsPerSample != 16) Fail(std::to_string(f.BitsPerSample) + " bits per sample");
  if (rate == 0 || rate > kMaxSampleRate) Fail("sample rate " + std::to_string(rate));
  f.SampleRate = int(rate);
  if (blockAlign != f.BytesPerFrame()) Fail("block size disagrees with the format");
  if (byteRate != rate * blockAlign) Fail("byte rate disagrees with the format");
  return f;
}

}  // namespace

TWave ReadWave(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12) Fail("shorter than a RIFF header");
  if (!IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) Fail("not a RIFF WAVE file");
  const std::uint32_t riffSize = Le32(bytes, 4);
  if (riffSize < 4) Fail("RIFF size too small");
  if (riffSize > bytes.size() - 8) Fail("truncated (RIFF size beyond the end of the data)");
  const std::span<const std::uint8_t> riff = bytes.subspan(12, riffSize - 4);  // the chunks

  std::optional<TWaveFormat> format;
  std::optional<std::span<const std::uint8_t>> data;
  std::size_t at = 0;
  while (at < riff.size()) {
    if (riff.size() - at < 8) Fail("truncated chunk header");
    const std::uint32_t size = Le32(riff, at + 4);
    const std::size_t bodyAt = at + 8;
    if (size > riff.size() - bodyAt) Fail("chunk runs past the end of the file");
    const std::span<const std::uint8_t> body = riff.subspan(bodyAt, size);
    if (IsTag(riff, at, "fmt ")) {
      if (format) Fail("second format chunk");
      format = ReadFormatChunk(body);
    } else if (IsTag(riff, at, "data")) {
      if (data) Fail("second data chunk");
      data = body;
    }
    // Chunks are word aligned: an odd-sized one is followed by a pad byte, which a
    // careless writer may leave off at the very end.
    at = bodyAt + size + (size & 1u);
  }
  if (!format) Fail("no format chunk");
  if (!data) Fail("no data chunk");
  if (data->size() % format->BytesPerFrame() != 0) Fail("data ends in the middle of a frame");

  TWave wave;
  wave.Format = *format;
  wave.Data.assign(data->begin(), data->end());
  return wave;
}

}  // namespace engine
