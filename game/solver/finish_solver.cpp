#include "game/solver/finish_solver.h"

#include <algorithm>
#include <stdexcept>

#include "game/layouts.h"
#include "game/solver/beam_search.h"
#include "game/solver/finish_search.h"

namespace {
constexpr std::size_t BeamWidth = 256;  // measured on the built-in pond: finds the centre finish

// Live positions are mostly found by the quick search, dead ends proved only by the depth-first
// one: so both take turns, the quick one four times wider and the deep one longer each round
// (what the deep one proves stays in its table for the next round). Between rounds, whole
// numbers get their turn, with more branches each time.
struct TRound {
  std::size_t beamWidth;
  std::uint64_t deepNodes;  // 0: no cap
  int wholeNumberBranches;
};
constexpr TRound Rounds[] = {{BeamWidth, 20'000, 256}, {4 * BeamWidth, 100'000, 2048}, {16 * BeamWidth, 0, 0}};

// Runs the rounds: `quick(width)` gives the quick search's result, `deep()` the depth-first answer;
// `between(round)` runs after a round that settled nothing, and may yet prove a dead end (true).
template <class Quick, class Deep, class Between>
TAnswer InRounds(TSearchBudget& budget, std::vector<TJump>& jumps, Quick&& quick, Deep&& deep, Between&& between) {
  for (const TRound& round : Rounds) {
    TBeamResult found = quick(round.beamWidth);
    if (found.gaveUp) return TAnswer::GaveUp;
    if (found.toGoal) {
      jumps = std::move(*found.toGoal);
      return TAnswer::Yes;
    }
    if (round.deepNodes) budget.CapAt(budget.Nodes() + round.deepNodes);
    const TAnswer answer = deep();
    const bool capped = budget.Capped();
    budget.Uncap();
    if (answer != TAnswer::GaveUp || !capped) return answer;
    if (between(round)) return TAnswer::No;
    if (budget.Exhausted()) return TAnswer::GaveUp;
  }
  return TAnswer::GaveUp;
}

// A finish of one frog: no play does better.
void SetOneFrog(TFinishResult& result, TFinishKind kind) {
  result.kind = kind;
  result.oneFrog = TOneFrog::Reachable;
  result.frogsLeft = 1;
  result.fewestProved = true;
}

TFinishResult Stopped(const TSearchBudget& budget, TOneFrog oneFrog) {
  TFinishResult result;
  result.kind = budget.Cancelled() ? TFinishKind::Cancelled : TFinishKind::Unknown;
  result.oneFrog = budget.Cancelled() ? TOneFrog::Unknown : oneFrog;
  result.nodes = budget.Nodes();
  return result;
}

// The pad frogs are drawn to when no target is given: the pad nearest the middle of all pads.
int MiddlePad(const TSolverBoard& board) {
  int rows = 0, cols = 0, pads = 0;
  ForEachCell(board.Pads(), [&](int cell) { rows += RowOf(cell), cols += ColOf(cell), ++pads; });
  int best = -1, bestDistance = 0;
  ForEachCell(board.Pads(), [&](int cell) {
    const int dr = RowOf(cell) * pads - rows, dc = ColOf(cell) * pads - cols, distance = dr * dr + dc * dc;
    if (best < 0 || distance < bestDistance) best = cell, bestDistance = distance;
  });
  return std::max(best, 0);
}

// The pads of `cells`, nearest to `from` first (ties by cell number, so answers repeat).
std::vector<int> PadsByDistance(const TSolverBoard& board, TFrogMask cells, int from) {
  std::vector<std::pair<int, int>> byDistance;
  ForEachCell(cells & board.Pads(), [&](int cell) {
    byDistance.emplace_back(board.SquaredDistance(cell, from), cell);
  });
  std::sort(byDistance.begin(), byDistance.end());
  std::vector<int> pads;
  for (const auto& [distance, cell] : byDistance) pads.push_back(cell);
  return pads;
}
}  // namespace

TFinishSolver::TFinishSolver(const TBoard& layout, int tableSizeLog2)
    : TFinishSolver(layout, TBoardKind::Square, tableSizeLog2) {}

TFinishSolver::TFinishSolver(const TBoard& layout, TBoardKind kind, int tableSizeLog2)
    : board_(layout, kind),
      allSymmetries_(board_.SymmetriesFixing(std::nullopt)),
      fewestTable_(tableSizeLog2),
      targetTable_(tableSizeLog2) {}

bool TFinishSolver::Serves(const TBoard& position) const { return TSolverBoard::PadsOf(position) == board_.Pads(); }

const TFinishCellTest& TFinishSolver::TestFor(int cell) {
  if (!cellTests_[cell]) cellTests_[cell] = std::make_unique<TFinishCellTest>(MakeFinishCellTests(board_, CellBit(cell)).at(0));
  return *cellTests_[cell];
}

std::vector<TFinishCellTest> TFinishSolver::TestsFor(TFrogMask cells) {
  std::vector<TFinishCellTest> tests;
  ForEachCell(cells & board_.Pads(), [&](int cell) { tests.push_back(TestFor(cell)); });
  return tests;
}

