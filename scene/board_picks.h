#pragma once
// What a press in the view hit, told by the object itself rather than by its tag, so the frog of
// cell 0 (whose tag equals the "nothing hit" value) can be selected like any other.
#include "game/board_press.h"

struct TPondScene;
namespace engine {
class TGLBaseSceneObject;
}

TBoardPick ClassifyPick(const TPondScene& pond, const engine::TGLBaseSceneObject* picked);
