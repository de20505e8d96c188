#pragma once
// The jump rule: a frog jumps two cells along a row or a column over a frog onto an empty pad.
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
std::optional<int> JumpMiddle(int d, int t);

// The jump attempt from d to t; middleFrogShown tells whether the frog of the middle cell is
// shown (on a board in line with its scene, Board[m] == cellFrog). Legal when the middle cell
// exists, its frog is shown, Board[t] == cellEmpty and Board[d] == cellFrog.
std::optional<TJump> TryJump(const TBoard& board, int d, int t, bool middleFrogShown);

// The same attempt, the middle frog read from the board itself.
std::optional<TJump> TryJump(const TBoard& board, int d, int t);

// Makes a legal jump on the board: the middle frog is taken off, the frog moves from d to t.
void ApplyJump(TBoard& board, const TJump& jump);
