#include <gtest/gtest.h>

#include "board_builder.h"
#include "game/jump.h"
#include "game/layouts.h"

TEST(Jump, FirstJumpFromRowFiveColumnThreeOntoTheCentre) {
  TBoard board = DefaultLayout;
  const std::optional<TJump> jump = TryJump(board, CellIndex(5, 3), CellIndex(5, 5), true);
  ASSERT_TRUE(jump);
  EXPECT_EQ(jump->middle, CellIndex(5, 4));
  ApplyJump(board, *jump);
  EXPECT_EQ(board[CellIndex(5, 3)], cellEmpty);
  EXPECT_EQ(board[CellIndex(5, 4)], cellEmpty);
  EXPECT_EQ(board[CellIndex(5, 5)], cellFrog);
  EXPECT_EQ(CountFrogs(board), 43);
  TBoard expected = DefaultLayout;
  expected[CellIndex(5, 3)] = expected[CellIndex(5, 4)] = cellEmpty;
  expected[CellIndex(5, 5)] = cellFrog;
  EXPECT_EQ(board, expected);  // nothing else moved
}

struct TJumpCase {
  const char* what;
  TBoard board;
  int d, t;
  std::optional<int> middle;  // set for a legal jump
};

void PrintTo(const TJumpCase& c, std::ostream* os) { *os << c.what; }

class JumpCases : public testing::TestWithParam<TJumpCase> {};

TEST_P(JumpCases, MatchTheRule) {
  const TJumpCase& c = GetParam();
  const std::optional<TJump> jump = TryJump(c.board, c.d, c.t);
  if (!c.middle) {
    EXPECT_FALSE(jump) << c.what;
    return;
  }
  ASSERT_TRUE(jump) << c.what;
  EXPECT_EQ(*jump, (TJump{c.d, *c.middle, c.t}));
  TBoard after = c.board;
  ApplyJump(after, *jump);
  EXPECT_EQ(after[c.d], cellEmpty);
  EXPECT_EQ(after[*c.middle], cellEmpty);
  EXPECT_EQ(after[c.t], cellFrog);
  EXPECT_EQ(CountFrogs(after), CountFrogs(c.board) - 1);
}

constexpr std::uint8_t E = cellEmpty, F = cellFrog, W = cellWater;

INSTANTIATE_TEST_SUITE_P(
    Legal, JumpCases,
    testing::Values(
        TJumpCase{"right", BoardWith({{5, 3, F}, {5, 4, F}, {5, 5, E}}), CellIndex(5, 3), CellIndex(5, 5), CellIndex(5, 4)},
        TJumpCase{"left", BoardWith({{5, 7, F}, {5, 6, F}, {5, 5, E}}), CellIndex(5, 7), CellIndex(5, 5), CellIndex(5, 6)},
        TJumpCase{"down", BoardWith({{3, 5, F}, {4, 5, F}, {5, 5, E}}), CellIndex(3, 5), CellIndex(5, 5), CellIndex(4, 5)},
        TJumpCase{"up", BoardWith({{7, 5, F}, {6, 5, F}, {5, 5, E}}), CellIndex(7, 5), CellIndex(5, 5), CellIndex(6, 5)},
        TJumpCase{"along the top row from cell 0", BoardWith({{0, 0, F}, {0, 1, F}, {0, 2, E}}), 0, 2, 1},
        TJumpCase{"up the last column into the corner", BoardWith({{2, 10, F}, {1, 10, F}, {0, 10, E}}),
                  CellIndex(2, 10), CellIndex(0, 10), CellIndex(1, 10)},
        TJumpCase{"left along the bottom row into the corner", BoardWith({{10, 2, F}, {10, 1, F}, {10, 0, E}}),
                  CellIndex(10, 2), CellIndex(10, 0), CellIndex(10, 1)}));

