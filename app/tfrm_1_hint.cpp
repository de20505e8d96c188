// The main window's use of the solver: its answers handed to the session, and the hint ("Tipp",
// key H). The sign and the hint's marks are the presenter's.
#include "app/tfrm_1.h"
#include "game/solver/finish_worker.h"
#include "scene/pond_scene.h"
#include "scene/solvable_sign.h"

void Tfrm_1::FinishAnswered(std::uint64_t ticket, const TFinishResult& result) {
  session_->Answered(ticket, result);
  Present();
}
void Tfrm_1::UseSolverClock(std::function<std::chrono::steady_clock::time_point()> clock) {
  finish_->SetClock(std::move(clock));
  session_->Restart();  // asked again under the new clock
}

void Tfrm_1::Hint() { session_->Hint(); Present(); }

void Tfrm_1::SetShowSolvable(bool on) {
  settings_.ShowSolvable = on;
  session_->SetSignWanted(on);
  if (Pond) ShowSolvableSign(*Pond, SolvableSign(), on);
  settingsKeeper_.Keep(settings_);
}
