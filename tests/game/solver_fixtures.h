#pragma once
// Ponds and a plain reference search shared by the solver's tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "game/can_move.h"
#include "game/layouts.h"
#include "game/solver/finish_solver.h"
#include "game/solver/frog_mask.h"

// Plays the jumps through the game's rule for `kind`; fails the test at the first illegal one.
inline TBoard ReplayJumps(TBoard board, const std::vector<TJump>& jumps, TBoardKind kind) {
  for (const TJump& jump : jumps) {
    const std::optional<TJump> legal = TryJump(board, jump.origin, jump.landing, kind);
    EXPECT_TRUE(legal && *legal == jump) << "jump " << jump.origin << "->" << jump.landing;
    if (!legal) break;
    ApplyJump(board, *legal);
  }
  return board;
}

// The jumps that could have led to this position: a frog on t with empty pads at m and d, in
// the order of t, then of the kind's directions.
inline std::vector<TJump> UndoableJumps(const TBoard& board, TBoardKind kind) {
  std::vector<TJump> undoable;
  for (int t = 0; t < BoardCells; ++t)
    for (const TGridStep step : JumpDirections(kind)) {
      const int d = t + 2 * step.Offset();
      if (const std::optional<int> m = JumpMiddle(d, t, kind);
          m && board[t] == cellFrog && board[*m] == cellEmpty && board[d] == cellEmpty)
        undoable.push_back({d, *m, t});
    }
  return undoable;
}

// The solver's answer for the position checked against the truth plain backtracking found
// (whether one frog can end on the target, the fewest frogs any play leaves): the kind of
// finish, the proof, and jumps that reach it under the board's kind. Returns the answer's kind.
inline TFinishKind ExpectAgreesWithTheTruth(TFinishSolver& solver, const TBoard& board, std::optional<int> target,
                                            bool onTarget, int fewest) {
  const TFinishResult result = solver.Solve(board, target, {});
  const TFinishKind expected = onTarget ? TFinishKind::OnTarget
                               : fewest == 1 ? TFinishKind::OneFrog
                                             : TFinishKind::FewestFrogs;
  EXPECT_EQ(result.kind, expected);
  if (result.kind != expected) return result.kind;
  EXPECT_EQ(result.oneFrog, fewest == 1 ? TOneFrog::Reachable : TOneFrog::Unreachable);
  EXPECT_TRUE(result.fewestProved);
  EXPECT_EQ(result.frogsLeft, fewest);
  const TBoard end = ReplayJumps(board, result.jumps, solver.Kind());
  EXPECT_EQ(CountFrogs(end), fewest);
  if (onTarget) {
    EXPECT_EQ(end[*target], cellFrog);
  }
  EXPECT_EQ(solver.OneFrogReachable(board, {}), result.oneFrog);
  return result.kind;
}

// Plain backtracking over every jump, no symmetry, no pruning: whether one frog can end on
// `finishCell`. `failed` remembers the positions that cannot.
inline bool ClearsToCell(const TBoard& board, int finishCell, std::set<TBoard>& failed,
                         TBoardKind kind = TBoardKind::Square) {
  if (CountFrogs(board) == 1) return board[finishCell] == cellFrog;
  if (failed.contains(board)) return false;
  for (const TJump& jump : LegalJumps(board, kind)) {
    TBoard after = board;
    ApplyJump(after, jump);
    if (ClearsToCell(after, finishCell, failed, kind)) return true;
  }
  failed.insert(board);
  return false;
}

// Plain backtracking over every jump, no symmetry, no pruning: the fewest frogs any play
// leaves.
inline int FewestByBacktracking(const TBoard& board, std::map<TBoard, int>& known,
                                TBoardKind kind = TBoardKind::Square) {
  if (const auto it = known.find(board); it != known.end()) return it->second;
  int fewest = CountFrogs(board);
  for (const TJump& jump : LegalJumps(board, kind)) {
    TBoard after = board;
    ApplyJump(after, jump);
    fewest = std::min(fewest, FewestByBacktracking(after, known, kind));
  }
  return known[board] = fewest;
}

// The 33-pad cross of three-pad-wide arms, centre empty.
inline TBoard ThirtyThreePadCross() {
  TBoard board;
  board.fill(cellWater);
  for (int row = 2; row <= 8; ++row)
    for (int col = 2; col <= 8; ++col)
      if ((row >= 4 && row <= 6) || (col >= 4 && col <= 6)) board[CellIndex(row, col)] = cellFrog;
  board[CellIndex(5, 5)] = cellEmpty;
  return board;
}

// A position from seeded random play on `layout`, taken once no more than `most` frogs are left.
inline TBoard RandomPlay(const TBoard& layout, int most, std::mt19937& rng, TBoardKind kind = TBoardKind::Square) {
  TBoard board = layout;
  for (std::vector<TJump> legal = LegalJumps(board, kind); !legal.empty() && CountFrogs(board) > most;
       legal = LegalJumps(board, kind))
    ApplyJump(board, legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)]);
  return board;
}

// The frogs drawn as 11 rows of text, 'o' for a frog.
inline TFrogMask FrogsFromRows(const char* const (&rows)[BoardSide]) {
  TFrogMask frogs = 0;
  for (int row = 0; row < BoardSide; ++row)
    for (int col = 0; col < BoardSide; ++col)
      if (rows[row][col] == 'o') frogs |= CellBit(CellIndex(row, col));
  return frogs;
}

// Early in a game on the plus pond: dead, though no pagoda shows it for every pad a lone frog
// could finish on, and the one for (2,5) has weights in 63rds.
inline const char* const PlusPondDeadEnd[BoardSide] = {
    "           ",
    "    ooo    ",
    "    o.o    ",
    "    o.o    ",
    " ooooo..oo ",
    " ooo....oo ",
    " ooo.oo..o ",
    "    o.o    ",
    "    .oo    ",
    "    ooo    ",
    "           ",
};
