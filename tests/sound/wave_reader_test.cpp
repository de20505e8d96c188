#include "engine/sound/wave_reader.h"

#include <gtest/gtest.h>

#include "wave_builder.h"

using namespace wavetest;
using engine::EWaveError;
using engine::ReadWave;

namespace {

Fmt Stereo16At8000() {
  Fmt f;
  f.Channels = 2;
  f.Rate = 8000;
  f.Bits = 16;
  return f;
}

struct GoodCase {
  const char* Name;
  Bytes File;
  int Channels, Rate, Bits;
  Bytes Data;
};

class GoodWave : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodWave, GivesFormatAndFramesAsStored) {
  const GoodCase& c = GetParam();
  const engine::TWave w = ReadWave(c.File);
  EXPECT_EQ(w.Format.Channels, c.Channels);
  EXPECT_EQ(w.Format.SampleRate, c.Rate);
  EXPECT_EQ(w.Format.BitsPerSample, c.Bits);
  EXPECT_EQ(w.Data, c.Data);
}

const Bytes kFive = {1, 2, 3, 4, 5};
const Bytes kEight = {1, 2, 3, 4, 5, 6, 7, 8};

INSTANTIATE_TEST_SUITE_P(
    Table, GoodWave,
    testing::Values(
        GoodCase{"Mono8", PcmWave(Fmt{}, kFive), 1, 11025, 8, kFive},
        GoodCase{"Stereo16", PcmWave(Stereo16At8000(), kEight), 2, 8000, 16, kEight},
        GoodCase{"EmptyData", PcmWave(Fmt{}, {}), 1, 11025, 8, {}},
        // An odd-sized chunk before the data is followed by its pad byte.
        GoodCase{"OddChunkPadded",
                 Riff({Chunk("fmt ", FmtBody(Fmt{})), Chunk("LIST", {9, 9, 9}), Chunk("data", kFive)}), 1, 11025, 8,
                 kFive},
        // A writer that leaves off the pad byte after the last chunk.
        GoodCase{"LastPadMissing", Riff({Chunk("fmt ", FmtBody(Fmt{})), Chunk("data", kFive, false)}), 1, 11025, 8,
                 kFive},
        GoodCase{"DataBeforeFormat", Riff({Chunk("data", kFive), Chunk("fmt ", FmtBody(Fmt{}))}), 1, 11025, 8,
                 kFive},
        // A format chunk with the two-byte extension size of newer writers.
        GoodCase{"LongFormatChunk",
                 [] {
                   Bytes fmt = FmtBody(Fmt{});
                   Put16(fmt, 0);
                   return Riff({Chunk("fmt ", fmt), Chunk("data", kFive)});
                 }(),
                 1, 11025, 8, kFive},
        // Bytes after the RIFF body do not belong to the file.
        GoodCase{"TrailingBytesIgnored",
                 [] {
                   Bytes b = PcmWave(Fmt{}, kFive);
                   b.insert(b.end(), {'d', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0x7F});
                   return b;
                 }(),
                 1, 11025, 8, kFive}),
    [](const auto& info) { return std::string(info.param.Name); });

struct BadCase {
  const char* Name;
  Bytes File;
  const char* Says;  // part of the message
};

class DamagedWave : public testing::TestWithParam<BadCase> {};

TEST_P(DamagedWave, IsRejectedWithAClearMessage) {
  const BadCase& c = GetParam();
  try {
    ReadWave(c.File);
    FAIL() << "accepted";
  } catch (const EWaveError& e) {
    EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
  }
}

Bytes WithRiffSize(Bytes b, std::uint32_t size) {
  b[4] = std::uint8_t(size);
  b[5] = std::uint8_t(size >> 8);
  b[6] = std::uint8_t(size >> 16);
  b[7] = std::uint8_t(size >> 24);
  return b;
}

Bytes WithByte(Bytes b, std::size_t at, std::uint8_t value) {
  b[at] = value;
  return b;
}

Bytes Shortened(Bytes b, std::size_t by) {
  b.resize(b.size() - by);
  return b;
}

// A whole file whose last four bytes begin a chunk header that never ends.
Bytes WithCutChunkHeader() {
  Bytes b = PcmWave(Fmt{}, kFive);
  b.insert(b.end(), {'L', 'I', 'S', 'T'});
  return WithRiffSize(b, std::uint32_t(b.size() - 8));
}

Bytes DataChunkClaiming(std::uint32_t size) {
  Bytes chunk = {'d', 'a', 't', 'a'};
  Put32(chunk, size);
  chunk.insert(chunk.end(), kFive.begin(), kFive.end());
  return Riff({Chunk("fmt ", FmtBody(Fmt{})), chunk});
}

