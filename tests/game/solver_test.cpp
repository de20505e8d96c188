#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "board_builder.h"
#include "solver_fixtures.h"
#include "game/can_move.h"
#include "game/layouts.h"
#include "game/solver/finish_solver.h"

namespace {
constexpr int Centre = CellIndex(5, 5);

TBoard Replay(TBoard board, const std::vector<TJump>& jumps) { return ReplayJumps(board, jumps, TBoardKind::Square); }

// A pond of the 5 x 5 square around the centre, water elsewhere, which every turn and mirror
// maps onto itself. Its frogs: one, grown backwards by up to 10 random jumps undone (so many
// ponds can be cleared), and now and then a stray frog or a gap more.
TBoard RandomSquarePond(std::mt19937& rng) {
  TBoard board;
  board.fill(cellWater);
  std::uniform_int_distribution<int> pick(3, 7), coin(0, 3);
  for (int row = 3; row <= 7; ++row)
    for (int col = 3; col <= 7; ++col) board[CellIndex(row, col)] = cellEmpty;
  board[CellIndex(pick(rng), pick(rng))] = cellFrog;
  for (int undo = 0; undo < 10; ++undo) {
    const std::vector<TJump> undoable = UndoableJumps(board, TBoardKind::Square);
    if (undoable.empty()) break;
    const TJump jump = undoable[std::uniform_int_distribution<std::size_t>(0, undoable.size() - 1)(rng)];
    board[jump.landing] = cellEmpty;
    board[jump.middle] = board[jump.origin] = cellFrog;
  }
  if (coin(rng) == 0) board[CellIndex(pick(rng), pick(rng))] = cellFrog;
  if (coin(rng) == 0) board[CellIndex(pick(rng), pick(rng))] = cellEmpty;
  return board;
}


TSearchLimits NodeBudget(std::uint64_t nodes) {
  TSearchLimits limits;
  limits.maxNodes = nodes;
  return limits;
}

// Follows the first jump of the solver's answer, asking again after every jump, to the end.
// Each answer must be a decided one.
TBoard FollowFirstJumps(TFinishSolver& solver, TBoard board, std::optional<int> target, int& jumps) {
  jumps = 0;
  for (;;) {
    const TFinishResult result = solver.Solve(board, target, NodeBudget(2'000'000));
    EXPECT_NE(result.kind, TFinishKind::Unknown) << "after " << jumps << " jumps";
    if (result.jumps.empty()) return board;
    board = Replay(board, {result.jumps.front()});
    ++jumps;
  }
}
}  // namespace

TEST(Solver, ClearsTheDefaultLayoutToTheCentre) {
  const std::vector<TJump> jumps = CentreSolution();
  ASSERT_EQ(jumps.size(), 43u);
  const TBoard end = Replay(DefaultLayout, jumps);
  EXPECT_EQ(CountFrogs(end), 1);
  EXPECT_EQ(end[Centre], cellFrog);
  EXPECT_FALSE(CanMove(end));
}

TEST(Solver, ClearsTheDefaultLayoutToAnyCellWhenNoTargetIsGiven) {
  TFinishSolver solver(DefaultLayout);
  const TFinishResult result = solver.Solve(DefaultLayout, std::nullopt, {});
  ASSERT_EQ(result.kind, TFinishKind::OneFrog);
  EXPECT_EQ(result.oneFrog, TOneFrog::Reachable);
  EXPECT_EQ(CountFrogs(Replay(DefaultLayout, result.jumps)), 1);
}

// A fresh solver for every jump: each answer is searched anew, none is remembered.
TEST(Solver, FollowingTheFirstJumpFromNewGameEndsOnTheCentre) {
  TBoard board = DefaultLayout;
  int jumps = 0;
  for (; jumps < 50; ++jumps) {
    const TFinishResult result = TFinishSolver(DefaultLayout, 16).Solve(board, Centre, {});
    ASSERT_EQ(result.kind, TFinishKind::OnTarget) << "after " << jumps << " jumps";
    if (result.jumps.empty()) break;
    board = Replay(board, {result.jumps.front()});
  }
  EXPECT_EQ(jumps, 43);
  EXPECT_EQ(CountFrogs(board), 1);
  EXPECT_EQ(board[Centre], cellFrog);
}

