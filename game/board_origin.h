#pragma once
// Where a loaded layout file comes from: one of the Boards folder's listed files is that shipped
// board (its name and target; the plus's is New game's), any other file is a board of its own,
// named by its file, with the kind and target its block gives (none: a square board aiming at the
// centre).
#include <filesystem>
#include <optional>
#include <vector>

#include "game/board_manifest.h"
#include "game/layout_block.h"
#include "game/pond_game.h"

TBoardOrigin OriginOfLoadedFile(const std::filesystem::path& file, const std::filesystem::path& boardsFolder,
                                const std::vector<TShippedBoard>& boards,
                                const std::optional<TLayoutBlock>& block = std::nullopt);
