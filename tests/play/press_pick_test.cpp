// A press is answered from the shown objects' triangles, without drawing: at every point of a
// grid over the view, what it finds is the object a drawing of object ids shows under the press
// (so the same frog, pad or tagged object), at the start camera and orbited, in the window's view
// and in full screen, on a square and on a triangular board. Where the drawing's own rounding
// puts two objects within one step of its depth buffer of each other, it may show either: then
// the drawn object must be one the pick met that near.
#include <QAction>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/full_screen_viewer.h"
#include "engine/full_screen_window.h"
#include "engine/object_id_image.h"
#include "engine/scene_object.h"
#include "engine/scene_viewer.h"
#include "engine/triangle_pick.h"
#include "scene/board_picks.h"
#include "scene/pond_scene.h"
#include "scene/view_control.h"
#include "tests/play/play_fixture.h"

namespace {
struct TPressCase {
  const char* what;
  const char* board;  // the item of "Pályák" the game starts from
  bool fullScreen;
  float pitch, turn;  // orbit from the start camera, degrees
};
void PrintTo(const TPressCase& c, std::ostream* os) { *os << c.what; }

constexpr int kColumns = 64, kRows = 48;

class PressPick : public PlayWindow, public ::testing::WithParamInterface<TPressCase> {};

TEST_P(PressPick, EveryPointOfAGridFindsWhatTheFrameShows) {
  QAction* board = BoardItem(QString::fromUtf8(GetParam().board));
  ASSERT_NE(board, nullptr);
  board->trigger();
  engine::TGLSceneView* view = frm->vwr_1;
  QWindow* window = &frm->vwr_1->Surface();
  QSize size = frm->vwr_1->size();
  if (GetParam().fullScreen) {
    QTest::keyClick(frm.get(), Qt::Key_F12);
    ASSERT_TRUE(frm->vwf_1->Active());
    engine::TGLFullScreenWindow* full = frm->vwf_1->Viewer();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(full, 20000));
    view = full;
    window = full;
    size = full->size();
  }
  ASSERT_NE(view->Camera, nullptr);
  OrbitCamera(*view->Camera, GetParam().pitch, GetParam().turn);
  ASSERT_GT(size.width(), kColumns);
  ASSERT_GT(size.height(), kRows);

  const engine::TObjectIdImage drawnIds = engine::ObjectIdImage(*view);  // what the frame shows, once
  ASSERT_GT(drawnIds.width, 0);
  const qreal ratio = view->PixelRatio();
  engine::TGLTrianglePicker picker;
  int frogs = 0, pads = 0, others = 0, nothing = 0;
  std::vector<std::string> differing, ties;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int x = (2 * column + 1) * size.width() / (2 * kColumns), y = (2 * row + 1) * size.height() / (2 * kRows);
      const int px = static_cast<int>(x * ratio), py = static_cast<int>(y * ratio);
      engine::TGLBaseSceneObject* drawn = drawnIds.NearestAround(px, py);
      engine::TGLBaseSceneObject* found = ObjectUnderPress(picker, *view, x, y);
      const TBoardPick drawnPick = ClassifyPick(*frm->Pond, drawn);
      if (found != drawn) {
        std::uint32_t nearest = ~0u;
        for (const auto& hit : picker.Hits()) nearest = std::min(nearest, hit.depth);
        const bool tie = std::any_of(picker.Hits().begin(), picker.Hits().end(), [&](const auto& hit) {
          return hit.object == drawn && hit.depth <= nearest + 1;
        });
        std::ostringstream what;
        what << "at " << x << ", " << y << ": drawn " << (drawn ? drawn->Name : "nothing") << ", found "
             << (found ? found->Name : "nothing") << "\n    drawn (pixel, object, depth):";
        const int gx = std::clamp(px - 1, 0, drawnIds.width - 1), gy = std::clamp(drawnIds.height - 2 - py, 0, drawnIds.height - 1);
        for (int r = gy; r < std::min(gy + 3, drawnIds.height); ++r)
          for (int c = gx; c < std::min(gx + 3, drawnIds.width); ++c) {
            const std::size_t at = std::size_t(r) * drawnIds.width + c;
            what << " [" << (r - gy) * 3 + (c - gx) << " " << (drawnIds.objects[at] ? drawnIds.objects[at]->Name : "-")
                 << " " << drawnIds.depths[at] << "]";
          }
        what << "\n    found:";
        for (const auto& hit : picker.Hits()) what << " [" << hit.pixel << " " << hit.object->Name << " " << hit.depth << "]";
        (tie ? ties : differing).push_back(what.str());
      }
      switch (drawnPick.Kind) {
        case TPickKind::Frog: ++frogs; break;
        case TPickKind::Pad: ++pads; break;
        case TPickKind::Other: ++others; break;
        case TPickKind::Nothing: ++nothing; break;
      }
    }
  const auto listed = [](const std::vector<std::string>& points) {
    std::ostringstream all;
    for (const std::string& d : points) all << "\n  " << d;
    return all.str();
  };
  EXPECT_TRUE(differing.empty()) << differing.size() << " of " << kColumns * kRows << " points differ:" << listed(differing);
  if (!ties.empty())
    std::printf("%zu of %d points show one of two objects within a step of the depth buffer:%s\n", ties.size(),
                kColumns * kRows, listed(ties).c_str());
  // The grid saw the board and something beside it, so the agreement says something.
  EXPECT_GT(frogs, 20);
  EXPECT_GT(pads, 0);
  EXPECT_GT(others + nothing, 0);
  if (GetParam().fullScreen) QTest::keyClick(window, Qt::Key_F12);
  QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(
    CamerasViewsAndBoards, PressPick,
    ::testing::Values(TPressCase{"square board, window, start camera", "Plusz (45)", false, 0.0f, 0.0f},
                      TPressCase{"square board, window, orbited left and up", "Plusz (45)", false, 20.0f, 35.0f},
                      TPressCase{"square board, window, orbited right and down", "Plusz (45)", false, -12.0f, -30.0f},
                      TPressCase{"square board, full screen, start camera", "Plusz (45)", true, 0.0f, 0.0f},
                      TPressCase{"square board, full screen, orbited left and up", "Plusz (45)", true, 20.0f, 35.0f},
                      TPressCase{"square board, full screen, orbited right and down", "Plusz (45)", true, -12.0f, -30.0f},
                      TPressCase{"triangle, window, start camera", "Háromszög (15)", false, 0.0f, 0.0f},
                      TPressCase{"triangle, window, orbited left and up", "Háromszög (15)", false, 20.0f, 35.0f},
                      TPressCase{"triangle, window, orbited right and down", "Háromszög (15)", false, -12.0f, -30.0f},
                      TPressCase{"triangle, full screen, start camera", "Háromszög (15)", true, 0.0f, 0.0f},
                      TPressCase{"triangle, full screen, orbited left and up", "Háromszög (15)", true, 20.0f, 35.0f},
                      TPressCase{"triangle, full screen, orbited right and down", "Háromszög (15)", true, -12.0f,
                                 -30.0f}));
}  // namespace
