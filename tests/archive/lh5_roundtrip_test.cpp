// The archive writer's encoder against the game's expander, and against an independent LHA reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "archive/zarn_stream_routines.h"
#include "tools/archive-writer/lzh_member.h"
#include "sample_data.h"
#include "tools/archive-writer/lh5_encoder.h"

namespace {

TBytes Expand(const TBytes& payload) {
  TMemoryStream source(payload);
  TMemoryStream dest;
  ExpandStream(source, dest);
  return dest.bytes();
}

struct TRoundTrip {
  const char* name;
  TBytes data;
  TLh5EncoderOptions options;
};

TBytes LongRuns() {
  TBytes out;
  for (int i = 0; i < 40; ++i) out.insert(out.end(), 300 + 97 * i, static_cast<std::uint8_t>(i * 7));
  return out;
}

TBytes Mixed(std::size_t n) {
  TBytes out = WordText(n / 3, 1);
  const TBytes r = RandomBytes(n / 3, 2), m = MeshLike(n - 2 * (n / 3), 3);
  out.insert(out.end(), r.begin(), r.end());
  out.insert(out.end(), m.begin(), m.end());
  return out;
}

std::vector<TRoundTrip> Cases() {
  TLh5EncoderOptions tinyBlocks;
  tinyBlocks.blockSymbols = 7;
  TLh5EncoderOptions wholeBlocks;
  wholeBlocks.blockSymbols = 65535;
  wholeBlocks.splitBlocks = false;
  TLh5EncoderOptions greedy;
  greedy.lazy = false;
  greedy.maxChain = 4;
  return {
      {"empty", {}, {}},
      {"one byte", {'x'}, {}},
      {"two equal bytes", {'x', 'x'}, {}},
      {"text", WordText(20000, 7), {}},
      {"long runs", LongRuns(), {}},
      {"one byte 300000 times", TBytes(300000, 0xAB), {}},
      {"random", RandomBytes(30000, 9), {}},
      {"random, over 65535 literals", RandomBytes(140000, 10), {}},
      {"random, blocks of 65535 symbols", RandomBytes(140000, 10), wholeBlocks},
      {"text, blocks of 65535 symbols", WordText(400000, 10), wholeBlocks},
      {"mixed, over 64 KB", Mixed(200000), {}},
      {"period 1000, matches across 8192-byte pieces", RepeatedBlock(50000, 1000, 11), {}},
      {"period 8192, the longest distance", RepeatedBlock(40000, 8192, 12), {}},
      {"period 8193, just out of reach", RepeatedBlock(40000, 8193, 13), {}},
      {"mesh-like", MeshLike(70000, 14), {}},
      {"text in blocks of 7 symbols", WordText(5000, 15), tinyBlocks},
      {"greedy, short chains", Mixed(60000), greedy},
  };
}

class Lh5RoundTrip : public ::testing::TestWithParam<TRoundTrip> {};

TEST_P(Lh5RoundTrip, ExpandsToTheOriginal) {
  const TRoundTrip& c = GetParam();
  const TBytes payload = CompressLh5(c.data, c.options);
  EXPECT_EQ(Expand(payload), c.data);
  // Within limits too: the encoder's stream ends on its last bit, never needing zero bits after it.
  TMemoryStream source(payload);
  TMemoryStream dest;
  ExpandStream(source, dest, TExpandLimits{});
  EXPECT_EQ(dest.bytes(), c.data);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Lh5RoundTrip, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Lh5Encoder, CompressesRedundantData) {
  EXPECT_LT(CompressLh5(TBytes(300000, 0)).size(), 300000u / 200);
  EXPECT_LT(CompressLh5(WordText(100000, 3)).size(), 100000u / 2);
  // Random data grows only by the block headers.
  EXPECT_LT(CompressLh5(RandomBytes(100000, 4)).size(), 100000u + 100000u / 50);
}

// Runs a command and returns its standard output (empty when it could not run).
TBytes CommandOutput(const std::string& command) {
  TBytes out;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buf[65536];
  while (const std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.insert(out.end(), buf, buf + n);
  ::pclose(pipe);
  return out;
}

class LhasaAgrees : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (std::system("command -v lhasa > /dev/null 2>&1") != 0) GTEST_SKIP() << "lhasa is not installed; skipped";
    dir_ = std::filesystem::temp_directory_path() / ("vumli-lhasa-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_P(LhasaAgrees, ExtractsTheEncodersOutput) {
  const int level = GetParam();
  for (const TBytes& data : {Mixed(150000), RepeatedBlock(30000, 777, 5), TBytes{'x'}, TBytes(100000, 'q')}) {
    const TBytes payload = CompressLh5(data);
    const auto bits = std::span(payload).subspan(4);
    const TBytes lzh = LzhWithMember(level, "member.bin", bits, data);
    const auto file = dir_ / "test.lzh";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(lzh.data()),
                                               static_cast<std::streamsize>(lzh.size()));
    EXPECT_EQ(CommandOutput("lhasa pq " + file.string() + " 2>/dev/null"), data) << "level " << level;
    EXPECT_EQ(std::system(("lhasa tq " + file.string() + " > /dev/null 2>&1").c_str()), 0) << "CRC check failed";
  }
}

INSTANTIATE_TEST_SUITE_P(HeaderLevels, LhasaAgrees, ::testing::Values(0, 1, 2));

}  // namespace
