#pragma once
// The list of shipped boards ("boards.txt" in the Boards folder of the data folder): one line per
// board, in the order of the "Pályák" menu, four or five fields separated by tabs:
//   file <TAB> target row,col <TAB> Hungarian name <TAB> English name [<TAB> kind]
// The kind is "square", "diagonal" or "triangular"; a line without it is a square board.
// Lines starting with '#' and empty lines are skipped; a line may end in CR LF. The game leaves a
// bad line out and keeps the other boards.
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

// The sound lines of a list, and what was wrong with each line left out.
struct TBoardManifest {
  std::vector<TShippedBoard> Boards;
  std::vector<std::string> DroppedLines;  // "line 3: ...", one for each line left out
};

// The boards of a manifest's text; a bad line (or a board listed again) is left out and named in
// DroppedLines, the other boards stay. Throws EBoardManifest when the text is too large or no
// board is left (naming the first bad line, if there was one).
TBoardManifest ParseBoardManifestLines(std::string_view text);
// The boards of a manifest's text, strictly. Throws EBoardManifest ("line 3: ...") at the first fault.
std::vector<TShippedBoard> ParseBoardManifest(std::string_view text);
// The text ParseBoardManifest reads back as `boards`, with a heading comment; a square board's
// line has no fifth field.
std::string FormatBoardManifest(const std::vector<TShippedBoard>& boards);
// Reads and parses a manifest file as ParseBoardManifestLines does; the messages, thrown or of
// the lines left out, start with the file's name.
TBoardManifest ReadBoardManifestLines(const std::filesystem::path& file);
// Reads and parses a manifest file strictly; the messages of EBoardManifest start with the file's name.
std::vector<TShippedBoard> ReadBoardManifest(const std::filesystem::path& file);
