// The -lh5- expander: table-driven Huffman decoding of LZ77 blocks into an 8 KB window that is also the
// output buffer.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "archive/lh5_bit_reader.h"
#include "archive/lh5_code_table.h"
#include "archive/lh5_format.h"
#include "archive/zarn_stream_routines.h"

namespace {

using namespace lh5;

// Working memory of one expansion (about 30 KB), cleared when created.
struct TExpandState {
  TExpandState(TStream& source, std::int64_t allowed) : bits(source, allowed) {}

  TLh5BitReader bits;
  std::array<std::uint8_t, kWindowSize> window{};
  std::array<std::uint8_t, kNumLiteralLength> literalLengths{};
  std::array<std::uint16_t, 1u << kLiteralLengthTableBits> literalTable{};
  std::array<std::uint8_t, kNumCodeLength> smallLengths{};  // code-length code, then position code
  std::array<std::uint16_t, 1u << kSmallTableBits> smallTable{};
  TLh5Trees trees;
  std::uint32_t blockLeft = 0;     // literal/length symbols left in the block
  std::uint32_t copyLeft = 0;      // bytes of the pending match still to copy
  std::uint32_t copyFrom = 0;      // window index the pending match copies from
  std::int64_t piecesDone = 0;     // bytes written before the current piece
};

// Decodes a symbol of the code-length or position code (alphabet n).
unsigned DecodeSmall(TExpandState& s, unsigned n) {
  return DecodeSymbol(s.bits, s.smallTable, kSmallTableBits, s.trees, n, s.smallLengths);
}

// Reads the symbol of a single-symbol code (count field 0), which must lie in the alphabet of n.
unsigned ReadSingleSymbol(TExpandState& s, unsigned bits, unsigned n) {
  const unsigned symbol = s.bits.Read(bits);
  if (symbol >= n) RaiseCompressedCorrupt();
  return symbol;
}

// Reads the lengths of the code-length code (n 19, z 3) or the position code (n 14, no z).
void ReadSmallLengths(TExpandState& s, unsigned n, unsigned countBits, unsigned zeroRunAt) {
  const unsigned k = s.bits.Read(countBits);
  if (k == 0) return SetSingleSymbol(s.smallLengths, s.smallTable, ReadSingleSymbol(s, countBits, n));
  if (k > n) RaiseCompressedCorrupt();
  unsigned i = 0;
  while (i < k) {
    const std::uint32_t peek = s.bits.Peek16();
    unsigned c = peek >> 13;
    if (c == 7) {  // longer lengths: c - 4 one-bits and a zero bit
      for (std::uint32_t mask = 1u << 12; (peek & mask) != 0; mask >>= 1) ++c;
    }
    if (c > kMaxCodeLength) RaiseCompressedCorrupt();
    s.bits.Skip(c < 7 ? 3 : c - 3);
    s.smallLengths[i++] = static_cast<std::uint8_t>(c);
    if (i == zeroRunAt) {
      const unsigned run = s.bits.Read(2);
      if (i + run > n) RaiseCompressedCorrupt();
      for (unsigned j = 0; j < run; ++j) s.smallLengths[i++] = 0;
    }
  }
  std::fill(s.smallLengths.begin() + i, s.smallLengths.end(), std::uint8_t{0});
  BuildDecodeTable(std::span(s.smallLengths).first(n), kSmallTableBits, s.smallTable, s.trees);
}

// Reads the literal/length code lengths through the code-length code.
void ReadLiteralLengths(TExpandState& s) {
  const unsigned k = s.bits.Read(kLiteralLengthCountBits);
  if (k == 0) {
    return SetSingleSymbol(s.literalLengths, s.literalTable,
                           ReadSingleSymbol(s, kLiteralLengthCountBits, kNumLiteralLength));
  }
  if (k > kNumLiteralLength) RaiseCompressedCorrupt();
  unsigned i = 0;
  while (i < k) {
    const unsigned c = DecodeSmall(s, kNumCodeLength);
    if (c > 2) {
      s.literalLengths[i++] = static_cast<std::uint8_t>(c - 2);
      continue;
    }
    const unsigned run = c == 0 ? 1 : c == 1 ? s.bits.Read(4) + 3 : s.bits.Read(9) + 20;
    if (i + run > kNumLiteralLength) RaiseCompressedCorrupt();
    std::fill_n(s.literalLengths.begin() + i, run, std::uint8_t{0});
    i += run;
  }
  std::fill(s.literalLengths.begin() + i, s.literalLengths.end(), std::uint8_t{0});
  BuildDecodeTable(s.literalLengths, kLiteralLengthTableBits, s.literalTable, s.trees);
}

// Reads a block header: symbol count (0 means 65536) and the three codes.
void ReadBlockHeader(TExpandState& s) {
  s.blockLeft = s.bits.Read(16);
  if (s.blockLeft == 0) s.blockLeft = 65536;
  ReadSmallLengths(s, kNumCodeLength, kCodeLengthCountBits, kCodeLengthZeroRunAt);
  ReadLiteralLengths(s);
  ReadSmallLengths(s, kNumPosition, kPositionCountBits, ~0u);
}

// Decodes the next literal/length symbol, starting a new block when the current one is used up.
unsigned DecodeLiteralLength(TExpandState& s) {
  if (s.blockLeft == 0) ReadBlockHeader(s);
  --s.blockLeft;
  return DecodeSymbol(s.bits, s.literalTable, kLiteralLengthTableBits, s.trees, kNumLiteralLength,
                      s.literalLengths);
}

// Decodes a position value 0..8191 (the match starts value + 1 bytes back).
unsigned DecodePosition(TExpandState& s) {
  const unsigned j = DecodeSmall(s, kNumPosition);
  if (j <= 1) return j;
  return (1u << (j - 1)) + s.bits.Read(j - 1);
}

// Byte-by-byte copy of count bytes from `from` to from + distance (distance < count), which repeats the
// distance bytes before the destination; done in ever longer non-overlapping pieces.
void RepeatPattern(std::uint8_t* from, unsigned distance, unsigned count) {
  std::uint8_t* to = from + distance;
  unsigned done = 0;
  while (done < count) {
    const unsigned n = std::min(count - done, distance + done);  // done stays a multiple of distance
    std::memcpy(to + done, from, n);
    done += n;
  }
}

// Copies pending match bytes to window[r..]; returns the new r (at most n).
unsigned CopyPending(TExpandState& s, unsigned r, unsigned n) {
  std::uint8_t* w = s.window.data();
  while (s.copyLeft > 0 && r < n) {
    const unsigned chunk = std::min({s.copyLeft, n - r, kWindowSize - s.copyFrom});
    const unsigned from = s.copyFrom;
    if (from >= r + chunk || from + chunk <= r) {
      std::memcpy(w + r, w + from, chunk);
    } else if (from > r) {
      std::memmove(w + r, w + from, chunk);  // source ahead: a forward copy reads each byte before writing it
    } else if (from < r) {
      RepeatPattern(w + from, r - from, chunk);
    }  // from == r: a distance of 8192 finds each byte already in its place
    r += chunk;
    s.copyFrom = (from + chunk) & kWindowMask;
    s.copyLeft -= chunk;
  }
  return r;
}

// Decodes n bytes into window[0..n), finishing any match pending from the previous piece first.
void DecodePiece(TExpandState& s, unsigned n) {
  unsigned r = CopyPending(s, 0, n);
  while (r < n) {
    const unsigned c = DecodeLiteralLength(s);
    if (c < 256) {
      s.window[r++] = static_cast<std::uint8_t>(c);
      continue;
    }
    s.copyLeft = MatchLength(c);
    const unsigned p = DecodePosition(s);
    if (p >= s.piecesDone + r) RaiseCompressedCorrupt();  // would reach before the first byte produced
    s.copyFrom = (r - p - 1) & kWindowMask;
    r = CopyPending(s, r, n);
  }
}

// Reads the 4-byte little-endian expanded size.
std::int32_t ReadExpandedSize(TStream& source) {
  std::uint8_t b[4];
  source.ReadBuffer(b, 4);
  return static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24);
}

}  // namespace

