#include "scene/board_picks.h"

#include "engine/scene_object.h"
#include "game/cells.h"
#include "scene/pond_scene.h"

TBoardPick ClassifyPick(const TPondScene& pond, const engine::TGLBaseSceneObject* picked) {
  if (!picked) return {};
  const engine::TGLBaseSceneObject* parent = picked->Parent();
  if (parent == pond.dmc_Frogs) {
    const int index = parent->IndexOf(picked);
    if (index >= 0 && index < BoardCells) return {TPickKind::Frog, index};
  } else if (parent == pond.dmc_Greens) {
    return {TPickKind::Pad, parent->IndexOf(picked)};
  }
  return {picked->Tag == 0 ? TPickKind::Nothing : TPickKind::Other, -1};
}

TBoardPick BoardPickOfCell(const TBoard& board, int cell, const TBoardPick& otherwise) {
  if (!OnGrid(cell)) return otherwise;
  const std::uint8_t code = board[static_cast<std::size_t>(cell)];
  if (code == cellFrog) return {TPickKind::Frog, cell};
  if (code != cellWater) return {TPickKind::Pad, cell};
  return otherwise;
}
