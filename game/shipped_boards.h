#pragma once
// The boards the game ships: where they lie, the built-in plus at the head of their menu, the
// origin a board gives its game, and reading one board file strictly.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/board_manifest.h"
#include "game/cells.h"
#include "game/pond_game.h"

// The Boards folder inside the data folder, and the list of boards in it.
inline constexpr const char* BoardsFolderName = "Boards";
inline constexpr const char* BoardManifestName = "boards.txt";
// The plus's own file in the Boards folder, for players to see and copy; the game uses DefaultLayout.
inline constexpr const char* PlusBoardFile = "plusz-45.vmp";

// The plus-shaped pond of New game, as a board: no file, its target the centre pad.
TShippedBoard BuiltInPlusBoard();

// The boards of the menu: the built-in plus first, then the manifest's boards in their order
// (the manifest's own line for the plus file is the built-in one, not listed twice).
std::vector<TShippedBoard> BoardMenuEntries(const std::vector<TShippedBoard>& manifest);

// The origin of a game started from a board: the built-in plus has New game's (no name), every
// other board its Hungarian name and its target.
TBoardOrigin OriginOfBoard(const TShippedBoard& board);

// Whether a game of this origin was started from one of `boards` (the menu's, the built-in plus
// among them) rather than from a loaded layout of the player's.
bool IsShippedBoard(const TBoardOrigin& origin, const std::vector<TShippedBoard>& boards);

enum class TBoardLanguage { Hungarian, English };
const std::string& BoardName(const TShippedBoard& board, TBoardLanguage language);

// What is wrong with a board as a shipped board: a code other than pad, frog or water, a pad on the
// border ring, a target that is no pad, or no legal jump of its kind. Nothing for a sound board.
std::optional<std::string> ShippedBoardProblem(const TBoard& board, int targetCell, TBoardKind kind = TBoardKind::Square);

// Reads a shipped board file: exactly 121 bytes, or 129 whose block names the same kind and
// target as the list, that make a sound board for `targetCell`. Throws EInOutError when the file
// cannot be read and std::runtime_error when it is damaged; `layout` is then left as it was.
void LoadShippedBoard(const std::filesystem::path& file, int targetCell, TBoard& layout,
                      TBoardKind kind = TBoardKind::Square);
