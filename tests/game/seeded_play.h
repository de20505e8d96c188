#pragma once
// Positions of the built-in pond after seeded random jumps, the same on every machine.
#include <cstdint>
#include <vector>

#include "game/can_move.h"
#include "game/layouts.h"

inline TBoard AfterSeededJumps(std::uint32_t seed, int jumps) {
  TBoard board = DefaultLayout;
  for (int jump = 0; jump < jumps; ++jump) {
    const std::vector<TJump> legal = LegalJumps(board);
    if (legal.empty()) break;
    seed = seed * 1664525u + 1013904223u;
    ApplyJump(board, legal[(seed >> 8) % legal.size()]);
  }
  return board;
}
