#include "game/board_cursor.h"

#include <cstdlib>

namespace {
bool IsPad(const TBoard& board, int cell) { return board[static_cast<std::size_t>(cell)] != cellWater; }
}  // namespace

int StepCursor(const TBoard& board, int cell, TCursorStep step) {
  if (!OnGrid(cell)) return cell;
  int dr = 0, dc = 0;
  switch (step) {
    case TCursorStep::Left: dc = -1; break;
    case TCursorStep::Right: dc = 1; break;
    case TCursorStep::Up: dr = -1; break;
    case TCursorStep::Down: dr = 1; break;
  }
  for (int r = RowOf(cell) + dr, c = ColOf(cell) + dc; r >= 0 && r < BoardSide && c >= 0 && c < BoardSide;
       r += dr, c += dc)
    if (IsPad(board, CellIndex(r, c))) return CellIndex(r, c);
  return cell;
}

int CursorStart(const TBoard& board, int preferred) {
  if (OnGrid(preferred) && IsPad(board, preferred)) return preferred;
  constexpr int kCentre = BoardSide / 2;
  int best = CellIndex(kCentre, kCentre), bestDistance = BoardCells;
  for (int cell = 0; cell < BoardCells; ++cell) {
    const int distance = std::abs(RowOf(cell) - kCentre) + std::abs(ColOf(cell) - kCentre);
    if (IsPad(board, cell) && distance < bestDistance) {
      best = cell;
      bestDistance = distance;
    }
  }
  return best;
}
