#pragma once
// What a press in the view hit, told by the object itself rather than by its tag, so the frog of
// cell 0 (whose tag equals the "nothing hit" value) can be selected like any other.
#include <cstdint>
#include <functional>
#include <optional>

#include "game/board_kind.h"
#include "game/board_press.h"

struct TPondScene;
namespace engine {
class TGLBaseSceneObject;
class TGLSceneView;
}  // namespace engine

TBoardPick ClassifyPick(const TPondScene& pond, const engine::TGLBaseSceneObject* picked);
// The tag a press counted for: its frog's (the cell), its pad's, else that of what was drawn.
std::int32_t TagOfPress(const TBoardPick& press, std::int32_t drawnTag);
// What a press at (X, Y) in the viewer (none: nothing) on a board of `kind` counts for, the drawn
// pick and the cell under the pointer resolved by ResolvePress; `drawnTag` takes the tag of what
// was drawn (0: nothing).
TBoardPick PressInView(const TPondScene& pond, engine::TGLSceneView* viewer, int X, int Y, const TBoard& board,
                       TBoardKind kind, const std::function<bool(int cell)>& isLegalLanding,
                       std::int32_t& drawnTag);
// The cell whose own area on a board of `kind` lies under the pointer at (X, Y) in the viewer's
// pixels; none off the grid.
std::optional<int> CellUnderPointerIn(const TPondScene& pond, engine::TGLSceneView& viewer, int X, int Y,
                                      TBoardKind kind = TBoardKind::Square);
