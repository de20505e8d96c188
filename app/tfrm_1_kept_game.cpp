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
  session_->OfferKeptGame(::ReadKeptGame(PathOf(KeptGameFile()), problem));
  if (!problem.empty())
    std::fprintf(stderr, "Vumli: the kept game %s is ignored: %s\n", qPrintable(KeptGameFile()), problem.c_str());
}

// A game in which nothing was played leaves the kept file alone: only a jump replaces it.
std::optional<std::string> Tfrm_1::KeepLiveGame() {
  const std::optional<TKeptGame> kept = startedUp_ ? session_->GameToKeep() : std::nullopt;
  if (!kept) return std::nullopt;
  try {
    WriteKeptGame(PathOf(KeptGameFile()), *kept);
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
  if (session_->Resume()) BoardLayout = Game().StartLayout();
  Present();
}