// Drawn to the middle pad, and with `everyPad` to each pad a frog may finish on in turn: a
// position whose only finishes lie far out is not found by a search drawn to the middle.
TBeamResult TFinishSolver::BeamToAnyFinish(TFrogMask frogs, TFrogMask finishCells, std::size_t width,
                                           TSearchBudget& budget, bool everyPad) {
  TBeamResult quick;
  const int middle = MiddlePad(board_);
  for (int aim : everyPad ? PadsByDistance(board_, finishCells, middle) : std::vector<int>{middle}) {
    quick = BeamSearch(board_, frogs, finishCells, aim, width, allSymmetries_, budget);
    if (quick.gaveUp) return quick;
    if (!beamFewest_ || quick.toFewest.size() > beamFewest_->size()) beamFewest_ = quick.toFewest;
    if (quick.toGoal) return quick;
  }
  return quick;
}

TAnswer TFinishSolver::OneFrogAnywhere(TFrogMask frogs, TSearchBudget& budget, std::vector<TJump>& jumps) {
  beamFewest_.reset();
  const TFrogMask finishCells = board_.FinishCells(frogs);
  if (!finishCells || board_.SeparateGroups(frogs) > 1) return TAnswer::No;
  TFinishSearch search(board_, *proofs_, budget);
  const std::vector<TFinishCellTest> tests = TestsFor(finishCells);
  return InRounds(
      budget, jumps,
      // The first round stays drawn to the middle: most dead ends are settled by the deep search
      // after it, and a beam per pad would only slow them.
      [&](std::size_t width) { return BeamToAnyFinish(frogs, finishCells, width, budget, width > BeamWidth); },
      [&] {
        const TAnswer answer = search.ReachesAtMost(frogs, 1, tests, fewestTable_, allSymmetries_);
        if (answer == TAnswer::Yes) jumps = search.Path();
        return answer;
      },
      [&](const TRound& round) {
        return search.RefutedInWholeNumbers(frogs, tests, allSymmetries_, fewestTable_, round.wholeNumberBranches);
      });
}

TOneFrog TFinishSolver::OneFrogReachable(const TBoard& position, const TSearchLimits& limits) {
  TSearchBudget budget(limits);
  const TFrogMask frogs = board_.FrogsOf(position);
  if (frogs == 0) return TOneFrog::Unreachable;
  std::vector<TJump> jumps;
  switch (OneFrogAnywhere(frogs, budget, jumps)) {
    case TAnswer::Yes: return TOneFrog::Reachable;
    case TAnswer::No: return TOneFrog::Unreachable;
    case TAnswer::GaveUp: break;
  }
  return TOneFrog::Unknown;
}

TFinishResult TFinishSolver::Solve(const TBoard& position, std::optional<int> target, const TSearchLimits& limits) {
  if (!Serves(position)) throw std::invalid_argument("the position does not lie on the solver's pads");
  const TFrogMask frogs = board_.FrogsOf(position);
  if (std::optional<TFinishResult> known = AlongLastFinish(frogs, target)) return *known;
  TFinishResult result = Search(frogs, target, limits);
  RememberFinish(frogs, target, result);
  return result;
}

std::optional<TFinishResult> TFinishSolver::AlongLastFinish(TFrogMask frogs, std::optional<int> target) const {
  if (lastFinish_.target != target) return std::nullopt;
  const auto at = std::find(lastFinish_.positions.begin(), lastFinish_.positions.end(), frogs);
  if (at == lastFinish_.positions.end()) return std::nullopt;
  TFinishResult rest = lastFinish_.result;
  rest.jumps.erase(rest.jumps.begin(), rest.jumps.begin() + (at - lastFinish_.positions.begin()));
  rest.nodes = 0;
  return rest;
}

// Only a proved finish is kept: a later position cannot do better than the one before it, so
// the rest of a best finish is still the best.
void TFinishSolver::RememberFinish(TFrogMask frogs, std::optional<int> target, const TFinishResult& result) {
  const bool proved = result.kind == TFinishKind::OnTarget || result.kind == TFinishKind::OneFrog ||
                      (result.kind == TFinishKind::FewestFrogs && result.fewestProved);
  if (!proved) return;
  lastFinish_ = {target, {frogs}, result};
  for (const TJump& jump : result.jumps)
    lastFinish_.positions.push_back(lastFinish_.positions.back() ^ CellBit(jump.origin) ^ CellBit(jump.middle) ^
                                    CellBit(jump.landing));
}

