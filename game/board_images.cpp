#include "game/board_images.h"

#include <utility>

namespace {
// Where symmetry s takes (row, col): bit 0 swaps row and column, bit 1 flips rows, bit 2 flips columns.
int ImageCell(int cell, int symmetry) {
  constexpr int last = BoardSide - 1;
  int row = RowOf(cell), col = ColOf(cell);
  if (symmetry & 1) std::swap(row, col);
  if (symmetry & 2) row = last - row;
  if (symmetry & 4) col = last - col;
  return CellIndex(row, col);
}
}  // namespace

TBoard BoardImage(const TBoard& board, int symmetry) {
  TBoard image{};
  for (int cell = 0; cell < BoardCells; ++cell) image[ImageCell(cell, symmetry)] = board[cell];
  return image;
}

bool IsImageOf(const TBoard& a, const TBoard& b) {
  for (int symmetry = 0; symmetry < GridSymmetries; ++symmetry)
    if (BoardImage(a, symmetry) == b) return true;
  return false;
}
