// The solver on boards of every kind: each dead-end test it trusts holds for the kind's own
// jumps, and its every verdict agrees with plain backtracking through the game's rule.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <unordered_map>

#include "board_builder.h"
#include "solver_fixtures.h"
#include "game/can_move.h"
#include "game/solver/fewest_pagodas.h"
#include "game/solver/finish_solver.h"
#include "game/solver/integer_proof.h"
#include "game/solver/pagoda_proof.h"

namespace {
constexpr TBoardKind Square = TBoardKind::Square, Diagonal = TBoardKind::Diagonal, Triangular = TBoardKind::Triangular;
constexpr int Centre = CellIndex(5, 5);

// All pads, no frog, in the cells `inside(row, col)` picks.
template <class Inside>
TBoard PadsWhere(Inside inside) {
  TBoard board;
  board.fill(cellWater);
  for (int row = 0; row < BoardSide; ++row)
    for (int col = 0; col < BoardSide; ++col)
      if (inside(row, col)) board[CellIndex(row, col)] = cellEmpty;
  return board;
}
// The 5 x 5 square around the centre: every turn and mirror keeps it.
TBoard SquareOfFive() { return PadsWhere([](int r, int c) { return r >= 3 && r <= 7 && c >= 3 && c <= 7; }); }
// The triangle of `rows` rows from (top, top), row k holding k + 1 pads: six symmetries.
TBoard TriangleFrom(int top, int rows) {
  return PadsWhere([&](int r, int c) { return r >= top && r < top + rows && c >= top && c - top <= r - top; });
}
// The hexagon of 19 pads around the centre (two steps at most from it on the lattice): twelve.
TBoard HexagonOfNineteen() {
  return PadsWhere([](int r, int c) { return StepsApart(Triangular, CellIndex(r, c), Centre) <= 2; });
}

TBoard Filled(TBoard board) {
  for (std::uint8_t& cell : board)
    if (cell == cellEmpty) cell = cellFrog;
  return board;
}

// A position on the pads: one frog grown backwards by up to `undos` random jumps of the kind
// taken back (so many can be cleared), and now and then (`strays` times a chance) a stray frog
// or a gap more.
TBoard GrownBackwards(TBoard board, TBoardKind kind, int undos, int strays, std::mt19937& rng) {
  std::vector<int> pads;
  for (int cell = 0; cell < BoardCells; ++cell)
    if (board[cell] == cellEmpty) pads.push_back(cell);
  std::uniform_int_distribution<std::size_t> pick(0, pads.size() - 1);
  std::uniform_int_distribution<int> coin(0, 3);
  board[pads[pick(rng)]] = cellFrog;
  for (int undo = 0; undo < undos; ++undo) {
    const std::vector<TJump> undoable = UndoableJumps(board, kind);
    if (undoable.empty()) break;
    const TJump jump = undoable[std::uniform_int_distribution<std::size_t>(0, undoable.size() - 1)(rng)];
    board[jump.landing] = cellEmpty;
    board[jump.middle] = board[jump.origin] = cellFrog;
  }
  for (int stray = 0; stray < strays; ++stray) {
    if (coin(rng) == 0) board[pads[pick(rng)]] = cellFrog;
    if (coin(rng) == 0) board[pads[pick(rng)]] = cellEmpty;
  }
  return board;
}

// Plain backtracking through the game's rule: every pad a lone frog can end on, and the fewest
// frogs any play leaves, per position.
// Positions are known by their frogs: one per layout.
class TPlainBacktracking {
 public:
  explicit TPlainBacktracking(TBoardKind kind) : kind_(kind) {}
  struct TOutcome {
    TFrogMask loneFrogCells = 0;
    int fewest = 0;
  };
  const TOutcome& Of(const TBoard& board) {
    TFrogMask key = 0;
    for (int cell = 0; cell < BoardCells; ++cell)
      if (board[cell] == cellFrog) key |= CellBit(cell);
    if (const auto it = known_.find(key); it != known_.end()) return it->second;
    TOutcome outcome;
    outcome.fewest = CountFrogs(board);
    if (outcome.fewest == 1) outcome.loneFrogCells = key;
    for (const TJump& jump : LegalJumps(board, kind_)) {
      TBoard after = board;
      ApplyJump(after, jump);
      const TOutcome& next = Of(after);
      outcome.loneFrogCells |= next.loneFrogCells;
      outcome.fewest = std::min(outcome.fewest, next.fewest);
    }
    return known_[key] = outcome;
  }

 private:
  struct THash {
    std::size_t operator()(TFrogMask mask) const { return HashPosition(mask); }
  };
  TBoardKind kind_;
  std::unordered_map<TFrogMask, TOutcome, THash> known_;
};

struct TKindPonds {
  const char* what;
  TBoardKind kind;
  std::vector<TBoard> layouts;  // the pads, taken in turn
  int undos;                    // jumps taken back from one frog
  int strays;                   // chances of a stray frog or gap
  bool scattered;               // every other pond: frogs scattered at random instead
};

// Frogs on about a third of the pads, at random.
TBoard Scattered(TBoard board, std::mt19937& rng) {
  for (std::uint8_t& cell : board)
    if (cell == cellEmpty && std::uniform_int_distribution<int>(0, 2)(rng) == 0) cell = cellFrog;
  return board;
}
}  // namespace

