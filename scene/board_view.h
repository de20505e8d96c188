#pragma once
// The board's proxies kept in line with the game: a cell's pad shows unless it is water, its frog
// only when it holds one.
#include <optional>

#include "game/cells.h"
#include "game/jump.h"

struct TPondScene;
namespace engine {
class TGLBaseSceneObject;
}

engine::TGLBaseSceneObject& PadOf(TPondScene& pond, int cell);
engine::TGLBaseSceneObject& FrogOf(TPondScene& pond, int cell);
// The frog of a cell, or none.
engine::TGLBaseSceneObject* FrogOf(TPondScene& pond, std::optional<int> cell);

// Every cell's pad and frog as the board says.
void ShowBoard(TPondScene& pond, const TBoard& board);
// The three frogs of a jump as after it (jumper on the landing pad, captured frog gone) or as
// before it (jumper back on its pad, captured frog back); no other object is touched.
void ShowJumpMade(TPondScene& pond, const TJump& jump);
void ShowJumpTakenBack(TPondScene& pond, const TJump& jump);
