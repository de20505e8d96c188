// The game kept between runs: offered to "Folytatás" at start-up, written when the window closes.
#include "app/kept_game_file.h"
#include "app/tfrm_1.h"
#include "game/layouts.h"
#include "scene/view_control.h"

void Tfrm_1::LoadKeptGame() { session_->OfferKeptGame(ReadKeptGameFile()); }

// A game in which nothing was played leaves the kept file alone: only a jump replaces it.
std::optional<std::string> Tfrm_1::KeepLiveGame() {
  const std::optional<TKeptGame> kept = startedUp_ ? session_->GameToKeep() : std::nullopt;
  return kept ? WriteKeptGameFile(*kept) : std::nullopt;
}

// The box shows in the window, so the full-screen view is left for it and taken up again when the
// player stays.
bool Tfrm_1::QuitWithoutKeeping(const std::string& problem) {
  const bool fullScreen = FullScreenOn == 1;
  if (fullScreen) ToggleFullScreen();
  const bool quits = AskQuitWithoutKeeping(this, problem);
  if (!quits && fullScreen) ToggleFullScreen();
  return quits;
}

void Tfrm_1::ResumeKeptGame() {
  if (session_->Resume()) BoardLayout = Game().StartLayout();
  Present();
}
