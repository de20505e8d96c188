#include "tools/solver/depth_first_search.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

namespace {
class TDepthFirst {
 public:
  TDepthFirst(const TPondGraph& pond, TMask finish) : pond_(pond), finish_(finish) {}

  // True when `position` leads to the goal; the jumps are collected last first on the way back.
  bool Search(TMask position) {
    if (std::popcount(position) == 1) return finish_ == 0 || position == finish_;
    const TMask key = pond_.Canonical(position);
    if (dead_.contains(key)) return false;
    for (const TMaskJump& jump : pond_.Jumps())
      if (jump.LegalIn(position) && Search(jump.Apply(position))) {
        path_.push_back(jump.cells);
        return true;
      }
    dead_.insert(key);
    return false;
  }

  std::vector<TJump> Path() const { return {path_.rbegin(), path_.rend()}; }

 private:
  const TPondGraph& pond_;
  TMask finish_;
  std::unordered_set<TMask> dead_;
  std::vector<TJump> path_;
};
}  // namespace

std::optional<std::vector<TJump>> DepthFirstSearch(const TPondGraph& pond, TMask start, TMask finish) {
  TDepthFirst search(pond, finish);
  if (!search.Search(start)) return std::nullopt;
  return search.Path();
}