INSTANTIATE_TEST_SUITE_P(
    Illegal, JumpCases,
    testing::Values(
        TJumpCase{"one cell away", BoardWith({{5, 4, F}, {5, 5, E}}), CellIndex(5, 4), CellIndex(5, 5), {}},
        TJumpCase{"three cells away", BoardWith({{5, 2, F}, {5, 3, F}, {5, 4, F}, {5, 5, E}}), CellIndex(5, 2),
                  CellIndex(5, 5), {}},
        TJumpCase{"diagonal", BoardWith({{3, 3, F}, {4, 4, F}, {5, 5, E}}), CellIndex(3, 3), CellIndex(5, 5), {}},
        TJumpCase{"diagonal neighbour", BoardWith({{4, 4, F}, {5, 5, E}}), CellIndex(4, 4), CellIndex(5, 5), {}},
        TJumpCase{"over an empty pad", BoardWith({{5, 3, F}, {5, 4, E}, {5, 5, E}}), CellIndex(5, 3), CellIndex(5, 5), {}},
        TJumpCase{"over water", BoardWith({{5, 3, F}, {5, 4, W}, {5, 5, E}}), CellIndex(5, 3), CellIndex(5, 5), {}},
        TJumpCase{"over a code-3 pad", BoardWith({{5, 3, F}, {5, 4, 3}, {5, 5, E}}), CellIndex(5, 3), CellIndex(5, 5), {}},
        TJumpCase{"onto a frog", BoardWith({{5, 3, F}, {5, 4, F}, {5, 5, F}}), CellIndex(5, 3), CellIndex(5, 5), {}},
        TJumpCase{"onto water", BoardWith({{5, 3, F}, {5, 4, F}}), CellIndex(5, 3), CellIndex(5, 5), {}},
        TJumpCase{"onto a code-3 pad", BoardWith({{5, 3, F}, {5, 4, F}, {5, 5, 3}}), CellIndex(5, 3), CellIndex(5, 5), {}},
        TJumpCase{"onto a code-255 pad", BoardWith({{5, 3, F}, {5, 4, F}, {5, 5, 255}}), CellIndex(5, 3), CellIndex(5, 5), {}},
        TJumpCase{"from an empty pad", BoardWith({{5, 3, E}, {5, 4, F}, {5, 5, E}}), CellIndex(5, 3), CellIndex(5, 5), {}},
        TJumpCase{"from a code-3 pad", BoardWith({{5, 3, 3}, {5, 4, F}, {5, 5, E}}), CellIndex(5, 3), CellIndex(5, 5), {}},
        TJumpCase{"right across a row end", BoardWith({{4, 10, F}, {5, 0, F}, {5, 1, E}}), CellIndex(4, 10), CellIndex(5, 1), {}},
        TJumpCase{"right landing past a row end", BoardWith({{4, 9, F}, {4, 10, F}, {5, 0, E}}), CellIndex(4, 9), CellIndex(5, 0), {}},
        TJumpCase{"left across a row start", BoardWith({{5, 1, F}, {5, 0, F}, {4, 10, E}}), CellIndex(5, 1), CellIndex(4, 10), {}},
        TJumpCase{"left from cell 0 off the grid", BoardWith({{0, 0, F}}), 0, -2, {}},
        TJumpCase{"right from cell 120 off the grid", BoardWith({{10, 10, F}}), 120, 122, {}},
        TJumpCase{"up off the grid", BoardWith({{1, 5, F}, {0, 5, F}}), CellIndex(1, 5), CellIndex(1, 5) - 22, {}},
        TJumpCase{"down off the grid", BoardWith({{9, 5, F}, {10, 5, F}}), CellIndex(9, 5), CellIndex(9, 5) + 22, {}},
        TJumpCase{"origin off the grid", BoardWith({{0, 0, F}, {0, 1, E}}), -1, 1, {}}));

TEST(Jump, NeedsTheMiddleFrogShown) {
  const TBoard board = BoardWith({{5, 3, F}, {5, 4, F}, {5, 5, E}});
  EXPECT_TRUE(TryJump(board, CellIndex(5, 3), CellIndex(5, 5), true));
  EXPECT_FALSE(TryJump(board, CellIndex(5, 3), CellIndex(5, 5), false));
}

TEST(JumpMiddle, GoesTwoCellsAlongARowOrAColumnOnly) {
  EXPECT_EQ(JumpMiddle(60, 62), 61);
  EXPECT_EQ(JumpMiddle(60, 58), 59);
  EXPECT_EQ(JumpMiddle(60, 82), 71);
  EXPECT_EQ(JumpMiddle(60, 38), 49);
  for (int t : {59, 61, 63, 57, 49, 71, 84, 36, 72, 48, 60})
    EXPECT_FALSE(JumpMiddle(60, t)) << t;
  // Every row end and start: a jump of two columns never changes row.
  for (int row = 0; row < BoardSide; ++row) {
    EXPECT_FALSE(JumpMiddle(CellIndex(row, 10), CellIndex(row, 10) + 2));
    EXPECT_FALSE(JumpMiddle(CellIndex(row, 9), CellIndex(row, 9) + 2));
    EXPECT_FALSE(JumpMiddle(CellIndex(row, 0), CellIndex(row, 0) - 2));
    EXPECT_FALSE(JumpMiddle(CellIndex(row, 1), CellIndex(row, 1) - 2));
    EXPECT_EQ(JumpMiddle(CellIndex(row, 8), CellIndex(row, 10)), CellIndex(row, 9));
    EXPECT_EQ(JumpMiddle(CellIndex(row, 2), CellIndex(row, 0)), CellIndex(row, 1));
  }
}
