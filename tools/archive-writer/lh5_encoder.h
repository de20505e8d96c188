#pragma once
// The writing side of the archive's compressed format: LZ77 over an 8 KB window with lazy matching,
// static Huffman blocks of at most 65535 symbols.
#include <cstdint>
#include <span>
#include <vector>

struct TLh5EncoderOptions {
  unsigned maxChain = 1024;         // hash-chain candidates tried per position
  unsigned blockSymbols = 16384;    // the most symbols in one block, 1..65535
  bool splitBlocks = true;          // halve a block while its halves cost fewer bits
  bool lazy = true;                 // try the next position before taking a match
};

// Compressed payload of data: 4-byte little-endian expanded size, then the bit stream.
std::vector<std::uint8_t> CompressLh5(std::span<const std::uint8_t> data, const TLh5EncoderOptions& options = {});
