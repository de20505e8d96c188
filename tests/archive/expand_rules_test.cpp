// The expander's rules on hand-made streams: the reference vector, block and table forms, damaged tables.
#include <gtest/gtest.h>

#include <string>

#include "lh5_stream_builder.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

TBytes Repeat(std::uint8_t byte, std::size_t n) { return TBytes(n, byte); }

TEST(ExpandRules, ReferenceVectorExpandsToAbc) {
  const TBytes payload = {0x03, 0x00, 0x00, 0x00, 0x00, 0x03, 0x28, 0x08, 0x44, 0xC9, 0x13, 0x4C, 0x02, 0xC0};
  EXPECT_EQ(ExpandBytes(payload), (TBytes{'a', 'b', 'c'}));
}

TEST(ExpandRules, ZeroBitsAfterTheEndDecodeOnWithoutError) {
  // After abc the block is used up; a header of zero bits is 65536 symbols of the single literal 0.
  const TBytes payload = {0x05, 0x00, 0x00, 0x00, 0x00, 0x03, 0x28, 0x08, 0x44, 0xC9, 0x13, 0x4C, 0x02, 0xC0};
  EXPECT_EQ(ExpandBytes(payload), (TBytes{'a', 'b', 'c', 0, 0}));
}

TEST(ExpandRules, SizeZeroOrNegativeWritesNothing) {
  EXPECT_TRUE(ExpandBytes({0, 0, 0, 0}).empty());
  EXPECT_TRUE(ExpandBytes({0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34}).empty());
}

TEST(ExpandRules, WritesAtTheDestinationsPosition) {
  TMemoryStream source(HandMadePayload(2, {{16, 2}, {5, 0}, {5, 0}, {9, 0}, {9, 'k'}, {4, 0}, {4, 0}}));
  TMemoryStream dest(TBytes{'1', '2', '3', '4'});
  dest.SetPosition(1);
  ExpandStream(source, dest);
  EXPECT_EQ(dest.bytes(), (TBytes{'1', 'k', 'k', '4'}));
}

// Header of a block of `count` symbols whose literal/length code is the single symbol `symbol` and whose
// position code is the single position symbol 0 (distance 1).
#define SINGLE_BLOCK(count, symbol) {16, count}, {5, 0}, {5, 0}, {9, 0}, {9, symbol}, {4, 0}, {4, 0}

TEST(ExpandRules, SingleSymbolCodesConsumeNoBits) {
  // One header and nothing else: every one of the 1000 symbols is x.
  EXPECT_EQ(ExpandBytes(HandMadePayload(1000, {SINGLE_BLOCK(1000, 'x')})), Repeat('x', 1000));
}

TEST(ExpandRules, BlockCountZeroMeans65536Symbols) {
  TBytes expected = Repeat('a', 65536);
  expected.push_back('b');
  EXPECT_EQ(ExpandBytes(HandMadePayload(65537, {SINGLE_BLOCK(0, 'a'), SINGLE_BLOCK(1, 'b')})), expected);
}

TEST(ExpandRules, DistanceOneLength256RepeatsTheLastByte) {
  EXPECT_EQ(ExpandBytes(HandMadePayload(257, {SINGLE_BLOCK(1, 'q'), SINGLE_BLOCK(1, 509)})), Repeat('q', 257));
}

TEST(ExpandRules, MatchPendingAtThePieceEndCompletesInTheNext) {
  TBytes expected = Repeat('z', 8190);
  expected.push_back('y');
  for (int i = 0; i < 256; ++i) expected.push_back('y');
  const TBytes payload = HandMadePayload(8191 + 256, {SINGLE_BLOCK(8190, 'z'), SINGLE_BLOCK(1, 'y'), SINGLE_BLOCK(1, 509)});
  EXPECT_EQ(ExpandBytes(payload), expected);
}

TEST(ExpandRules, ExpansionStopsInsideAMatchAtTheExpandedSize) {
  EXPECT_EQ(ExpandBytes(HandMadePayload(10, {SINGLE_BLOCK(1, 'q'), SINGLE_BLOCK(1, 509)})), Repeat('q', 10));
}

TEST(ExpandLimits, TheFirstPieceIsCheckedBeforeAnythingIsWritten) {
  struct TCase {
    std::int32_t size;
    std::size_t firstPiece;
  };
  for (const TCase c : {TCase{100000, 8192}, TCase{10, 10}}) {
    TMemoryStream source(HandMadePayload(c.size, {SINGLE_BLOCK(0, 'x')}));
    TMemoryStream dest;
    std::size_t seen = 0;
    const TExpandLimits refuse{INT32_MAX, [&](std::span<const std::uint8_t> piece) {
                                 seen = piece.size();
                                 EXPECT_EQ(TBytes(piece.begin(), piece.end()), Repeat('x', piece.size()));
                                 throw ECorruptFile("not what was wanted");
                               }};
    EXPECT_THROW(ExpandStream(source, dest, refuse), ECorruptFile);
    EXPECT_EQ(seen, c.firstPiece);
    EXPECT_EQ(dest.size(), 0u);
  }
}

TEST(ExpandLimits, ASizeAboveTheLimitIsRefusedBeforeDecoding) {
  const TBytes payload = HandMadePayload(100000, {SINGLE_BLOCK(0, 'x'), SINGLE_BLOCK(100000 - 65536, 'x')});
  TMemoryStream source(payload);
  TMemoryStream dest;
  try {
    ExpandStream(source, dest, TExpandLimits{99999, {}});
    ADD_FAILURE() << "expanded";
  } catch (const ECorruptFile& e) {
    EXPECT_STREQ(e.what(), "Expanded size 100000 bytes is above the limit of 99999 bytes");
  }
  EXPECT_EQ(dest.size(), 0u);
  TMemoryStream again(payload);
  ExpandStream(again, dest, TExpandLimits{100000, {}});
  EXPECT_EQ(dest.size(), 100000u);
}

