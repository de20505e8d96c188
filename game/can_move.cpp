#include "game/can_move.h"

#include <array>

namespace {
// Landing offsets in the order up, right, down, left.
constexpr std::array<int, 4> LandingOffsets{-2 * BoardSide, 2, 2 * BoardSide, -2};

// Calls found(jump) for each legal jump until it returns true; says whether one did.
template <class Found>
bool ScanJumps(const TBoard& board, Found found) {
  for (int d = 0; d < BoardCells; ++d) {
    if (board[d] != cellFrog) continue;
    for (int offset : LandingOffsets)
      if (const std::optional<TJump> jump = TryJump(board, d, d + offset); jump && found(*jump))
        return true;
  }
  return false;
}
}  // namespace

bool CanMove(const TBoard& board) {
  return ScanJumps(board, [](const TJump&) { return true; });
}

void CollectLegalJumps(const TBoard& board, std::vector<TJump>& jumps) {
  jumps.clear();
  ScanJumps(board, [&jumps](const TJump& jump) {
    jumps.push_back(jump);
    return false;
  });
}

std::vector<TJump> LegalJumps(const TBoard& board) {
  std::vector<TJump> jumps;
  CollectLegalJumps(board, jumps);
  return jumps;
}
