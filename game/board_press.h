#pragma once
// A press on the board as play sees it: on a cell's frog, on its pad, on nothing (which drops
// the selection) or on something else of the scene (which does nothing).
#include <functional>
#include <optional>

#include "game/cells.h"

enum class TPickKind { Nothing, Frog, Pad, Other };

struct TBoardPick {
  TPickKind Kind = TPickKind::Nothing;
  int Cell = -1;  // CellIndex of the frog or the pad
  friend bool operator==(const TBoardPick&, const TBoardPick&) = default;
};

// A press on a cell found by its place rather than by what was drawn there: its frog when it
// holds one, its pad unless it is water; on water the press stays `otherwise`.
TBoardPick BoardPickOfCell(const TBoard& board, int cell, const TBoardPick& otherwise);

// What a press in the view counts for, from what was drawn under the pointer and the cell square
// under it: a legal landing cell wins over a frog drawn in front of it, and the square forgives a
// press beside a far pad's thin line; otherwise the drawn pick stands.
TBoardPick ResolvePress(const TBoardPick& drawn, std::optional<int> pointerCell, const TBoard& board,
                        const std::function<bool(int cell)>& isLegalLanding);