// What the format alone lets pass, a negative size as nothing and a cut stream as zero bits, is damage
// within limits; a whole stream, down to one that ends on its last bit, still expands.
TEST(ExpandLimits, ANegativeSizeOrAStreamCutShortIsDamage) {
  const char* cutShort = "Compressed data ends before the expanded size is reached";
  struct TCase {
    const char* what;
    TBytes payload;
    const char* message;  // none: expands to `expanded`
    TBytes expanded;
  };
  const TCase cases[] = {
      {"size -1", {0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34}, "Expanded size -1 bytes is below zero", {}},
      {"size -2^31", {0x00, 0x00, 0x00, 0x80}, "Expanded size -2147483648 bytes is below zero", {}},
      {"abc, then two bytes of zero bits",
       {0x05, 0x00, 0x00, 0x00, 0x00, 0x03, 0x28, 0x08, 0x44, 0xC9, 0x13, 0x4C, 0x02, 0xC0}, cutShort, {}},
      {"the second block header missing", HandMadePayload(65537, {SINGLE_BLOCK(0, 'a')}), cutShort, {}},
      {"no bit stream at all", {0x10, 0x00, 0x00, 0x00}, cutShort, {}},
      {"abc", {0x03, 0x00, 0x00, 0x00, 0x00, 0x03, 0x28, 0x08, 0x44, 0xC9, 0x13, 0x4C, 0x02, 0xC0}, nullptr,
       {'a', 'b', 'c'}},
      {"size 0", {0x00, 0x00, 0x00, 0x00}, nullptr, {}},
      {"two whole blocks", HandMadePayload(65537, {SINGLE_BLOCK(0, 'a'), SINGLE_BLOCK(1, 'a')}), nullptr,
       Repeat('a', 65537)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TMemoryStream source(c.payload);
    TMemoryStream dest;
    try {
      ExpandStream(source, dest, TExpandLimits{});
      EXPECT_EQ(c.message, nullptr) << "expanded without complaint";
      EXPECT_EQ(dest.bytes(), c.expanded);
    } catch (const ECorruptFile& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

struct TCorruptCase {
  const char* what;
  TBytes payload;
};

class ExpandCorrupt : public ::testing::TestWithParam<TCorruptCase> {};

TEST_P(ExpandCorrupt, RaisesCompressedFileIsCorrupt) {
  try {
    ExpandBytes(GetParam().payload);
    FAIL() << "no error for " << GetParam().what;
  } catch (const ECorruptFile& e) {
    EXPECT_STREQ(e.what(), "Compressed file is corrupt");
  }
}

// Fields of a block header up to the literal/length code, with a single-symbol code-length code s.
#define LENGTH_CODE_SINGLE(s) {16, 1}, {5, 0}, {5, s}

INSTANTIATE_TEST_SUITE_P(
    Tables, ExpandCorrupt,
    ::testing::Values(
        TCorruptCase{"source shorter than the size field", {3, 0, 0}},
        TCorruptCase{"code-length count above 19", HandMadePayload(1, {{16, 1}, {5, 20}})},
        TCorruptCase{"code-length single symbol outside 0..18", HandMadePayload(1, {LENGTH_CODE_SINGLE(19)})},
        TCorruptCase{"literal/length count above 510", HandMadePayload(1, {LENGTH_CODE_SINGLE(3), {9, 511}})},
        TCorruptCase{"literal/length single symbol 510", HandMadePayload(1, {LENGTH_CODE_SINGLE(0), {9, 0}, {9, 510}})},
        TCorruptCase{"position count above 14", HandMadePayload(1, {LENGTH_CODE_SINGLE(0), {9, 0}, {9, 'a'}, {4, 15}})},
        TCorruptCase{"position single symbol 14",
                     HandMadePayload(1, {LENGTH_CODE_SINGLE(0), {9, 0}, {9, 'a'}, {4, 0}, {4, 14}})},
        TCorruptCase{"zero run past the literal/length alphabet",
                     HandMadePayload(1, {LENGTH_CODE_SINGLE(2), {9, 510}, {9, 491}})},
        TCorruptCase{"code length above 16", HandMadePayload(1, {{16, 1}, {5, 1}, {16, 0xFFFF}})},
        TCorruptCase{"incomplete code (lengths 1, 2)", HandMadePayload(1, {{16, 1}, {5, 2}, {3, 1}, {3, 2}})},
        TCorruptCase{"over-subscribed code (lengths 1, 1, 1)",
                     HandMadePayload(1, {{16, 1}, {5, 3}, {3, 1}, {3, 1}, {3, 1}, {2, 0}})},
        TCorruptCase{"count above 0 but every length 0",
                     HandMadePayload(1, {{16, 1}, {5, 3}, {3, 0}, {3, 0}, {3, 0}, {2, 0}})},
        TCorruptCase{"match reaching before the first byte", HandMadePayload(3, {SINGLE_BLOCK(1, 256)})},
        TCorruptCase{"match reaching one byte too far back",
                     HandMadePayload(8, {SINGLE_BLOCK(2, 'a'), {16, 1}, {5, 0}, {5, 0}, {9, 0}, {9, 256}, {4, 0}, {4, 2}, {1, 1}})}));

}  // namespace
