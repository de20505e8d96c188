#pragma once
// The block a layout file may carry after its 121 cells: the board's kind and its target.
//   bytes 121..124  "VMP1"
//   byte  125       the kind: 0 square, 1 square with diagonals, 2 triangular
//   byte  126       the target cell (0..120, a pad), or 255: no target, one frog anywhere finishes
//   bytes 127..128  zero
// A file without it (exactly 121 bytes, or bytes 121..124 other than "VMP1") is a square board
// with its target as it always was. Bytes after 128 are not looked at.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "game/board_kind.h"
#include "game/cells.h"

inline constexpr std::size_t LayoutBlockSize = 8;
inline constexpr std::size_t LayoutFileWithBlockSize = BoardCells + LayoutBlockSize;  // 129
inline constexpr std::uint8_t NoTargetByte = 255;

struct TLayoutBlock {
  TBoardKind Kind = TBoardKind::Square;
  std::optional<int> Target;  // none: one frog anywhere finishes
  friend bool operator==(const TLayoutBlock&, const TLayoutBlock&) = default;
};

// A block that starts with "VMP1" but cannot be read: cut short, an unknown kind, a target that
// is no pad, or reserved bytes that are not zero.
class ELayoutBlock : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the bytes after the cells say (`after`: the file's bytes from 121 on, any number; only
// the first 8 are looked at). Nothing for a file without a block. Throws ELayoutBlock.
std::optional<TLayoutBlock> DecodeLayoutBlock(const TBoard& cells, std::span<const std::uint8_t> after);

// The file's bytes: the 121 cells alone for a square board aiming at the centre pad (or with no
// target and no pad at the centre), so such a board saves as it always did; otherwise the cells
// and the block. A target that is no pad counts as none.
std::vector<std::uint8_t> EncodeLayoutFile(const TBoard& cells, TBoardKind kind, std::optional<int> target);
