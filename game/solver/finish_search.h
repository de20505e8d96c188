#pragma once
// The depth-first searches behind every answer: "can these frogs end as one frog on this pad?"
// and "can play leave at most k frogs?". Both remember proved dead ends under the position's
// canonical key, cut off positions that a pagoda (one per pad, or one for the count of frogs)
// or a group count proves dead, and give up when the budget says so. Positions of many frogs
// that no kept pagoda refutes get a pagoda made to measure, as often as the budget allows (for
// the count of frogs, the first position only); each one found is kept for the rest of the board.
#include <vector>

#include "game/solver/bound_table.h"
#include "game/solver/dead_end_proofs.h"
#include "game/solver/finish_cell_tests.h"
#include "game/solver/search_limits.h"
#include "game/solver/solver_board.h"

enum class TAnswer { No, Yes, GaveUp };

class TFinishSearch {
 public:
  TFinishSearch(const TSolverBoard& board, TDeadEndProofs& proofs, TSearchBudget& budget)
      : board_(board), proofs_(proofs), budget_(budget) {}

  // One frog on test.cell. `table` must only ever hold answers for that cell, under `group`.
  TAnswer ReachesCell(TFrogMask frogs, const TFinishCellTest& test, TBoundTable& table, const TSymmetryGroup& group);
  // At most `most` frogs (1 or more); `oneFrogTests` are the tests of every pad one frog may
  // finish on. `table` holds lower bounds on the frogs left, under `group`.
  TAnswer ReachesAtMost(TFrogMask frogs, int most, const std::vector<TFinishCellTest>& oneFrogTests,
                        TBoundTable& table, const TSymmetryGroup& group);

  // True when whole numbers prove that `frogs` end as one frog on none of the tests' pads (costly:
  // for a position the searches above did not settle); the proof goes into `table`, a table of
  // lower bounds under `group` (any bound there means no lone frog on those pads).
  bool RefutedInWholeNumbers(TFrogMask frogs, const std::vector<TFinishCellTest>& tests, const TSymmetryGroup& group,
                             TBoundTable& table, int mostBranches);

  // The jumps of the last Yes, first jump first.
  std::vector<TJump> Path() const { return {path_.rbegin(), path_.rend()}; }

 private:
  TAnswer Cell(TFrogMask frogs, const TSymmetricImages& images, int count, std::int32_t weight, int depth);
  TAnswer AtMost(TFrogMask frogs, const TSymmetricImages& images, int count, int depth);
  bool MayFinishAsOne(TFrogMask frogs, int depth) const;
  // False once every pad still open at this depth is refuted; refuted pads are closed for the
  // positions below too (no jump raises a pagoda's weight).
  bool AnyPadOpen(TFrogMask frogs, int count, int depth);
  // True when a kept or a newly found pagoda proves no lone frog on `cell`.
  bool Refuted(TFrogMask frogs, int count, int cell, int depth);
  // True when a kept pagoda, or for the first position one made to measure, proves these frogs
  // are never played down to most_.
  bool FewestRuledOut(TFrogMask frogs, int count, int depth);
  bool RefutedInWholeNumbers(TFrogMask frogs, int cell, int mostBranches);

  const TSolverBoard& board_;
  TDeadEndProofs& proofs_;
  TSearchBudget& budget_;
  struct TWholeNumbersAnswer {
    TFrogMask frogs;
    int cell;
    TIntegerAnswer answer;
    int branches;  // the limit it was given
  };
  std::vector<TWholeNumbersAnswer> wholeNumbersTried_;  // per position and pad, the last answer
  std::uint64_t programs_ = 0;          // pagodas looked for in this search
  TBoundTable* table_ = nullptr;
  const TSymmetryGroup* group_ = nullptr;
  const TFinishCellTest* cellTest_ = nullptr;
  const std::vector<TFinishCellTest>* oneFrogTests_ = nullptr;
  int most_ = 1;
  bool byPad_ = false;                 // one frog, with a test per pad it may finish on
  std::vector<std::int32_t> weights_;  // per depth, one weight per one-frog test
  std::vector<std::uint64_t> open_;    // per depth, the one-frog tests not yet refuted (first 64)
  std::vector<TJump> path_;            // last jump first
};