TEST(Solver, ClearsTheThirtyThreePadCrossToItsCentre) {
  const TBoard cross = ThirtyThreePadCross();
  TFinishSolver solver(cross);
  const TFinishResult result = solver.Solve(cross, Centre, {});
  ASSERT_EQ(result.kind, TFinishKind::OnTarget);
  const TBoard end = Replay(cross, result.jumps);
  EXPECT_EQ(result.jumps.size(), 31u);
  EXPECT_EQ(end[Centre], cellFrog);
  EXPECT_EQ(CountFrogs(end), 1);
}

// Still-solvable positions from seeded random play: following the answer's first jump again
// and again keeps the promise the first answer made.
TEST(Solver, FollowingTheFirstJumpFromRandomLivePositionsKeepsItsPromise) {
  TFinishSolver solver(DefaultLayout);
  std::mt19937 rng(2026);
  std::vector<TJump> legal;
  int live = 0;
  for (int tries = 0; live < 50 && tries < 2000; ++tries) {
    TBoard board = DefaultLayout;
    const int length = std::uniform_int_distribution<int>(1, 8)(rng);
    for (int j = 0; j < length; ++j) {
      CollectLegalJumps(board, legal);
      if (legal.empty()) break;
      ApplyJump(board, legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)]);
    }
    const TFinishResult first = solver.Solve(board, Centre, NodeBudget(100'000));
    if (first.oneFrog != TOneFrog::Reachable) continue;
    ++live;
    int jumps = 0;
    const TBoard end = FollowFirstJumps(solver, board, Centre, jumps);
    SCOPED_TRACE(testing::Message() << "position " << tries << " after " << length << " random jumps");
    EXPECT_EQ(CountFrogs(end), 1);
    EXPECT_EQ(jumps, CountFrogs(board) - 1);
    if (first.kind == TFinishKind::OnTarget) {
      EXPECT_EQ(end[Centre], cellFrog);
    }
  }
  EXPECT_EQ(live, 50);
}

// On small ponds the solver's every verdict agrees with plain backtracking: one frog on the
// target, one frog anywhere, and the fewest frogs, proved.
TEST(Solver, AgreesWithPlainBacktrackingOnSmallPonds) {
  std::mt19937 rng(7);
  std::map<TFinishKind, int> kinds;
  for (int n = 0; n < 120; ++n) {
    const TBoard board = RandomSquarePond(rng);
    // A third of the ponds want no target, a third the centre pad, a third a corner pad.
    const std::optional<int> target = n % 3 == 0 ? std::nullopt
                                      : n % 3 == 1 ? std::optional<int>(Centre)
                                                   : std::optional<int>(CellIndex(3, 3));
    std::map<TBoard, int> known;
    const int fewest = FewestByBacktracking(board, known);
    std::set<TBoard> failed;
    const bool onTarget = target && ClearsToCell(board, *target, failed);

    TFinishSolver solver(board, 12);
    SCOPED_TRACE(testing::Message() << "pond " << n);
    const TFinishKind kind = ExpectAgreesWithTheTruth(solver, board, target, onTarget, fewest);
    ++kinds[kind];
    if (HasFailure()) return;
  }
  // Every kind of answer must have been put to the test.
  EXPECT_GT(kinds[TFinishKind::OnTarget], 5);
  EXPECT_GT(kinds[TFinishKind::OneFrog], 5);
  EXPECT_GT(kinds[TFinishKind::FewestFrogs], 5);
}

TEST(Solver, OnlyMergesPositionsThatKeepTheTargetPad) {
  // The first jump tried leads to a dead end for (3, 6) whose mirror image is the way there.
  TBoard board = BoardWith({{3, 4, cellFrog}, {4, 3, cellFrog}, {4, 4, cellFrog}, {5, 5, cellFrog}});
  for (int row = 3; row <= 7; ++row)
    for (int col = 3; col <= 7; ++col)
      if (board[CellIndex(row, col)] == cellWater) board[CellIndex(row, col)] = cellEmpty;
  TFinishSolver solver(board);
  const TFinishResult result = solver.Solve(board, CellIndex(3, 6), {});
  ASSERT_EQ(result.kind, TFinishKind::OnTarget);
  EXPECT_EQ(Replay(board, result.jumps)[CellIndex(3, 6)], cellFrog);
}

