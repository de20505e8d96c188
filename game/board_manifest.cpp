#include "game/board_manifest.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <optional>

#include "game/cells.h"
#include "game/regular_file.h"

namespace {
constexpr std::size_t FieldCount = 4;  // and the kind, which may be left out
constexpr std::size_t MaxFileNameBytes = 64;
constexpr std::size_t MaxNameBytes = 64;

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// A plain name inside the Boards folder: no folder part, no hidden file, a layout file's extension.
bool IsBoardFileName(std::string_view name) {
  constexpr std::string_view extension = ".vmp";
  if (name.size() <= extension.size() || name.size() > MaxFileNameBytes || name.front() == '.') return false;
  if (!name.ends_with(extension)) return false;
  for (const char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    if (!allowed) return false;
  }
  return true;
}

// Well-formed UTF-8 without control characters: shortest forms only, no surrogates, nothing past U+10FFFF.
bool IsPrintableUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x20 || lead == 0x7f) return false;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || lead > 0xf4 || i + length > text.size()) return false;
    char32_t code = lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    i += length;
  }
  return true;
}

bool ParseCoordinate(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty() && text.front() != '-';
}

// "row,col" of a cell in the middle of the grid, inside the border ring of water.
bool ParseTarget(std::string_view text, int& cell) {
  const std::size_t comma = text.find(',');
  int row = 0, col = 0;
  if (comma == std::string_view::npos || !ParseCoordinate(text.substr(0, comma), row) ||
      !ParseCoordinate(text.substr(comma + 1), col))
    return false;
  if (row < 1 || row > BoardSide - 2 || col < 1 || col > BoardSide - 2) return false;
  cell = CellIndex(row, col);
  return true;
}

void CheckName(std::string_view name, const char* which, const std::string& where) {
  if (name.empty()) throw EBoardManifest(where + "the " + which + " name is empty");
  if (name.size() > MaxNameBytes)
    throw EBoardManifest(where + "the " + which + " name is longer than " + std::to_string(MaxNameBytes) + " bytes");
  if (!IsPrintableUtf8(name)) throw EBoardManifest(where + "the " + which + " name is not printable UTF-8 text");
}

TShippedBoard ParseLine(std::string_view line, const std::string& where) {
  const std::vector<std::string_view> fields = SplitFields(line);
  const std::string expected =
      "expected 4 fields (file, target, Hungarian name, English name) and perhaps a fifth, the board's kind "
      "(square, diagonal or triangular), separated by tabs";
  if (fields.size() != FieldCount && fields.size() != FieldCount + 1)
    throw EBoardManifest(where + expected + ", found " + std::to_string(fields.size()));
  TShippedBoard board;
  if (fields.size() > FieldCount) {
    const std::optional<TBoardKind> kind = BoardKindOfWord(fields[FieldCount]);
    if (!kind) throw EBoardManifest(where + expected + ": \"" + std::string(fields[FieldCount]) + "\" is no kind");
    board.Kind = *kind;
  }
  if (!IsBoardFileName(fields[0]))
    throw EBoardManifest(where + "\"" + std::string(fields[0]) +
                         "\" is not a board file name (small letters, digits, '-', '_', ending in .vmp)");
  board.File = fields[0];
  if (!ParseTarget(fields[1], board.TargetCell))
    throw EBoardManifest(where + "target \"" + std::string(fields[1]) + "\" is not a cell row,col with both in 1..9");
  CheckName(fields[2], "Hungarian", where);
  CheckName(fields[3], "English", where);
  board.HungarianName = fields[2];
  board.EnglishName = fields[3];
  return board;
}

std::string CellText(int cell) { return std::to_string(RowOf(cell)) + "," + std::to_string(ColOf(cell)); }

TShippedBoard ParseLineAfter(std::string_view line, const std::string& where, const std::vector<TShippedBoard>& earlier) {
  TShippedBoard board = ParseLine(line, where);
  for (const TShippedBoard& e : earlier) {
    if (e.File == board.File) throw EBoardManifest(where + board.File + " is listed twice");
    if (e.HungarianName == board.HungarianName)
      throw EBoardManifest(where + "the name \"" + board.HungarianName + "\" is listed twice");
  }
  return board;
}

// A list that is no list at all: too large, or no board left in it (the first fault named).
void CheckWhole(std::string_view text) {
  if (text.size() > MaxManifestBytes)
    throw EBoardManifest("larger than " + std::to_string(MaxManifestBytes) + " bytes: not a list of boards");
}
void CheckSomeBoardLeft(const TBoardManifest& list) {
  if (!list.Boards.empty()) return;
  throw EBoardManifest(list.DroppedLines.empty() ? std::string("lists no board") : list.DroppedLines.front());
}
}  // namespace

TBoardManifest ParseBoardManifestLines(std::string_view text) {
  CheckWhole(text);
  TBoardManifest list;
  int lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    try {
      list.Boards.push_back(ParseLineAfter(line, "line " + std::to_string(lineNumber) + ": ", list.Boards));
    } catch (const EBoardManifest& e) {
      list.DroppedLines.push_back(e.what());
    }
  }
  CheckSomeBoardLeft(list);
  return list;
}

std::vector<TShippedBoard> ParseBoardManifest(std::string_view text) {
  TBoardManifest list = ParseBoardManifestLines(text);
  if (!list.DroppedLines.empty()) throw EBoardManifest(list.DroppedLines.front());
  return std::move(list.Boards);
}

std::string FormatBoardManifest(const std::vector<TShippedBoard>& boards) {
  std::string text =
      "# Vumli 3D: the boards of the \"Pályák\" menu, in its order. One line each, fields separated by tabs:\n"
      "# layout file, target cell (row,col) of the last frog, Hungarian name, English name, kind (when not square).\n";
  for (const TShippedBoard& b : boards) {
    text += b.File + "\t" + CellText(b.TargetCell) + "\t" + b.HungarianName + "\t" + b.EnglishName;
    if (b.Kind != TBoardKind::Square) text += "\t" + std::string(BoardKindWord(b.Kind));
    text += "\n";
  }
  return text;
}

TBoardManifest ReadBoardManifestLines(const std::filesystem::path& file) {
  const std::string name = file.string();
  const TRegularFile opened = OpenRegularFile(file);
  if (opened.Folder) throw EBoardManifest(name + ": is a folder, not a list of boards");
  if (opened.NotRegular) throw EBoardManifest(name + ": is not a regular file, not a list of boards");
  if (!opened.IsOpen()) throw EBoardManifest(name + ": cannot be read: " + std::strerror(opened.Error));
  // At most one byte past the limit is read: enough to know the file is too large.
  std::vector<std::uint8_t> bytes;
  if (!ReadAtMost(opened.Fd.Get(), MaxManifestBytes, bytes))
    throw EBoardManifest(name + ": cannot be read: " + std::strerror(errno));
  const std::string text(bytes.begin(), bytes.end());
  try {
    TBoardManifest list = ParseBoardManifestLines(text);
    for (std::string& dropped : list.DroppedLines) dropped = name + ": " + dropped;
    return list;
  } catch (const EBoardManifest& e) {
    throw EBoardManifest(name + ": " + e.what());
  }
}

std::vector<TShippedBoard> ReadBoardManifest(const std::filesystem::path& file) {
  TBoardManifest list = ReadBoardManifestLines(file);
  if (!list.DroppedLines.empty()) throw EBoardManifest(list.DroppedLines.front());
  return std::move(list.Boards);
}
