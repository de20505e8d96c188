#pragma once
// Exhaustive search: finds a way to the goal whenever there is one, however long it takes.
#include <optional>
#include <vector>

#include "tools/solver/pond_graph.h"

// Jumps from `start` to a single frog (on `finish` when it is not 0), depth first, trying the
// jumps in the pond's order. Every position found to be a dead end is remembered under its
// symmetric key and never searched again.
std::optional<std::vector<TJump>> DepthFirstSearch(const TPondGraph& pond, TMask start, TMask finish);
