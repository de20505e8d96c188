#pragma once
// Dead ends that whole numbers prove: every play is a whole number of jumps along each line
// of pads, and no such count turns these frogs into one frog on the pad. Where a pagoda (the
// same question with fractions allowed) sees no dead end, the whole numbers often still do.
// Found by a linear program split on a fractional count (each side goes on from its parent's
// answer), each branch closed by a certificate that is checked in whole numbers before it is
// trusted; a branch limit bounds the work.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/solver/simplex_tableau.h"
#include "game/solver/solver_board.h"

enum class TIntegerAnswer {
  Refuted,    // no whole counts exist: a dead end
  Possible,   // whole counts exist: these numbers never prove it
  Undecided,  // the branch limit, the stop or a split too deep came first
};

class TIntegerProof {
 public:
  explicit TIntegerProof(const TSolverBoard& board);

  // True when proved: no play turns `frogs` into one frog on `cell`. False when not proved
  // (a play may exist, the branch limit came first, or `carryOn`, asked before each branch,
  // said to stop).
  bool Refutes(TFrogMask frogs, int cell, int mostBranches = DefaultBranches,
               const std::function<bool()>& carryOn = [] { return true; }) {
    return Decide(frogs, cell, mostBranches, carryOn) == TIntegerAnswer::Refuted;
  }
  TIntegerAnswer Decide(TFrogMask frogs, int cell, int mostBranches, const std::function<bool()>& carryOn);
  static constexpr int DefaultBranches = 64;

 private:
  struct TBound {
    int line;
    std::int32_t value;
    bool upper;  // count <= value; else count >= value
  };
  struct TSearch {
    std::vector<std::int32_t> want;  // per pad, the frogs it gains
    std::vector<TBound> bounds;      // on the path to the branch at hand
    int mostBranches;
    int branches;
    const std::function<bool()>& carryOn;
  };
  TIntegerAnswer Explore(TSimplexTableau& simplex, TSearch& search) const;
  bool CertificateHolds(TSimplexTableau& simplex, const TSearch& search) const;

  TFrogMask padMask_;
  std::vector<int> pads_;                  // one row each
  std::vector<std::array<int, 3>> lines_;  // rows of origin, middle and landing
};
