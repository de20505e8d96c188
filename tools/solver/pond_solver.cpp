/*
 * Turns a starting board into a pad graph and bit masks, then searches those for a clearing
 * sequence. Both public solvers share one routine and differ only in whether beam searches precede
 * the exhaustive one. The centre solution is built on the quicker route.
 */
#include "tools/solver/pond_solver.h"

#include <stdexcept>

#include "game/layouts.h"
#include "tools/solver/beam_search.h"
#include "tools/solver/depth_first_search.h"

namespace {
// Kept positions per jump count; measured on the built-in pond, 256 already finds the centre.
constexpr std::size_t BeamWidths[] = {256, 4096};

enum class TMethod { QuickFirst, ExhaustiveOnly };

std::optional<std::vector<TJump>> Solve(const TBoard& start, std::optional<int> finishCell, TMethod method) {
  const TPondGraph pond(start, finishCell);
  if (finishCell && !pond.IsPad(*finishCell)) return std::nullopt;
  // A zero finish mask means no particular cell is required.
  const TMask frogs = pond.FrogsOf(start), finish = finishCell ? pond.Bit(*finishCell) : 0;
  // A miss at width 256 retries at 4096; a miss there proves nothing, so control falls through to
  // the depth-first search.
  if (method == TMethod::QuickFirst)
    for (std::size_t width : BeamWidths)
      if (auto found = BeamSearch(pond, frogs, finish, finishCell.value_or(CellIndex(5, 5)), width)) return found;
  return DepthFirstSearch(pond, frogs, finish);
}
}  // namespace

std::optional<std::vector<TJump>> SolvePond(const TBoard& start, std::optional<int> finishCell) {
  return Solve(start, finishCell, TMethod::QuickFirst);
}

std::optional<std::vector<TJump>> SolvePondExhaustively(const TBoard& start, std::optional<int> finishCell) {
  return Solve(start, finishCell, TMethod::ExhaustiveOnly);
}

std::vector<TJump> CentreSolution() {
  // Searched on the first call only; a throw leaves the static uninitialised, so the next call
  // searches again.
  static const std::vector<TJump> solution = [] {
    std::optional<std::vector<TJump>> found = SolvePond(DefaultLayout, CellIndex(5, 5));
    if (!found) throw std::logic_error("the pond cannot be cleared to its centre");
    return *found;
  }();
  return solution;
}
