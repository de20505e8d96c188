#pragma once
// The end of a game: whether any legal jump is left on a board of a kind.
#include <vector>

#include "game/board_kind.h"
#include "game/cells.h"
#include "game/jump.h"

// True while at least one legal jump remains. Every cell of the grid is looked at, the border
// ring too, and each frog tries the kind's directions (up, right, down, left first) through
// TryJump, so the answer always agrees with the jump rule.
bool CanMove(const TBoard& board, TBoardKind kind = TBoardKind::Square);

// Every legal jump on the board, origins in CellIndex order, each in the order of the kind's
// directions (up, right, down, left first). Fills `jumps` (cleared first) so a caller playing
// many games reuses its memory.
void CollectLegalJumps(const TBoard& board, std::vector<TJump>& jumps, TBoardKind kind = TBoardKind::Square);
std::vector<TJump> LegalJumps(const TBoard& board, TBoardKind kind = TBoardKind::Square);
// The legal jumps of the frog on one cell (none for a cell without a frog or off the grid).
std::vector<TJump> LegalJumpsFrom(const TBoard& board, int cell, TBoardKind kind = TBoardKind::Square);
