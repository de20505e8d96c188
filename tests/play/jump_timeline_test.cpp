// A jump's timeline at a steady 60 frames per second of scene time: the selector's shrink, the
// splash, the landing frog, the droplets and the repair.
#include <QTimer>
#include <cmath>

#include "engine/cadencer.h"
#include "engine/effects/fire_fx_manager.h"
#include "engine/scene_objects.h"
#include "scene/jump_animation.h"
#include "scene/pond_scene.h"
#include "tests/play/play_fixture.h"

TEST_F(PlayWindow, AJumpFromRowFiveRunsItsTimeline) {
  frm->NewGame();
  PressFrog(5, 3);
  PressPad(5, 5);
  ASSERT_TRUE(InFlight(*frm));
  TPondScene& p = *frm->Pond;
  const double step = 1.0 / 60.0;
  double t = 0.0, selectorMoved = -1.0, splashed = -1.0;
  // Steps run back to back here, without the event loop: only these steps move the scene.
  while (t < 2.0 && splashed < 0.0) {
    frm->cad_1->Advance(step);
    t += step;
    if (selectorMoved < 0.0 && JumpPhase == 1) {
      selectorMoved = t;
      EXPECT_LT(p.ffm_Selector->Scale().x, 0.0f);
      EXPECT_NEAR(p.ffm_Selector->Position().x, Frog(5, 5).Position().x, 1e-4f);
      EXPECT_NEAR(p.ffm_Selector->Position().y, Frog(5, 5).Position().y + 0.1f, 1e-4f);
    }
    if (!InFlight(*frm)) splashed = t;
    else EXPECT_FALSE(Frog(5, 5).Visible) << "the landing frog showed before the splash, at " << t;
  }
  EXPECT_NEAR(selectorMoved, 0.32, 0.02) << "the selector shrinks at 0.1 per second from 0.032";
  // y0 + 6t - 18t^2 < -2 from y0 = 4.95: about 0.81 s.
  EXPECT_NEAR(splashed, (6.0 + std::sqrt(36.0 + 72.0 * 6.95)) / 36.0, 0.03);
  EXPECT_TRUE(Frog(5, 5).Visible);
  EXPECT_EQ(frm->fxm_Splash->ParticleCount(), 96u) << "the whole burst comes in one nested step";
  EXPECT_TRUE(frm->fxm_Splash->Settings.Disabled);
  EXPECT_NEAR(p.dmc_Effect->Position().z, p.ffm_FrogJump->Position().z + 1.0f, 1e-5f);
  EXPECT_TRUE(frm->tim_Fx->isActive());

  frm->cad_1->Advance(step);
  EXPECT_EQ(frm->fxm_Splash->ParticleCount(), 96u) << "no droplets may be added after the burst";

  frm->tim_FxTimer();  // the effect timer's tick, 300 ms after the splash
  EXPECT_FALSE(FrogSelected(*frm));
  EXPECT_FALSE(frm->tim_Fx->isActive());
  EXPECT_EQ(p.ffm_Selector->MeshObjects.TriangleCount(), SelectorBackup->TriangleCount());
}
