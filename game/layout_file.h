#pragma once
// Layout files (*.vmp): the 121 cells in CellIndex order, and for a board that is not a square
// one aiming at the centre pad, the 8-byte block of its kind and target (layout_block.h).
#include <filesystem>
#include <optional>

#include "game/board_kind.h"
#include "game/cells.h"
#include "game/file_calls.h"
#include "game/layout_block.h"

inline constexpr const char* LayoutFileExtension = ".vmp";

// Reads the first 121 bytes of a file into `layout`, taken as they are; anything after them is
// ignored but a block of kind and target, which is checked; only a regular file is read (a
// folder, pipe, device or socket is "File access denied", found without waiting on it). Throws
// EInOutError (a file shorter than 121 bytes: "Read beyond end of file") and
// then leaves `layout` as it was: the bytes go to a board of its own and are copied over only
// once the whole record is read. (An out-parameter, not a returned board: g++ 12 at -O2 may
// build a returned board straight into the variable it is assigned to, so `layout =
// LoadLayout(...)` could lose its old value when the load throws.)
// A damaged block after the cells throws ELayoutBlock, `layout` left as it was too.
void LoadLayout(const std::filesystem::path& name, TBoard& layout);

// A layout file read whole: its cells, and its kind and target when it carries them.
struct TLayoutFile {
  TBoard Cells{};
  std::optional<TLayoutBlock> Block;  // none: a square board with its target as always
  TBoardKind Kind() const { return Block ? Block->Kind : TBoardKind::Square; }
};
// Reads at most 129 bytes; throws as LoadLayout does, leaving `layout` as it was.
void LoadLayout(const std::filesystem::path& name, TLayoutFile& layout);

// Writes exactly 121 bytes (a square board aiming at the centre). The player's existing file is replaced only once the new one is
// whole on disk: a failed or interrupted Save leaves it as it was. Only a regular file is
// replaced; a folder, device, pipe or socket is "File access denied". When the folder takes no
// new file but the file itself may be written, the file is overwritten in place (a write failing
// half-way then leaves it damaged). A name that is a symbolic link is written through it, also
// when the file it names is not there yet. Hidden new files of a Save that was killed, more than
// an hour old, are removed from the folder. Throws EInOutError.
void SaveLayout(const std::filesystem::path& name, const TBoard& board);
void SaveLayout(const std::filesystem::path& name, const TBoard& board, const TFileCalls& calls);
// The same for a board of any kind and target: 121 bytes where they say what 121 bytes always
// said (a square board aiming at the centre), else 129 with the block.
void SaveLayout(const std::filesystem::path& name, const TBoard& board, TBoardKind kind, std::optional<int> target);
void SaveLayout(const std::filesystem::path& name, const TBoard& board, TBoardKind kind, std::optional<int> target,
                const TFileCalls& calls);
