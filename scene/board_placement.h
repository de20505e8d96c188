#pragma once
// The board in the scene: a lily-pad proxy and a frog proxy for each cell of the grid, made once
// at start-up, and their gentle rocking every cadencer step.
#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "game/cells.h"

struct TPondScene;

struct TCellEntry {
  std::int32_t ProxyIndex = 0;  // the cell's CellIndex: child number of its pad and of its frog
  float Phase = 0.0f;           // bobbing phase, used directly as radians
};

// Indexed [column][row].
using TCellTable = std::array<std::array<TCellEntry, BoardSide>, BoardSide>;

// Where the pad of a cell stands in the board's frame; the frog stands 0.05 higher, 0.1 further out.
glm::vec3 PadPosition(int row, int column);
glm::vec3 FrogPosition(int row, int column);

// Appends the hidden pad and frog proxies of every cell in CellIndex order (phases drawn from the program's generator)
// and moves the selector, the frog master and the flying frog under dmc_Frogs, in that order.
TCellTable BuildBoard(TPondScene& pond);

// Pitches the pad and the frog of every cell to 30 + 4·sin(5·newTime + Phase) degrees.
void AnimateBobbing(TPondScene& pond, const TCellTable& cellTable, double newTime);
