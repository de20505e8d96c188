// The main window's per-frame step and the effect timer: bobbing, the jump's flight, the selector,
// the splash, and the repair of the selector afterwards.
#include <QTimer>

#include "app/tfrm_1.h"
#include "engine/cadencer.h"
#include "engine/effects/fire_fx_manager.h"
#include "engine/scene_viewer.h"
#include "scene/board_view.h"
#include "scene/jump_animation.h"
#include "scene/pond_scene.h"

void Tfrm_1::cad_1Progress(double deltaTime, double newTime) {
  AnimateBobbing(*Pond, CellTable, newTime);
  PulseTargets(Marks, newTime);
  if (Pond->ffm_FrogJump->Visible) {
    AnimateSelector(*Pond, pickedTag_ - PadTagBase, deltaTime);
    AccelerateFlight(*Pond, deltaTime);
    if (FlightHasSplashed(*Pond)) Splash();
  }
  vwr_1->Repaint();  // asked every step, drawn only when anybody can see it
}

void Tfrm_1::Splash() {
  TPondScene& p = *Pond;
  PlaceSplashAnchor(p);
  PlayCue("Bubble.wav");
  p.ffm_FrogJump->Visible = false;
  tim_Fx->start();
  FrogOf(p, pickedTag_ - PadTagBase).Visible = true;
  fxm_Splash->Settings.Disabled = false;
  fxm_Splash->Reinitialize();
  cad_1->Progress();  // one nested step: the whole burst of droplets at once
  fxm_Splash->Settings.Disabled = true;
}

void Tfrm_1::tim_FxTimer() {
  RestoreSelector(*Pond);
  tim_Fx->stop();
}
