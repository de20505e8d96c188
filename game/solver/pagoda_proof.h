#pragma once
// Pagodas made to measure: for a position and a pad, a weight function over the pads that no
// jump can raise (for every line the two frogs that leave weigh at least as much as the one that
// lands) and under which the position weighs less than one frog on that pad. Such a function
// proves the position can never end as that lone frog, and so can none that follows from it.
// Found by a small linear program; the answer is checked in whole numbers before it is trusted.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/solver/simplex_tableau.h"
#include "game/solver/solver_board.h"

using TPagoda = std::array<std::int32_t, BoardCells>;

// What every pagoda program shares: one variable u per pad (the weight is 1 - u, so 0 <= u <= 2
// keeps every weight in [-1, 1], where any pagoda scales), and its first rows, one per line
// (o, m, l) asking w(o) + w(m) >= w(l), that is u(o) + u(m) - u(l) <= 1, then u <= 2 per pad.
// All zeros is a feasible start. The constraints never change, only what is maximised, so each
// question starts from the last answer's basis and mostly needs a few steps.
class TPagodaSimplex {
 public:
  // `extraVariables` columns and `extraRows` rows follow the shared ones; `addRows(simplex, row)`
  // fills the extra rows from `row` on.
  TPagodaSimplex(const TSolverBoard& board, int extraVariables, int extraRows,
                 std::function<void(TSimplexTableau&, int)> addRows);
  ~TPagodaSimplex();

  int Pads() const { return static_cast<int>(cells_.size()); }
  int VariableOf(int pad) const { return variable_[pad]; }
  // The weights, in whole numbers, at the maximum of `c` (one value per variable); nothing when
  // the program would not settle.
  std::optional<TPagoda> Maximise(const std::vector<double>& c);

 private:
  void Restart();

  const TSolverBoard& board_;
  int extraVariables_, extraRows_;
  std::function<void(TSimplexTableau&, int)> addRows_;
  std::vector<int> cells_;                  // the pads, one variable each
  std::array<int, BoardCells> variable_{};  // of each pad
  std::unique_ptr<TSimplexTableau> simplex_;
  int answered_ = 0;  // since the last fresh start: rounding builds up over many steps
};

// The program of one pad, for one board.
class TPagodaProgram {
 public:
  explicit TPagodaProgram(const TSolverBoard& board) : board_(board), simplex_(board, 0, 0, {}) {}

  // A pagoda under which `frogs` weigh less than one frog on `cell`, when the program finds one.
  std::optional<TPagoda> Prove(TFrogMask frogs, int cell);

 private:
  const TSolverBoard& board_;
  TPagodaSimplex simplex_;
};

std::int32_t WeightOf(const TPagoda& pagoda, TFrogMask frogs);
