#pragma once
// Longest-match search over the last 8192 bytes with hash chains of 3-byte prefixes.
#include <cstdint>
#include <span>
#include <vector>

struct TLh5Match {
  unsigned length = 0;    // 0 when no match of 3 or more bytes was found
  unsigned distance = 0;  // 1..8192, never beyond the bytes before the position
};

class TLh5MatchFinder {
 public:
  TLh5MatchFinder(std::span<const std::uint8_t> data, unsigned maxChain);

  // The longest match for the bytes at pos (every earlier position is entered in the chains first).
  TLh5Match Longest(std::size_t pos);

 private:
  void InsertUpTo(std::size_t pos);
  std::uint32_t HashAt(std::size_t pos) const;

  std::span<const std::uint8_t> data_;
  unsigned maxChain_;
  std::vector<std::int32_t> head_;
  std::vector<std::int32_t> prev_;
  std::size_t inserted_ = 0;
};
