#pragma once
// Layout files (*.vmp): one record of 121 bytes, the cells in CellIndex order, no header.
#include <filesystem>

#include "game/cells.h"
#include "game/file_calls.h"

inline constexpr const char* LayoutFileExtension = ".vmp";

// Reads the first 121 bytes of a file into `layout`, taken as they are; anything after them is
// ignored; only a regular file is read (a folder, pipe, device or socket is "File access denied",
// found without waiting on it). Throws EInOutError (a file shorter than 121 bytes: "Read beyond end of file") and
// then leaves `layout` as it was: the bytes go to a board of its own and are copied over only
// once the whole record is read. (An out-parameter, not a returned board: g++ 12 at -O2 may
// build a returned board straight into the variable it is assigned to, so `layout =
// LoadLayout(...)` could lose its old value when the load throws.)
void LoadLayout(const std::filesystem::path& name, TBoard& layout);

// Writes exactly 121 bytes. The player's existing file is replaced only once the new one is
// whole on disk: a failed or interrupted Save leaves it as it was. Only a regular file is
// replaced; a folder, device, pipe or socket is "File access denied". When the folder takes no
// new file but the file itself may be written, the file is overwritten in place (a write failing
// half-way then leaves it damaged). A name that is a symbolic link is written through it, also
// when the file it names is not there yet. Hidden new files of a Save that was killed, more than
// an hour old, are removed from the folder. Throws EInOutError.
void SaveLayout(const std::filesystem::path& name, const TBoard& board);
void SaveLayout(const std::filesystem::path& name, const TBoard& board, const TFileCalls& calls);