// Every dead-end test, asked on positions of small boards that backtracking settles: a pagoda
// made to measure (per pad, and for the count of frogs), the whole-number proof, the distance weights and the sets that must keep a
// frog, the position class and the groups of frogs that never meet. None may rule out a finish
// that play reaches; and each must rule out some.
TEST(SolverKinds, EveryDeadEndTestHoldsForTheKindsOwnJumps) {
  struct TCase {
    const char* what;
    TBoardKind kind;
    TBoard layout;
  };
  const TCase cases[] = {
      {"15-hole triangle", Triangular, TriangleFrom(3, 5)},
      {"hexagon of 19", Triangular, HexagonOfNineteen()},
      {"4 x 4 square with diagonals", Diagonal, PadsWhere([](int r, int c) { return r >= 3 && r <= 6 && c >= 4 && c <= 7; })},
      {"3 x 6 rectangle with diagonals", Diagonal, PadsWhere([](int r, int c) { return r >= 4 && r <= 6 && c >= 2 && c <= 7; })},
      {"4 x 5 square", Square, PadsWhere([](int r, int c) { return r >= 3 && r <= 6 && c >= 3 && c <= 7; })},
  };
  std::map<TBoardKind, int> countsRuledOut;  // by pagodas for the count of frogs, per kind
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TSolverBoard board(c.layout, c.kind);
    TPagodaProgram program(board);
    TIntegerProof integers(board);
    TFewestPagodaProgram fewestProgram(board);
    const std::vector<TFinishCellTest> tests = MakeFinishCellTests(board, board.Pads());
    TPlainBacktracking plain(c.kind);
    std::mt19937 rng(340);
    const int pads = CountBits(board.Pads());
    int byPagoda = 0, byIntegers = 0, byDistance = 0, byClass = 0, byGroups = 0, byCount = 0;
    for (int sample = 0; sample < 150; ++sample) {
      TBoard full = Filled(c.layout);
      full[std::uniform_int_distribution<int>(0, BoardCells - 1)(rng) % BoardCells] = cellEmpty;
      for (int cell = 0; cell < BoardCells; ++cell)  // a water cell chosen above stays water
        if (c.layout[cell] == cellWater) full[cell] = cellWater;
      if (CountFrogs(full) == pads) full[LowestCell(board.Pads())] = cellEmpty;
      const TBoard position = RandomPlay(full, std::uniform_int_distribution<int>(3, pads - 2)(rng), rng, c.kind);
      const TFrogMask frogs = board.FrogsOf(position);
      const TPlainBacktracking::TOutcome& truth = plain.Of(position);
      EXPECT_EQ(truth.loneFrogCells & ~board.FinishCells(frogs), 0) << "a reachable finish outside the class";
      byClass += CountBits(board.Pads() & ~board.FinishCells(frogs)) > 0;
      EXPECT_LE(board.SeparateGroups(frogs), truth.fewest);
      byGroups += board.SeparateGroups(frogs) > 1;
      for (int most = 1; most <= truth.fewest; ++most)
        if (const std::optional<TFewestPagoda> pagoda = fewestProgram.Prove(frogs, most)) {
          EXPECT_LT(most, truth.fewest) << "a pagoda for the count rules out what play leaves";
          EXPECT_TRUE(IsPagoda(board, pagoda->weight));
          ++byCount;
        }
      for (const TFinishCellTest& test : tests) {
        const bool reachable = truth.loneFrogCells & CellBit(test.cell);
        const std::optional<TPagoda> pagoda = program.Prove(frogs, test.cell);
        if (pagoda) {
          EXPECT_TRUE(IsPagoda(board, *pagoda));
          EXPECT_FALSE(reachable) << "a pagoda refutes a finish on " << test.cell;
        }
        const bool refuted = integers.Refutes(frogs, test.cell);
        EXPECT_FALSE(reachable && refuted) << "whole numbers refute a finish on " << test.cell;
        const bool mayFinish = test.MayFinish(frogs, test.WeightOf(frogs));
        EXPECT_FALSE(reachable && !mayFinish) << "the distance weights refute a finish on " << test.cell;
        byPagoda += pagoda.has_value();
        byIntegers += refuted && !pagoda;
        byDistance += !mayFinish;
      }
    }
    EXPECT_GT(byPagoda, 10);
    EXPECT_GT(byDistance, 10);
    EXPECT_GT(byIntegers + byPagoda, 10);
    if (c.kind != Diagonal) EXPECT_GT(byClass, 10);
    EXPECT_GT(byGroups, 0);
    countsRuledOut[c.kind] += byCount;
  }
  for (const TBoardKind kind : {Square, Diagonal, Triangular}) EXPECT_GT(countsRuledOut[kind], 0) << BoardKindWord(kind);
}

