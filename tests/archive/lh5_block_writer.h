#pragma once
// Compressed blocks written field by field from code lengths the test chooses (tables no encoder
// would pick: every symbol present, the longest codes), and the bytes their symbols stand for,
// worked out without any decoding.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lh5_test {

using TBytes = std::vector<std::uint8_t>;

// A literal (symbol 0..255) or a match (symbol 256..509, length symbol - 253) at distance 1..8192.
struct TToken {
  std::uint16_t symbol;
  std::uint16_t distance = 0;
};

struct TBlock {
  TBytes lengthCode;    // code-length code lengths, 1..19 of them
  TBytes literalCode;   // literal/length code lengths, 1..510
  TBytes positionCode;  // position code lengths, 1..14
  std::vector<TToken> tokens;
};

// Most-significant-bit-first fields, counted so a test knows where each one lies.
class TBits {
 public:
  explicit TBits(TBytes& out) : out_(out) {}
  void Put(unsigned n, std::uint32_t value) {  // the low n bits (0..16) of value
    for (unsigned i = n; i-- > 0;) {
      byte_ = static_cast<std::uint8_t>(byte_ << 1 | ((value >> i) & 1u));
      if (++written_ % 8 == 0) out_.push_back(std::exchange(byte_, 0));
    }
  }
  void Flush() {  // pads the last byte with zero bits
    while (written_ % 8 != 0) Put(1, 0);
  }
  std::size_t Written() const { return written_; }

 private:
  TBytes& out_;
  std::uint8_t byte_ = 0;
  std::size_t written_ = 0;
};

// Canonical codes of the lengths (shorter codes first, then by symbol), found here on their own.
inline std::vector<std::uint16_t> CodesOf(const TBytes& lengths) {
  unsigned count[17] = {}, next[18] = {};
  for (const auto len : lengths) ++count[len];
  count[0] = 0;
  for (unsigned len = 1, code = 0; len <= 16; ++len) next[len] = code = (code + count[len - 1]) << 1;
  std::vector<std::uint16_t> codes(lengths.size());
  for (std::size_t s = 0; s < lengths.size(); ++s)
    if (lengths[s] != 0) codes[s] = static_cast<std::uint16_t>(next[lengths[s]]++);
  return codes;
}

// Sum of 2^(16 - length) over the used symbols: 65536 when the lengths fill the code space.
inline unsigned CodeSpace(const TBytes& lengths) {
  unsigned sum = 0;
  for (const auto len : lengths)
    if (len != 0) sum += 1u << (16 - len);
  return sum;
}

inline void PutSymbol(TBits& bits, const TBytes& lengths, const std::vector<std::uint16_t>& codes, unsigned s) {
  if (s >= lengths.size() || lengths[s] == 0) throw std::logic_error("symbol without a code");
  bits.Put(lengths[s], codes[s]);
}

// A code-length or position section: 3-bit lengths, 7 and more as (length - 4) one bits and a zero;
// for the code-length code a 2-bit count of zero lengths after the third. No lengths at all is the
// single-symbol form of symbol 0.
inline void PutSmallSection(TBits& bits, const TBytes& lengths, unsigned countBits, bool zeroRunAfterThird) {
  bits.Put(countBits, static_cast<std::uint32_t>(lengths.size()));
  if (lengths.empty()) bits.Put(countBits, 0);
  for (std::size_t i = 0; i < lengths.size();) {
    const unsigned len = lengths[i++];
    if (len < 7) bits.Put(3, len);
    else bits.Put(len - 3, (1u << (len - 3)) - 2);
    if (zeroRunAfterThird && i == 3) {
      unsigned run = 0;
      while (run < 3 && i + run < lengths.size() && lengths[i + run] == 0) ++run;
      bits.Put(2, run);
      i += run;
    }
  }
}

// One block: its symbol count (`count`, or the tokens' number), its three sections, its tokens.
inline void PutBlock(TBits& bits, const TBlock& b, int count = -1) {
  bits.Put(16, count >= 0 ? static_cast<std::uint32_t>(count) : static_cast<std::uint32_t>(b.tokens.size()));
  PutSmallSection(bits, b.lengthCode, 5, true);
  const auto lengthCodes = CodesOf(b.lengthCode);
  bits.Put(9, static_cast<std::uint32_t>(b.literalCode.size()));
  for (std::size_t i = 0; i < b.literalCode.size();) {
    if (b.literalCode[i] != 0) {
      PutSymbol(bits, b.lengthCode, lengthCodes, b.literalCode[i++] + 2u);
      continue;
    }
    unsigned run = 0;
    while (i + run < b.literalCode.size() && b.literalCode[i + run] == 0) ++run;
    if (run >= 20) {
      run = std::min(run, 531u);
      PutSymbol(bits, b.lengthCode, lengthCodes, 2);
      bits.Put(9, run - 20);
    } else if (run >= 3) {
      run = std::min(run, 18u);
      PutSymbol(bits, b.lengthCode, lengthCodes, 1);
      bits.Put(4, run - 3);
    } else {
      run = 1;
      PutSymbol(bits, b.lengthCode, lengthCodes, 0);
    }
    i += run;
  }
  PutSmallSection(bits, b.positionCode, 4, false);
  const auto literalCodes = CodesOf(b.literalCode), positionCodes = CodesOf(b.positionCode);
  for (const TToken& t : b.tokens) {
    PutSymbol(bits, b.literalCode, literalCodes, t.symbol);
    if (t.symbol < 256) continue;
    const unsigned p = t.distance - 1u;
    unsigned j = 0;
    while ((p >> j) != 0) ++j;  // the position symbol: the bit width of distance - 1
    PutSymbol(bits, b.positionCode, positionCodes, j);
    if (j > 1) bits.Put(j - 1, p - (1u << (j - 1)));
  }
}

// The 4-byte expanded size, then the blocks' bits (the last byte padded with zero bits).
inline TBytes Payload(std::int32_t size, const std::vector<TBlock>& blocks) {
  TBytes out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(size) >> (8 * i)));
  TBits bits(out);
  for (const TBlock& b : blocks) PutBlock(bits, b);
  bits.Flush();
  return out;
}

// The bytes the blocks' tokens stand for, copied byte by byte as matches are.
inline TBytes Replay(const std::vector<TBlock>& blocks) {
  TBytes out;
  for (const TBlock& b : blocks)
    for (const TToken& t : b.tokens) {
      if (t.symbol < 256) {
        out.push_back(static_cast<std::uint8_t>(t.symbol));
        continue;
      }
      if (t.distance == 0 || t.distance > out.size()) throw std::logic_error("match before the first byte");
      for (unsigned n = 0; n < t.symbol - 253u; ++n) out.push_back(out[out.size() - t.distance]);
    }
  return out;
}

}  // namespace lh5_test
