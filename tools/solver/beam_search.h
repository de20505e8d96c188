#pragma once
// Quick search: follows only the most promising positions of each jump count.
#include <optional>
#include <vector>

#include "tools/solver/pond_graph.h"

// Jumps from `start` to a single frog (on `finish` when it is not 0), found by looking at all
// positions one jump on from the kept ones, merging those that are images of each other under
// the pond's symmetries, and keeping the `width` best: frogs close to the target cell, few frogs
// without a neighbour. Fast, but may miss a way that exists.
std::optional<std::vector<TJump>> BeamSearch(const TPondGraph& pond, TMask start, TMask finish, int targetCell,
                                             std::size_t width);
