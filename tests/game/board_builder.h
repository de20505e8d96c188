#pragma once
// Small positions for tests: an all-water grid with the listed cells set.
#include <cstdint>
#include <initializer_list>

#include "game/cells.h"

struct TPlacement {
  int row, col;
  std::uint8_t code;
};

inline TBoard BoardWith(std::initializer_list<TPlacement> cells) {
  TBoard board;
  board.fill(cellWater);
  for (const TPlacement& c : cells) board[CellIndex(c.row, c.col)] = c.code;
  return board;
}

// The 15-hole triangle: row r holds the pads (r, 0..r), shifted one cell in from the grid's edge;
// every pad a frog but the top corner (1, 1).
inline TBoard FifteenHoleTriangle() {
  TBoard board;
  board.fill(cellWater);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c <= r; ++c) board[CellIndex(r + 1, c + 1)] = cellFrog;
  board[CellIndex(1, 1)] = cellEmpty;
  return board;
}
