/*
 * Finds earlier copies of the bytes ahead by walking a linked list of positions with the same
 * hash, newest first. head_ holds the latest position per hash and prev_ the one before it, with
 * -1 ending a chain. Longest must be called with positions that never decrease, since inserted_
 * only moves forward.
 */
#include "tools/archive-writer/lh5_match_finder.h"

#include <algorithm>

#include "archive/lh5_format.h"

namespace {
constexpr unsigned kHashBits = 15;
}

TLh5MatchFinder::TLh5MatchFinder(std::span<const std::uint8_t> data, unsigned maxChain)
    : data_(data), maxChain_(maxChain), head_(1u << kHashBits, -1), prev_(data.size(), -1) {}

std::uint32_t TLh5MatchFinder::HashAt(std::size_t pos) const {
  const std::uint32_t v = data_[pos] | data_[pos + 1] << 8 | data_[pos + 2] << 16;
  return (v * 2654435761u) >> (32 - kHashBits);
}

void TLh5MatchFinder::InsertUpTo(std::size_t pos) {
  for (; inserted_ < pos; ++inserted_) {
    // The last two positions have no full 3-byte prefix to hash.
    if (inserted_ + lh5::kMinMatch > data_.size()) continue;
    const std::uint32_t h = HashAt(inserted_);
    prev_[inserted_] = head_[h];
    head_[h] = static_cast<std::int32_t>(inserted_);
  }
}

TLh5Match TLh5MatchFinder::Longest(std::size_t pos) {
  InsertUpTo(pos);
  TLh5Match best;
  if (pos + lh5::kMinMatch > data_.size()) return best;
  const std::size_t limit = std::min<std::size_t>(lh5::kMaxMatch, data_.size() - pos);
  const std::uint8_t* here = data_.data() + pos;
  unsigned chain = maxChain_;
  for (std::int32_t cand = head_[HashAt(pos)]; cand >= 0 && chain-- > 0; cand = prev_[cand]) {
    const std::size_t distance = pos - static_cast<std::size_t>(cand);
    if (distance > lh5::kWindowSize) break;
    const std::uint8_t* there = data_.data() + cand;
    // A candidate can only beat the best if it also agrees at index best.length, so this check
    // spares most of the byte counting.
    if (there[best.length] != here[best.length] || there[0] != here[0]) continue;
    unsigned len = 0;
    while (len < limit && there[len] == here[len]) ++len;
    if (len > best.length) {
      best = {len, static_cast<unsigned>(distance)};
      if (len == limit) break;
    }
  }
  if (best.length < lh5::kMinMatch) best = {};
  return best;
}
