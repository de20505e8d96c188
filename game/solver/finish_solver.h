#pragma once
// The best finish reachable from a position: one frog on the board's target pad when still
// possible, else one frog anywhere, else the fewest frogs, with the jumps that reach it. One
// solver serves one layout (its pads) and keeps what it proved between requests, so the answers
// for the positions of one game come quickly.
#include <memory>
#include <optional>
#include <vector>

#include "game/cells.h"
#include "game/jump.h"
#include "game/solver/beam_search.h"
#include "game/solver/bound_table.h"
#include "game/solver/dead_end_proofs.h"
#include "game/solver/finish_cell_tests.h"
#include "game/solver/finish_search.h"
#include "game/solver/search_limits.h"
#include "game/solver/solver_board.h"

enum class TFinishKind {
  OnTarget,     // one frog, on the target pad
  OneFrog,      // one frog, elsewhere (the target cannot be reached)
  FewestFrogs,  // one frog cannot be reached; `frogsLeft` frogs can
  Unknown,      // the budget ran out first
  Cancelled,    // stopped from outside
};

enum class TOneFrog { Reachable, Unreachable, Unknown };

struct TFinishResult {
  TFinishKind kind = TFinishKind::Unknown;
  TOneFrog oneFrog = TOneFrog::Unknown;
  std::vector<TJump> jumps;   // from the position to the finish; empty for Unknown and Cancelled
  int frogsLeft = 0;          // frogs after the jumps
  bool fewestProved = false;  // frogsLeft reached and frogsLeft - 1 proved out of reach
  std::uint64_t nodes = 0;    // positions searched, for benchmarks
};

class TFinishSolver {
 public:
  // Tables of 2^tableSizeLog2 entries of 16 bytes, two of them. The frogs jump in the
  // directions of `kind`.
  explicit TFinishSolver(const TBoard& layout, int tableSizeLog2 = DefaultTableSizeLog2);
  TFinishSolver(const TBoard& layout, TBoardKind kind, int tableSizeLog2 = DefaultTableSizeLog2);

  static constexpr int DefaultTableSizeLog2 = 20;

  // True when `position` has the same pads as this solver's layout (and the same kind).
  bool Serves(const TBoard& position) const;
  bool Serves(const TBoard& position, TBoardKind kind) const { return kind == board_.Kind() && Serves(position); }
  TBoardKind Kind() const { return board_.Kind(); }

  // The best finish; `target` may be any cell (no pad or none: one frog anywhere is best).
  TFinishResult Solve(const TBoard& position, std::optional<int> target, const TSearchLimits& limits);
  // Only whether one frog (anywhere) can still be reached.
  TOneFrog OneFrogReachable(const TBoard& position, const TSearchLimits& limits);

 private:
  TFinishResult Search(TFrogMask frogs, std::optional<int> target, const TSearchLimits& limits);
  const TFinishCellTest& TestFor(int cell);
  std::vector<TFinishCellTest> TestsFor(TFrogMask cells);
  TBeamResult BeamToAnyFinish(TFrogMask frogs, TFrogMask finishCells, std::size_t width, TSearchBudget& budget,
                              bool everyPad);
  TAnswer OneFrogAnywhere(TFrogMask frogs, TSearchBudget& budget, std::vector<TJump>& jumps);
  void FindFewest(TFrogMask frogs, TSearchBudget& budget, TFinishResult& result);

  TSolverBoard board_;
  TSymmetryGroup allSymmetries_;
  TBoundTable fewestTable_;  // lower bounds on the frogs left, under every symmetry
  TBoundTable targetTable_;  // dead ends for one frog on tableTarget_, under the symmetries keeping it
  std::optional<int> tableTarget_;
  TSymmetryGroup targetSymmetries_;
  std::array<std::unique_ptr<TFinishCellTest>, BoardCells> cellTests_;  // made when first needed
  std::unique_ptr<TDeadEndProofs> proofs_ = std::make_unique<TDeadEndProofs>(board_);
  std::optional<std::vector<TJump>> beamFewest_;
  // The last proved finish and the positions along it: a position on that way (the player
  // followed the hint) gets the rest of it at once, still the best finish.
  struct TLastFinish {
    std::optional<int> target;
    std::vector<TFrogMask> positions;  // before each jump, and the end
    TFinishResult result;
  };
  std::optional<TFinishResult> AlongLastFinish(TFrogMask frogs, std::optional<int> target) const;
  void RememberFinish(TFrogMask frogs, std::optional<int> target, const TFinishResult& result);
  TLastFinish lastFinish_;  // the quick search's finish of the last one-frog question
};

// Applies the jumps to the board (each through the game's rule for `kind`; throws
// std::logic_error at one the rule refuses) and returns the result.
TBoard PlayJumps(TBoard board, const std::vector<TJump>& jumps, TBoardKind kind = TBoardKind::Square);

// 43 jumps from the built-in pond that leave one frog on its centre pad.
std::vector<TJump> CentreSolution();
