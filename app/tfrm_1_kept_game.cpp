// The game kept between runs: read at start-up, written when the window closes, brought back by
// "Folytatás".
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <exception>

#include "app/tfrm_1.h"
#include "game/layouts.h"
#include "scene/view_control.h"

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
std::optional<std::string> Tfrm_1::KeepLiveGame() {
  if (!startedUp_ || !game_.Started() || !game_.HasHistory()) return std::nullopt;
  try {
    TKeptGame kept = KeepGame(game_, PlayedMs());  // a finished game's time is that of its end
    kept.HintUsed = hintUsed_;
    WriteKeptGame(PathOf(KeptGameFile()), kept);
    return std::nullopt;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Vumli: the game could not be kept: %s\n", e.what());
    return e.what();
  }
}

// The player decides before the game in play is lost; Enter and Esc stay. The box shows in the
// window, so the full-screen view is left for it and taken up again when the player stays.
bool Tfrm_1::QuitWithoutKeeping(const std::string& problem) {
  const bool fullScreen = FullScreenOn == 1;
  if (fullScreen) ToggleFullScreen();
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                  tr("A játék nem őrizhető meg, a következő indításkor nem lehet folytatni."), QMessageBox::NoButton,
                  this);
  box.setInformativeText(QString::fromUtf8(problem.c_str()));
  QPushButton* quit = box.addButton(tr("Kilépés így is"), QMessageBox::DestructiveRole);
  QPushButton* stay = box.addButton(tr("Maradok"), QMessageBox::RejectRole);
  box.setDefaultButton(stay);
  box.setEscapeButton(stay);
  box.exec();
  const bool quits = box.clickedButton() == quit;
  if (!quits && fullScreen) ToggleFullScreen();
  return quits;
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
