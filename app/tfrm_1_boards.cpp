// The "Pályák" menu: the shipped boards read from the data folder's Boards list, a board started
// as New game starts the plus, and "Újrakezdés", the current board again.
#include <QFile>

#include "app/tfrm_1.h"
#include "game/board_origin.h"
#include "game/layouts.h"
#include "game/shipped_boards.h"

namespace {
std::filesystem::path PathOf(const QString& file) { return QFile::encodeName(file).toStdString(); }
}  // namespace

void Tfrm_1::FillBoardsMenu() {
  FillBoardItems(*this, *this, ReadMenuBoards(DataDir), ShownBoardName, [this](QAction* item) { MenuClick(item); });
}

void Tfrm_1::StartBoard(std::size_t index) {
  if (index >= Boards.size()) return;
  const TShippedBoard board = Boards[index];
  BoardLayout = LayoutOfMenuBoard(DataDir, board);
  StartGame(OriginOfBoard(board));
}

TBoardOrigin Tfrm_1::OriginOfLoadedFile(const std::filesystem::path& file,
                                        const std::optional<TLayoutBlock>& block) const {
  return ::OriginOfLoadedFile(file, PathOf(DataDir + BoardsFolderName), Boards, block);
}

void Tfrm_1::RestartBoard() {
  if (!Game().Started()) return;
  BoardLayout = Game().StartLayout();
  session_->Restart();
  Present();
}
