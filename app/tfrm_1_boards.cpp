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
    TBoardManifest list = ReadBoardManifestLines(PathOf(DataDir + BoardsFolderName + "/" + BoardManifestName));
    for (const std::string& dropped : list.DroppedLines)
      std::fprintf(stderr, "Vumli: a line of the boards list is left out: %s\n", dropped.c_str());
    manifest = std::move(list.Boards);
  } catch (const EBoardManifest& e) {
    std::fprintf(stderr, "Vumli: the boards list is not used, only the built-in board is offered: %s\n", e.what());
  }
  Boards = BoardMenuEntries(manifest);
  Mn4->clear();
  BoardItems.clear();
  for (std::size_t index = 0; index < Boards.size(); ++index) {
    QAction* item = Mn4->addAction(ShownBoardName(Boards[index]));
    item->setData(tagBoard);
    item->setProperty(BoardIndexProperty, static_cast<qulonglong>(index));
    connect(item, &QAction::triggered, this, [this, item] { MenuClick(item); });
    BoardItems.push_back(item);
  }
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
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(file, error).parent_path();
  const std::filesystem::path boards = std::filesystem::weakly_canonical(PathOf(DataDir + BoardsFolderName), error);
  if (!error && folder == boards) {
    if (file.filename() == PlusBoardFile) return OriginOfBoard(BuiltInPlusBoard());
    for (const TShippedBoard& board : Boards)
      if (!board.File.empty() && board.File == file.filename().string()) return OriginOfBoard(board);
  }
  return {file.filename().string()};
}

void Tfrm_1::RestartBoard() {
  if (!game_.Started()) return;
  BoardLayout = game_.StartLayout();
  const TBoardOrigin origin = game_.Origin();  // Start replaces the game's own
  StartGame(origin);
}
