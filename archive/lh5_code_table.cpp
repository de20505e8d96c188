#include "archive/lh5_code_table.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kUnset = 0xFFFF;

// Checks that the lengths fill the 16-bit code space exactly.
void CheckCodeSpace(std::span<const std::uint8_t> lengths) {
  std::uint32_t used = 0;
  for (const std::uint8_t len : lengths) {
    if (len > lh5::kMaxCodeLength) RaiseCompressedCorrupt();
    if (len != 0) used += 1u << (16 - len);
  }
  if (used != 1u << 16) RaiseCompressedCorrupt();
}

// Hangs symbol below the lookup entry *slot along the code bits past the lookup width.
void InsertLongCode(std::uint16_t* slot, std::uint32_t code, unsigned len, unsigned tableBits, unsigned symbol,
                    TLh5Trees& trees, unsigned& nextNode, unsigned numSymbols) {
  for (int bit = 15 - static_cast<int>(tableBits); bit >= 16 - static_cast<int>(len); --bit) {
    if (*slot == kUnset) {
      if (nextNode >= lh5::kTreeNodes) RaiseCompressedCorrupt();
      *slot = static_cast<std::uint16_t>(nextNode);
      trees.left[nextNode] = trees.right[nextNode] = kUnset;
      ++nextNode;
    } else if (*slot < numSymbols) {
      RaiseCompressedCorrupt();  // a shorter code already ends here
    }
    slot = (code >> bit) & 1 ? &trees.right[*slot] : &trees.left[*slot];
  }
  *slot = static_cast<std::uint16_t>(symbol);
}

}  // namespace

void RaiseCompressedCorrupt() { throw ECorruptFile("Compressed file is corrupt"); }

void BuildDecodeTable(std::span<const std::uint8_t> lengths, unsigned tableBits, std::span<std::uint16_t> table,
                      TLh5Trees& trees) {
  CheckCodeSpace(lengths);
  const auto numSymbols = static_cast<unsigned>(lengths.size());
  std::array<std::uint32_t, 17> count{};
  for (const std::uint8_t len : lengths) ++count[len];
  std::array<std::uint32_t, 18> next{};  // first left-aligned code of each length
  for (unsigned len = 1; len <= 16; ++len) next[len + 1] = next[len] + (count[len] << (16 - len));

  std::fill(table.begin(), table.end(), kUnset);
  unsigned nextNode = numSymbols;
  for (unsigned symbol = 0; symbol < numSymbols; ++symbol) {
    const unsigned len = lengths[symbol];
    if (len == 0) continue;
    const std::uint32_t code = next[len];
    next[len] += 1u << (16 - len);
    if (len <= tableBits) {
      const std::uint32_t first = code >> (16 - tableBits);
      std::fill_n(table.begin() + first, 1u << (tableBits - len), static_cast<std::uint16_t>(symbol));
    } else {
      InsertLongCode(&table[code >> (16 - tableBits)], code, len, tableBits, symbol, trees, nextNode, numSymbols);
    }
  }
}

void SetSingleSymbol(std::span<std::uint8_t> lengths, std::span<std::uint16_t> table, unsigned symbol) {
  std::fill(lengths.begin(), lengths.end(), std::uint8_t{0});
  std::fill(table.begin(), table.end(), static_cast<std::uint16_t>(symbol));
}
