#include "game/pond_game.h"

#include "game/can_move.h"
#include "game/layouts.h"

void TPondGame::Start(const TBoard& layout, const TBoardOrigin& origin, double startTime) {
  board_ = layout;
  startLayout_ = layout;
  origin_ = origin;
  gameStart_ = startTime;
  frogCount_ = CountFrogs(board_);
  started_ = true;
  moves_.clear();
  made_ = 0;
}

std::vector<TJump> TPondGame::LegalJumps() const { return ::LegalJumps(board_, Kind()); }

std::vector<TJump> TPondGame::LegalJumpsFrom(int cell) const { return ::LegalJumpsFrom(board_, cell, Kind()); }

std::optional<TJump> TPondGame::TryJump(int d, int t) const { return ::TryJump(board_, d, t, Kind()); }

std::optional<TJump> TPondGame::Jump(int d, int t) {
  const std::optional<TJump> jump = TryJump(d, t);
  if (!jump) return std::nullopt;
  ApplyJump(board_, *jump);
  --frogCount_;
  moves_.resize(made_);
  moves_.push_back(*jump);
  ++made_;
  return jump;
}

bool TPondGame::IsOver() const { return made_ > 0 && !CanMove(board_, Kind()); }

std::optional<TJump> TPondGame::Undo() {
  if (!CanUndo()) return std::nullopt;
  const TJump jump = moves_[--made_];
  TakeBackJump(board_, jump);
  ++frogCount_;
  return jump;
}

std::optional<TJump> TPondGame::Redo() {
  if (!CanRedo()) return std::nullopt;
  const TJump jump = moves_[made_++];
  ApplyJump(board_, jump);
  --frogCount_;
  return jump;
}

bool TPondGame::Restore(const TBoard& layout, const TBoardOrigin& origin, double startTime,
                        const std::vector<TJump>& moves, std::size_t made) {
  if (made > moves.size()) return false;
  TPondGame replay;
  replay.Start(layout, origin, startTime);
  for (const TJump& jump : moves) {
    const std::optional<TJump> legal = replay.Jump(jump.origin, jump.landing);
    if (!legal || *legal != jump) return false;
  }
  while (replay.made_ > made) replay.Undo();
  *this = std::move(replay);
  return true;
}
