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
