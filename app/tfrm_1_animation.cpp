// The main window's per-frame step and the effect timer: bobbing, the jump's flight and the
// selector while it flies, the splash, and the repair of the selector afterwards.
#include <QTimer>

#include "app/tfrm_1.h"
#include "engine/cadencer.h"
#include "engine/scene_viewer.h"
#include "scene/board_view.h"
#include "scene/jump_animation.h"
#include "scene/play_presenter.h"
#include "scene/pond_scene.h"

void Tfrm_1::cad_1Progress(double deltaTime, double newTime) {
  AnimateBobbing(*Pond, CellTable, newTime);
  PulseTargets(Marks, newTime);
  if (session_->Flight() == TFlight::Flying) {
    AnimateSelector(*Pond, session_->LastJump()->landing, deltaTime);
    AccelerateFlight(*Pond, deltaTime);
    if (FlightHasSplashed(*Pond)) Splash();
  }
  vwr_1->Repaint();  // asked every step, drawn only when anybody can see it
}

// The splash's moment is the scene's: the session hears of it, the effect timer starts.
void Tfrm_1::Splash() {
  session_->Splash();
  tim_Fx->start();
  presenter_->ShowSplash(session_->LastJump()->landing, [this] { cad_1->Progress(); });
}

void Tfrm_1::tim_FxTimer() {
  session_->RepairSelector();
  Present();
}
