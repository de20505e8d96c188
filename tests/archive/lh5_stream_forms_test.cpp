// Streams of forms the archive writer never makes, written field by field: every code at its
// limits, tables changing at block boundaries, streams that end early and bytes after the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "archive/streams.h"
#include "archive/zarn_stream_routines.h"
#include "lh5_block_writer.h"

namespace {

using namespace lh5_test;

TBytes Expand(const TBytes& payload) {
  TMemoryStream source(payload);
  TMemoryStream dest;
  ExpandStream(source, dest);
  return dest.bytes();
}

std::int32_t SizeOf(const TBytes& bytes) { return static_cast<std::int32_t>(bytes.size()); }

// Bytes with every value, in an order that is not a run.
TBytes Scrambled(std::size_t n, unsigned seed) {
  TBytes out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>((i * 167 + seed * 31 + (i >> 8)) & 0xFF);
  return out;
}

std::vector<TToken> Literals(const TBytes& bytes) {
  std::vector<TToken> out;
  for (const auto b : bytes) out.push_back({b});
  return out;
}

TToken Match(unsigned length, unsigned distance) {
  return {static_cast<std::uint16_t>(length + 253), static_cast<std::uint16_t>(distance)};
}

// Code-length code with a length for each of its 19 symbols, down to 16 bits (lengths of 7 and more
// take the long form): 1..12, then 14, 14, 15, 15, 15, 16, 16.
TBytes AllLengthSymbols() {
  TBytes t;
  for (std::uint8_t len = 1; len <= 12; ++len) t.push_back(len);
  for (const std::uint8_t len : {14, 14, 15, 15, 15, 16, 16}) t.push_back(len);
  return t;
}

// Literal/length code with all 510 symbols: seven of lengths 1..7 (a literal, the shortest and the
// longest match among them), nine of 15, every other one 16 bits long.
TBytes AllLiteralLengthSymbols() {
  TBytes c(510, 16);
  const unsigned short first[] = {'a', 256, 'b', 509, 0, 255, 300};
  for (std::uint8_t len = 1; len <= 7; ++len) c[first[len - 1]] = len;
  for (unsigned s = 1; s <= 9; ++s) c[s] = 15;
  return c;
}

// Position code with all 14 symbols, the longest (13 bits) on the farthest distances.
TBytes AllPositionSymbols() {
  TBytes p;
  for (std::uint8_t len = 1; len <= 12; ++len) p.push_back(len);
  p.push_back(13);
  p.push_back(13);
  return p;
}

TEST(Lh5StreamForms, TheWrittenTablesFillTheirCodeSpace) {
  for (const TBytes& lengths : {AllLengthSymbols(), AllLiteralLengthSymbols(), AllPositionSymbols()})
    EXPECT_EQ(CodeSpace(lengths), 65536u);
}

TEST(Lh5StreamForms, EveryCodeAtItsLimitsDecodes) {
  TBlock b{AllLengthSymbols(), AllLiteralLengthSymbols(), AllPositionSymbols(), {}};
  // Every literal value, then every match length at distances of every position symbol, out to
  // the whole window.
  b.tokens = Literals(Scrambled(8300, 1));
  for (unsigned length = 3; length <= 256; ++length) {
    const unsigned symbol = (length - 3) % 14;  // position symbol: distance 1, 2, 3..4, 5..8, ...
    const unsigned distance = symbol == 0 ? 1 : (1u << (symbol - 1)) + 1 + (length % (1u << (symbol - 1)));
    b.tokens.push_back(Match(length, distance));
  }
  b.tokens.push_back(Match(256, 8192));
  b.tokens.push_back(Match(3, 4097));
  const TBytes expected = Replay({b});
  EXPECT_EQ(Expand(Payload(SizeOf(expected), {b})), expected);
}

// Literals only, each in 8 bits: literal v has the code v.
TBlock EightBitBlock(const TBytes& bytes) {
  return {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, TBytes(256, 8), {}, Literals(bytes)};
}

// 8-bit codes with gaps in the literal/length lengths, so their section holds all three forms of
// zero run: a single zero, 3..18 zeros (4-bit count) and 20 and more (9-bit count). Bytes without
// a code are written as 'x'.
TBlock GappedBlock(const TBytes& bytes) {
  TBlock b{{2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 2}, TBytes(305, 8), {}, {}};
  b.literalCode[0] = 0;
  std::fill(b.literalCode.begin() + 128, b.literalCode.begin() + 146, 0);  // 18 zeros
  std::fill(b.literalCode.begin() + 256, b.literalCode.begin() + 286, 0);  // 30 zeros
  for (const auto v : bytes) b.tokens.push_back({static_cast<std::uint16_t>(b.literalCode[v] != 0 ? v : 'x')});
  return b;
}

TEST(Lh5StreamForms, TablesChangeAtEachBlockAndMatchesReachBackIntoEarlierBlocks) {
  // The first block: literals through a table with gaps.
  const TBlock first = GappedBlock(Scrambled(8000, 2));
  // The second, with other tables: matches into the first block's bytes, the last one of 256 bytes
  // still pending where the first 8192-byte piece ends.
  const TBlock second{AllLengthSymbols(), AllLiteralLengthSymbols(), AllPositionSymbols(),
                      {Match(100, 7999), {'a'}, Match(3, 1), Match(256, 8000)}};
  // The third: the most symbols a block may hold, literals and matches reaching back to the first.
  TBlock third{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, TBytes(510, 9), TBytes(14, 4), {}};
  third.literalCode[7] = third.literalCode[300] = 8;
  third.positionCode[0] = third.positionCode[13] = 3;
  for (unsigned i = 0; third.tokens.size() < 65535; ++i) {
    if (i % 5 == 4) third.tokens.push_back(Match(3 + i % 200, 1 + (i * 37) % 8192));
    else third.tokens.push_back({static_cast<std::uint16_t>(i % 7 == 0 ? 7 : 14 + i % 240)});
  }
  // The fourth reads on after the longest block, through the tables of the first again.
  const TBlock fourth = GappedBlock(Scrambled(500, 3));

  const std::vector<TBlock> blocks{first, second, third, fourth};
  for (const TBlock& b : blocks) {
    EXPECT_EQ(CodeSpace(b.lengthCode), 65536u);
    EXPECT_EQ(CodeSpace(b.literalCode), 65536u);
    if (!b.positionCode.empty()) {
      EXPECT_EQ(CodeSpace(b.positionCode), 65536u);
    }
  }
  const TBytes expected = Replay(blocks);
  EXPECT_EQ(Expand(Payload(SizeOf(expected), blocks)), expected);
}

// A stream of 8-bit literals with its expanded size, and where its first literal starts.
struct TCutStream {
  TBytes payload;
  std::size_t headerBits;  // where the first literal starts
};

TCutStream EightBitStream(const TBytes& data, std::int32_t size) {
  TCutStream s;
  for (int i = 0; i < 4; ++i) s.payload.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(size) >> (8 * i)));
  TBits bits(s.payload);
  PutBlock(bits, EightBitBlock({}), static_cast<int>(data.size()));
  s.headerBits = bits.Written();
  for (const auto v : data) bits.Put(8, v);
  bits.Flush();
  return s;
}

