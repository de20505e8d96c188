#include "game/play_session.h"

#include <utility>

#include "game/solver/finish_worker.h"

namespace {
constexpr double kMsPerDay = 86400000.0;
}  // namespace

TPlaySession::TPlaySession(TMsClock now, TAskFinish ask, THurryFinish hurry)
    : now_(std::move(now)), ask_(std::move(ask)), hurry_(std::move(hurry)) {}

void TPlaySession::Start(const TBoard& layout, const TBoardOrigin& origin) {
  PutAsideBeforeBeginning();
  startMs_ = now_();
  game_.Start(layout, origin, static_cast<double>(startMs_) / kMsPerDay);
  Begin();
  if (earlier_) hintMessage_ = THintMessage::EarlierGame;
}

// Nothing is thrown away unasked: a game with jumps that is not over stays one Undo away.
void TPlaySession::PutAsideBeforeBeginning() {
  newer_.reset();
  if (game_.Started() && game_.HasHistory() && !game_.IsOver()) earlier_ = Aside();
}

// The aside game comes back as it stood, its clock going on from where it was put aside.
void TPlaySession::SwapWithAside(std::optional<TAsideGame>& from, std::optional<TAsideGame>& to) {
  const TAsideGame back = *std::exchange(from, std::nullopt);
  to = Aside();
  game_ = back.Game;
  startMs_ = now_() - back.PlayedMs;
  Begin();
  hintUsed_ = back.HintUsed;
}

void TPlaySession::Restart() {
  if (!game_.Started()) return;
  const TBoard layout = game_.StartLayout();
  const TBoardOrigin origin = game_.Origin();
  Start(layout, origin);
}

bool TPlaySession::Resume() {
  if (!kept_) return false;
  const TKeptGame kept = *std::exchange(kept_, std::nullopt);  // from now on it is the live game
  const std::int64_t now = now_();
  TPondGame resumed;
  // The file was checked when it was read: this does not fail.
  if (!ResumeGame(kept, static_cast<double>(now) / kMsPerDay, resumed)) return false;
  PutAsideBeforeBeginning();
  game_ = std::move(resumed);
  startMs_ = now - kept.ElapsedMs;
  Begin();
  hintUsed_ = kept.HintUsed;  // the hint mark goes with the game
  if (game_.IsOver()) GameOver(TCue::None);  // its time, that of its end, stands still again
  return true;
}

// The part every beginning shares: nothing of an earlier jump may act on the new board.
void TPlaySession::Begin() {
  EndAnimation();
  end_.reset();
  Emit(TPlayEvent::TKind::GameShown);
  if (cursor_) cursor_ = CursorStart(game_.Board(), -1);
  hintUsed_ = false;
  AskFinish();
}

std::optional<TKeptGame> TPlaySession::GameToKeep() const {
  if (game_.Started() && !game_.HasHistory() && earlier_ && earlier_->Game.HasHistory()) {
    TKeptGame kept = KeepGame(earlier_->Game, earlier_->PlayedMs);
    kept.HintUsed = earlier_->HintUsed;
    return kept;
  }
  if (!game_.Started() || !game_.HasHistory()) return std::nullopt;  // only a jump replaces the kept game
  TKeptGame kept = KeepGame(game_, PlayedMs());  // a finished game's time is that of its end
  kept.HintUsed = hintUsed_;
  return kept;
}

void TPlaySession::Press(const TBoardPick& pick) {
  if (!AcceptsPresses()) return;
  lastPress_ = pick;
  hintCell_.reset();  // a hint holds until the next press
  switch (pick.Kind) {
    case TPickKind::Nothing:
      selected_.reset();
      break;
    case TPickKind::Frog:
      selected_ = pick.Cell;
      Emit(TPlayEvent::TKind::FrogSelected, TCue::Frog, pick.Cell);
      break;
    case TPickKind::Pad:
      if (selected_) JumpTo(pick.Cell);
      break;
    case TPickKind::Other:
      break;
  }
}

// The first step shows the cursor where play is (the selected frog, else the pond's centre); the
// next ones move it.
void TPlaySession::MoveCursor(TCursorStep step) {
  cursor_ = cursor_ ? StepCursor(game_.Board(), *cursor_, step, game_.Kind()) : CursorStart(game_.Board(), selected_.value_or(-1));
}

void TPlaySession::PressCursorCell() {
  if (!AcceptsPresses()) return;
  if (!cursor_ || !OnGrid(*cursor_)) {
    MoveCursor(TCursorStep::Up);  // shows the cursor first, as an arrow key does
    return;
  }
  if (IsLegalLanding(*cursor_))
    Press({TPickKind::Pad, *cursor_});
  else
    Press(BoardPickOfCell(game_.Board(), *cursor_, {TPickKind::Other, -1}));
}

void TPlaySession::DropSelection() {
  if (!AcceptsPresses()) return;
  selected_.reset();
  hintCell_.reset();
}

bool TPlaySession::IsLegalLanding(int cell) const {
  return selected_ && game_.TryJump(*selected_, cell).has_value();
}

std::vector<int> TPlaySession::Targets() const {
  std::vector<int> landings;
  if (!selected_ || flight_ == TFlight::Flying || game_.Board()[static_cast<std::size_t>(*selected_)] != cellFrog)
    return landings;
  for (const TJump& jump : game_.LegalJumpsFrom(*selected_)) landings.push_back(jump.landing);
  return landings;
}

