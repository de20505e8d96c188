#pragma once
// Finds a sequence of jumps that clears a pond down to one frog, for demos, hints and tests.
#include <optional>
#include <vector>

#include "game/cells.h"
#include "game/jump.h"

// Jumps from `start` leaving a single frog (on `finishCell` when given), in order, or nothing
// when there is no such sequence. A quick beam search runs first; when it misses, the
// exhaustive depth-first search decides. Ponds of more than 64 pads are refused
// (std::invalid_argument).
std::optional<std::vector<TJump>> SolvePond(const TBoard& start, std::optional<int> finishCell);

// The exhaustive depth-first search alone: remembers dead ends under their symmetric key.
std::optional<std::vector<TJump>> SolvePondExhaustively(const TBoard& start, std::optional<int> finishCell);

// 43 jumps from DefaultLayout that leave a single frog on the centre pad.
std::vector<TJump> CentreSolution();
