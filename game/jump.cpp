#include "game/jump.h"

std::optional<int> JumpMiddle(int d, int t) {
  if (!OnGrid(d) || !OnGrid(t)) return std::nullopt;
  switch (d - t) {
    case -2:
    case 2:
      if (RowOf(d) != RowOf(t)) return std::nullopt;  // would wrap across a row end
      return (d + t) / 2;
    case -22:
    case 22:
      return (d + t) / 2;
    default:
      return std::nullopt;
  }
}

std::optional<TJump> TryJump(const TBoard& board, int d, int t, bool middleFrogShown) {
  const std::optional<int> m = JumpMiddle(d, t);
  if (!m || !middleFrogShown || board[t] != cellEmpty || board[d] != cellFrog) return std::nullopt;
  return TJump{d, *m, t};
}

std::optional<TJump> TryJump(const TBoard& board, int d, int t) {
  const std::optional<int> m = JumpMiddle(d, t);
  if (!m) return std::nullopt;
  return TryJump(board, d, t, board[*m] == cellFrog);
}

void ApplyJump(TBoard& board, const TJump& jump) {
  board[jump.middle] = cellEmpty;
  board[jump.origin] = cellEmpty;
  board[jump.landing] = cellFrog;
}
