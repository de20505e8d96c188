// The main window's use of the solver: a request after every change of the position, the
// "still solvable" sign from its answer, the hint ("Tipp", key H) and the verdict at the end of
// the game with the best result kept for the board.
#include <cmath>

#include "app/game_verdict.h"
#include "app/solvable_answer.h"
#include "app/tfrm_1.h"
#include "game/solver/finish_worker.h"
#include "scene/pond_scene.h"

namespace {
constexpr double kMsPerDay = 86400000.0;
}  // namespace

std::int64_t Tfrm_1::ElapsedMs() const {
  return static_cast<std::int64_t>(std::llround((Now() - game_.GameStart()) * kMsPerDay));
}

// The position changed: what was known about the last one goes, and the worker stops it and
// starts on this one. The sign is grey until the answer comes.
void Tfrm_1::AskFinish() {
  answered_ = false;
  nextJump_.reset();
  hintWanted_ = false;
  HideHint(Marks);
  ShowHintMessage({});
  sign_ = {};
  ShowSolvableSign(*Pond, sign_, settings_.ShowSolvable);
  if (!game_.Started()) return;
  TFinishRequest request;
  request.position = game_.Board();
  request.target = game_.Origin().TargetCell;
  askedTicket_ = finish_->Ask(request);
}

// An answer of an older request is about a position that is gone: dropped.
void Tfrm_1::FinishAnswered(std::uint64_t ticket, const TFinishResult& result) {
  if (ticket != askedTicket_ || result.kind == TFinishKind::Cancelled) return;
  answered_ = true;
  if (!result.jumps.empty()) nextJump_ = result.jumps.front();
  sign_ = SignOfAnswer(result);
  ShowSolvableSign(*Pond, sign_, settings_.ShowSolvable);
  if (hintWanted_) ApplyHint();
}

void Tfrm_1::Hint() {
  if (!game_.Started()) return;
  if (game_.LegalJumps().empty()) {
    ShowHintMessage(tr("Nincs több ugrás."));
    return;
  }
  if (!answered_ || !nextJump_) {  // not known yet, or the idle search ran out of time
    hintWanted_ = true;  // the answer shows it
    ShowHintMessage(tr("Tipp készül..."));
    askedTicket_ = finish_->Hurry();  // the player waits: searched at normal priority
    return;
  }
  ApplyHint();
}

// The frog of the next jump selected as a press selects it, its landing pad marked, and the
// keyboard's cursor there, so Enter makes the jump. The board itself does not change.
void Tfrm_1::ApplyHint() {
  hintWanted_ = false;
  if (!nextJump_ || !game_.TryJump(nextJump_->origin, nextJump_->landing)) {
    ShowHintMessage(tr("Erre most nincs tipp."));
    return;
  }
  ShowHintMessage({});
  hintUsed_ = true;
  const TJump jump = *nextJump_;
  PressCell({TPickKind::Frog, jump.origin});
  ShowHintAt(Marks, jump.landing);
  cursorCell_ = jump.landing;
  ShowCursorAt(Marks, cursorCell_);
}

void Tfrm_1::ShowHintMessage(const QString& text) { Pond->htx_Hint->Text = text.toStdString(); }

void Tfrm_1::SetShowSolvable(bool on) {
  settings_.ShowSolvable = on;
  if (Pond) ShowSolvableSign(*Pond, sign_, on);
  WritePlayerSettings(settings_);
}

// The lines below "Vége a játéknak": the frogs left judged, and the board's best result with
// this game counted.
void Tfrm_1::ShowVerdict() {
  const int frogs = game_.FrogCount();
  const int target = game_.Origin().TargetCell;
  const bool onTarget = frogs == 1 && OnGrid(target) && game_.Board()[static_cast<std::size_t>(target)] == cellFrog;
  Pond->stx_Verdict->SetText(VerdictText(frogs, onTarget, target == CellIndex(5, 5)).toStdString());
  const TGameResult best = RecordResult(game_.StartLayout(), {frogs, ElapsedMs(), hintUsed_});
  Pond->stx_Best->SetText(BestResultText(best).toStdString());
}
