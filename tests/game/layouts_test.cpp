/*
 * Builds the expected plus-shaped pond from row and column ranges and compares the built-in layout
 * with it cell by cell, then checks that the starting board equals that layout and that counting
 * frogs looks at one code alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/layouts.h"

TEST(DefaultLayout, IsThePlusShapedPondWithTheCentreEmpty) {
  int pads = 0;
  for (int row = 0; row < BoardSide; ++row)
    for (int col = 0; col < BoardSide; ++col) {
      const std::uint8_t code = DefaultLayout[CellIndex(row, col)];
      const bool inBar = row >= 4 && row <= 6 && col >= 1 && col <= 9;
      const bool inUpright = col >= 4 && col <= 6 && row >= 1 && row <= 9;
      if (inBar || inUpright) {
        ++pads;
        EXPECT_EQ(code, (row == 5 && col == 5) ? cellEmpty : cellFrog) << row << "," << col;
      } else {
        EXPECT_EQ(code, cellWater) << row << "," << col;
      }
    }
  // Each bar has 3 x 9 = 27 pads and both share the 3 x 3 middle: 27 + 27 - 9 = 45.
  EXPECT_EQ(pads, 45);
  EXPECT_EQ(CountFrogs(DefaultLayout), 44);
  EXPECT_EQ(DefaultLayout[CellIndex(5, 5)], cellEmpty);
  for (int i = 0; i < BoardSide; ++i) {
    EXPECT_EQ(DefaultLayout[CellIndex(0, i)], cellWater);
    EXPECT_EQ(DefaultLayout[CellIndex(10, i)], cellWater);
    EXPECT_EQ(DefaultLayout[CellIndex(i, 0)], cellWater);
    EXPECT_EQ(DefaultLayout[CellIndex(i, 10)], cellWater);
  }
}

TEST(BoardLayout, HoldsTheDefaultLayoutAtStart) { EXPECT_EQ(BoardLayout, DefaultLayout); }

TEST(CountFrogs, CountsOnlyFrogCodes) {
  TBoard board{};  // 121 empty pads
  EXPECT_EQ(CountFrogs(board), 0);
  // First, middle and last cell, so a loop that misses either end counts too few.
  board[0] = cellFrog;
  board[60] = cellFrog;
  board[120] = cellFrog;
  board[1] = 3;
  board[2] = 255;
  board[3] = cellWater;
  EXPECT_EQ(CountFrogs(board), 3);
}