Bytes WithShortFormat() {
  Bytes fmt = FmtBody(Fmt{});
  fmt.resize(14);
  return Riff({Chunk("fmt ", fmt), Chunk("data", kFive)});
}

Fmt With(void (*change)(Fmt&)) {
  Fmt f;
  change(f);
  return f;
}

const Bytes kGood = PcmWave(Fmt{}, kFive);
const Bytes kFmt = Chunk("fmt ", FmtBody(Fmt{}));
const Bytes kData = Chunk("data", kFive);

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedWave,
    testing::Values(
        BadCase{"Empty", {}, "shorter than a RIFF header"},
        BadCase{"NotRiff", WithByte(kGood, 3, 'X'), "not a RIFF WAVE"},
        BadCase{"NotWave", WithByte(kGood, 8, 'A'), "not a RIFF WAVE"},
        BadCase{"Truncated", Shortened(kGood, 3), "truncated"},
        BadCase{"RiffSizeHuge", WithRiffSize(kGood, 0xFFFFFFFFu), "truncated"},
        BadCase{"RiffSizeTiny", WithRiffSize(kGood, 3), "RIFF size too small"},
        BadCase{"ChunkHeaderCut", WithCutChunkHeader(), "truncated chunk header"},
        BadCase{"DataClaimsAMegabyte", DataChunkClaiming(1u << 20), "past the end"},
        BadCase{"DataClaimsFourGigabytes", DataChunkClaiming(0xFFFFFFFFu), "past the end"},
        BadCase{"NoFormat", Riff({kData}), "no format chunk"},
        BadCase{"NoData", Riff({kFmt}), "no data chunk"},
        BadCase{"FormatTooShort", WithShortFormat(), "format chunk too short"},
        BadCase{"Adpcm", PcmWave(With([](Fmt& f) { f.Tag = 2; }), kFive), "not uncompressed PCM"},
        BadCase{"Float", PcmWave(With([](Fmt& f) { f.Tag = 3; f.Bits = 32; }), kEight), "not uncompressed PCM"},
        BadCase{"NoChannels", PcmWave(With([](Fmt& f) { f.Channels = 0; }), kFive), "0 channels"},
        BadCase{"ThreeChannels", PcmWave(With([](Fmt& f) { f.Channels = 3; }), Bytes(6)), "3 channels"},
        BadCase{"TwentyFourBits", PcmWave(With([](Fmt& f) { f.Bits = 24; }), Bytes(6)), "24 bits"},
        BadCase{"ZeroRate", PcmWave(With([](Fmt& f) { f.Rate = 0; }), kFive), "sample rate 0"},
        BadCase{"WrongBlockAlign", PcmWave(With([](Fmt& f) { f.BlockAlign = 4; }), kEight), "block size"},
        BadCase{"WrongByteRate", PcmWave(With([](Fmt& f) { f.ByteRate = 1; }), kFive), "byte rate"},
        BadCase{"HalfFrame", PcmWave(Stereo16At8000(), kFive), "middle of a frame"},
        BadCase{"TwoFormats", Riff({kFmt, kFmt, kData}), "second format"},
        BadCase{"TwoData", Riff({kFmt, kData, kData}), "second data"},
        // Without the pad byte the next chunk header is read one byte early.
        BadCase{"PadMissingInside", Riff({kFmt, Chunk("LIST", {9, 9, 9}, false), kData}), "Damaged wave sample"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A file cut anywhere is refused, never read past its end.
TEST(WaveReader, EveryShortenedFileIsRejected) {
  const Bytes whole = Riff({Chunk("fmt ", FmtBody(Fmt{})), Chunk("LIST", {1, 2, 3}), Chunk("data", kFive)});
  ASSERT_NO_THROW(ReadWave(whole));
  for (std::size_t n = 0; n < whole.size(); ++n) {
    const Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(n));
    EXPECT_THROW(ReadWave(cut), EWaveError) << n << " bytes";
  }
}

TEST(WaveReader, DurationFollowsFramesAndRate) {
  // The game's shortest cue: 1052 bytes of 16-bit mono at 8000 Hz.
  Fmt f;
  f.Rate = 8000;
  f.Bits = 16;
  const engine::TWave w = ReadWave(PcmWave(f, Bytes(1052)));
  EXPECT_EQ(w.FrameCount(), 526u);
  EXPECT_DOUBLE_EQ(w.Duration(), 526.0 / 8000.0);
}

}  // namespace
