#pragma once
// Huffman code lengths limited to 16 bits that fill the code space exactly, and their canonical codes.
#include <cstdint>
#include <span>
#include <vector>

// Code lengths for the frequencies; all zero when fewer than two symbols occur (the single-symbol form).
std::vector<std::uint8_t> LimitedHuffmanLengths(std::span<const std::uint32_t> freq, unsigned maxLength);

// Canonical codes of the lengths: shorter codes first, symbols in increasing order within a length.
std::vector<std::uint16_t> CanonicalCodes(std::span<const std::uint8_t> lengths);

// The one symbol with a nonzero frequency (0 when none occurs).
unsigned OnlySymbol(std::span<const std::uint32_t> freq);
