// The main window's answer to a scene step that failed.
#include <QTimer>

#include "app/tfrm_1.h"
#include "scene/jump_animation.h"
#include "scene/pond_scene.h"

// A jump in flight ends at once, as a new game ends it, and the landing frog shows where the
// board already has it: a step that fails every frame must not keep a frog in the air, and with it
// every press ignored, for good.
void Tfrm_1::EndFlightAfterFailedStep() {
  TPondScene& p = *Pond;
  if (!p.ffm_FrogJump->Visible) return;
  tim_Fx->stop();
  EndJumpAnimation(p, *fxm_Splash);
  p.dmc_Frogs->Child(static_cast<std::size_t>(PickedTag - 200)).Visible = true;
}
