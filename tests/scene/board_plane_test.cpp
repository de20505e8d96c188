// The pointer's ray, its meeting with the pads' plane and the cell whose square holds a point.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "game/cells.h"
#include "scene/board_picks.h"
#include "scene/board_placement.h"
#include "scene/board_plane.h"

namespace {
struct TCellPointCase {
  const char* what;
  float dx, dy;  // offset from the pad's place of cell (row, col)
  int row, col;
  std::optional<int> cell;  // the cell expected, none outside the grid
};

class CellAtBoardPointCases : public ::testing::TestWithParam<TCellPointCase> {};

TEST_P(CellAtBoardPointCases, TakesTheCellWhoseSquareHoldsThePoint) {
  const TCellPointCase& c = GetParam();
  const glm::vec3 pad = PadPosition(c.row, c.col);
  EXPECT_EQ(CellAtBoardPoint({pad.x + c.dx, pad.y + c.dy}), c.cell) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Squares, CellAtBoardPointCases,
    ::testing::Values(
        TCellPointCase{"the pad's own place", 0.0f, 0.0f, 5, 5, CellIndex(5, 5)},
        TCellPointCase{"near the right edge of the square", 0.62f, 0.0f, 5, 5, CellIndex(5, 5)},
        TCellPointCase{"just over the right edge", 0.66f, 0.0f, 5, 5, CellIndex(5, 6)},
        TCellPointCase{"near the top edge (rows grow downward)", 0.0f, 0.48f, 3, 4, CellIndex(3, 4)},
        TCellPointCase{"just over the top edge", 0.0f, 0.52f, 3, 4, CellIndex(2, 4)},
        TCellPointCase{"a corner of the first cell", -0.6f, 0.45f, 0, 0, CellIndex(0, 0)},
        TCellPointCase{"a corner of the last cell", 0.6f, -0.45f, 10, 10, CellIndex(10, 10)},
        TCellPointCase{"left of the grid", -0.7f, 0.0f, 4, 0, std::nullopt},
        TCellPointCase{"right of the grid", 0.7f, 0.0f, 4, 10, std::nullopt},
        TCellPointCase{"above the first row", 0.0f, 0.55f, 0, 3, std::nullopt},
        TCellPointCase{"below the last row", 0.0f, -0.55f, 10, 3, std::nullopt}));

// The triangular lattice: the centre pad where the square grid has it, each pad one column pitch
// from every one of its six neighbours, and a point takes the pad nearest it (its hexagon):
// just inside half-way towards a neighbour still the pad's own, just past it the neighbour's.
TEST(TriangularLattice, PadsStandEvenlyAndEachPointTakesTheNearestPad) {
  const float pitch = PadPosition(0, 1).x - PadPosition(0, 0).x;
  EXPECT_EQ(PadPosition(5, 5, TBoardKind::Triangular), PadPosition(5, 5));
  EXPECT_EQ(PadPosition(3, 8, TBoardKind::Diagonal), PadPosition(3, 8)) << "diagonal boards stand as square ones";
  for (int row = 1; row < BoardSide - 1; ++row)
    for (int col = 1; col < BoardSide - 1; ++col) {
      const glm::vec3 pad = PadPosition(row, col, TBoardKind::Triangular);
      EXPECT_EQ(CellAtBoardPoint({pad.x, pad.y}, TBoardKind::Triangular), CellIndex(row, col));
      for (const TGridStep step : JumpDirections(TBoardKind::Triangular)) {
        const glm::vec3 next = PadPosition(row + step.dRow, col + step.dCol, TBoardKind::Triangular);
        EXPECT_NEAR(glm::distance(pad, next), pitch, 1e-4f) << row << "," << col;
        const glm::vec3 inside = pad + 0.48f * (next - pad), past = pad + 0.52f * (next - pad);
        EXPECT_EQ(CellAtBoardPoint({inside.x, inside.y}, TBoardKind::Triangular), CellIndex(row, col));
        EXPECT_EQ(CellAtBoardPoint({past.x, past.y}, TBoardKind::Triangular),
                  CellIndex(row + step.dRow, col + step.dCol));
      }
    }
}

TEST(MeetPlaneZ, MeetsThePlaneInFrontAndNeverBehind) {
  const TRay down{{1.0f, 2.0f, 5.0f}, {0.5f, 0.0f, -1.0f}};
  const std::optional<glm::vec3> hit = MeetPlaneZ(down, 1.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->x, 3.0f, 1e-5f);
  EXPECT_NEAR(hit->y, 2.0f, 1e-5f);
  EXPECT_NEAR(hit->z, 1.0f, 1e-5f);
  EXPECT_FALSE(MeetPlaneZ({{0, 0, 5}, {0, 0, 1}}, 1.0f)) << "the plane lies behind the ray";
  EXPECT_FALSE(MeetPlaneZ({{0, 0, 5}, {1, 0, 0}}, 1.0f)) << "the ray runs parallel to the plane";
}

TEST(PointerRay, RunsFromTheEyeThroughTheProjectedPoint) {
  const glm::mat4 view = glm::lookAt(glm::vec3(2, 3, 10), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
  const glm::mat4 projection = glm::frustum(-0.08f, 0.08f, -0.06f, 0.06f, 0.1f, 100.0f);
  const int w = 800, h = 600;
  const glm::vec3 point{1.5f, -0.75f, 0.5f};
  const glm::vec4 clip = projection * view * glm::vec4(point, 1.0f);
  // The pixel whose centre the point projects to.
  const float x = (clip.x / clip.w * 0.5f + 0.5f) * w - 0.5f;
  const float y = (0.5f - clip.y / clip.w * 0.5f) * h - 0.5f;
  const TRay ray = PointerRay(projection, view, w, h, x, y);
  const std::optional<glm::vec3> hit = MeetPlaneZ(ray, point.z);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->x, point.x, 1e-3f);
  EXPECT_NEAR(hit->y, point.y, 1e-3f);
  const glm::vec3 eyeToOrigin = ray.Origin - glm::vec3(2, 3, 10);
  EXPECT_LT(glm::length(eyeToOrigin), 0.2f) << "the ray starts on the near plane, by the eye";
}

struct TCellPickCase {
  const char* what;
  std::uint8_t code;
  TPickKind kind;
};

class BoardPickOfCellCases : public ::testing::TestWithParam<TCellPickCase> {};

TEST_P(BoardPickOfCellCases, PressesTheFrogOrThePadOrStays) {
  TBoard board;
  board.fill(cellWater);
  const int cell = CellIndex(2, 7);
  board[cell] = GetParam().code;
  const TBoardPick otherwise{TPickKind::Nothing, -1};
  const TBoardPick pick = BoardPickOfCell(board, cell, otherwise);
  EXPECT_EQ(pick.Kind, GetParam().kind) << GetParam().what;
  EXPECT_EQ(pick.Cell, GetParam().kind == TPickKind::Nothing ? -1 : cell) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Codes, BoardPickOfCellCases,
                         ::testing::Values(TCellPickCase{"a frog", cellFrog, TPickKind::Frog},
                                           TCellPickCase{"an empty pad", cellEmpty, TPickKind::Pad},
                                           TCellPickCase{"a foreign pad code", 7, TPickKind::Pad},
                                           TCellPickCase{"water", cellWater, TPickKind::Nothing}));
}  // namespace
