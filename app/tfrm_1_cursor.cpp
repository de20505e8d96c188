// The main window's keyboard play and the marks on the board: the cell cursor moved by the arrow
// keys, its press (Space or Enter) acting as a press on that cell, the selection dropped by
// Backspace, and the rings on the selected frog's legal landing pads.
#include <vector>

#include "app/tfrm_1.h"
#include "engine/scene_objects.h"
#include "game/board_cursor.h"
#include "scene/board_view.h"
#include "scene/pond_scene.h"

namespace {
int SelectedCell(const TPondScene& pond, const engine::TGLBaseSceneObject* selectedFrog) {
  if (!pond.ffm_Selector->Visible || !selectedFrog) return -1;
  return pond.dmc_Frogs->IndexOf(selectedFrog);
}
}  // namespace

// The first arrow key shows the cursor where play is (the selected frog, else the pond's
// centre); the next ones step it.
void Tfrm_1::MoveCursor(TCursorStep step) {
  if (cursorCell_ < 0)
    cursorCell_ = CursorStart(Board(), SelectedCell(*Pond, selectedFrog_));
  else
    cursorCell_ = StepCursor(Board(), cursorCell_, step);
  ShowCursorAt(Marks, cursorCell_);
}

void Tfrm_1::PressCursorCell() {
  if (cursorCell_ < 0 || !OnGrid(cursorCell_)) {
    MoveCursor(TCursorStep::Up);  // shows the cursor first, as an arrow key does
    return;
  }
  if (IsSelectedFrogsTarget(cursorCell_))
    PressCell({TPickKind::Pad, cursorCell_});
  else
    PressCell(BoardPickOfCell(Board(), cursorCell_, {TPickKind::Other, -1}));
}

void Tfrm_1::DropSelection() {
  Pond->ffm_Selector->Visible = false;
  HideHint(Marks);
  ShowSelectionTargets();
}

// The mouse took over: the keyboard's cursor goes until the next arrow key.
void Tfrm_1::HideKeyboardCursor() {
  cursorCell_ = -1;
  HideCursor(Marks);
}

// The rings follow the selection: shown for a selected frog standing on its pad (not in flight),
// when the player wants them; hidden otherwise.
void Tfrm_1::ShowSelectionTargets() {
  const int from = SelectedCell(*Pond, selectedFrog_);
  if (!showTargets_ || from < 0 || !selectedFrog_->Visible || Pond->ffm_FrogJump->Visible) {
    HideTargets(Marks);
    return;
  }
  std::vector<int> landings;
  for (const TJump& jump : game_.LegalJumpsFrom(from)) landings.push_back(jump.landing);
  ShowTargets(Marks, landings);
}
