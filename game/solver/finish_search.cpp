#include "game/solver/finish_search.h"

#include <algorithm>

namespace {
struct TScoredJump {
  TJump jump;
  int dir;
  std::int32_t score;
};
// Each legal jump has its own origin and direction, and its own landing and direction: at most
// min(frogs, empty pads) per direction, and that is at most half the grid.
constexpr int MostJumps = BoardCells / 2 * MostJumpDirections;
// Kept pagodas are tried on positions of this many frogs or more: fewer are quicker searched.
constexpr int PoolFrogs = 12;
// A pagoda is made to measure for positions of this many frogs or more, at most once per so
// many positions searched (one program costs about as much), and always for the first position.
constexpr int ProgramFrogs = 16;
constexpr std::uint64_t NodesPerProgram = 2000;
// A branch of the whole-number proof costs about as much as this many positions searched.
constexpr std::uint64_t NodesPerBranch = 500;

// The legal jumps, best score first (a stable order, so answers repeat exactly).
template <class Score>
int OrderedJumps(const TSolverBoard& board, TFrogMask frogs, Score&& score, TScoredJump* out) {
  int n = 0;
  for (int dir = 0; dir < board.Directions(); ++dir)
    ForEachCell(board.JumpOrigins(frogs, dir), [&](int origin) {
      const TJump jump = board.JumpOf(origin, dir);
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
  return Cell(frogs, board_.ImagesOf(frogs, group), CountBits(frogs), test.WeightOf(frogs), 0);
}

bool TFinishSearch::Refuted(TFrogMask frogs, int count, int cell, int depth) {
  if (count < PoolFrogs) return false;
  if (proofs_.pagodas[cell].Any([&](const TPagoda& p) { return WeightOf(p, frogs) < p[cell]; })) return true;
  if (count < ProgramFrogs || (depth > 0 && budget_.Nodes() < programs_ * NodesPerProgram)) return false;
  ++programs_;
  const std::optional<TPagoda> pagoda = proofs_.pagodaProgram.Prove(frogs, cell);
  if (pagoda) proofs_.pagodas[cell].Keep(*pagoda);
  return pagoda.has_value();
}

bool TFinishSearch::FewestRuledOut(TFrogMask frogs, int count, int depth) {
  if (count < PoolFrogs) return false;
  if (proofs_.fewestPagodas.Any([&](const TFewestPagoda& p) { return p.RulesOut(frogs, most_); })) return true;
  // Made to measure for the first position only: below it, on the plus pond, they took half the
  // time of a long search and decided no more positions.
  if (depth > 0 || count < ProgramFrogs) return false;
  std::optional<TFewestPagoda> pagoda = proofs_.fewestProgram.Prove(frogs, most_);
  if (!pagoda) return false;
  proofs_.fewestPagodas.Keep(std::move(*pagoda));
  return true;
}

bool TFinishSearch::RefutedInWholeNumbers(TFrogMask frogs, const std::vector<TFinishCellTest>& tests,
                                          const TSymmetryGroup& group, TBoundTable& table, int mostBranches) {
  if (CountBits(frogs) < ProgramFrogs) return false;  // fewer frogs are searched sooner
  for (const TFinishCellTest& test : tests)
    if (test.MayFinish(frogs, test.WeightOf(frogs)) && !RefutedInWholeNumbers(frogs, test.cell, mostBranches))
      return false;
  table.Prove(board_.Canonical(frogs, group), 2);
  return true;
}

// A later round may give more branches to a question the last limit left undecided.
bool TFinishSearch::RefutedInWholeNumbers(TFrogMask frogs, int cell, int mostBranches) {
  auto known = std::find_if(wholeNumbersTried_.begin(), wholeNumbersTried_.end(),
                            [&](const TWholeNumbersAnswer& a) { return a.frogs == frogs && a.cell == cell; });
  if (known != wholeNumbersTried_.end() &&
      (known->answer != TIntegerAnswer::Undecided || known->branches >= mostBranches))
    return known->answer == TIntegerAnswer::Refuted;
  const TIntegerAnswer answer =
      proofs_.integers.Decide(frogs, cell, mostBranches, [&] { return budget_.SpendMany(NodesPerBranch); });
  if (budget_.Exhausted() && answer == TIntegerAnswer::Undecided) return false;  // cut short: asked again later
  const TWholeNumbersAnswer entry{frogs, cell, answer, mostBranches};
  if (known == wholeNumbersTried_.end()) wholeNumbersTried_.push_back(entry);
  else *known = entry;
  return answer == TIntegerAnswer::Refuted;
}

TAnswer TFinishSearch::Cell(TFrogMask frogs, const TSymmetricImages& images, int count, std::int32_t weight,
                            int depth) {
  if (count == 1) return frogs == CellBit(cellTest_->cell) ? TAnswer::Yes : TAnswer::No;
  if (!cellTest_->MayFinish(frogs, weight)) return TAnswer::No;
  const TFrogMask key = images.Key();
  if (table_->LowerBound(key) > 0) return TAnswer::No;
  if (!budget_.Spend()) return TAnswer::GaveUp;
  if (Refuted(frogs, count, cellTest_->cell, depth)) {
    table_->Prove(key, 1);
    return TAnswer::No;
  }
  TScoredJump jumps[MostJumps];
  const int n = OrderedJumps(board_, frogs, [&](const TJump& jump) { return cellTest_->Change(jump); }, jumps);
  for (int i = 0; i < n; ++i) table_->Prefetch(board_.KeyAfterJump(images, *group_, jumps[i].jump.origin, jumps[i].dir));
  for (int i = 0; i < n; ++i) {
    const TJump& jump = jumps[i].jump;
    const TAnswer answer = Cell(board_.Apply(frogs, jump.origin, jumps[i].dir),
                                board_.AfterJump(images, *group_, jump.origin, jumps[i].dir), count - 1,
                                weight + jumps[i].score, depth + 1);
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
  byPad_ = most == 1;
  const int count = CountBits(frogs);
  weights_.assign(static_cast<std::size_t>(count + 1) * oneFrogTests.size(), 0);
  for (std::size_t i = 0; i < oneFrogTests.size(); ++i) weights_[i] = oneFrogTests[i].WeightOf(frogs);
  open_.assign(static_cast<std::size_t>(count + 1), ~std::uint64_t{0});
  return AtMost(frogs, board_.ImagesOf(frogs, group), count, 0);
}

bool TFinishSearch::MayFinishAsOne(TFrogMask frogs, int depth) const {
  const std::size_t tests = oneFrogTests_->size();
  for (std::size_t i = 0; i < tests; ++i)
    if ((i >= 64 || (open_[depth] >> i & 1)) && (*oneFrogTests_)[i].MayFinish(frogs, weights_[depth * tests + i]))
      return true;
  return false;
}

bool TFinishSearch::AnyPadOpen(TFrogMask frogs, int count, int depth) {
  const std::size_t tests = oneFrogTests_->size();
  bool open = false;
  for (std::size_t i = 0; i < tests; ++i) {
    const TFinishCellTest& test = (*oneFrogTests_)[i];
    if (i < 64 && !(open_[depth] >> i & 1)) continue;
    if (!test.MayFinish(frogs, weights_[depth * tests + i])) continue;
    if (i < 64 && Refuted(frogs, count, test.cell, depth)) {
      open_[depth] &= ~(std::uint64_t{1} << i);
      continue;
    }
    open = true;
  }
  return open;
}

TAnswer TFinishSearch::AtMost(TFrogMask frogs, const TSymmetricImages& images, int count, int depth) {
  if (count <= most_) return TAnswer::Yes;
  if (byPad_ && !MayFinishAsOne(frogs, depth)) return TAnswer::No;
  const TFrogMask key = images.Key();
  if (table_->LowerBound(key) > most_) return TAnswer::No;
  if (!budget_.Spend()) return TAnswer::GaveUp;
  const int groups = board_.SeparateGroups(frogs);
  if (groups > most_) {
    table_->Prove(key, groups);
    return TAnswer::No;
  }
  if (byPad_ ? !AnyPadOpen(frogs, count, depth) : FewestRuledOut(frogs, count, depth)) {
    table_->Prove(key, most_ + 1);
    return TAnswer::No;
  }
  for (int dir = 0; dir < board_.Directions(); ++dir)
    ForEachCell(board_.JumpOrigins(frogs, dir),
                [&](int origin) { table_->Prefetch(board_.KeyAfterJump(images, *group_, origin, dir)); });
  const std::size_t tests = oneFrogTests_->size();
  bool jumped = false;
  for (int dir = 0; dir < board_.Directions(); ++dir)
    for (TFrogMask origins = board_.JumpOrigins(frogs, dir); origins; origins &= origins - 1) {
      const int origin = LowestCell(origins);
      const TJump jump = board_.JumpOf(origin, dir);
      jumped = true;
      if (byPad_) {
        for (std::size_t i = 0; i < tests; ++i)
          weights_[(depth + 1) * tests + i] = weights_[depth * tests + i] + (*oneFrogTests_)[i].Change(jump);
        open_[depth + 1] = open_[depth];
      }
      const TAnswer answer = AtMost(board_.Apply(frogs, origin, dir), board_.AfterJump(images, *group_, origin, dir),
                                    count - 1, depth + 1);
      if (answer == TAnswer::Yes) path_.push_back(jump);
      if (answer != TAnswer::No) return answer;
    }
  table_->Prove(key, jumped ? most_ + 1 : count);  // with no jump left, the frogs left are exact
  return TAnswer::No;
}
