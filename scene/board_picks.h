#pragma once
// What a press in the view hit, told by the object itself rather than by its tag, so the frog of
// cell 0 (whose tag equals the "nothing hit" value) can be selected like any other.
#include "game/cells.h"

struct TPondScene;
namespace engine {
class TGLBaseSceneObject;
}

enum class TPickKind { Nothing, Frog, Pad, Other };

struct TBoardPick {
  TPickKind Kind = TPickKind::Nothing;
  int Cell = -1;  // CellIndex of the frog or the pad
};

TBoardPick ClassifyPick(const TPondScene& pond, const engine::TGLBaseSceneObject* picked);

// A press on a cell found by its place rather than by what was drawn there: its frog when it
// holds one, its pad unless it is water; on water the press stays `otherwise`.
TBoardPick BoardPickOfCell(const TBoard& board, int cell, const TBoardPick& otherwise);