TEST(Lh5StreamForms, AStreamCutInItsSymbolsReadsOnWithZeroBitsToTheExpandedSize) {
  const TBytes data = Scrambled(3000, 4);
  const std::int32_t size = 3100;  // past the block's end: the next header is zero bits too
  const TCutStream whole = EightBitStream(data, size);
  for (const std::size_t keptSymbolBits : {std::size_t{0}, std::size_t{5}, std::size_t{8 * 700 + 3}, std::size_t{8 * 2999 + 7}}) {
    // Whole bytes of bit stream: round the cut up to one, the bits past the cut are zero.
    const std::size_t keptBytes = (whole.headerBits + keptSymbolBits + 7) / 8;
    TBytes cut(whole.payload.begin(), whole.payload.begin() + 4 + static_cast<std::ptrdiff_t>(keptBytes));
    const std::size_t available = keptBytes * 8 - whole.headerBits;
    // Whole literals as written, the one cut through with its missing bits zero, then zero bytes.
    TBytes expected(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(available / 8));
    const unsigned partial = available % 8;
    expected.push_back(static_cast<std::uint8_t>(data[available / 8] >> (8 - partial) << (8 - partial)));
    expected.resize(static_cast<std::size_t>(size), 0);
    SCOPED_TRACE("cut " + std::to_string(available) + " bits into the literals");
    EXPECT_EQ(Expand(cut), expected);
  }
}

