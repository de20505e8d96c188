#include "app/kept_game_file.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <exception>

#include "app/program_folders.h"

namespace {
std::filesystem::path PathOf(const QString& file) { return QFile::encodeName(file).toStdString(); }
}  // namespace

QString KeptGameFile() { return PlayerDataDir() + "kept-game"; }

std::optional<TKeptGame> ReadKeptGameFile() {
  std::string problem;
  std::optional<TKeptGame> kept = ReadKeptGame(PathOf(KeptGameFile()), problem);
  if (!problem.empty())
    std::fprintf(stderr, "Vumli: the kept game %s is ignored: %s\n", qPrintable(KeptGameFile()), problem.c_str());
  return kept;
}

std::optional<std::string> WriteKeptGameFile(const TKeptGame& kept) {
  try {
    WriteKeptGame(PathOf(KeptGameFile()), kept);
    return std::nullopt;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Vumli: the game could not be kept: %s\n", e.what());
    return e.what();
  }
}

bool AskQuitWithoutKeeping(QWidget* parent, const std::string& problem) {
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                  QCoreApplication::translate(
                      "Tfrm_1", "A játék nem őrizhető meg, a következő indításkor nem lehet folytatni."),
                  QMessageBox::NoButton, parent);
  box.setInformativeText(QString::fromUtf8(problem.c_str()));
  QPushButton* quit =
      box.addButton(QCoreApplication::translate("Tfrm_1", "Kilépés így is"), QMessageBox::DestructiveRole);
  QPushButton* stay = box.addButton(QCoreApplication::translate("Tfrm_1", "Maradok"), QMessageBox::RejectRole);
  box.setDefaultButton(stay);
  box.setEscapeButton(stay);
  box.exec();
  return box.clickedButton() == quit;
}
