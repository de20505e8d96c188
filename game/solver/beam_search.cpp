#include "game/solver/beam_search.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {
constexpr int LonelyFrogPenalty = 10;  // a frog without a neighbour is hard to take off

struct TStep {
  TFrogMask position;
  int parent;  // index in the previous jump count's list
  TJump jump;
};

// What the positions of the current jump count need for their jumps, and no earlier one keeps.
struct TFront {
  TSymmetricImages images;
  int distance;  // summed squared distances to the score cell
};

// A position one jump on, before the beam keeps or drops it: small, since most are dropped.
struct TCandidate {
  int score;
  TFrogMask position;
  int parent;
  int origin, dir;
  bool operator<(const TCandidate& other) const {
    return std::tie(score, position) < std::tie(other.score, other.position);
  }
};

// Lower is better: squared distances to the score cell, and a penalty per lonely frog.
class TScore {
 public:
  TScore(const TSolverBoard& board, int scoreCell) : board_(board) {
    ForEachCell(board.Pads(), [&](int cell) { distance_[cell] = board.SquaredDistance(cell, scoreCell); });
    // A frog's neighbours: the cells next to it that a jump from it would pass over.
    for (int dir = 0; dir < board.Directions(); ++dir)
      for (int cell = 0; cell < BoardCells; ++cell)
        if (JumpMiddle(cell, cell + 2 * board.Step(dir), board.Kind())) passesOver_[dir] |= CellBit(cell);
  }
  int Distance(TFrogMask position) const {
    int total = 0;
    ForEachCell(position, [&](int cell) { total += distance_[cell]; });
    return total;
  }
  int DistanceAfter(int distance, int origin, int dir) const {
    const int step = board_.Step(dir);
    return distance - distance_[origin] - distance_[origin + step] + distance_[origin + 2 * step];
  }
  int operator()(TFrogMask position, int distance) const {
    TFrogMask accompanied = 0;
    for (int dir = 0; dir < board_.Directions(); ++dir)
      accompanied |= passesOver_[dir] & ShiftCells(position, -board_.Step(dir));
    return distance + LonelyFrogPenalty * CountBits(position & ~accompanied);
  }

 private:
  const TSolverBoard& board_;
  std::array<int, BoardCells> distance_{};
  std::array<TFrogMask, MostJumpDirections> passesOver_{};
};

// The keys met at one jump count: open addressing over a power-of-two table, reused level by
// level (no position is the empty one, so 0 marks a free slot).
class TSeenKeys {
 public:
  void Reset(std::size_t atMost) {
    std::size_t size = 16;
    while (size < 2 * atMost) size *= 2;
    if (keys_.size() < size) keys_.resize(size);
    std::fill(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(size), TFrogMask{0});
    mask_ = size - 1;
  }
  // True when the key is new.
  bool Insert(TFrogMask key) {
    for (std::size_t at = HashPosition(key) & mask_;; at = (at + 1) & mask_) {
      if (keys_[at] == key) return false;
      if (keys_[at] == 0) {
        keys_[at] = key;
        return true;
      }
    }
  }

 private:
  std::vector<TFrogMask> keys_;
  std::size_t mask_ = 0;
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
  std::vector<std::vector<TStep>> levels{{TStep{start, -1, {}}}};
  std::vector<TFront> front{{board.ImagesOf(start, group), score.Distance(start)}}, keptFront;
  TSeenKeys seen;
  std::vector<TCandidate> next;
  for (;;) {
    const std::vector<TStep>& level = levels.back();
    for (std::size_t i = 0; i < level.size(); ++i)
      if (CountBits(level[i].position) == 1 && (level[i].position & goalCells)) {
        result.toGoal = PathTo(levels, levels.size() - 1, i);
        result.toFewest = *result.toGoal;
        return result;
      }
    next.clear();
    std::size_t jumps = 0;
    for (const TStep& step : level)
      for (int dir = 0; dir < board.Directions(); ++dir) jumps += static_cast<std::size_t>(CountBits(board.JumpOrigins(step.position, dir)));
    seen.Reset(jumps);
    for (std::size_t i = 0; i < level.size(); ++i) {
      if (!budget.Spend()) {
        result.gaveUp = true;
        result.toFewest = PathTo(levels, levels.size() - 1, 0);
        return result;
      }
      const TStep& step = level[i];
      for (int dir = 0; dir < board.Directions(); ++dir)
        ForEachCell(board.JumpOrigins(step.position, dir), [&](int origin) {
          if (!seen.Insert(board.KeyAfterJump(front[i].images, group, origin, dir))) return;
          const TFrogMask after = board.Apply(step.position, origin, dir);
          next.push_back({score(after, score.DistanceAfter(front[i].distance, origin, dir)), after, static_cast<int>(i), origin, dir});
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
    keptFront.clear();
    for (const TCandidate& candidate : next) {
      const TFront& parent = front[static_cast<std::size_t>(candidate.parent)];
      kept.push_back({candidate.position, candidate.parent, board.JumpOf(candidate.origin, candidate.dir)});
      keptFront.push_back({board.AfterJump(parent.images, group, candidate.origin, candidate.dir),
                           score.DistanceAfter(parent.distance, candidate.origin, candidate.dir)});
    }
    front.swap(keptFront);
    levels.push_back(std::move(kept));
  }
  result.toFewest = PathTo(levels, levels.size() - 1, 0);
  return result;
}
