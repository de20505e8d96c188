#pragma once
// What a press in the view hit, told by the object itself rather than by its tag, so the frog of
// cell 0 (whose tag equals the "nothing hit" value) can be selected like any other.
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