TEST(Lh5StreamForms, AStreamCutInItsCodeTablesIsCorrupt) {
  // The missing literal lengths read as zero lengths: the literal code no longer fills its space.
  const TCutStream whole = EightBitStream(Scrambled(100, 5), 100);
  const TBytes cut(whole.payload.begin(), whole.payload.begin() + 4 + static_cast<std::ptrdiff_t>(whole.headerBits / 8 / 2));
  EXPECT_THROW(Expand(cut), ECorruptFile);
}

TEST(Lh5StreamForms, BytesAfterTheEndOfTheStreamAreNeverRead) {
  const TBlock b = GappedBlock(Scrambled(9000, 6));
  const TBytes expected = Replay({b});
  const TBytes payload = Payload(SizeOf(expected), {b});
  // Bytes that would be a damaged header, and a whole second stream.
  for (const TBytes& after : {TBytes(64, 0xFF), TBytes{0x00}, payload}) {
    TBytes longer = payload;
    longer.insert(longer.end(), after.begin(), after.end());
    EXPECT_EQ(Expand(longer), expected) << after.size() << " bytes after the stream";
  }
  // An expanded size that ends inside the block: the rest of the block is never decoded either.
  TBytes shorter = Payload(5000, {b});
  shorter.insert(shorter.end(), 16, 0xFF);
  EXPECT_EQ(Expand(shorter), TBytes(expected.begin(), expected.begin() + 5000));
}

struct TDamagedTable {
  const char* what;
  std::vector<TBlock> blocks;
};
void PrintTo(const TDamagedTable& c, std::ostream* os) { *os << c.what; }

class Lh5DamagedTable : public ::testing::TestWithParam<TDamagedTable> {};

TEST_P(Lh5DamagedTable, IsReportedCorrupt) {
  const TBytes payload = Payload(1 << 20, GetParam().blocks);
  try {
    Expand(payload);
    FAIL() << "expanded " << GetParam().what;
  } catch (const ECorruptFile& e) {
    EXPECT_STREQ(e.what(), "Compressed file is corrupt");
  }
}

TBlock WithLiteralLength(unsigned symbol, std::uint8_t length) {
  TBlock b = EightBitBlock({'x', 'y'});
  if (symbol >= b.literalCode.size()) b.literalCode.resize(symbol + 1, 0);
  b.literalCode[symbol] = length;
  return b;
}

TBlock WithPositions(TBytes positionCode) {
  TBlock b{AllLengthSymbols(), AllLiteralLengthSymbols(), std::move(positionCode), {{'a'}, Match(3, 1)}};
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Lh5DamagedTable,
    ::testing::Values(TDamagedTable{"an incomplete literal/length code", {WithLiteralLength(200, 0)}},
                      TDamagedTable{"an over-subscribed literal/length code", {WithLiteralLength(256, 8)}},
                      TDamagedTable{"an incomplete position code", {WithPositions({1, 2})}},
                      TDamagedTable{"an over-subscribed position code", {WithPositions({1, 1, 1})}},
                      TDamagedTable{"an incomplete code in the second block",
                                    {GappedBlock(Scrambled(300, 7)), WithLiteralLength(200, 0)}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
