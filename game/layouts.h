#pragma once
// The built-in starting layout, the layout the next game starts from, and the frog count.
#include "game/cells.h"

namespace layout_detail {
constexpr TBoard PlusShapedPond() {
  TBoard board{};
  for (int row = 0; row < BoardSide; ++row)
    for (int col = 0; col < BoardSide; ++col) {
      const bool crossBar = row >= 4 && row <= 6 && col >= 1 && col <= 9;
      const bool upright = col >= 4 && col <= 6 && row >= 1 && row <= 9;
      board[CellIndex(row, col)] = (crossBar || upright) ? cellFrog : cellWater;
    }
  board[CellIndex(5, 5)] = cellEmpty;
  return board;
}
}  // namespace layout_detail

// Plus-shaped pond: 45 pads, 44 frogs, the centre pad (5, 5) empty, the border ring water.
inline constexpr TBoard DefaultLayout = layout_detail::PlusShapedPond();

// Program-wide: the layout the next game starts from. Holds DefaultLayout at start;
// New game copies DefaultLayout into it, Load replaces it with a file's contents.
extern TBoard BoardLayout;

// Frogs on a board: cells holding cellFrog (codes 3 and above do not count).
int CountFrogs(const TBoard& board);
