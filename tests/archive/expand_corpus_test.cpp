// Every stream of the shared corpus of real -lh5- streams, written by many historical programs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "archive/zarn_stream_routines.h"
#include "corpus_dir.h"
#include "tools/mst/sha256.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Expand(const fs::path& file) {
  TMemoryStream source(Slurp(file));
  TMemoryStream dest;
  ExpandStream(source, dest);
  return dest.bytes();
}

// As the game's archive and mst expand: within limits, where a cut stream is damage.
std::vector<std::uint8_t> ExpandWithinLimits(const fs::path& file) {
  TMemoryStream source(Slurp(file));
  TMemoryStream dest;
  ExpandStream(source, dest, TExpandLimits{});
  return dest.bytes();
}

// Consumes written bytes into a SHA-256 without keeping them (for the 400 MB stream).
class THashingStream : public TStream {
 public:
  std::size_t Read(void*, std::size_t) override { return 0; }
  std::size_t Write(const void* buffer, std::size_t count) override {
    hash_.Update({static_cast<const std::uint8_t*>(buffer), count});
    size_ += static_cast<std::int64_t>(count);
    return count;
  }
  std::int64_t Size() const override { return size_; }
  std::int64_t Position() const override { return size_; }
  void SetPosition(std::int64_t) override {}
  std::string HexDigest() { return ToHex(hash_.Finish()); }

 private:
  TSha256 hash_;
  std::int64_t size_ = 0;
};

class ExpandCorpus : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = Lh5CorpusDir();
    if (dir_.empty()) GTEST_SKIP() << "lh5 corpus not found: no ../shared/lh5-corpus beside the source tree";
  }
  fs::path dir_;
};

TEST_F(ExpandCorpus, EveryGoodStreamExpandsToItsOutput) {
  int checked = 0;
  for (const auto& item : fs::directory_iterator(dir_)) {
    const fs::path path = item.path();
    if (path.extension() != ".lh5p" || path.stem().extension() == ".bad") continue;
    fs::path expected = path;
    expected.replace_extension(".out");
    SCOPED_TRACE(path.filename().string());
    EXPECT_EQ(Expand(path), Slurp(expected));
    EXPECT_EQ(ExpandWithinLimits(path), Slurp(expected));
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(ExpandCorpus, EveryDamagedTableIsRejected) {
  int checked = 0;
  for (const auto& item : fs::directory_iterator(dir_)) {
    const fs::path path = item.path();
    if (path.extension() != ".lh5p" || path.stem().extension() != ".bad") continue;
    SCOPED_TRACE(path.filename().string());
    try {
      Expand(path);
      ADD_FAILURE() << "expanded without complaint";
    } catch (const ECorruptFile& e) {
      EXPECT_STREQ(e.what(), "Compressed file is corrupt");
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(ExpandCorpus, BytesAfterTheStreamAreIgnored) {
  EXPECT_EQ(Expand(dir_ / "edge" / "edge_trailing_byte.lh5p"), Slurp(dir_ / "edge" / "edge_trailing_byte.out"));
}

TEST_F(ExpandCorpus, StreamCutShortReadsOnWithZeroBits) {
  const auto cut = Expand(dir_ / "edge" / "edge_regression_truncated.lh5p");
  const auto whole = Slurp(dir_ / "hist_lha213_lh5.out");  // the same GPL text, whole
  ASSERT_EQ(cut.size(), 18092u);
  // The first bytes are the original's; what the zero bits decode to follows.
  EXPECT_TRUE(std::equal(cut.begin(), cut.begin() + 4000, whole.begin()));
  EXPECT_NE(cut, whole);
  EXPECT_THROW(ExpandWithinLimits(dir_ / "edge" / "edge_regression_truncated.lh5p"), ECorruptFile);
}

TEST_F(ExpandCorpus, HugeStreamStopsAfterExactlyTheExpandedSizeInsideAMatch) {
  const fs::path path = dir_ / "edge" / "edge_morphos_lha_2717_h2_huge.lh5p";
  std::ifstream shaFile(dir_ / "edge" / "edge_morphos_lha_2717_h2_huge.out.sha256");
  std::string expectedSha;
  shaFile >> expectedSha;
  TMemoryStream source(Slurp(path));
  THashingStream dest;
  ExpandStream(source, dest);
  EXPECT_EQ(dest.Size(), 423624704);
  EXPECT_EQ(dest.HexDigest(), expectedSha);
}

}  // namespace
