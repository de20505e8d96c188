#pragma once
// Pagodas made to measure: for a position and a pad, a weight function over the pads that no
// jump can raise (for every line the two frogs that leave weigh at least as much as the one that
// lands) and under which the position weighs less than one frog on that pad. Such a function
// proves the position can never end as that lone frog, and so can none that follows from it.
// Found by a small linear program; the answer is checked in whole numbers before it is trusted.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/solver/simplex_tableau.h"
#include "game/solver/solver_board.h"

using TPagoda = std::array<std::int32_t, BoardCells>;

// The program for one board. Its constraints never change, only what it maximises, so each
// question starts from the last answer's basis and mostly needs a few steps.
class TPagodaProgram {
 public:
  explicit TPagodaProgram(const TSolverBoard& board);
  ~TPagodaProgram();
  TPagodaProgram(const TPagodaProgram&) = delete;
  TPagodaProgram& operator=(const TPagodaProgram&) = delete;

  // A pagoda under which `frogs` weigh less than one frog on `cell`, when the program finds one.
  std::optional<TPagoda> Prove(TFrogMask frogs, int cell);

 private:
  void Restart();

  const TSolverBoard& board_;
  std::vector<int> cells_;                 // the pads, one variable each
  std::array<int, BoardCells> variable_{};  // of each pad
  std::unique_ptr<TSimplexTableau> simplex_;
  int answered_ = 0;  // since the last fresh start: rounding builds up over many steps
};

std::int32_t WeightOf(const TPagoda& pagoda, TFrogMask frogs);
