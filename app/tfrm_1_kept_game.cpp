// The game kept between runs: read at start-up, written when the window closes, brought back by
// "Folytatás".
#include <QFile>
#include <cstdio>
#include <exception>

#include "app/tfrm_1.h"
#include "game/layouts.h"

namespace {
std::filesystem::path PathOf(const QString& file) { return QFile::encodeName(file).toStdString(); }
}  // namespace

QString KeptGameFile() { return PlayerDataDir() + "kept-game"; }

void Tfrm_1::LoadKeptGame() {
  std::string problem;
  kept_ = ::ReadKeptGame(PathOf(KeptGameFile()), problem);
  if (!problem.empty())
    std::fprintf(stderr, "Vumli: the kept game %s is ignored: %s\n", qPrintable(KeptGameFile()), problem.c_str());
}

// A game in which nothing was played leaves the kept file alone: only a jump replaces it.
void Tfrm_1::KeepLiveGame() {
  if (!startedUp_ || !game_.Started() || !game_.HasHistory()) return;
  try {
    TKeptGame kept = KeepGame(game_, PlayedMs());  // a finished game's time is that of its end
    kept.HintUsed = hintUsed_;
    WriteKeptGame(PathOf(KeptGameFile()), kept);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Vumli: the game could not be kept: %s\n", e.what());
  }
}

void Tfrm_1::ResumeKeptGame() {
  if (!kept_) return;
  TPondGame resumed;
  const bool ok = ResumeGame(*kept_, Now(), resumed);
  const TKeptGame kept = *kept_;
  const bool hintUsed = kept.HintUsed;
  kept_.reset();  // from now on it is the live game, kept again at the end
  if (!ok) {      // the file was checked when read: this does not happen
    UpdateMoveItems();
    return;
  }
  game_ = std::move(resumed);
  BoardLayout = game_.StartLayout();
  ShowGameInPlay();
  hintUsed_ = hintUsed;  // the hint mark goes with the game
  if (game_.IsOver()) {
    AnnounceGameOver(false);
    timeAtEnd_ = kept.ElapsedMs;  // exactly as kept, whatever the clock's rounding
  }
}
