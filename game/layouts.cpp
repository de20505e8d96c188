#include "game/layouts.h"

#include <algorithm>

constinit TBoard BoardLayout = DefaultLayout;

int CountFrogs(const TBoard& board) {
  return static_cast<int>(std::count(board.begin(), board.end(), cellFrog));
}
