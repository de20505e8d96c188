// vumli-solver: prints jumps that clear the built-in pond down to one frog on the centre pad.
#include <chrono>
#include <cstdio>

#include "game/layouts.h"
#include "tools/solver/pond_solver.h"

int main() {
  const auto begin = std::chrono::steady_clock::now();
  const std::optional<std::vector<TJump>> jumps = SolvePond(DefaultLayout, CellIndex(5, 5));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  if (!jumps) {
    std::printf("no solution found (%.3f s)\n", seconds);
    return 1;
  }
  for (const TJump& jump : *jumps)
    std::printf("(%d,%d)->(%d,%d)\n", RowOf(jump.origin), ColOf(jump.origin), RowOf(jump.landing), ColOf(jump.landing));
  std::printf("%zu jumps, one frog left on the centre pad, found in %.3f s\n", jumps->size(), seconds);
  return 0;
}
