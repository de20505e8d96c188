#pragma once
// Constants of the -lh5- compressed format (LZ77 over an 8 KB window, static Huffman blocks).
#include <cstdint>

namespace lh5 {

inline constexpr unsigned kWindowBits = 13;
inline constexpr unsigned kWindowSize = 1u << kWindowBits;  // 8192: ring of recent output
inline constexpr unsigned kWindowMask = kWindowSize - 1;
inline constexpr unsigned kMinMatch = 3;
inline constexpr unsigned kMaxMatch = 256;
inline constexpr unsigned kNumLiteralLength = 510;  // 0..255 literals, 256..509 match lengths 3..256
inline constexpr unsigned kNumPosition = 14;        // position symbols 0..13
inline constexpr unsigned kNumCodeLength = 19;      // 0..2 zero runs, 3..18 lengths 1..16
inline constexpr unsigned kMaxCodeLength = 16;
inline constexpr unsigned kLiteralLengthTableBits = 12;
inline constexpr unsigned kSmallTableBits = 8;
inline constexpr unsigned kCodeLengthCountBits = 5;
inline constexpr unsigned kLiteralLengthCountBits = 9;
inline constexpr unsigned kPositionCountBits = 4;
inline constexpr unsigned kCodeLengthZeroRunAt = 3;  // after the third code-length-code length, a 2-bit zero run
inline constexpr unsigned kTreeNodes = 2 * kNumLiteralLength - 1;  // 1019
inline constexpr unsigned kMaxBlockSymbols = 65535;

// Match length of a literal/length symbol of 256 or more.
constexpr unsigned MatchLength(unsigned symbol) { return symbol - (256 - kMinMatch); }
// Literal/length symbol of a match length.
constexpr unsigned LengthSymbol(unsigned length) { return length + (256 - kMinMatch); }

}  // namespace lh5
