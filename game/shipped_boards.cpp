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
  return {board.HungarianName, board.TargetCell};
}

bool IsShippedBoard(const TBoardOrigin& origin, const std::vector<TShippedBoard>& boards) {
  return std::any_of(boards.begin(), boards.end(), [&](const TShippedBoard& board) { return OriginOfBoard(board) == origin; });
}

const std::string& BoardName(const TShippedBoard& board, TBoardLanguage language) {
  return language == TBoardLanguage::English ? board.EnglishName : board.HungarianName;
}

std::optional<std::string> ShippedBoardProblem(const TBoard& board, int targetCell) {
  for (int cell = 0; cell < BoardCells; ++cell) {
    const std::uint8_t code = board[cell];
    if (code != cellEmpty && code != cellFrog && code != cellWater)
      return "cell " + CellText(cell) + " holds " + std::to_string(code) + ", neither pad, frog nor water";
    if (code != cellWater && OnBorderRing(cell)) return "cell " + CellText(cell) + " on the border ring is not water";
  }
  if (!OnGrid(targetCell) || board[targetCell] == cellWater)
    return "the target cell " + CellText(targetCell) + " is not a pad";
  if (!CanMove(board)) return "no frog can jump";
  return std::nullopt;
}

void LoadShippedBoard(const std::filesystem::path& file, int targetCell, TBoard& layout) {
  TBoard board{};
  LoadLayout(file, board);  // a missing or unreadable file: the layout file's own error
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size != board.size())
    throw std::runtime_error(std::to_string(size) + " bytes; a board file holds " + std::to_string(board.size()));
  if (const std::optional<std::string> problem = ShippedBoardProblem(board, targetCell)) throw std::runtime_error(*problem);
  layout = board;
}
