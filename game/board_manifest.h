#pragma once
// The list of shipped boards ("boards.txt" in the Boards folder of the data folder): one line per
// board, in the order of the "Pályák" menu, four or five fields separated by tabs:
//   file <TAB> target row,col <TAB> Hungarian name <TAB> English name [<TAB> kind]
// The kind is "square", "diagonal" or "triangular"; a line without it is a square board.
// Lines starting with '#' and empty lines are skipped; a line may end in CR LF.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/board_kind.h"

struct TShippedBoard {
  std::string File;           // the layout file in the Boards folder; empty for the built-in plus
  int TargetCell = 0;         // where the last frog should end
  std::string HungarianName;  // also the board's name in its game's origin
  std::string EnglishName;
  TBoardKind Kind = TBoardKind::Square;
  friend bool operator==(const TShippedBoard&, const TShippedBoard&) = default;
};

// A manifest that cannot be read or does not hold a whole, sound list of boards.
class EBoardManifest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Far more than any list of boards needs; a larger file is not a manifest.
inline constexpr std::size_t MaxManifestBytes = 64 * 1024;

// The boards of a manifest's text. Throws EBoardManifest ("line 3: ...") at the first fault.
std::vector<TShippedBoard> ParseBoardManifest(std::string_view text);
// The text ParseBoardManifest reads back as `boards`, with a heading comment; a square board's
// line has no fifth field.
std::string FormatBoardManifest(const std::vector<TShippedBoard>& boards);
// Reads and parses a manifest file; the messages of EBoardManifest start with the file's name.
std::vector<TShippedBoard> ReadBoardManifest(const std::filesystem::path& file);
