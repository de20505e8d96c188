#pragma once
// Pagodas found so far, kept for every later position of the board: a pagoda holds for the
// whole board, not only for the position it was found for, and the positions of one game (or
// one search) are mostly refuted by the same few.
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "game/solver/pagoda_proof.h"

template <class TKept>
class TKeptPagodas {
 public:
  static constexpr std::size_t MostKept = 12;

  // True when `proves` holds for a kept pagoda; that one moves first.
  template <class Proves>
  bool Any(Proves&& proves) {
    for (auto at = kept_.begin(); at != kept_.end(); ++at)
      if (proves(*at)) {
        std::rotate(kept_.begin(), at, at + 1);
        return true;
      }
    return false;
  }
  // Keeps a new pagoda first; past MostKept the one unused longest is dropped.
  void Keep(TKept pagoda) {
    if (kept_.size() == MostKept) kept_.pop_back();
    kept_.insert(kept_.begin(), std::move(pagoda));
  }

 private:
  std::vector<TKept> kept_;  // the one that refuted last first
};

using TPagodaPool = TKeptPagodas<TPagoda>;                  // for one pad
using TPagodaPools = std::array<TPagodaPool, BoardCells>;  // one per pad
