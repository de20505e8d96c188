#pragma once
// The end of a game: whether any legal jump is left on a board.
#include <vector>

#include "game/cells.h"
#include "game/jump.h"

// True while at least one legal jump remains. Every cell of the grid is looked at, the border
// ring too, and each frog tries the four directions up, right, down, left through TryJump, so
// the answer always agrees with the jump rule.
bool CanMove(const TBoard& board);

// Every legal jump on the board, origins in CellIndex order, each in the order up, right,
// down, left. Fills `jumps` (cleared first) so a caller playing many games reuses its memory.
void CollectLegalJumps(const TBoard& board, std::vector<TJump>& jumps);
std::vector<TJump> LegalJumps(const TBoard& board);
