#pragma once
// Builds wave files byte by byte for the sound tests, well formed or damaged on purpose.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace wavetest {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}

inline void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFFu);
  Put16(b, v >> 16);
}

inline void PutTag(Bytes& b, const std::string& tag) { b.insert(b.end(), tag.begin(), tag.end()); }

// A chunk with its size field and, after an odd body, the pad byte.
inline Bytes Chunk(const std::string& tag, const Bytes& body, bool pad = true) {
  Bytes b;
  PutTag(b, tag);
  Put32(b, std::uint32_t(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (pad && body.size() % 2) b.push_back(0);
  return b;
}

struct Fmt {
  std::uint16_t Tag = 1, Channels = 1;
  std::uint32_t Rate = 11025;
  std::uint16_t Bits = 8;
  int BlockAlign = -1, ByteRate = -1;  // -1: the consistent value
};

inline Bytes FmtBody(const Fmt& f) {
  Bytes b;
  const std::uint32_t align = f.BlockAlign >= 0 ? std::uint32_t(f.BlockAlign) : f.Channels * f.Bits / 8u;
  Put16(b, f.Tag);
  Put16(b, f.Channels);
  Put32(b, f.Rate);
  Put32(b, f.ByteRate >= 0 ? std::uint32_t(f.ByteRate) : f.Rate * align);
  Put16(b, align);
  Put16(b, f.Bits);
  return b;
}

// "RIFF" <size of what follows> "WAVE" followed by the chunks as given.
inline Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes body;
  PutTag(body, "WAVE");
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes b;
  PutTag(b, "RIFF");
  Put32(b, std::uint32_t(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

inline Bytes PcmWave(const Fmt& f, const Bytes& data) { return Riff({Chunk("fmt ", FmtBody(f)), Chunk("data", data)}); }

// A mono 16-bit sine tone of the given length.
inline Bytes ToneWave(std::uint32_t rate, double seconds, double hertz, double amplitude = 0.5) {
  Bytes data;
  const auto frames = std::size_t(std::lround(seconds * rate));
  for (std::size_t i = 0; i < frames; ++i) {
    const double v = amplitude * std::sin(2.0 * M_PI * hertz * double(i) / rate);
    Put16(data, std::uint16_t(std::int16_t(std::lround(v * 32767.0))));
  }
  Fmt f;
  f.Rate = rate;
  f.Bits = 16;
  return PcmWave(f, data);
}

// Silence of 8-bit mono at 11025 Hz with exactly `frames` frames.
inline Bytes QuietWave(std::size_t frames) { return PcmWave(Fmt{}, Bytes(frames, 128)); }

}  // namespace wavetest
