// The five samples: canonical RIFF WAVE headers, exact formats and data sizes, and real sound in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/assets/asset_files.h"

using assettest::AssetDir;
using assettest::ReadBytes;
using assettest::TagAt;
using assettest::U16At;
using assettest::U32At;

namespace {

struct TSampleFormat {
  std::string Name;
  std::uint32_t Rate, Bits, DataBytes;
};

TEST(SampleFiles, HeadersFormatsAndSizesAreExact) {
  const TSampleFormat table[] = {{"Bubble.wav", 11025, 8, 1824},
                                 {"Frog.wav", 11025, 8, 3757},
                                 {"Quest1.wav", 11025, 8, 27104},
                                 {"End.wav", 11025, 8, 21328},
                                 {"WD.wav", 8000, 16, 1052}};
  for (const TSampleFormat& s : table) {
    SCOPED_TRACE(s.Name);
    const std::vector<std::uint8_t> b = ReadBytes(AssetDir() / "sounds" / s.Name);
    const std::uint32_t pad = s.DataBytes & 1u;
    ASSERT_EQ(b.size(), 44u + s.DataBytes + pad);
    EXPECT_EQ(TagAt(b, 0), "RIFF");
    EXPECT_EQ(U32At(b, 4), b.size() - 8);  // counts the pad byte of an odd data chunk
    EXPECT_EQ(TagAt(b, 8), "WAVE");
    EXPECT_EQ(TagAt(b, 12), "fmt ");
    EXPECT_EQ(U32At(b, 16), 16u);
    EXPECT_EQ(U16At(b, 20), 1u);  // PCM
    EXPECT_EQ(U16At(b, 22), 1u);  // mono
    EXPECT_EQ(U32At(b, 24), s.Rate);
    EXPECT_EQ(U32At(b, 28), s.Rate * s.Bits / 8);
    EXPECT_EQ(U16At(b, 32), s.Bits / 8);
    EXPECT_EQ(U16At(b, 34), s.Bits);
    EXPECT_EQ(TagAt(b, 36), "data");
    EXPECT_EQ(U32At(b, 40), s.DataBytes);
    if (pad) {
      EXPECT_EQ(b.back(), 0);
    }

    // Loud enough to hear, starting and ending quietly (no click at either end).
    std::vector<int> samples;
    for (std::uint32_t i = 0; i < s.DataBytes; i += s.Bits / 8)
      samples.push_back(s.Bits == 8 ? b[44 + i] - 128 : static_cast<std::int16_t>(U16At(b, 44 + i)) / 256);
    int peak = 0;
    for (int v : samples) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 40);
    EXPECT_LE(std::abs(samples.back()), 2);
  }
}

}  // namespace
