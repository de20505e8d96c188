// A whole game through real X input: orbit the camera, start a new game from the menu, play the
// 43 jumps that leave one frog on the centre pad, then save the position and load it back.
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "engine/camera.h"
#include "engine/scene_viewer.h"
#include "engine/text_objects.h"
#include "game/layouts.h"
#include "scene/pond_scene.h"
#include "tests/acceptance/driven_window.h"
#include "tests/acceptance/x_input.h"
#include "game/solver/finish_solver.h"

using namespace vumli_test;

namespace {

// Plays one long game in the main window, where each stage starts from the state the stage before
// it left. Every jump selects a frog, clicks the landing pad and then waits for the animation and
// the effect timer before the next. The final position is saved, replaced by a new game and loaded
// back, and the file's bytes serve as the reference for the board.
class WholeGame : public DrivenWindow {};

// The first jumps fly on the real clock, as the player sees them; the rest fly in stepped scene
// time (the same frames, without waiting for them), their presses still real X input.
constexpr std::size_t kRealTimeJumps = 4;

}  // namespace

TEST_F(WholeGame, PlaysTheCentreSolutionToOneFrogWithTheRealPointer) {
  engine::TGLCamera& cam = *frm->Pond->cam_1;
  const float distance = cam.DistanceToTarget();
  const glm::vec3 before = cam.Position();
  const QPoint mid(frm->vwr_1->width() / 2, frm->vwr_1->height() / 2);
  XDrag(Global(mid), Global(mid + QPoint(-25, 0)), 3);  // orbit: picking must hold at another angle
  ASSERT_NE(cam.Position(), before) << "the right-button drag did not orbit the camera";
  EXPECT_NEAR(cam.DistanceToTarget(), distance, 1e-3f);

  ChooseFromMenu(frm->New1);
  ASSERT_TRUE(WaitFor([&] { return frm->FrogCount() == 44; }, 3000)) << "New game did not start";

  const std::vector<TJump> jumps = CentreSolution();
  ASSERT_EQ(jumps.size(), 43u);
  for (std::size_t i = 0; i < jumps.size(); ++i) {
    const TJump& j = jumps[i];
    SCOPED_TRACE(testing::Message() << "jump " << i + 1 << " from cell " << j.origin << " to " << j.landing);
    ASSERT_TRUE(SelectFrog(RowOf(j.origin), ColOf(j.origin))) << "could not select the frog";
    XClick(Global(ViewPointOf(Pad(RowOf(j.landing), ColOf(j.landing)))));
    ASSERT_EQ(frm->Board()[j.landing], cellFrog)
        << "the pad press made no jump; it picked tag " << frm->PickedTag() << ", frog selected "
        << frm->Session().Selected().has_value();
    if (i < kRealTimeJumps) {
      ASSERT_TRUE(WaitFor([&] { return frm->Session().Flight() != TFlight::Flying; }, 5000)) << "no splash";
      // A frog selected before the effect timer's repair would lose its selector to it.
      ASSERT_TRUE(WaitFor([&] { return !frm->tim_Fx->isActive(); }, 3000));
    } else {
      ASSERT_NO_FATAL_FAILURE(FinishJump());
    }
  }
  EXPECT_EQ(frm->FrogCount(), 1);
  EXPECT_TRUE(frm->Pond->stx_GameOver->Visible);
  ASSERT_TRUE(WaitFor([&] { return frm->Pond->htx_1->Text == "Vumli 1"; }, 1000)) << frm->Pond->htx_1->Text;
  EXPECT_EQ(frm->Board()[CellIndex(5, 5)], cellFrog);

  QTemporaryDir dir;
  const QString saved = dir.filePath("one-frog.vmp");
  ChooseFile(frm->Save1, frm->SD1(), saved);
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "Save wrote no file";
  const QByteArray bytes = file.readAll();
  ASSERT_EQ(bytes.size(), 121);
  EXPECT_EQ(bytes.count('\1'), 1);
  EXPECT_EQ(bytes[CellIndex(5, 5)], '\1');

  ChooseFromMenu(frm->New1);
  ASSERT_TRUE(WaitFor([&] { return frm->FrogCount() == 44; }, 3000));
  ChooseFile(frm->Load1, frm->OD1(), saved);
  EXPECT_FALSE(frm->OD1()->isVisible());
  ASSERT_TRUE(WaitFor([&] { return frm->FrogCount() == 1; }, 5000)) << "Load did not restore the position";
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(frm->Board().data()), 121), bytes);
  EXPECT_FALSE(frm->Pond->stx_GameOver->Visible) << "a loaded game is not over until a jump";
}
