#pragma once
// Pagodas found for one pad, kept for every later position of the board: a pagoda holds for
// the whole board, not only for the position it was found for, and the positions of one game
// (or one search) are mostly refuted by the same few.
#include <cstddef>
#include <vector>

#include "game/solver/pagoda_proof.h"

class TPagodaPool {
 public:
  static constexpr std::size_t MostKept = 12;

  // True when a kept pagoda proves that `frogs` never end as one frog on `cell`.
  bool Refutes(TFrogMask frogs, int cell);
  // Keeps a new pagoda first; past MostKept the one unused longest is dropped.
  void Keep(const TPagoda& pagoda);

 private:
  std::vector<TPagoda> pagodas_;  // the one that refuted last first
};

using TPagodaPools = std::array<TPagodaPool, BoardCells>;  // one per pad
