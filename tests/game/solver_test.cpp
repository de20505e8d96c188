#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>

#include "board_builder.h"
#include "game/can_move.h"
#include "game/layouts.h"
#include "tools/solver/pond_solver.h"

namespace {
// Plays the jumps through the game's rule; fails the test at the first illegal one.
TBoard Replay(TBoard board, const std::vector<TJump>& jumps) {
  for (const TJump& jump : jumps) {
    const std::optional<TJump> legal = TryJump(board, jump.origin, jump.landing, board[jump.middle] == cellFrog);
    EXPECT_TRUE(legal && *legal == jump) << "jump " << jump.origin << "->" << jump.landing;
    if (!legal) break;
    ApplyJump(board, *legal);
  }
  return board;
}

// Plain backtracking over every jump, remembering only whole boards that failed, with no
// symmetry: the answer the solvers must give.
bool CanClear(const TBoard& board, std::optional<int> finishCell, std::set<TBoard>& failed) {
  if (CountFrogs(board) == 1) return !finishCell || board[*finishCell] == cellFrog;
  if (failed.contains(board)) return false;
  for (const TJump& jump : LegalJumps(board)) {
    TBoard after = board;
    ApplyJump(after, jump);
    if (CanClear(after, finishCell, failed)) return true;
  }
  failed.insert(board);
  return false;
}

// A pond of the 5 x 5 square around the centre, water elsewhere, which every turn and mirror
// maps onto itself. Its frogs: one, grown backwards by up to 10 random jumps undone (so many
// ponds can be cleared), and now and then a stray frog or a gap more.
TBoard RandomSquarePond(std::mt19937& rng) {
  TBoard board;
  board.fill(cellWater);
  std::uniform_int_distribution<int> pick(3, 7), coin(0, 3);
  for (int row = 3; row <= 7; ++row)
    for (int col = 3; col <= 7; ++col) board[CellIndex(row, col)] = cellEmpty;
  board[CellIndex(pick(rng), pick(rng))] = cellFrog;
  for (int undo = 0; undo < 10; ++undo) {
    std::vector<TJump> undoable;  // a frog on t with empty pads at m and d
    for (int t = 0; t < BoardCells; ++t)
      for (int d : {t - 22, t + 2, t + 22, t - 2})
        if (const std::optional<int> m = JumpMiddle(d, t);
            m && board[t] == cellFrog && board[*m] == cellEmpty && board[d] == cellEmpty)
          undoable.push_back({d, *m, t});
    if (undoable.empty()) break;
    const TJump jump = undoable[std::uniform_int_distribution<std::size_t>(0, undoable.size() - 1)(rng)];
    board[jump.landing] = cellEmpty;
    board[jump.middle] = board[jump.origin] = cellFrog;
  }
  if (coin(rng) == 0) board[CellIndex(pick(rng), pick(rng))] = cellFrog;
  if (coin(rng) == 0) board[CellIndex(pick(rng), pick(rng))] = cellEmpty;
  return board;
}
}  // namespace

TEST(Solver, ClearsTheDefaultLayoutToTheCentre) {
  const std::vector<TJump> jumps = CentreSolution();
  ASSERT_EQ(jumps.size(), 43u);
  const TBoard end = Replay(DefaultLayout, jumps);
  EXPECT_EQ(CountFrogs(end), 1);
  EXPECT_EQ(end[CellIndex(5, 5)], cellFrog);
  EXPECT_FALSE(CanMove(end));
}

TEST(Solver, ClearsTheDefaultLayoutToAnyCell) {
  const std::optional<std::vector<TJump>> jumps = SolvePond(DefaultLayout, std::nullopt);
  ASSERT_TRUE(jumps);
  EXPECT_EQ(CountFrogs(Replay(DefaultLayout, *jumps)), 1);
}

TEST(Solver, AgreesWithPlainBacktrackingOnSmallPonds) {
  std::mt19937 rng(7);
  int solvable = 0;
  for (int n = 0; n < 80; ++n) {
    const TBoard board = RandomSquarePond(rng);
    // Every third pond must finish on the centre pad, every third on a corner pad.
    const std::optional<int> finish = n % 3 == 0 ? std::nullopt
                                      : n % 3 == 1 ? std::optional<int>(CellIndex(5, 5))
                                                   : std::optional<int>(CellIndex(3, 3));
    std::set<TBoard> failed;
    const bool expected = CanClear(board, finish, failed);
    solvable += expected;
    for (const auto& jumps : {SolvePond(board, finish), SolvePondExhaustively(board, finish)}) {
      ASSERT_EQ(jumps.has_value(), expected) << "pond " << n;
      if (!jumps) continue;
      const TBoard end = Replay(board, *jumps);
      EXPECT_EQ(CountFrogs(end), 1) << "pond " << n;
      if (finish) {
        EXPECT_EQ(end[*finish], cellFrog) << "pond " << n;
      }
    }
  }
  // Both answers must have been put to the test many times.
  EXPECT_GT(solvable, 15);
  EXPECT_LT(solvable, 65);
}

TEST(Solver, OnlyMergesPositionsThatKeepTheFinishCell) {
  // The first jump tried leads to a dead end for (3, 6) whose mirror image is the way there.
  TBoard board = BoardWith({{3, 4, cellFrog}, {4, 3, cellFrog}, {4, 4, cellFrog}, {5, 5, cellFrog}});
  for (int row = 3; row <= 7; ++row)
    for (int col = 3; col <= 7; ++col)
      if (board[CellIndex(row, col)] == cellWater) board[CellIndex(row, col)] = cellEmpty;
  for (const auto& jumps : {SolvePond(board, CellIndex(3, 6)), SolvePondExhaustively(board, CellIndex(3, 6))}) {
    ASSERT_TRUE(jumps);
    EXPECT_EQ(Replay(board, *jumps)[CellIndex(3, 6)], cellFrog);
  }
}

TEST(Solver, HandlesPondsWithoutAWay) {
  const TBoard apart = BoardWith({{5, 3, cellFrog}, {5, 4, cellEmpty}, {5, 5, cellFrog}});
  EXPECT_FALSE(SolvePond(apart, std::nullopt));
  const TBoard line = BoardWith({{5, 3, cellFrog}, {5, 4, cellFrog}, {5, 5, cellEmpty}});
  EXPECT_FALSE(SolvePond(line, CellIndex(5, 3)));                  // the last frog lands on (5, 5)
  EXPECT_FALSE(SolvePond(line, CellIndex(0, 0)));                  // not a pad
  EXPECT_EQ(SolvePond(line, CellIndex(5, 5))->size(), 1u);
  TBoard full{};  // 121 pads: too many for the solver's masks
  EXPECT_THROW(SolvePond(full, std::nullopt), std::invalid_argument);
}
