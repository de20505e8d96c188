#include "game/board_press.h"

TBoardPick BoardPickOfCell(const TBoard& board, int cell, const TBoardPick& otherwise) {
  if (!OnGrid(cell)) return otherwise;
  const std::uint8_t code = board[static_cast<std::size_t>(cell)];
  if (code == cellFrog) return {TPickKind::Frog, cell};
  if (code != cellWater) return {TPickKind::Pad, cell};
  return otherwise;
}
