#pragma once
// A quick, incomplete search for a finish: jump count by jump count it keeps only the `width`
// most promising positions (frogs near the goal pad and next to each other). It finds the
// finishes of live positions in a few milliseconds; only the depth-first search proves a dead end.
#include <optional>
#include <vector>

#include "game/solver/search_limits.h"
#include "game/solver/solver_board.h"

struct TBeamResult {
  std::optional<std::vector<TJump>> toGoal;  // the jumps to one frog on a goal cell, when found
  std::vector<TJump> toFewest;               // the jumps to the fewest frogs the beam met
  bool gaveUp = false;                       // the budget ran out
};

// `goalCells`: the pads the last frog may stand on; `scoreCell`: the pad frogs are drawn to.
TBeamResult BeamSearch(const TSolverBoard& board, TFrogMask start, TFrogMask goalCells, int scoreCell,
                       std::size_t width, const TSymmetryGroup& group, TSearchBudget& budget);
