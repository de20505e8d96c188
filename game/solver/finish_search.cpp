#include "game/solver/finish_search.h"

#include <algorithm>

namespace {
struct TScoredJump {
  TJump jump;
  int dir;
  std::int32_t score;
};
constexpr int MostJumps = 4 * BoardCells;

// The legal jumps, best score first (a stable order, so answers repeat exactly).
template <class Score>
int OrderedJumps(const TSolverBoard& board, TFrogMask frogs, Score&& score, TScoredJump* out) {
  int n = 0;
  for (int dir = 0; dir < TSolverBoard::Directions; ++dir)
    ForEachCell(board.JumpOrigins(frogs, dir), [&](int origin) {
      const TJump jump = TSolverBoard::JumpOf(origin, dir);
      TScoredJump scored{jump, dir, score(jump)};
      int at = n++;
      for (; at > 0 && out[at - 1].score < scored.score; --at) out[at] = out[at - 1];
      out[at] = scored;
    });
  return n;
}
}  // namespace

TAnswer TFinishSearch::ReachesCell(TFrogMask frogs, const TFinishCellTest& test, TBoundTable& table,
                                   const TSymmetryGroup& group) {
  path_.clear();
  table_ = &table;
  group_ = &group;
  cellTest_ = &test;
  return Cell(frogs, CountBits(frogs), test.WeightOf(frogs));
}

TAnswer TFinishSearch::Cell(TFrogMask frogs, int count, std::int32_t weight) {
  if (count == 1) return frogs == CellBit(cellTest_->cell) ? TAnswer::Yes : TAnswer::No;
  if (!cellTest_->MayFinish(frogs, weight)) return TAnswer::No;
  const TFrogMask key = board_.Canonical(frogs, *group_);
  if (table_->LowerBound(key) > 0) return TAnswer::No;
  if (!budget_.Spend()) return TAnswer::GaveUp;
  TScoredJump jumps[MostJumps];
  const int n = OrderedJumps(board_, frogs, [&](const TJump& jump) { return cellTest_->Change(jump); }, jumps);
  for (int i = 0; i < n; ++i) {
    const TJump& jump = jumps[i].jump;
    const TAnswer answer = Cell(TSolverBoard::Apply(frogs, jump.origin, jumps[i].dir), count - 1, weight + jumps[i].score);
    if (answer == TAnswer::Yes) path_.push_back(jump);
    if (answer != TAnswer::No) return answer;
  }
  table_->Prove(key, 1);  // in this table, any bound means: never one frog on the cell
  return TAnswer::No;
}

TAnswer TFinishSearch::ReachesAtMost(TFrogMask frogs, int most, const std::vector<TFinishCellTest>& oneFrogTests,
                                     TBoundTable& table, const TSymmetryGroup& group) {
  path_.clear();
  table_ = &table;
  group_ = &group;
  oneFrogTests_ = &oneFrogTests;
  most_ = most;
  const int count = CountBits(frogs);
  weights_.assign(static_cast<std::size_t>(count + 1) * oneFrogTests.size(), 0);
  for (std::size_t i = 0; i < oneFrogTests.size(); ++i) weights_[i] = oneFrogTests[i].WeightOf(frogs);
  return AtMost(frogs, count, 0);
}

bool TFinishSearch::MayFinishAsOne(TFrogMask frogs, int depth) const {
  const std::size_t tests = oneFrogTests_->size();
  for (std::size_t i = 0; i < tests; ++i)
    if ((*oneFrogTests_)[i].MayFinish(frogs, weights_[depth * tests + i])) return true;
  return false;
}

TAnswer TFinishSearch::AtMost(TFrogMask frogs, int count, int depth) {
  if (count <= most_) return TAnswer::Yes;
  if (most_ == 1 && !MayFinishAsOne(frogs, depth)) return TAnswer::No;
  const TFrogMask key = board_.Canonical(frogs, *group_);
  if (table_->LowerBound(key) > most_) return TAnswer::No;
  if (!budget_.Spend()) return TAnswer::GaveUp;
  if (const int groups = board_.SeparateGroups(frogs); groups > most_) {
    table_->Prove(key, groups);
    return TAnswer::No;
  }
  const std::size_t tests = oneFrogTests_->size();
  bool jumped = false;
  for (int dir = 0; dir < TSolverBoard::Directions; ++dir)
    for (TFrogMask origins = board_.JumpOrigins(frogs, dir); origins; origins &= origins - 1) {
      const TJump jump = TSolverBoard::JumpOf(LowestCell(origins), dir);
      jumped = true;
      if (most_ == 1)
        for (std::size_t i = 0; i < tests; ++i)
          weights_[(depth + 1) * tests + i] = weights_[depth * tests + i] + (*oneFrogTests_)[i].Change(jump);
      const TAnswer answer = AtMost(TSolverBoard::Apply(frogs, jump.origin, dir), count - 1, depth + 1);
      if (answer == TAnswer::Yes) path_.push_back(jump);
      if (answer != TAnswer::No) return answer;
    }
  table_->Prove(key, jumped ? most_ + 1 : count);  // with no jump left, the frogs left are exact
  return TAnswer::No;
}
