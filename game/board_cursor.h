#pragma once
// The keyboard's cell cursor: it moves over the cells that hold a pad, skipping water to the
// next pad in the direction of the arrow key.
#include "game/board_kind.h"
#include "game/cells.h"

enum class TCursorStep { Left, Right, Up, Down };

// The next cell from `cell` in `step`'s direction that is not water; `cell` itself when there is
// none before the grid's edge. Row 0 is the far (top) row: Up lowers the row number. On the
// triangular lattice Left and Right go along the row, Up and Down to the pad nearest on the board
// of the next row above or below that holds one (of two as near, the one of the same column).
int StepCursor(const TBoard& board, int cell, TCursorStep step, TBoardKind kind = TBoardKind::Square);

// Where the cursor starts: on `preferred` when that cell is not water, else the cell nearest the
// grid's centre that is not water, else the centre.
int CursorStart(const TBoard& board, int preferred);