// On small ponds of each kind the solver's every verdict agrees with plain backtracking: one
// frog on the target, one frog anywhere, and the fewest frogs, proved; every jump it gives is
// legal under the kind.
TEST(SolverKinds, AgreeWithPlainBacktrackingOnAThousandPondsOfEachKind) {
  const TKindPonds ponds[] = {
      {"square", Square, {SquareOfFive()}, 10, 1, false},
      // Diagonals join nearly every position: more strays, and a pond that is a cross, make
      // some that cannot be cleared.
      {"square with diagonals", Diagonal,
       {SquareOfFive(), PadsWhere([](int r, int c) { return (r == 5 && c >= 2 && c <= 8) || (c == 5 && r >= 2 && r <= 8) ||
                                                            (r >= 4 && r <= 6 && c >= 4 && c <= 6); })},
       10, 4, true},
      {"triangular", Triangular, {HexagonOfNineteen(), TriangleFrom(3, 5), TriangleFrom(2, 6)}, 10, 1, false},
  };
  for (const TKindPonds& p : ponds) {
    SCOPED_TRACE(p.what);
    std::mt19937 rng(34);
    std::map<TFinishKind, int> kinds;
    std::vector<TPlainBacktracking> plainOn(p.layouts.size(), TPlainBacktracking(p.kind));  // one per layout
    for (int n = 0; n < 1000; ++n) {
      const std::size_t which = static_cast<std::size_t>(n) % p.layouts.size();
      const TBoard& layout = p.layouts[which];
      const TBoard board = p.scattered && n % 2 ? Scattered(layout, rng) : GrownBackwards(layout, p.kind, p.undos, p.strays, rng);
      // A third want no target, a third the first pad, a third the middle one.
      std::vector<int> pads;
      for (int cell = 0; cell < BoardCells; ++cell)
        if (layout[cell] != cellWater) pads.push_back(cell);
      const std::optional<int> target = n % 3 == 0 ? std::nullopt
                                        : n % 3 == 1 ? std::optional<int>(pads.front())
                                                     : std::optional<int>(pads[pads.size() / 2]);
      const TPlainBacktracking::TOutcome truth = plainOn[which].Of(board);
      const bool onTarget = target && (truth.loneFrogCells & CellBit(*target));

      TFinishSolver solver(board, p.kind, 12);
      SCOPED_TRACE(testing::Message() << "pond " << n);
      ++kinds[ExpectAgreesWithTheTruth(solver, board, target, onTarget, truth.fewest)];
      if (HasFailure()) return;
    }
    // Every kind of answer must have been put to the test.
    EXPECT_GT(kinds[TFinishKind::OnTarget], 30);
    EXPECT_GT(kinds[TFinishKind::OneFrog], 30);
    EXPECT_GT(kinds[TFinishKind::FewestFrogs], 30);
  }
}

// The lattice's symmetries: a triangle keeps six, a hexagon twelve, a square board up to eight,
// and only those that keep the target too are used for one; the identity is always one.
TEST(SolverKinds, KeepTheLatticesOwnSymmetriesOfThePads) {
  struct TCase {
    const char* what;
    TBoard layout;
    TBoardKind kind;
    std::size_t all;
    int target;
    std::size_t keepingTarget;
  };
  const TCase cases[] = {
      {"15-hole triangle, a corner", TriangleFrom(3, 5), Triangular, 6, CellIndex(3, 3), 2},
      {"triangle of 21, a pad on a mirror", TriangleFrom(2, 6), Triangular, 6, CellIndex(6, 4), 2},
      {"hexagon, the centre", HexagonOfNineteen(), Triangular, 12, Centre, 12},
      {"hexagon, a corner", HexagonOfNineteen(), Triangular, 12, CellIndex(3, 3), 2},
      {"5 x 5 square with diagonals, the centre", SquareOfFive(), Diagonal, 8, Centre, 8},
      {"5 x 5 square, a corner", SquareOfFive(), Square, 8, CellIndex(3, 3), 2},
      {"5 x 5 square read as a triangular lattice", SquareOfFive(), Triangular, 4, Centre, 4},
      {"no pad at all, triangular", PadsWhere([](int, int) { return false; }), Triangular, 1, Centre, 1},
      {"no pad at all, square", PadsWhere([](int, int) { return false; }), Square, 8, Centre, 8},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TSolverBoard board(c.layout, c.kind);
    const TSymmetryGroup all = board.SymmetriesFixing(std::nullopt);
    EXPECT_EQ(all.size(), c.all);
    EXPECT_EQ(board.SymmetriesFixing(c.target).size(), c.keepingTarget);
    // Each maps pads onto pads and lines onto lines of the kind.
    for (const int symmetry : all) {
      std::set<std::array<int, 3>> lines, images;
      for (const TJump& line : board.Lines()) {
        lines.insert({line.origin, line.middle, line.landing});
        images.insert({board.MapCell(symmetry, line.origin), board.MapCell(symmetry, line.middle),
                       board.MapCell(symmetry, line.landing)});
      }
      EXPECT_EQ(images, lines) << "symmetry " << symmetry;
    }
  }
}
