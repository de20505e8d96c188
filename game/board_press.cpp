#include "game/board_press.h"

TBoardPick BoardPickOfCell(const TBoard& board, int cell, const TBoardPick& otherwise) {
  if (!OnGrid(cell)) return otherwise;
  const std::uint8_t code = board[static_cast<std::size_t>(cell)];
  if (code == cellFrog) return {TPickKind::Frog, cell};
  if (code != cellWater) return {TPickKind::Pad, cell};
  return otherwise;
}

TBoardPick ResolvePress(const TBoardPick& drawn, std::optional<int> pointerCell, const TBoard& board,
                        const std::function<bool(int cell)>& isLegalLanding) {
  if (!pointerCell) return drawn;
  if (isLegalLanding(*pointerCell)) return {TPickKind::Pad, *pointerCell};
  if (drawn.Kind == TPickKind::Nothing || drawn.Kind == TPickKind::Other)
    return BoardPickOfCell(board, *pointerCell, drawn);
  return drawn;
}