void ExpandStream(TStream& Source, TStream& Dest) {
  TExpandLimits formatRules;
  formatRules.formatRulesOnly = true;
  ExpandStream(Source, Dest, formatRules);
}

void ExpandStream(TStream& Source, TStream& Dest, const TExpandLimits& Limits) {
  const std::int64_t allowed = Source.Size() - Source.Position() - 4;
  if (allowed < 0) RaiseCompressedCorrupt();
  std::int64_t left = ReadExpandedSize(Source);
  if (left < 0 && !Limits.formatRulesOnly) {
    throw ECorruptFile("Expanded size " + std::to_string(left) + " bytes is below zero");
  }
  if (left > Limits.maxExpandedSize) {
    throw ECorruptFile("Expanded size " + std::to_string(left) + " bytes is above the limit of " +
                       std::to_string(Limits.maxExpandedSize) + " bytes");
  }
  const auto state = std::make_unique<TExpandState>(Source, allowed);
  bool first = true;
  while (left > 0) {
    const auto n = static_cast<unsigned>(std::min<std::int64_t>(left, kWindowSize));
    DecodePiece(*state, n);
    if (!Limits.formatRulesOnly && state->bits.RanPastEnd()) {
      throw ECorruptFile("Compressed data ends before the expanded size is reached");
    }
    if (first && Limits.checkFirstPiece) Limits.checkFirstPiece(std::span(state->window).first(n));
    first = false;
    Dest.WriteBuffer(state->window.data(), n);
    state->piecesDone += n;
    left -= n;
  }
}
