#include "tools/solver/beam_search.h"

#include <algorithm>
#include <bit>
#include <tuple>
#include <unordered_set>

namespace {
constexpr int LonelyFrogPenalty = 10;  // a frog without a neighbour is hard to take off

struct TStep {
  TMask position;
  int parent;  // index in the previous jump count's list
  TJump jump;
};

struct TCandidate {
  int score;
  TStep step;
  bool operator<(const TCandidate& other) const {
    return std::tie(score, step.position) < std::tie(other.score, other.step.position);
  }
};

class TScore {
 public:
  TScore(const TPondGraph& pond, int targetCell) : pond_(pond) {
    for (int bit = 0; bit < pond.PadCount(); ++bit) {
      const int cell = pond.CellOfBit(bit);
      const int dr = RowOf(cell) - RowOf(targetCell), dc = ColOf(cell) - ColOf(targetCell);
      distance_.push_back(dr * dr + dc * dc);
    }
  }
  // Lower is better.
  int operator()(TMask position) const {
    int score = 0;
    for (TMask rest = position; rest; rest &= rest - 1) {
      const int bit = std::countr_zero(rest);
      score += distance_[bit];
      if (!(position & pond_.NeighboursOf(bit))) score += LonelyFrogPenalty;
    }
    return score;
  }

 private:
  const TPondGraph& pond_;
  std::vector<int> distance_;
};
}  // namespace

std::optional<std::vector<TJump>> BeamSearch(const TPondGraph& pond, TMask start, TMask finish, int targetCell,
                                             std::size_t width) {
  const TScore score(pond, targetCell);
  std::vector<std::vector<TStep>> levels{{TStep{start, -1, {}}}};
  while (!levels.back().empty()) {
    const std::vector<TStep>& level = levels.back();
    for (std::size_t i = 0; i < level.size(); ++i) {
      const TMask position = level[i].position;
      if (std::popcount(position) != 1 || (finish != 0 && position != finish)) continue;
      std::vector<TJump> jumps;
      for (std::size_t depth = levels.size() - 1, at = i; depth > 0; at = levels[depth--][at].parent)
        jumps.push_back(levels[depth][at].jump);
      return std::vector<TJump>(jumps.rbegin(), jumps.rend());
    }
    std::unordered_set<TMask> seen;
    std::vector<TCandidate> next;
    for (std::size_t i = 0; i < level.size(); ++i)
      for (const TMaskJump& jump : pond.Jumps()) {
        if (!jump.LegalIn(level[i].position)) continue;
        const TMask after = jump.Apply(level[i].position);
        if (seen.insert(pond.Canonical(after)).second)
          next.push_back({score(after), TStep{after, static_cast<int>(i), jump.cells}});
      }
    if (next.size() > width) {
      std::nth_element(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(width), next.end());
      next.resize(width);
    }
    std::sort(next.begin(), next.end());
    std::vector<TStep> kept;
    for (const TCandidate& candidate : next) kept.push_back(candidate.step);
    levels.push_back(std::move(kept));
  }
  return std::nullopt;
}
