#include "game/solver/bound_table.h"

#include <algorithm>

TBoundTable::TBoundTable(int sizeLog2)
    : entries_(std::size_t{1} << sizeLog2, 0), bucketMask_((std::size_t{1} << sizeLog2) / BucketSize - 1) {}

std::size_t TBoundTable::BucketOf(TFrogMask position) const {
  return static_cast<std::size_t>(HashPosition(position)) & bucketMask_;
}

int TBoundTable::LowerBound(TFrogMask position) const {
  const TFrogMask* bucket = &entries_[BucketOf(position) * BucketSize];
  for (int i = 0; i < BucketSize; ++i)
    if (bucket[i] != 0 && (bucket[i] & PositionBits) == position) return static_cast<int>(bucket[i] >> BoundShift);
  return 0;
}

void TBoundTable::Prove(TFrogMask position, int lowerBound) {
  if (lowerBound <= 0) return;
  const TFrogMask entry = position | (static_cast<TFrogMask>(std::min(lowerBound, 127)) << BoundShift);
  TFrogMask* bucket = &entries_[BucketOf(position) * BucketSize];
  int weakest = 0;
  for (int i = 0; i < BucketSize; ++i) {
    if (bucket[i] == 0 || (bucket[i] & PositionBits) == position) {
      if (bucket[i] == 0 || (bucket[i] >> BoundShift) < static_cast<TFrogMask>(lowerBound)) bucket[i] = entry;
      return;
    }
    if (CountBits(bucket[i] & PositionBits) < CountBits(bucket[weakest] & PositionBits)) weakest = i;
  }
  bucket[weakest] = entry;  // a full bucket: a position of few frogs is the cheapest to prove again
}

void TBoundTable::Clear() { std::fill(entries_.begin(), entries_.end(), TFrogMask{0}); }