// Dead ends that the cheap tests prove before any search: a budget of one position is enough.
// A player on the way to the centre finish makes one wrong jump late in the game: before it one
// frog can still be reached, after it two frogs are the fewest, and both answers come well
// within what the game allows an answer (the window's table, a node budget far below a second).
TEST(Solver, DecidesTheFirstJumpAfterWhichOneFrogIsOutOfReach) {
  TBoard board = DefaultLayout;
  const std::vector<TJump> line = CentreSolution();
  board = Replay(board, {line.begin(), line.begin() + 28});
  const TJump wrong{CellIndex(4, 5), CellIndex(4, 4), CellIndex(4, 3)};
  const TBoard after = Replay(board, {wrong});

  TFinishSolver solver(DefaultLayout, 18);
  EXPECT_EQ(solver.OneFrogReachable(board, NodeBudget(200'000)), TOneFrog::Reachable);
  const TFinishResult result = solver.Solve(after, Centre, NodeBudget(200'000));
  EXPECT_EQ(result.kind, TFinishKind::FewestFrogs);
  EXPECT_EQ(result.oneFrog, TOneFrog::Unreachable);
  EXPECT_EQ(result.frogsLeft, 2);
  EXPECT_TRUE(result.fewestProved);
  EXPECT_EQ(CountFrogs(Replay(after, result.jumps)), 2);
  std::map<TBoard, int> known;
  EXPECT_EQ(FewestByBacktracking(after, known), 2) << "plain backtracking disagrees";
}

// Early in a game, off the centre line: one frog can still end on (2,5), while the centre is a
// question the budget does not settle. The answer still says one frog is reachable, so the sign
// is green rather than grey.
TEST(Solver, FindsOneFrogElsewhereWhileTheTargetIsStillOpen) {
  const std::vector<TJump> line = CentreSolution();
  const TBoard board = Replay(DefaultLayout, {line[0], line[1], line[2],
                                              TJump{CellIndex(6, 5), CellIndex(6, 4), CellIndex(6, 3)}});
  TFinishSolver solver(DefaultLayout, 18);
  const TFinishResult result = solver.Solve(board, Centre, NodeBudget(300'000));
  EXPECT_EQ(result.oneFrog, TOneFrog::Reachable);
  EXPECT_NE(result.kind, TFinishKind::FewestFrogs);
  const TFinishResult anywhere = TFinishSolver(DefaultLayout, 18).Solve(board, std::nullopt, NodeBudget(300'000));
  ASSERT_EQ(anywhere.kind, TFinishKind::OneFrog);
  EXPECT_EQ(CountFrogs(Replay(board, anywhere.jumps)), 1);
}

TEST(Solver, ProvesDeadEndsWithoutSearching) {
  struct TCase {
    const char* what;
    TBoard board;
    std::optional<int> target;
    TFinishKind kind;
    int fewest;
  };
  TBoard arms = DefaultLayout;  // only two frogs, far out on two arms of the plus
  for (int cell = 0; cell < BoardCells; ++cell)
    if (arms[cell] == cellFrog) arms[cell] = cellEmpty;
  arms[CellIndex(1, 4)] = arms[CellIndex(9, 6)] = cellFrog;
  TBoard wrongClass = DefaultLayout;  // the built-in pond can never end on a pad next to the centre
  const TCase cases[] = {
      {"a frog cut off by water", BoardWith({{5, 1, cellFrog}, {5, 2, cellFrog}, {5, 3, cellEmpty}, {5, 8, cellFrog}}),
       std::nullopt, TFinishKind::FewestFrogs, 2},
      {"frogs that can never meet", arms, Centre, TFinishKind::FewestFrogs, 2},
      {"no jump at all", BoardWith({{5, 4, cellFrog}, {5, 6, cellFrog}, {5, 5, cellEmpty}}), std::nullopt,
       TFinishKind::FewestFrogs, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TFinishSolver solver(c.board, 12);
    const TFinishResult result = solver.Solve(c.board, c.target, NodeBudget(2));
    EXPECT_EQ(result.kind, c.kind);
    EXPECT_EQ(result.oneFrog, TOneFrog::Unreachable);
    EXPECT_EQ(result.frogsLeft, c.fewest);
    EXPECT_TRUE(result.fewestProved);
  }
  // The position class: jumps never change it, and a lone frog beside the centre has another.
  TBoard beside = wrongClass;
  std::fill(beside.begin(), beside.end(), cellWater);
  for (int cell = 0; cell < BoardCells; ++cell)
    if (wrongClass[cell] != cellWater) beside[cell] = cellEmpty;
  beside[CellIndex(5, 4)] = cellFrog;
  TSolverBoard pads(wrongClass);
  EXPECT_NE(pads.PositionClass(pads.FrogsOf(wrongClass)), pads.PositionClass(pads.FrogsOf(beside)));
  EXPECT_FALSE(pads.FinishCells(pads.FrogsOf(wrongClass)) & CellBit(CellIndex(5, 4)));
  EXPECT_TRUE(pads.FinishCells(pads.FrogsOf(wrongClass)) & CellBit(Centre));
}

// The pagodas: no jump between pads ever raises the weight, and a far-off pair of frogs
// weighs too little for the centre.
TEST(Solver, PagodasNeverGrowAndRuleOutFarFinishes) {
  for (const TBoard& layout : {DefaultLayout, ThirtyThreePadCross()}) {
    const TSolverBoard board(layout);
    for (const TFinishCellTest& test : MakeFinishCellTests(board, board.Pads())) {
      EXPECT_TRUE(IsPagoda(board, test.weight)) << "cell " << test.cell;
      for (TFrogMask set : test.mustHoldAFrog) {
        std::array<std::int32_t, BoardCells> indicator{};
        ForEachCell(set, [&](int cell) { indicator[cell] = 1; });
        EXPECT_TRUE(IsPagoda(board, indicator)) << "cell " << test.cell;
        EXPECT_TRUE(set & CellBit(test.cell));
      }
    }
  }
  const TSolverBoard board(DefaultLayout);
  const TFinishCellTest test = MakeFinishCellTests(board, CellBit(Centre)).at(0);
  const TFrogMask farPair = CellBit(CellIndex(1, 4)) | CellBit(CellIndex(1, 5));
  EXPECT_FALSE(test.MayFinish(farPair, test.WeightOf(farPair)));
  EXPECT_TRUE(test.MayFinish(board.FrogsOf(DefaultLayout), test.WeightOf(board.FrogsOf(DefaultLayout))));
}

TEST(Solver, HandlesPondsWithoutAWay) {
  TFinishSolver apartSolver(BoardWith({{5, 3, cellFrog}, {5, 4, cellEmpty}, {5, 5, cellFrog}}));
  const TFinishResult apart =
      apartSolver.Solve(BoardWith({{5, 3, cellFrog}, {5, 4, cellEmpty}, {5, 5, cellFrog}}), std::nullopt, {});
  EXPECT_EQ(apart.kind, TFinishKind::FewestFrogs);
  EXPECT_EQ(apart.frogsLeft, 2);
  EXPECT_TRUE(apart.jumps.empty());

  const TBoard line = BoardWith({{5, 3, cellFrog}, {5, 4, cellFrog}, {5, 5, cellEmpty}});
  TFinishSolver solver(line);
  EXPECT_EQ(solver.Solve(line, CellIndex(5, 3), {}).kind, TFinishKind::OneFrog);  // the last frog lands on (5, 5)
  EXPECT_EQ(solver.Solve(line, CellIndex(0, 0), {}).kind, TFinishKind::OneFrog);  // not a pad
  const TFinishResult onTarget = solver.Solve(line, Centre, {});
  EXPECT_EQ(onTarget.kind, TFinishKind::OnTarget);
  EXPECT_EQ(onTarget.jumps.size(), 1u);

  TBoard empty{};  // 121 pads and no frog: nothing to solve, no frog is the fewest
  TFinishSolver emptySolver(empty, 12);
  const TFinishResult none = emptySolver.Solve(empty, Centre, {});
  EXPECT_EQ(none.kind, TFinishKind::FewestFrogs);
  EXPECT_EQ(none.frogsLeft, 0);
  EXPECT_THROW(emptySolver.Solve(DefaultLayout, Centre, {}), std::invalid_argument);  // other pads
}

// A layout of all 121 pads, frogs on the border ring included: the rows do not wrap, and the
// corners finish.
TEST(Solver, SolvesLayoutsOfEveryPadToTheGridCorners) {
  TBoard board{};  // every cell a pad
  board[CellIndex(0, 2)] = board[CellIndex(0, 1)] = cellFrog;    // (0,2) over (0,1) lands on the corner
  board[CellIndex(10, 10)] = board[CellIndex(9, 10)] = cellFrog;  // a second pair at the far corner
  board[CellIndex(1, 10)] = board[CellIndex(2, 0)] = cellFrog;   // would jump to (2, 1) if rows wrapped
  TFinishSolver solver(board, 12);
  const TFinishResult result = solver.Solve(board, CellIndex(0, 0), {});
  const TBoard end = Replay(board, result.jumps);
  EXPECT_EQ(result.kind, TFinishKind::FewestFrogs);
  EXPECT_TRUE(result.fewestProved);
  EXPECT_EQ(CountFrogs(end), result.frogsLeft);
  EXPECT_EQ(result.frogsLeft, 4);
  EXPECT_EQ(end[CellIndex(1, 10)], cellFrog);
  EXPECT_EQ(end[CellIndex(2, 0)], cellFrog);

  TBoard corner{};
  corner[CellIndex(0, 2)] = corner[CellIndex(0, 1)] = cellFrog;
  const TFinishResult toCorner = TFinishSolver(corner, 12).Solve(corner, CellIndex(0, 0), {});
  EXPECT_EQ(toCorner.kind, TFinishKind::OnTarget);
  EXPECT_EQ(Replay(corner, toCorner.jumps)[CellIndex(0, 0)], cellFrog);
}

// Early dead ends of the plus pond that the search alone does not settle within the budget:
// once its first round has failed, whole numbers prove them (the sign turns amber, not grey).
TEST(Solver, ProvesEarlyDeadEndsInWholeNumbers) {
  const char* const rows[BoardSide] = {
      "           ",
      "    ooo    ",
      "    .oo    ",
      "    o..    ",
      " ooooo.... ",
      " .o..o..oo ",
      " oo..ooooo ",
      "    o..    ",
      "    ...    ",
      "    o..    ",
      "           ",
  };
  TBoard position = DefaultLayout;
  const TFrogMask frogs = FrogsFromRows(rows);
  for (int cell = 0; cell < BoardCells; ++cell)
    if (position[cell] == cellFrog || position[cell] == cellEmpty) position[cell] = (frogs & CellBit(cell)) ? cellFrog : cellEmpty;
  TFinishSolver solver(DefaultLayout, 18);
  EXPECT_EQ(solver.OneFrogReachable(position, NodeBudget(300'000)), TOneFrog::Unreachable);
  const TFinishResult hint = solver.Solve(position, Centre, NodeBudget(300'000));
  EXPECT_EQ(hint.oneFrog, TOneFrog::Unreachable);
}

// On the diamond, random play strands frogs in its points. The fewest it can still leave here
// (five) took more than this budget to prove before; a pagoda made for the count of frogs rules
// out three at once, and the kept ones cut the search that rules out four.
TEST(Solver, ProvesTheFewestFrogsWithPagodasForTheCount) {
  const char* const rows[BoardSide] = {
      "           ",
      "     o     ",
      "    ..o    ",
      "   o.o..   ",
      "  o....oo  ",
      " o..o...oo ",
      "  ooooo..  ",
      "   .o.oo   ",
      "    ooo    ",
      "     o     ",
      "           ",
  };
  TBoard position;
  for (int row = 0; row < BoardSide; ++row)
    for (int col = 0; col < BoardSide; ++col)
      position[CellIndex(row, col)] = rows[row][col] == 'o' ? cellFrog : rows[row][col] == '.' ? cellEmpty : cellWater;
  TFinishSolver solver(position, 18);
  const TFinishResult result = solver.Solve(position, std::nullopt, NodeBudget(60'000));
  ASSERT_EQ(result.kind, TFinishKind::FewestFrogs);
  EXPECT_TRUE(result.fewestProved);
  EXPECT_EQ(result.frogsLeft, 5);
  EXPECT_EQ(CountFrogs(Replay(position, result.jumps)), 5);
}
