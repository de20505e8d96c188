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
