#pragma once
// The board in the scene: a lily-pad proxy and a frog proxy for each cell of the grid, made once
// at start-up, and their gentle rocking every cadencer step.
#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "game/board_kind.h"
#include "game/cells.h"

struct TPondScene;

struct TCellEntry {
  std::int32_t ProxyIndex = 0;  // the cell's CellIndex: child number of its pad and of its frog
  float Phase = 0.0f;           // bobbing phase, used directly as radians
};

// Indexed [column][row].
using TCellTable = std::array<std::array<TCellEntry, BoardSide>, BoardSide>;

// Where the pad of a cell stands in the board's frame on a board of `kind`; the frog stands 0.05
// higher, 0.1 further out. Square kinds stand on the square grid; a triangular board's pads on a
// triangular lattice, each as far from its six neighbours as a square row's pads from each other,
// the centre cell where it is on the grid. Everything that places a thing on a cell reads this
// (or the proxies placed by it).
glm::vec3 PadPosition(int row, int column, TBoardKind kind = TBoardKind::Square);
glm::vec3 FrogPosition(int row, int column, TBoardKind kind = TBoardKind::Square);

// Appends the hidden pad and frog proxies of every cell in CellIndex order (phases drawn from the program's generator)
// and moves the selector, the frog master and the flying frog under dmc_Frogs, in that order.
TCellTable BuildBoard(TPondScene& pond);

// Moves the pad and frog proxies of every cell to their places on a board of `kind`.
void PlaceBoard(TPondScene& pond, TBoardKind kind);

// Pitches the pad and the frog of every cell to 30 + 4·sin(5·newTime + Phase) degrees.
void AnimateBobbing(TPondScene& pond, const TCellTable& cellTable, double newTime);
