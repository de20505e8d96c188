// Presses beside a pad's drawn shape: a press anywhere in a cell's square counts for that cell,
// at the start camera and after orbiting and zooming; presses on water outside the cells still
// drop the selection.
#include <QTest>
#include <glm/trigonometric.hpp>
#include <glm/vec4.hpp>
#include <cmath>
#include <vector>

#include "engine/camera.h"
#include "engine/scene_viewer.h"
#include "engine/triangle_pick.h"
#include "game/layouts.h"
#include "scene/board_picks.h"
#include "scene/board_placement.h"
#include "scene/board_plane.h"
#include "scene/pond_scene.h"
#include "scene/view_control.h"
#include "tests/play/play_fixture.h"

namespace {
struct TCameraCase {
  const char* what;
  float pitch, turn;  // orbit from the start camera, degrees
  int zoomIns;
};
// Test names read the case's words, not its bytes.
void PrintTo(const TCameraCase& c, std::ostream* os) { *os << c.what; }

// Where a point of the board's frame shows in the window's view.
QPoint BoardPointInView(const Tfrm_1& frm, glm::vec2 boardPoint) {
  const engine::TGLCamera& cam = *frm.Pond->cam_1;
  const int w = frm.vwr_1->width(), h = frm.vwr_1->height();
  const glm::vec4 world =
      frm.Pond->dmc_Greens->AbsoluteMatrix() * glm::vec4(boardPoint, PadPosition(0, 0).z, 1.0f);
  const glm::vec4 clip = cam.ProjectionMatrix(w, h) * cam.ViewMatrix() * world;
  return QPoint(static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * w),
                static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * h));
}

// A point of a cell's square, `fx` and `fy` of the way from its centre towards its edges.
glm::vec2 InSquare(int row, int col, float fx, float fy) {
  const glm::vec3 pad = PadPosition(row, col);
  return {pad.x + fx * 1.275f * 0.5f, pad.y + fy * 0.5f};
}

class ForgivingPress : public PlayWindow, public ::testing::WithParamInterface<TCameraCase> {
 protected:
  void SetUpCamera() {
    OrbitCamera(*frm->Pond->cam_1, GetParam().pitch, GetParam().turn);
    for (int i = 0; i < GetParam().zoomIns; ++i) ZoomCameraIn(*frm->Pond->cam_1);
  }
  bool InView(QPoint p) const { return frm->vwr_1->rect().adjusted(2, 2, -2, -2).contains(p); }
  // What is shown under the press, found as the game finds it.
  TBoardPick DrawnPick(QPoint p) { return ClassifyPick(*frm->Pond, ObjectUnderPress(picker, *frm->vwr_1, p.x(), p.y())); }
  engine::TGLTrianglePicker picker;
};

TEST_P(ForgivingPress, EveryPointInsideACellsSquareFindsThatCell) {
  frm->NewGame();
  SetUpCamera();
  const engine::TGLCamera& cam = *frm->Pond->cam_1;
  const int w = frm->vwr_1->width(), h = frm->vwr_1->height();
  int checked = 0;
  for (int cell = 0; cell < BoardCells; ++cell) {
    if (DefaultLayout[cell] == cellWater) continue;
    for (const glm::vec2 f : {glm::vec2(0, 0), glm::vec2(0.85f, 0.85f), glm::vec2(-0.85f, 0.85f),
                              glm::vec2(0.85f, -0.85f), glm::vec2(-0.85f, -0.85f)}) {
      const QPoint p = BoardPointInView(*frm, InSquare(RowOf(cell), ColOf(cell), f.x, f.y));
      if (!InView(p)) continue;
      ++checked;
      EXPECT_EQ(CellUnderPointer(*frm->Pond, cam.ProjectionMatrix(w, h), cam.ViewMatrix(), w, h,
                                 static_cast<float>(p.x()), static_cast<float>(p.y())),
                cell)
          << GetParam().what << ": cell " << cell << " at " << f.x << ", " << f.y;
    }
  }
  EXPECT_GT(checked, 45) << "the board is mostly out of view";
}