// The selection stays when the jump is not legal.
void TPlaySession::JumpTo(int landing) {
  const std::optional<TJump> jump = game_.Jump(*selected_, landing);
  if (!jump) return;
  flight_ = TFlight::Flying;
  lastJump_ = jump;
  newer_.reset();  // a jump in the game brought back drops the newer one
  Emit(TPlayEvent::TKind::JumpLaunched, TCue::None, -1, *jump);
  if (game_.MadeCount() == 1 && game_.Moves().size() == 1) kept_.reset();  // this game replaces the kept one
  AskFinish();
  if (game_.IsOver()) GameOver(TCue::End);
}

// The sound and the text come with the last jump, before its splash.
void TPlaySession::GameOver(TCue cue) {
  const int frogs = game_.FrogCount();
  const std::optional<int> target = game_.Origin().Target;
  TGameEnd end;
  end.OnTarget = frogs == 1 && target && OnGrid(*target) && game_.Board()[static_cast<std::size_t>(*target)] == cellFrog;
  end.TargetIsCentre = target == CellIndex(5, 5);
  end.Result = {frogs, now_() - startMs_, hintUsed_};
  end_ = end;
  Emit(TPlayEvent::TKind::GameOver, cue);
}

// The flight, the selector's burst and repair and the splash end at once; no frog is selected.
void TPlaySession::EndAnimation() {
  flight_ = TFlight::None;
  selected_.reset();
  Emit(TPlayEvent::TKind::AnimationEnded);
}

// Undo takes back the last jump at once, also one still in flight; the clock runs on.
void TPlaySession::Undo() {
  if (!game_.CanUndo()) {
    if (earlier_) SwapWithAside(earlier_, newer_);
    return;
  }
  EndAnimation();
  const TJump jump = *game_.Undo();
  end_.reset();  // play goes on
  Emit(TPlayEvent::TKind::JumpTakenBack, TCue::Frog, -1, jump);
  AskFinish();
}

// Redo makes the jump again at once, without its flight; the last one announces the end again.
void TPlaySession::Redo() {
  if (!game_.CanRedo()) {
    if (newer_) SwapWithAside(newer_, earlier_);
    return;
  }
  EndAnimation();
  const TJump jump = *game_.Redo();
  lastJump_ = jump;
  Emit(TPlayEvent::TKind::JumpMadeAgain, game_.IsOver() ? TCue::None : TCue::Bubble, -1, jump);
  AskFinish();
  if (game_.IsOver()) GameOver(TCue::End);
}

void TPlaySession::Splash() {
  if (flight_ == TFlight::Flying) flight_ = TFlight::Splashed;
}

// A frog selected between the splash and the repair loses its selector with it.
void TPlaySession::RepairSelector() {
  flight_ = TFlight::None;
  selected_.reset();
  Emit(TPlayEvent::TKind::SelectorRepaired);
}

// A step that fails every frame must not keep a frog in the air, and with it every press
// ignored, for good.
void TPlaySession::SceneStepFailed() {
  if (flight_ != TFlight::Flying) return;
  flight_ = TFlight::None;
  selected_.reset();
  Emit(TPlayEvent::TKind::FlightCutShort, TCue::None, -1, *lastJump_);
}

bool TPlaySession::TellSettingNotKept() {
  if (!game_.Started()) return false;
  hintMessage_ = THintMessage::SettingNotKept;
  return true;
}

// The position changed: what was known about the last one goes, and the solver is asked about
// this one. The sign is "working" until the answer comes.
void TPlaySession::AskFinish() {
  answered_ = false;
  nextJump_.reset();
  hintWanted_ = false;
  hintCell_.reset();
  hintMessage_ = THintMessage::None;
  sign_ = {};
  if (!game_.Started()) return;
  TFinishRequest request;
  request.position = game_.Board();
  request.target = game_.Origin().Target;
  request.kind = game_.Kind();
  askedTicket_ = ask_(request);
}

// An answer to an older question is about a position that is gone: dropped.
void TPlaySession::Answered(std::uint64_t ticket, const TFinishResult& result) {
  if (ticket != askedTicket_ || result.kind == TFinishKind::Cancelled) return;
  answered_ = true;
  if (!result.jumps.empty()) nextJump_ = result.jumps.front();
  sign_ = SignOfAnswer(result);
  if (hintWanted_) ApplyHint();
}

void TPlaySession::Hint() {
  if (!game_.Started() || !AcceptsPresses()) return;
  if (game_.LegalJumps().empty()) {
    hintMessage_ = THintMessage::NoJumpLeft;
    return;
  }
  // Not known yet, or the idle search ran out of time: a player who waits has it searched again.
  if (!answered_ || (!nextJump_ && hurry_)) {
    hintWanted_ = true;  // the answer shows it
    hintMessage_ = THintMessage::Working;
    if (hurry_) askedTicket_ = hurry_();  // the player waits: searched at normal priority
    return;
  }
  ApplyHint();
}

// The frog of the next jump selected as a press selects it, its landing pad marked, and the
// cursor there, so a press of the cursor's cell makes the jump. The board itself does not change.
void TPlaySession::ApplyHint() {
  hintWanted_ = false;
  if (!nextJump_ || !game_.TryJump(nextJump_->origin, nextJump_->landing)) {
    hintMessage_ = THintMessage::NoHint;
    return;
  }
  hintMessage_ = THintMessage::None;
  hintUsed_ = true;
  const TJump jump = *nextJump_;
  Press({TPickKind::Frog, jump.origin});
  hintCell_ = jump.landing;
  cursor_ = jump.landing;
}

std::int64_t TPlaySession::PlayedMs() const {
  if (!game_.Started()) return 0;
  return end_ ? end_->Result.ElapsedMs : now_() - startMs_;
}

void TPlaySession::Emit(TPlayEvent::TKind kind, TCue cue, int cell, TJump jump) {
  events_.push_back({kind, cell, jump, cue});
}
