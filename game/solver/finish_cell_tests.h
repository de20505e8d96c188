#pragma once
// Dead-end tests for "one frog left, on this pad": weight functions over the pads (pagodas)
// that no jump can raise, since for every jump the two frogs that leave weigh at least as much
// as the one that lands. A position whose frogs weigh less than the lone frog on the pad can
// never end there.
#include <array>
#include <cstdint>
#include <vector>

#include "game/solver/solver_board.h"

struct TFinishCellTest {
  int cell = 0;
  // Weights falling away from the pad like the Fibonacci numbers, by the steps of the board's kind apart.
  std::array<std::int32_t, BoardCells> weight{};
  // Weight-one sets around the pad: every jump that lands in a set starts or passes in it, so
  // once no frog is left in one, none ever comes back to it.
  std::vector<TFrogMask> mustHoldAFrog;

  std::int32_t WeightOf(TFrogMask frogs) const;
  std::int32_t Change(const TJump& jump) const { return weight[jump.landing] - weight[jump.origin] - weight[jump.middle]; }
  // False when these frogs (weighing `frogWeight`) can never end as one frog on the pad.
  bool MayFinish(TFrogMask frogs, std::int32_t frogWeight) const {
    if (frogWeight < weight[cell]) return false;
    for (TFrogMask set : mustHoldAFrog)
      if (!(frogs & set)) return false;
    return true;
  }
};

// True when no jump between the board's pads raises the total weight.
bool IsPagoda(const TSolverBoard& board, const std::array<std::int32_t, BoardCells>& weight);

// The tests for every pad in `cells`, built for this board's lines (its edges make sets small).
std::vector<TFinishCellTest> MakeFinishCellTests(const TSolverBoard& board, TFrogMask cells);
