#include "tools/archive-writer/lh5_encoder.h"

#include <array>
#include <bit>
#include <stdexcept>

#include "archive/lh5_format.h"
#include "tools/archive-writer/lh5_bit_writer.h"
#include "tools/archive-writer/lh5_huffman_lengths.h"
#include "tools/archive-writer/lh5_match_finder.h"

namespace {

using namespace lh5;

// One literal (distance 0) or match, as the parser chose it.
struct TToken {
  std::uint16_t symbol;    // literal/length symbol
  std::uint16_t distance;  // 1..8192 for a match
};

// Position symbol of a distance: the bit width of distance - 1.
unsigned PositionSymbol(unsigned distance) { return static_cast<unsigned>(std::bit_width(distance - 1)); }

// A prefix code ready for writing: lengths (all zero for the single-symbol form), codes and the lone symbol.
struct TCode {
  std::vector<std::uint8_t> lengths;
  std::vector<std::uint16_t> codes;
  unsigned single = 0;
  bool IsSingle() const {
    for (const auto len : lengths)
      if (len != 0) return false;
    return true;
  }
  void Put(TLh5BitWriter& out, unsigned symbol) const { out.Put(lengths[symbol], codes[symbol]); }
};

TCode MakeCode(std::span<const std::uint32_t> freq) {
  TCode code;
  code.lengths = LimitedHuffmanLengths(freq, kMaxCodeLength);
  code.codes = CanonicalCodes(code.lengths);
  code.single = OnlySymbol(freq);
  return code;
}

// Calls emit(symbolOfRun, extraBits, extraValue) for the zero runs and lengths of the literal/length code.
template <typename TEmit>
void ForEachLengthSymbol(const std::vector<std::uint8_t>& lengths, unsigned count, TEmit emit) {
  unsigned i = 0;
  while (i < count) {
    const unsigned len = lengths[i++];
    if (len != 0) {
      emit(len + 2, 0, 0);
      continue;
    }
    unsigned run = 1;
    while (i < count && lengths[i] == 0) ++i, ++run;
    if (run <= 2) {
      for (unsigned j = 0; j < run; ++j) emit(0, 0, 0);
    } else if (run <= 18) {
      emit(1, 4, run - 3);
    } else if (run == 19) {
      emit(0, 0, 0);
      emit(1, 4, 15);
    } else {
      emit(2, 9, run - 20);
    }
  }
}

// Lengths in use: up to the last nonzero one.
unsigned UsedCount(const std::vector<std::uint8_t>& lengths) {
  unsigned n = static_cast<unsigned>(lengths.size());
  while (n > 0 && lengths[n - 1] == 0) --n;
  return n;
}

// Writes the code-length or position code lengths (3-bit field, longer ones as ones and a zero).
void PutSmallLengths(TLh5BitWriter& out, const TCode& code, unsigned countBits, unsigned zeroRunAt) {
  if (code.IsSingle()) {
    out.Put(countBits, 0);
    out.Put(countBits, code.single);
    return;
  }
  const unsigned n = UsedCount(code.lengths);
  out.Put(countBits, n);
  unsigned i = 0;
  while (i < n) {
    const unsigned len = code.lengths[i++];
    if (len <= 6) out.Put(3, len);
    else out.Put(len - 3, (1u << (len - 3)) - 2);
    if (i == zeroRunAt) {
      unsigned j = i;
      while (j < 6 && j < code.lengths.size() && code.lengths[j] == 0) ++j;
      out.Put(2, j - i);
      i = j;
    }
  }
}

// Writes one block: header with its three codes, then its symbols.
void PutBlock(TLh5BitWriter& out, std::span<const TToken> tokens) {
  std::array<std::uint32_t, kNumLiteralLength> literalFreq{};
  std::array<std::uint32_t, kNumPosition> positionFreq{};
  for (const TToken& t : tokens) {
    ++literalFreq[t.symbol];
    if (t.symbol >= 256) ++positionFreq[PositionSymbol(t.distance)];
  }
  const TCode literal = MakeCode(literalFreq);
  const TCode position = MakeCode(positionFreq);

  out.Put(16, static_cast<std::uint32_t>(tokens.size()));
  if (literal.IsSingle()) {
    out.Put(kCodeLengthCountBits, 0);
    out.Put(kCodeLengthCountBits, 0);
    out.Put(kLiteralLengthCountBits, 0);
    out.Put(kLiteralLengthCountBits, literal.single);
  } else {
    const unsigned count = UsedCount(literal.lengths);
    std::array<std::uint32_t, kNumCodeLength> lengthFreq{};
    ForEachLengthSymbol(literal.lengths, count, [&](unsigned s, unsigned, unsigned) { ++lengthFreq[s]; });
    const TCode lengthCode = MakeCode(lengthFreq);
    PutSmallLengths(out, lengthCode, kCodeLengthCountBits, kCodeLengthZeroRunAt);
    out.Put(kLiteralLengthCountBits, count);
    ForEachLengthSymbol(literal.lengths, count, [&](unsigned s, unsigned bits, unsigned value) {
      lengthCode.Put(out, s);
      out.Put(bits, value);
    });
  }
  PutSmallLengths(out, position, kPositionCountBits, ~0u);

  for (const TToken& t : tokens) {
    literal.Put(out, t.symbol);
    if (t.symbol < 256) continue;
    const unsigned p = t.distance - 1u;
    const unsigned j = PositionSymbol(t.distance);
    position.Put(out, j);
    if (j > 1) out.Put(j - 1, p - (1u << (j - 1)));
  }
}

// Size in bytes of the tokens written as one block (from a byte boundary).
std::size_t BlockBytes(std::span<const TToken> tokens) {
  std::vector<std::uint8_t> scratch;
  TLh5BitWriter bits(scratch);
  PutBlock(bits, tokens);
  bits.Flush();
  return scratch.size();
}

// Writes the tokens as one block, or as two halves (each split further) when that is smaller.
void PutSplitBlock(TLh5BitWriter& out, std::span<const TToken> tokens) {
  constexpr std::size_t kSmallest = 1024;
  if (tokens.size() >= 2 * kSmallest) {
    const auto left = tokens.first(tokens.size() / 2), right = tokens.subspan(tokens.size() / 2);
    if (BlockBytes(left) + BlockBytes(right) < BlockBytes(tokens)) {
      PutSplitBlock(out, left);
      PutSplitBlock(out, right);
      return;
    }
  }
  PutBlock(out, tokens);
}

// A match is worth its bits: a 3-byte match far away costs more than three literals.
bool Worthwhile(const TLh5Match& m) { return m.length > kMinMatch || (m.length == kMinMatch && m.distance <= 4096); }

// Splits data into literals and matches (lazy: a longer match one byte later wins).
std::vector<TToken> Parse(std::span<const std::uint8_t> data, const TLh5EncoderOptions& options) {
  std::vector<TToken> tokens;
  TLh5MatchFinder finder(data, options.maxChain);
  std::size_t pos = 0;
  TLh5Match match = finder.Longest(0);
  while (pos < data.size()) {
    if (!Worthwhile(match)) {
      tokens.push_back({data[pos], 0});
      match = finder.Longest(++pos);
      continue;
    }
    if (options.lazy && match.length < kMaxMatch) {
      const TLh5Match next = finder.Longest(pos + 1);
      if (Worthwhile(next) && next.length > match.length) {
        tokens.push_back({data[pos], 0});
        ++pos;
        match = next;
        continue;
      }
    }
    tokens.push_back({static_cast<std::uint16_t>(LengthSymbol(match.length)), static_cast<std::uint16_t>(match.distance)});
    pos += match.length;
    match = pos < data.size() ? finder.Longest(pos) : TLh5Match{};
  }
  return tokens;
}

}  // namespace

std::vector<std::uint8_t> CompressLh5(std::span<const std::uint8_t> data, const TLh5EncoderOptions& options) {
  if (data.size() > 0x7FFFFFFF) throw std::length_error("Too much data for one compressed payload");
  if (options.blockSymbols == 0 || options.blockSymbols > kMaxBlockSymbols)
    throw std::invalid_argument("Block size out of range");
  std::vector<std::uint8_t> out;
  const auto size = static_cast<std::uint32_t>(data.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
  const std::vector<TToken> tokens = Parse(data, options);
  TLh5BitWriter bits(out);
  for (std::size_t at = 0; at < tokens.size(); at += options.blockSymbols) {
    const std::size_t n = std::min<std::size_t>(options.blockSymbols, tokens.size() - at);
    const auto block = std::span(tokens).subspan(at, n);
    if (options.splitBlocks) PutSplitBlock(bits, block);
    else PutBlock(bits, block);
  }
  bits.Flush();
  return out;
}