TFinishResult TFinishSolver::Search(TFrogMask frogs, std::optional<int> target, const TSearchLimits& limits) {
  TSearchBudget budget(limits);
  TFinishResult result;
  if (frogs == 0) {  // nothing to finish: no frog is the fewest
    result.kind = TFinishKind::FewestFrogs;
    result.oneFrog = TOneFrog::Unreachable;
    result.fewestProved = true;
    return result;
  }
  // While the target pad stays open, a quick look for one frog anywhere between the rounds: the
  // sign can be green even when the hint's question takes longer than the budget.
  std::optional<std::vector<TJump>> elsewhere;
  beamFewest_.reset();
  if (target && board_.IsPad(*target) && (board_.FinishCells(frogs) & CellBit(*target)) &&
      board_.SeparateGroups(frogs) == 1) {
    if (tableTarget_ != target) {
      targetTable_.Clear();
      tableTarget_ = target;
      targetSymmetries_ = board_.SymmetriesFixing(target);
    }
    TFinishSearch search(board_, *proofs_, budget);
    const TAnswer answer = InRounds(
        budget, result.jumps,
        [&](std::size_t width) {
          return BeamSearch(board_, frogs, CellBit(*target), *target, width, targetSymmetries_, budget);
        },
        [&] {
          const TAnswer deep = search.ReachesCell(frogs, TestFor(*target), targetTable_, targetSymmetries_);
          if (deep == TAnswer::Yes) result.jumps = search.Path();
          return deep;
        },
        [&](const TRound& round) {
          if (search.RefutedInWholeNumbers(frogs, {TestFor(*target)}, targetSymmetries_, targetTable_,
                                           round.wholeNumberBranches))
            return true;
          if (!elsewhere) {
            TBeamResult quick = BeamToAnyFinish(frogs, board_.FinishCells(frogs), round.beamWidth, budget, true);
            if (quick.toGoal) elsewhere = std::move(quick.toGoal);
          }
          return false;
        });
    if (answer == TAnswer::GaveUp) return Stopped(budget, elsewhere ? TOneFrog::Reachable : TOneFrog::Unknown);
    if (answer == TAnswer::Yes) {
      SetOneFrog(result, TFinishKind::OnTarget);
      result.nodes = budget.Nodes();
      return result;
    }
  }
  if (elsewhere) {  // the target is out of reach, and one frog elsewhere was found on the way
    result.jumps = std::move(*elsewhere);
    SetOneFrog(result, TFinishKind::OneFrog);
    result.nodes = budget.Nodes();
    return result;
  }
  switch (OneFrogAnywhere(frogs, budget, result.jumps)) {
    case TAnswer::GaveUp: return Stopped(budget, TOneFrog::Unknown);
    case TAnswer::Yes:
      SetOneFrog(result, TFinishKind::OneFrog);
      break;
    case TAnswer::No:
      result.oneFrog = TOneFrog::Unreachable;
      FindFewest(frogs, budget, result);
      if (budget.Cancelled()) return Stopped(budget, TOneFrog::Unknown);
      break;
  }
  result.nodes = budget.Nodes();
  return result;
}

// The quick search's finish leaves some frogs; the counts below it are tried in turn, fewest
// first, so the first count reached is proved the fewest: every smaller one was refuted before.
// When the budget runs out first, the quick search's finish stands, unproved.
void TFinishSolver::FindFewest(TFrogMask frogs, TSearchBudget& budget, TFinishResult& result) {
  const int count = CountBits(frogs);
  if (!beamFewest_) {
    TBeamResult quick = BeamSearch(board_, frogs, 0, MiddlePad(board_), BeamWidth, allSymmetries_, budget);
    if (quick.gaveUp) return;
    beamFewest_ = std::move(quick.toFewest);
  }
  result.kind = TFinishKind::FewestFrogs;
  result.jumps = *beamFewest_;
  result.frogsLeft = count - static_cast<int>(result.jumps.size());
  TFinishSearch search(board_, *proofs_, budget);
  const std::vector<TFinishCellTest> noTests;
  // A count the table already rules out is not searched again.
  const int known = fewestTable_.LowerBound(board_.Canonical(frogs, allSymmetries_));
  for (int most = std::max({2, board_.SeparateGroups(frogs), known}); most < result.frogsLeft; ++most) {
    const TAnswer answer = search.ReachesAtMost(frogs, most, noTests, fewestTable_, allSymmetries_);
    if (answer == TAnswer::GaveUp) return;
    if (answer == TAnswer::Yes) {
      result.jumps = search.Path();
      result.frogsLeft = most;
      break;
    }
  }
  result.fewestProved = true;
}

TBoard PlayJumps(TBoard board, const std::vector<TJump>& jumps, TBoardKind kind) {
  for (const TJump& jump : jumps) {
    const std::optional<TJump> legal = TryJump(board, jump.origin, jump.landing, kind);
    if (!legal || !(*legal == jump)) throw std::logic_error("a jump the rule does not allow");
    ApplyJump(board, *legal);
  }
  return board;
}

std::vector<TJump> CentreSolution() {
  static const std::vector<TJump> solution = [] {
    TFinishSolver solver(DefaultLayout);
    const TFinishResult result = solver.Solve(DefaultLayout, CellIndex(5, 5), {});
    if (result.kind != TFinishKind::OnTarget) throw std::logic_error("the pond cannot be cleared to its centre");
    return result.jumps;
  }();
  return solution;
}