// Points of a cell's own area on a board of `kind`, 0.85 of the way from its pad to the area's
// corners and to the middles of its sides, and the pad itself: a triangular lattice's pad has a
// hexagon (corners a pitch over the square root of 3 away, at 30° and every 60° from there), a
// square kind's a square.
std::vector<glm::vec2> PointsOfCellArea(int cell, TBoardKind kind) {
  const glm::vec3 pad = PadPosition(RowOf(cell), ColOf(cell), kind);
  std::vector<glm::vec2> points{{pad.x, pad.y}};
  if (kind != TBoardKind::Triangular) {
    for (const glm::vec2 f : {glm::vec2(0.85f, 0.85f), glm::vec2(-0.85f, 0.85f), glm::vec2(0.85f, -0.85f),
                              glm::vec2(-0.85f, -0.85f), glm::vec2(0.85f, 0.0f), glm::vec2(0.0f, -0.85f)})
      points.push_back(InSquare(RowOf(cell), ColOf(cell), f.x, f.y));
    return points;
  }
  const float pitch = PadPosition(0, 1).x - PadPosition(0, 0).x;
  for (int i = 0; i < 12; ++i) {
    const float angle = glm::radians(30.0f * static_cast<float>(i));
    const float reach = 0.85f * (i % 2 == 1 ? pitch / std::sqrt(3.0f) : pitch / 2.0f);
    points.push_back({pad.x + reach * std::cos(angle), pad.y + reach * std::sin(angle)});
  }
  return points;
}

// A hexagon of the triangular lattice (every cell within four steps of the centre) and the plus
// with diagonal jumps: every point of each pad's area finds that pad through the window's own
// pointer code, at each camera.
TEST_P(ForgivingPress, EveryPointOfAPadsAreaFindsItOnEveryKind) {
  TBoard hexagon{};
  hexagon.fill(cellWater);
  for (int cell = 0; cell < BoardCells; ++cell)
    if (StepsApart(TBoardKind::Triangular, cell, CellIndex(5, 5)) <= 4) hexagon[cell] = cellFrog;
  hexagon[CellIndex(5, 5)] = cellEmpty;
  SetUpCamera();
  for (const auto& [layout, kind] : {std::pair{hexagon, TBoardKind::Triangular}, std::pair{DefaultLayout, TBoardKind::Diagonal}}) {
    frm->StartGame(layout, {"", CellIndex(5, 5), kind});
    QTest::qWait(20);
    int checked = 0;
    for (int cell = 0; cell < BoardCells; ++cell) {
      if (layout[cell] == cellWater) continue;
      for (const glm::vec2 point : PointsOfCellArea(cell, kind)) {
        const QPoint p = BoardPointInView(*frm, point);
        if (!InView(p)) continue;
        ++checked;
        EXPECT_EQ(CellUnderPointerIn(*frm->Pond, *frm->vwr_1, p.x(), p.y(), frm->Game().Kind()), cell)
            << GetParam().what << ", " << BoardKindWord(kind) << ": cell " << RowOf(cell) << "," << ColOf(cell)
            << " at " << point.x << ", " << point.y;
      }
    }
    EXPECT_GT(checked, 200) << GetParam().what << ", " << BoardKindWord(kind) << ": the board is mostly out of view";
  }
}

// Frogs on (2, 4) and (1, 4); the far pad (0, 4) is empty: the jump lands on the far row.
TEST_P(ForgivingPress, APressInAFarCellsSquareOffItsPadMakesTheJump) {
  StartFrom(Layout({{CellIndex(2, 4), cellFrog}, {CellIndex(1, 4), cellFrog}, {CellIndex(0, 4), cellEmpty}}));
  SetUpCamera();
  QTest::qWait(50);
  PressFrog(2, 4);
  ASSERT_TRUE(FrogSelected(*frm)) << GetParam().what;

  // A point of the target's square where the drawn pick misses its pad.
  std::optional<QPoint> offPad;
  for (float fy : {0.9f, -0.9f, 0.6f, -0.6f})
    for (float fx : {0.9f, -0.9f, 0.6f, -0.6f}) {
      const QPoint p = BoardPointInView(*frm, InSquare(0, 4, fx, fy));
      if (offPad || !InView(p)) continue;
      const TBoardPick drawn = DrawnPick(p);
      if (!(drawn.Kind == TPickKind::Pad && drawn.Cell == CellIndex(0, 4))) offPad = p;
    }
  ASSERT_TRUE(offPad) << GetParam().what << ": every point of the square hits the pad's drawing";
  PressAt(*offPad);
  EXPECT_EQ(frm->Board()[CellIndex(0, 4)], cellFrog) << GetParam().what;
  EXPECT_EQ(frm->Board()[CellIndex(1, 4)], cellEmpty) << GetParam().what;
  EXPECT_EQ(frm->Board()[CellIndex(2, 4)], cellEmpty) << GetParam().what;
  FinishJump();
  EXPECT_TRUE(Frog(0, 4).Visible) << GetParam().what << ": the frog did not land on the pressed cell";
}

