#pragma once
// What a press in the view hit, told by the object itself rather than by its tag, so the frog of
// cell 0 (whose tag equals the "nothing hit" value) can be selected like any other.
#include <optional>

#include "game/board_kind.h"
#include "game/board_press.h"

struct TPondScene;
namespace engine {
class TGLBaseSceneObject;
class TGLSceneView;
}  // namespace engine

TBoardPick ClassifyPick(const TPondScene& pond, const engine::TGLBaseSceneObject* picked);
// The cell whose own area on a board of `kind` lies under the pointer at (X, Y) in the viewer's
// pixels; none off the grid.
std::optional<int> CellUnderPointerIn(const TPondScene& pond, engine::TGLSceneView& viewer, int X, int Y,
                                      TBoardKind kind = TBoardKind::Square);
