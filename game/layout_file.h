#pragma once
// Layout files (*.vmp): one record of 121 bytes, the cells in CellIndex order, no header.
#include <filesystem>

#include "game/cells.h"
#include "game/file_calls.h"

inline constexpr const char* LayoutFileExtension = ".vmp";

// Reads the first 121 bytes of a file, taken as they are; anything after them is ignored.
// Throws EInOutError (a file shorter than 121 bytes: "Read beyond end of file"). The caller's
// layout is only touched by assigning the result, so a failed Load changes nothing.
TBoard LoadLayout(const std::filesystem::path& name);

// Writes exactly 121 bytes. The player's existing file is replaced only once the new one is
// whole on disk: a failed or interrupted Save leaves it as it was. Throws EInOutError.
void SaveLayout(const std::filesystem::path& name, const TBoard& board);
void SaveLayout(const std::filesystem::path& name, const TBoard& board, const TFileCalls& calls);
