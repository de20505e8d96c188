#pragma once
// Remembers what the search has proved about positions: for each (canonical) position, a number
// of frogs that no play from it gets below. Fixed size, so memory stays bounded however long the
// search runs; a full bucket forgets its weakest entry, which costs time, never a wrong answer.
#include <cstdint>
#include <vector>

#include "game/solver/frog_mask.h"

class TBoundTable {
 public:
  // 2^sizeLog2 entries of 16 bytes.
  explicit TBoundTable(int sizeLog2);

  // The largest proved lower bound for the position, 0 when nothing is known.
  int LowerBound(TFrogMask position) const;
  void Prove(TFrogMask position, int lowerBound);
  // Asks the memory for the position's bucket ahead of the lookup: the table is far larger than
  // the caches, so a search fetches its children's buckets together before it visits them.
  void Prefetch(TFrogMask position) const { __builtin_prefetch(&entries_[BucketOf(position) * BucketSize]); }
  void Clear();

 private:
  // A position never sets its top 7 bits (121 cells), so the bound lives there.
  static constexpr int BoundShift = 121;
  static constexpr TFrogMask PositionBits = (TFrogMask{1} << BoundShift) - 1;
  static constexpr int BucketSize = 4;

  std::size_t BucketOf(TFrogMask position) const;

  std::vector<TFrogMask> entries_;
  std::size_t bucketMask_;
};
