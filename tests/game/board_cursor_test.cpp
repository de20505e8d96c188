// The keyboard's cell cursor over the default pond: steps skip water, stop at the last pad.
#include <gtest/gtest.h>

#include "board_builder.h"
#include "game/board_cursor.h"
#include "game/layouts.h"

namespace {
struct TStepCase {
  const char* what;
  int fromRow, fromCol;
  TCursorStep step;
  int toRow, toCol;
};

class CursorSteps : public ::testing::TestWithParam<TStepCase> {};

TEST_P(CursorSteps, MoveToTheNextPadInTheDirection) {
  const TStepCase& c = GetParam();
  EXPECT_EQ(StepCursor(DefaultLayout, CellIndex(c.fromRow, c.fromCol), c.step), CellIndex(c.toRow, c.toCol))
      << c.what;
}

// The default pond is a cross: rows 4..6 span columns 1..9, columns 4..6 span rows 1..9.
INSTANTIATE_TEST_SUITE_P(
    DefaultPond, CursorSteps,
    ::testing::Values(TStepCase{"one pad to the right", 5, 5, TCursorStep::Right, 5, 6},
                      TStepCase{"one pad up (towards row 0)", 5, 5, TCursorStep::Up, 4, 5},
                      TStepCase{"one pad down", 5, 5, TCursorStep::Down, 6, 5},
                      TStepCase{"one pad left", 5, 5, TCursorStep::Left, 5, 4},
                      TStepCase{"no pad beyond the arm's end", 4, 1, TCursorStep::Up, 4, 1},
                      TStepCase{"stays at the last pad of a row", 5, 1, TCursorStep::Left, 5, 1},
                      TStepCase{"stays at the top pad", 1, 5, TCursorStep::Up, 1, 5}));

TEST(CursorSteps, SkipWaterToTheNextPad) {
  TBoard board;
  board.fill(cellWater);
  board[CellIndex(4, 1)] = cellFrog;
  board[CellIndex(4, 8)] = cellEmpty;
  board[CellIndex(9, 1)] = cellEmpty;
  EXPECT_EQ(StepCursor(board, CellIndex(4, 1), TCursorStep::Right), CellIndex(4, 8));
  EXPECT_EQ(StepCursor(board, CellIndex(4, 8), TCursorStep::Left), CellIndex(4, 1));
  EXPECT_EQ(StepCursor(board, CellIndex(4, 1), TCursorStep::Down), CellIndex(9, 1));
  EXPECT_EQ(StepCursor(board, CellIndex(4, 8), TCursorStep::Up), CellIndex(4, 8)) << "no pad above: it stays";
}

// The 15-hole triangle (row r holds columns 1..r): along the row as on the grid, up and down to
// the nearest pad of the next row that has one, the same column's of two as near.
TEST(CursorSteps, OnTheTriangularLatticeUpAndDownGoToTheNearestPad) {
  const TBoard triangle = FifteenHoleTriangle();
  const struct {
    const char* what;
    int fromRow, fromCol;
    TCursorStep step;
    int toRow, toCol;
  } cases[] = {
      {"right along the row", 3, 2, TCursorStep::Right, 3, 3},
      {"left along the row", 3, 2, TCursorStep::Left, 3, 1},
      {"up: of two as near, the same column", 3, 2, TCursorStep::Up, 2, 2},
      {"up from a row's end: the one pad near", 3, 3, TCursorStep::Up, 2, 2},
      {"down: of two as near, the same column", 3, 1, TCursorStep::Down, 4, 1},
      {"down from a row's end", 4, 4, TCursorStep::Down, 5, 4},
      {"no row above the corner", 1, 1, TCursorStep::Up, 1, 1},
      {"no row below the base", 5, 3, TCursorStep::Down, 5, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StepCursor(triangle, CellIndex(c.fromRow, c.fromCol), c.step, TBoardKind::Triangular),
              CellIndex(c.toRow, c.toCol))
        << c.what;
  TBoard gap = triangle;
  for (int c = 1; c <= 4; ++c) gap[CellIndex(4, c)] = cellWater;
  EXPECT_EQ(StepCursor(gap, CellIndex(3, 2), TCursorStep::Down, TBoardKind::Triangular), CellIndex(5, 3))
      << "a row of water skipped to the nearest pad of the next";
  EXPECT_EQ(StepCursor(triangle, CellIndex(3, 3), TCursorStep::Up, TBoardKind::Square), CellIndex(3, 3))
      << "the square grid's column has no pad above";
}

TEST(CursorStart, PrefersTheGivenPadThenTheCentre) {
  EXPECT_EQ(CursorStart(DefaultLayout, CellIndex(3, 4)), CellIndex(3, 4));
  EXPECT_EQ(CursorStart(DefaultLayout, -1), CellIndex(5, 5));
  TBoard board;
  board.fill(cellWater);
  board[CellIndex(0, 0)] = cellEmpty;
  board[CellIndex(7, 6)] = cellFrog;
  EXPECT_EQ(CursorStart(board, CellIndex(1, 1)), CellIndex(7, 6)) << "water preferred: the pad nearest the centre";
}
}  // namespace
