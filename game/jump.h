#pragma once
// The jump rule: a frog jumps two cells in one of its board's directions (along a row or a column
// on a square board, see board_kind.h) over a frog onto an empty pad. Small and inline: solvers
// and soaks call it millions of times a second.
#include <optional>

#include "game/board_kind.h"
#include "game/cells.h"

struct TJump {
  int origin;   // d: the cell the frog leaves
  int middle;   // m: the cell of the frog jumped over
  int landing;  // t: the empty pad the frog lands on
  friend bool operator==(const TJump&, const TJump&) = default;
};

// The cell between d and t when t lies two steps from d in one of the kind's directions; on a
// square board d - t = -2, 2, -22, 22 gives d + 1, d - 1, d + 11, d - 11. Rows and columns are
// compared, not index differences: a jump never runs from the end of one row into the start of
// the next, and no jump leaves the grid.
constexpr std::optional<int> JumpMiddle(int d, int t, TBoardKind kind = TBoardKind::Square) {
  if (!OnGrid(d) || !OnGrid(t)) return std::nullopt;
  const int dRow = RowOf(t) - RowOf(d), dCol = ColOf(t) - ColOf(d);
  if (dRow % 2 != 0 || dCol % 2 != 0) return std::nullopt;
  const TGridStep half{dRow / 2, dCol / 2};
  for (const TGridStep step : JumpDirections(kind))
    if (step == half) return d + step.Offset();
  return std::nullopt;
}

// The jump attempt from d to t; middleFrogShown tells whether the frog of the middle cell is
// shown (on a board in line with its scene, Board[m] == cellFrog). Legal when the middle cell
// exists, its frog is shown, Board[t] == cellEmpty and Board[d] == cellFrog. The window asks
// JumpMiddle(d, t) first to find the frog whose visibility it passes.
constexpr std::optional<TJump> TryJump(const TBoard& board, int d, int t, bool middleFrogShown,
                                       TBoardKind kind = TBoardKind::Square) {
  const std::optional<int> m = JumpMiddle(d, t, kind);
  if (!m || !middleFrogShown || board[t] != cellEmpty || board[d] != cellFrog) return std::nullopt;
  return TJump{d, *m, t};
}

// The same attempt, the middle frog read from the board itself.
constexpr std::optional<TJump> TryJump(const TBoard& board, int d, int t, TBoardKind kind = TBoardKind::Square) {
  const std::optional<int> m = JumpMiddle(d, t, kind);
  if (!m) return std::nullopt;
  return TryJump(board, d, t, board[*m] == cellFrog, kind);
}

// Makes a legal jump on the board: the middle frog is taken off, the frog moves from d to t.
constexpr void ApplyJump(TBoard& board, const TJump& jump) {
  board[jump.middle] = cellEmpty;
  board[jump.origin] = cellEmpty;
  board[jump.landing] = cellFrog;
}
