#include "scene/board_placement.h"

#include <cmath>

#include "engine/random.h"
#include "engine/scene_objects.h"
#include "scene/pond_scene.h"

namespace {
constexpr float kBoardScaleFactor = 0.012f;
constexpr int kCentreLine = BoardSide / 2;      // the centre cell's row and column
constexpr float kTriangularRowHeight = 0.8660254f;  // sin 60°: a lattice row's height in pitches

// Makes one hidden proxy of `master` under `parent`, set up in the order the board needs.
void AddBoardProxy(engine::TGLBaseSceneObject& parent, engine::TGLFreeForm& master,
                   const engine::TGLFreeForm& orientation, const glm::vec3& scale, const glm::vec3& position,
                   int tag) {
  auto& proxy = parent.AddNewChild<engine::TGLProxyObject>();
  proxy.MasterObject = &master;
  proxy.ProxyOptions = engine::TGLProxyObjectOption::pooObjects;
  proxy.SetDirection(orientation.Direction());
  proxy.SetUp(orientation.Up());
  proxy.SetScale(scale);
  proxy.SetPosition(position);
  proxy.Visible = false;
  proxy.Tag = tag;
}
}  // namespace

glm::vec3 PadPosition(int row, int column, TBoardKind kind) {
  const float c = static_cast<float>(column);
  if (kind != TBoardKind::Triangular) return {c - 5.5f + c / 4.0f + c / 40.0f, 9.9f - static_cast<float>(row), 0.1f};
  // Axial (row, column): a column step goes right by one pitch, a row step down and half a pitch left.
  const glm::vec3 centre = PadPosition(kCentreLine, kCentreLine);
  const float pitch = PadPosition(0, 1).x - PadPosition(0, 0).x;
  const float dr = static_cast<float>(row - kCentreLine), dc = static_cast<float>(column - kCentreLine);
  return {centre.x + pitch * (dc - dr / 2.0f), centre.y - pitch * kTriangularRowHeight * dr, centre.z};
}

glm::vec3 FrogPosition(int row, int column, TBoardKind kind) {
  const glm::vec3 pad = PadPosition(row, column, kind);
  return {pad.x, pad.y + 0.05f, 0.2f};
}

void PlaceBoard(TPondScene& pond, TBoardKind kind) {
  pond.Grid->Visible = kind != TBoardKind::Triangular;
  pond.Lattice->Visible = kind == TBoardKind::Triangular;
  if (pond.dmc_Greens->Count() < BoardCells || pond.dmc_Frogs->Count() < BoardCells) return;  // start-up stopped early
  for (int cell = 0; cell < BoardCells; ++cell) {
    const auto child = static_cast<std::size_t>(cell);
    pond.dmc_Greens->Child(child).SetPosition(PadPosition(RowOf(cell), ColOf(cell), kind));
    pond.dmc_Frogs->Child(child).SetPosition(FrogPosition(RowOf(cell), ColOf(cell), kind));
  }
}

TCellTable BuildBoard(TPondScene& pond) {
  const glm::vec3 boardScale = pond.ffm_Green->Scale() * kBoardScaleFactor;
  pond.ffm_FrogJump->SetScale(boardScale);
  pond.ffm_Frog->SetScale(boardScale);

  TCellTable table{};
  for (int row = 0; row < BoardSide; ++row) {
    for (int column = 0; column < BoardSide; ++column) {
      const int cell = CellIndex(row, column);
      const int r = engine::RandomInt(30) - 15;  // -15 .. 14
      AddBoardProxy(*pond.dmc_Greens, *pond.ffm_Green, *pond.ffm_Frog, boardScale, PadPosition(row, column),
                    PadTagBase + cell);
      AddBoardProxy(*pond.dmc_Frogs, *pond.ffm_Frog, *pond.ffm_Frog, boardScale, FrogPosition(row, column), cell);
      table[column][row] = {cell, static_cast<float>(90 - 5 * row + r)};
    }
  }
  pond.ffm_Selector->MoveTo(*pond.dmc_Frogs);
  pond.ffm_Frog->MoveTo(*pond.dmc_Frogs);
  pond.ffm_FrogJump->MoveTo(*pond.dmc_Frogs);
  return table;
}

void AnimateBobbing(TPondScene& pond, const TCellTable& cellTable, double newTime) {
  constexpr auto kCells = static_cast<std::size_t>(BoardCells);
  if (pond.dmc_Greens->Count() < kCells || pond.dmc_Frogs->Count() < kCells) return;  // start-up stopped early
  for (const auto& column : cellTable) {
    for (const TCellEntry& cell : column) {
      const float theta = static_cast<float>(30.0 + 4.0 * std::sin(5.0 * newTime + cell.Phase));
      pond.dmc_Greens->Child(static_cast<std::size_t>(cell.ProxyIndex)).SetPitchAngle(theta);
      pond.dmc_Frogs->Child(static_cast<std::size_t>(cell.ProxyIndex)).SetPitchAngle(theta);
    }
  }
}