TEST_P(ForgivingPress, APressOnWaterOutsideEveryCellStillDeselects) {
  frm->NewGame();
  SetUpCamera();
  PressFrog(5, 3);
  ASSERT_TRUE(FrogSelected(*frm));
  const TBoard before = frm->Board();
  // Beside the grid's right or left edge, or before its near edge: in the pond, outside every cell.
  std::optional<QPoint> water;
  for (const glm::vec2 beside : {glm::vec2(PadPosition(5, 10).x + 1.2f, PadPosition(5, 10).y),
                                 glm::vec2(PadPosition(5, 0).x - 1.2f, PadPosition(5, 0).y),
                                 glm::vec2(PadPosition(10, 5).x, PadPosition(10, 5).y - 1.0f)}) {
    const QPoint p = BoardPointInView(*frm, beside);
    if (!water && InView(p) && DrawnPick(p).Kind == TPickKind::Nothing) water = p;
  }
  ASSERT_TRUE(water) << GetParam().what << ": no water beside the grid in view";
  PressAt(*water);
  EXPECT_FALSE(FrogSelected(*frm)) << GetParam().what;
  EXPECT_EQ(frm->Board(), before);
}

TEST_P(ForgivingPress, APressOnAWaterCellOfTheGridStillDeselects) {
  frm->NewGame();
  SetUpCamera();
  PressFrog(3, 5);
  ASSERT_TRUE(FrogSelected(*frm));
  const TBoard before = frm->Board();
  ASSERT_EQ(DefaultLayout[CellIndex(3, 2)], cellWater);
  const QPoint p = BoardPointInView(*frm, InSquare(3, 2, 0.0f, 0.0f));
  ASSERT_TRUE(InView(p)) << GetParam().what;
  PressAt(p);
  EXPECT_FALSE(FrogSelected(*frm)) << GetParam().what;
  EXPECT_EQ(frm->Board(), before);
}

INSTANTIATE_TEST_SUITE_P(Cameras, ForgivingPress,
                         ::testing::Values(TCameraCase{"start camera", 0.0f, 0.0f, 0},
                                           TCameraCase{"orbited left and up", 20.0f, 35.0f, 0},
                                           TCameraCase{"orbited right, down and zoomed", -12.0f, -30.0f, 1}));

// A legal landing cell wins over a frog drawn in front of its square.
TEST_F(PlayWindow, ATargetsSquareWinsOverTheFrogDrawnInFrontOfIt) {
  StartFrom(Layout({{CellIndex(2, 4), cellFrog}, {CellIndex(1, 4), cellFrog}, {CellIndex(0, 4), cellEmpty}}));
  PressFrog(2, 4);
  ASSERT_TRUE(FrogSelected(*frm));
  engine::TGLTrianglePicker picker;
  std::optional<QPoint> overFrog;
  for (float fy = -0.95f; fy <= 0.95f && !overFrog; fy += 0.1f)
    for (float fx = -0.95f; fx <= 0.95f && !overFrog; fx += 0.1f) {
      const QPoint p = BoardPointInView(*frm, InSquare(0, 4, fx, fy));
      const TBoardPick drawn = ClassifyPick(*frm->Pond, ObjectUnderPress(picker, *frm->vwr_1, p.x(), p.y()));
      if (drawn.Kind == TPickKind::Frog && drawn.Cell == CellIndex(1, 4)) overFrog = p;
    }
  ASSERT_TRUE(overFrog) << "the middle frog is never drawn over the target's square";
  PressAt(*overFrog);
  EXPECT_EQ(frm->Board()[CellIndex(0, 4)], cellFrog);
  EXPECT_EQ(frm->Board()[CellIndex(1, 4)], cellEmpty);
}
}  // namespace
