#pragma once
// Dead ends that whole numbers prove: every play is a whole number of jumps along each line
// of pads, and no such count turns these frogs into one frog on the pad. Where a pagoda (the
// same question with fractions allowed) sees no dead end, the whole numbers often still do.
// Found by a linear program split on a fractional count, each branch closed by a certificate
// that is checked in whole numbers before it is trusted; a branch limit bounds the work.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/solver/solver_board.h"

enum class TIntegerAnswer {
  Refuted,    // no whole counts exist: a dead end
  Possible,   // whole counts exist: these numbers never prove it
  Undecided,  // the branch limit or the stop came first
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
  enum class TBranch { Closed, Whole, Split, Unsure };
  TBranch Solve(const std::vector<std::int32_t>& want, const std::vector<TBound>& bounds, int& splitLine,
                double& splitValue);

  TFrogMask padMask_;
  std::vector<int> pads_;                  // one row each
  std::vector<std::array<int, 3>> lines_;  // rows of origin, middle and landing
};
