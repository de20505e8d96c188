#include "scene/board_view.h"

#include "engine/scene_object.h"
#include "scene/pond_scene.h"

engine::TGLBaseSceneObject& PadOf(TPondScene& pond, int cell) {
  return pond.dmc_Greens->Child(static_cast<std::size_t>(cell));
}

engine::TGLBaseSceneObject& FrogOf(TPondScene& pond, int cell) {
  return pond.dmc_Frogs->Child(static_cast<std::size_t>(cell));
}

engine::TGLBaseSceneObject* FrogOf(TPondScene& pond, std::optional<int> cell) {
  return cell ? &FrogOf(pond, *cell) : nullptr;
}

void ShowBoard(TPondScene& pond, const TBoard& board) {
  for (int cell = 0; cell < BoardCells; ++cell) {
    PadOf(pond, cell).Visible = board[cell] != cellWater;
    FrogOf(pond, cell).Visible = board[cell] == cellFrog;
  }
}

void ShowJumpMade(TPondScene& pond, const TJump& jump) {
  FrogOf(pond, jump.origin).Visible = false;
  FrogOf(pond, jump.middle).Visible = false;
  FrogOf(pond, jump.landing).Visible = true;
}

void ShowJumpTakenBack(TPondScene& pond, const TJump& jump) {
  FrogOf(pond, jump.landing).Visible = false;
  FrogOf(pond, jump.middle).Visible = true;
  FrogOf(pond, jump.origin).Visible = true;
}
