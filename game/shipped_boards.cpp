#include "game/shipped_boards.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "game/can_move.h"
#include "game/layout_file.h"

namespace {
std::string CellText(int cell) { return "(" + std::to_string(RowOf(cell)) + "," + std::to_string(ColOf(cell)) + ")"; }

bool OnBorderRing(int cell) {
  const int row = RowOf(cell), col = ColOf(cell);
  return row == 0 || col == 0 || row == BoardSide - 1 || col == BoardSide - 1;
}
}  // namespace

TShippedBoard BuiltInPlusBoard() { return {"", CellIndex(5, 5), "Plusz (45)", "Plus (45)"}; }

std::vector<TShippedBoard> BoardMenuEntries(const std::vector<TShippedBoard>& manifest) {
  std::vector<TShippedBoard> entries{BuiltInPlusBoard()};
  for (const TShippedBoard& board : manifest)
    if (board.File != PlusBoardFile) entries.push_back(board);
  return entries;
}

TBoardOrigin OriginOfBoard(const TShippedBoard& board) {
  if (board.File.empty()) return {};
  return {board.HungarianName, std::optional<int>(board.TargetCell), board.Kind};
}

bool IsShippedBoard(const TBoardOrigin& origin, const std::vector<TShippedBoard>& boards) {
  return std::any_of(boards.begin(), boards.end(), [&](const TShippedBoard& board) { return OriginOfBoard(board) == origin; });
}

const std::string& BoardName(const TShippedBoard& board, TBoardLanguage language) {
  return language == TBoardLanguage::English ? board.EnglishName : board.HungarianName;
}

std::optional<std::string> ShippedBoardProblem(const TBoard& board, int targetCell, TBoardKind kind) {
  for (int cell = 0; cell < BoardCells; ++cell) {
    const std::uint8_t code = board[cell];
    if (code != cellEmpty && code != cellFrog && code != cellWater)
      return "cell " + CellText(cell) + " holds " + std::to_string(code) + ", neither pad, frog nor water";
    if (code != cellWater && OnBorderRing(cell)) return "cell " + CellText(cell) + " on the border ring is not water";
  }
  if (!OnGrid(targetCell) || board[targetCell] == cellWater)
    return "the target cell " + CellText(targetCell) + " is not a pad";
  if (!CanMove(board, kind)) return "no frog can jump";
  return std::nullopt;
}

void LoadShippedBoard(const std::filesystem::path& file, int targetCell, TBoard& layout, TBoardKind kind) {
  TLayoutFile read;
  LoadLayout(file, read);  // a missing or unreadable file, or a damaged block: the layout file's own error
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  const std::uintmax_t expected = read.Block ? LayoutFileWithBlockSize : read.Cells.size();
  if (!error && size != expected)
    throw std::runtime_error(std::to_string(size) + " bytes; a board file holds " + std::to_string(read.Cells.size()) +
                             " (or " + std::to_string(LayoutFileWithBlockSize) + " with its kind and target)");
  if (read.Block && (read.Block->Kind != kind || read.Block->Target != targetCell))
    throw std::runtime_error("the file says " + std::string(BoardKindWord(read.Block->Kind)) + ", target " +
                             (read.Block->Target ? CellText(*read.Block->Target) : std::string("none")) +
                             "; the list says " + std::string(BoardKindWord(kind)) + ", target " + CellText(targetCell));
  if (const std::optional<std::string> problem = ShippedBoardProblem(read.Cells, targetCell, kind))
    throw std::runtime_error(*problem);
  layout = read.Cells;
}
