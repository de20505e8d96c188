#include "game/board_origin.h"

#include <system_error>

#include "game/shipped_boards.h"

TBoardOrigin OriginOfLoadedFile(const std::filesystem::path& file, const std::filesystem::path& boardsFolder,
                                const std::vector<TShippedBoard>& boards,
                                const std::optional<TLayoutBlock>& block) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(file, error).parent_path();
  const std::filesystem::path listed = std::filesystem::weakly_canonical(boardsFolder, error);
  if (!error && folder == listed) {
    if (file.filename() == PlusBoardFile) return OriginOfBoard(BuiltInPlusBoard());
    for (const TShippedBoard& board : boards)
      if (!board.File.empty() && board.File == file.filename().string()) return OriginOfBoard(board);
  }
  if (block) return {file.filename().string(), block->Target, block->Kind};
  return {file.filename().string()};
}
