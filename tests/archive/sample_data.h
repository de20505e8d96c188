#pragma once
// Deterministic inputs for the codec's tests and benchmark.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

inline TBytes RandomBytes(std::size_t n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  TBytes out(n);
  for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  return out;
}

// English-like text: words from a small vocabulary, so it has both literals and matches.
inline TBytes WordText(std::size_t n, std::uint32_t seed) {
  static const char* words[] = {"frog", "pad", "lily", "pond", "night", "jump", "over", "the", "a", "splash",
                                "water", "star", "sky", "moon", "green", "leaps", "quietly", "and", "of", "in"};
  std::mt19937 rng(seed);
  TBytes out;
  while (out.size() < n) {
    const std::string w = words[rng() % 20];
    out.insert(out.end(), w.begin(), w.end());
    out.push_back(rng() % 9 == 0 ? '\n' : ' ');
  }
  out.resize(n);
  return out;
}

// A random block repeated: long matches that cross 8192-byte pieces.
inline TBytes RepeatedBlock(std::size_t n, std::size_t period, std::uint32_t seed) {
  const TBytes block = RandomBytes(period, seed);
  TBytes out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = block[i % period];
  return out;
}

// Mesh-like binary: little-endian floats of a smooth surface, with counters and zero padding.
inline TBytes MeshLike(std::size_t n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  TBytes out;
  for (std::uint32_t i = 0; out.size() < n; ++i) {
    const float v = static_cast<float>(i % 97) * 0.25f + static_cast<float>(rng() % 4) * 0.001f;
    std::uint32_t bits;
    static_assert(sizeof bits == sizeof v);
    __builtin_memcpy(&bits, &v, 4);
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
    if (i % 3 == 2) {
      out.push_back(static_cast<std::uint8_t>(i));
      out.push_back(0);
    }
  }
  out.resize(n);
  return out;
}
