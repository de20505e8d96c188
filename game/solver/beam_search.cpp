#include "game/solver/beam_search.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <unordered_set>

namespace {
constexpr int LonelyFrogPenalty = 10;  // a frog without a neighbour is hard to take off

struct TStep {
  TFrogMask position;
  TSymmetricImages images;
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

struct TKeyHash {
  std::size_t operator()(TFrogMask key) const {
    return static_cast<std::size_t>(HashPosition(key));
  }
};

// Lower is better: squared distances to the score cell, and a penalty per lonely frog.
class TScore {
 public:
  TScore(const TSolverBoard& board, int scoreCell) {
    ForEachCell(board.Pads(), [&](int cell) {
      const int dr = RowOf(cell) - RowOf(scoreCell), dc = ColOf(cell) - ColOf(scoreCell);
      distance_[cell] = dr * dr + dc * dc;
      for (int step : TSolverBoard::Steps)
        if (const std::optional<int> middle = JumpMiddle(cell, cell + 2 * step); middle) neighbours_[cell] |= CellBit(*middle);
    });
  }
  int operator()(TFrogMask position) const {
    int score = 0;
    ForEachCell(position, [&](int cell) {
      score += distance_[cell];
      if (!(position & neighbours_[cell])) score += LonelyFrogPenalty;
    });
    return score;
  }

 private:
  std::array<int, BoardCells> distance_{};
  std::array<TFrogMask, BoardCells> neighbours_{};
};

std::vector<TJump> PathTo(const std::vector<std::vector<TStep>>& levels, std::size_t depth, std::size_t at) {
  std::vector<TJump> jumps;
  for (; depth > 0; at = static_cast<std::size_t>(levels[depth--][at].parent)) jumps.push_back(levels[depth][at].jump);
  return {jumps.rbegin(), jumps.rend()};
}
}  // namespace

TBeamResult BeamSearch(const TSolverBoard& board, TFrogMask start, TFrogMask goalCells, int scoreCell,
                       std::size_t width, const TSymmetryGroup& group, TSearchBudget& budget) {
  const TScore score(board, scoreCell);
  TBeamResult result;
  std::vector<std::vector<TStep>> levels{{TStep{start, board.ImagesOf(start, group), -1, {}}}};
  std::unordered_set<TFrogMask, TKeyHash> seen;
  std::vector<TCandidate> next;
  for (;;) {
    const std::vector<TStep>& level = levels.back();
    for (std::size_t i = 0; i < level.size(); ++i)
      if (CountBits(level[i].position) == 1 && (level[i].position & goalCells)) {
        result.toGoal = PathTo(levels, levels.size() - 1, i);
        result.toFewest = *result.toGoal;
        return result;
      }
    seen.clear();
    next.clear();
    for (std::size_t i = 0; i < level.size(); ++i) {
      if (!budget.Spend()) {
        result.gaveUp = true;
        result.toFewest = PathTo(levels, levels.size() - 1, 0);
        return result;
      }
      for (int dir = 0; dir < TSolverBoard::Directions; ++dir)
        ForEachCell(board.JumpOrigins(level[i].position, dir), [&](int origin) {
          const TFrogMask after = TSolverBoard::Apply(level[i].position, origin, dir);
          const TSymmetricImages images = board.AfterJump(level[i].images, group, origin, dir);
          if (seen.insert(images.Key()).second)
            next.push_back({score(after), TStep{after, images, static_cast<int>(i), TSolverBoard::JumpOf(origin, dir)}});
        });
    }
    if (next.empty()) break;
    if (next.size() > width) {
      std::nth_element(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(width), next.end());
      next.resize(width);
    }
    std::sort(next.begin(), next.end());
    std::vector<TStep> kept;
    kept.reserve(next.size());
    for (const TCandidate& candidate : next) kept.push_back(candidate.step);
    levels.push_back(std::move(kept));
  }
  result.toFewest = PathTo(levels, levels.size() - 1, 0);
  return result;
}
