#pragma once
// The jump rule: a frog jumps two cells along a row or a column over a frog onto an empty pad.
// Small and inline: solvers and soaks call it millions of times a second.
#include <optional>

#include "game/cells.h"

struct TJump {
  int origin;   // d: the cell the frog leaves
  int middle;   // m: the cell of the frog jumped over
  int landing;  // t: the empty pad the frog lands on
  friend bool operator==(const TJump&, const TJump&) = default;
};

// The cell between d and t when t lies two cells from d along a row or a column of the grid:
// d - t = -2, 2, -22, 22 gives d + 1, d - 1, d + 11, d - 11. A row-wise jump never runs from
// the end of one row into the start of the next, and no jump leaves the grid.
constexpr std::optional<int> JumpMiddle(int d, int t) {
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

// The jump attempt from d to t; middleFrogShown tells whether the frog of the middle cell is
// shown (on a board in line with its scene, Board[m] == cellFrog). Legal when the middle cell
// exists, its frog is shown, Board[t] == cellEmpty and Board[d] == cellFrog. The window asks
// JumpMiddle(d, t) first to find the frog whose visibility it passes.
constexpr std::optional<TJump> TryJump(const TBoard& board, int d, int t, bool middleFrogShown) {
  const std::optional<int> m = JumpMiddle(d, t);
  if (!m || !middleFrogShown || board[t] != cellEmpty || board[d] != cellFrog) return std::nullopt;
  return TJump{d, *m, t};
}

// The same attempt, the middle frog read from the board itself.
constexpr std::optional<TJump> TryJump(const TBoard& board, int d, int t) {
  const std::optional<int> m = JumpMiddle(d, t);
  if (!m) return std::nullopt;
  return TryJump(board, d, t, board[*m] == cellFrog);
}

// Makes a legal jump on the board: the middle frog is taken off, the frog moves from d to t.
constexpr void ApplyJump(TBoard& board, const TJump& jump) {
  board[jump.middle] = cellEmpty;
  board[jump.origin] = cellEmpty;
  board[jump.landing] = cellFrog;
}
