// The "Pályák" menu: the shipped boards read from the data folder's Boards list, a board started
// as New game starts the plus, and "Újrakezdés", the current board again.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/game_language.h"
#include "app/tfrm_1.h"
#include "game/board_origin.h"
#include "game/layouts.h"
#include "game/shipped_boards.h"

namespace {
std::filesystem::path PathOf(const QString& file) { return QFile::encodeName(file).toStdString(); }
}  // namespace

QString Tfrm_1::ShownBoardName(const TShippedBoard& board) const {
  const bool english = PlayersGameLanguage() == TGameLanguage::English;
  return QString::fromStdString(BoardName(board, english ? TBoardLanguage::English : TBoardLanguage::Hungarian));
}

void Tfrm_1::FillBoardsMenu() {
  std::vector<TShippedBoard> manifest;
  try {
    manifest = ReadBoardManifest(PathOf(DataDir + BoardsFolderName + "/" + BoardManifestName));
  } catch (const EBoardManifest& e) {
    std::fprintf(stderr, "Vumli: the boards list is not used, only the built-in board is offered: %s\n", e.what());
  }
  FillBoardItems(*this, *this, BoardMenuEntries(manifest), [this](const TShippedBoard& board) { return ShownBoardName(board); },
                 [this](QAction* item) { MenuClick(item); });
}

void Tfrm_1::StartBoard(std::size_t index) {
  if (index >= Boards.size()) return;
  const TShippedBoard board = Boards[index];
  TBoard layout = DefaultLayout;  // the built-in plus needs no file
  if (!board.File.empty()) {
    const QString file = DataDir + BoardsFolderName + "/" + QString::fromStdString(board.File);
    try {
      LoadShippedBoard(PathOf(file), board.TargetCell, layout);
    } catch (const std::exception& e) {
      throw std::runtime_error(
          tr("A pályafile nem tölthető be: %1 (%2)").arg(file, QString::fromUtf8(e.what())).toStdString());
    }
  }
  BoardLayout = layout;
  StartGame(OriginOfBoard(board));
}

TBoardOrigin Tfrm_1::OriginOfLoadedFile(const std::filesystem::path& file) const {
  return ::OriginOfLoadedFile(file, PathOf(DataDir + BoardsFolderName), Boards);
}

void Tfrm_1::RestartBoard() {
  if (!Game().Started()) return;
  BoardLayout = Game().StartLayout();
  session_->Restart();
  Present();
}
