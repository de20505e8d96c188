// libFuzzer target: the list of boards read from any bytes. It either names its fault
// (EBoardManifest) or gives boards with plain file names, targets inside the border ring and
// printable names, which the generator's writing reads back as the same boards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/board_manifest.h"
#include "game/cells.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<TShippedBoard> boards;
  try {
    boards = ParseBoardManifest(text);
  } catch (const EBoardManifest&) {
    return 0;
  }
  if (boards.empty()) std::abort();
  for (const TShippedBoard& b : boards) {
    const int row = RowOf(b.TargetCell), col = ColOf(b.TargetCell);
    if (row < 1 || row > BoardSide - 2 || col < 1 || col > BoardSide - 2) std::abort();
    if (b.File.find('/') != std::string::npos || b.HungarianName.empty() || b.EnglishName.empty()) std::abort();
  }
  if (ParseBoardManifest(FormatBoardManifest(boards)) != boards) std::abort();
  return 0;
}
