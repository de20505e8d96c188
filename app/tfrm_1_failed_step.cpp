// The main window's answer to a scene step that failed.
#include "app/tfrm_1.h"
#include "scene/board_view.h"
#include "scene/pond_scene.h"

// A jump in flight ends at once, as a new game ends it, and the landing frog shows where the
// board already has it: a step that fails every frame must not keep a frog in the air, and with it
// every press ignored, for good.
void Tfrm_1::EndFlightAfterFailedStep() {
  if (!Pond->ffm_FrogJump->Visible) return;
  const int landing = pickedTag_ - PadTagBase;
  EndRunningJump();
  FrogOf(*Pond, landing).Visible = true;
}
