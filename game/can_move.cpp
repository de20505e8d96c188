#include "game/can_move.h"

namespace {
// Calls found(jump) for each legal jump of the frog on `d` until it returns true; says whether one did.
template <class Found>
bool ScanJumpsFrom(const TBoard& board, int d, TBoardKind kind, Found& found) {
  if (!OnGrid(d) || board[d] != cellFrog) return false;
  for (const TGridStep step : JumpDirections(kind))
    if (const std::optional<TJump> jump = TryJump(board, d, d + 2 * step.Offset(), kind); jump && found(*jump))
      return true;
  return false;
}

template <class Found>
bool ScanJumps(const TBoard& board, TBoardKind kind, Found found) {
  for (int d = 0; d < BoardCells; ++d)
    if (ScanJumpsFrom(board, d, kind, found)) return true;
  return false;
}
}  // namespace

bool CanMove(const TBoard& board, TBoardKind kind) {
  return ScanJumps(board, kind, [](const TJump&) { return true; });
}

void CollectLegalJumps(const TBoard& board, std::vector<TJump>& jumps, TBoardKind kind) {
  jumps.clear();
  ScanJumps(board, kind, [&jumps](const TJump& jump) {
    jumps.push_back(jump);
    return false;
  });
}

std::vector<TJump> LegalJumps(const TBoard& board, TBoardKind kind) {
  std::vector<TJump> jumps;
  CollectLegalJumps(board, jumps, kind);
  return jumps;
}

std::vector<TJump> LegalJumpsFrom(const TBoard& board, int cell, TBoardKind kind) {
  std::vector<TJump> jumps;
  auto collect = [&jumps](const TJump& jump) {
    jumps.push_back(jump);
    return false;
  };
  ScanJumpsFrom(board, cell, kind, collect);
  return jumps;
}
