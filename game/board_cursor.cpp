#include "game/board_cursor.h"

#include <cstdlib>

namespace {
bool IsPad(const TBoard& board, int cell) { return board[static_cast<std::size_t>(cell)] != cellWater; }
}  // namespace

namespace {
// Up or Down on the triangular lattice, where row r's pads stand half a pitch left of row r - 1's:
// a cell's place across the board is column - row / 2, here doubled to stay whole.
int StepAcrossRows(const TBoard& board, int cell, int dr) {
  const int across = 2 * ColOf(cell) - RowOf(cell);
  for (int r = RowOf(cell) + dr; r >= 0 && r < BoardSide; r += dr) {
    int best = -1, bestApart = 0;
    for (int c = 0; c < BoardSide; ++c) {
      if (!IsPad(board, CellIndex(r, c))) continue;
      const int apart = 2 * std::abs(2 * c - r - across) + (c == ColOf(cell) ? 0 : 1);
      if (best < 0 || apart < bestApart) {
        best = CellIndex(r, c);
        bestApart = apart;
      }
    }
    if (best >= 0) return best;
  }
  return cell;
}
}  // namespace

int StepCursor(const TBoard& board, int cell, TCursorStep step, TBoardKind kind) {
  if (!OnGrid(cell)) return cell;
  if (kind == TBoardKind::Triangular && (step == TCursorStep::Up || step == TCursorStep::Down))
    return StepAcrossRows(board, cell, step == TCursorStep::Up ? -1 : 1);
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
