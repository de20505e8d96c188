#pragma once
// Decoding tables of the canonical prefix codes of the compressed format.
#include <array>
#include <cstdint>
#include <span>

#include "archive/corrupt_file.h"
#include "archive/lh5_bit_reader.h"
#include "archive/lh5_format.h"

// Children of the tree nodes that decode codes longer than a table's lookup width (shared by all codes).
struct TLh5Trees {
  std::array<std::uint16_t, lh5::kTreeNodes> left{};
  std::array<std::uint16_t, lh5::kTreeNodes> right{};
};

[[noreturn]] void RaiseCompressedCorrupt();

// Builds table (2^tableBits entries) from code lengths; tree nodes are numbered from lengths.size() upwards.
void BuildDecodeTable(std::span<const std::uint8_t> lengths, unsigned tableBits, std::span<std::uint16_t> table,
                      TLh5Trees& trees);

// Makes a code that always yields symbol and consumes no bits.
void SetSingleSymbol(std::span<std::uint8_t> lengths, std::span<std::uint16_t> table, unsigned symbol);

// Decodes one symbol of an alphabet of numSymbols through its table (and tree for long codes).
inline unsigned DecodeSymbol(TLh5BitReader& bits, std::span<const std::uint16_t> table, unsigned tableBits,
                             const TLh5Trees& trees, unsigned numSymbols, std::span<const std::uint8_t> lengths) {
  const std::uint32_t peek = bits.Peek16();
  unsigned c = table[peek >> (16 - tableBits)];
  if (c >= numSymbols) {
    std::uint32_t mask = 1u << (15 - tableBits);
    do {
      c = (peek & mask) ? trees.right[c] : trees.left[c];
      mask >>= 1;
    } while (c >= numSymbols && mask != 0);
    if (c >= numSymbols) RaiseCompressedCorrupt();
  }
  bits.Skip(lengths[c]);
  return c;
}
