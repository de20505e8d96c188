// The game model: the legal jumps of a position and of one cell, jumps through the one rule,
// the end of a game, and a history that undoes and redoes exactly.
#include <gtest/gtest.h>

#include "board_builder.h"
#include "game/can_move.h"
#include "game/layouts.h"
#include "game/pond_game.h"
#include "game/solver/finish_solver.h"

namespace {
// Starts a fresh game for one test, with a default origin and a fixed start time, neither of which
// matters to its callers. The game comes back by value, so no test shares state with another.
TPondGame GameFrom(const TBoard& layout) {
  TPondGame game;
  game.Start(layout, {}, 45000.0);
  return game;
}

// One row of the table below: a position, a cell to ask about and the exact answer expected. An
// empty landings list means the cell has no legal jump.
struct TCellJumpsCase {
  const char* what;
  TBoard board;
  // May lie outside the grid: the table passes -1 and BoardCells, for which the answer must be an
  // empty list.
  int cell;
  std::vector<int> landings;  // in the order up, right, down, left
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TCellJumpsCase. A failing case is then reported by its description instead of a dump of its
// bytes.
void PrintTo(const TCellJumpsCase& c, std::ostream* os) { *os << c.what; }

class CellJumps : public ::testing::TestWithParam<TCellJumpsCase> {};

// CellIndex takes the row first. In the three-way case the downward jump over (6,5) is blocked
// because (7,5) holds a frog, which leaves up, right and left in that order. In the wrap case, two
// cells right of (4,9) runs past column 10, and the empty pad at (5,0) must not count as the
// landing.
const TCellJumpsCase kCellJumps[] = {
    {"a frog left of the centre", DefaultLayout, CellIndex(5, 3), {CellIndex(5, 5)}},
    {"a frog above the centre", DefaultLayout, CellIndex(3, 5), {CellIndex(5, 5)}},
    {"a frog with nothing empty near", DefaultLayout, CellIndex(4, 4), {}},
    {"the empty centre", DefaultLayout, CellIndex(5, 5), {}},
    {"water", DefaultLayout, CellIndex(0, 0), {}},
    {"off the grid", DefaultLayout, -1, {}},
    {"off the grid's end", DefaultLayout, BoardCells, {}},
    {"a frog with three ways",
     BoardWith({{5, 5, cellFrog},
                {4, 5, cellFrog}, {3, 5, cellEmpty},
                {5, 6, cellFrog}, {5, 7, cellEmpty},
                {5, 4, cellFrog}, {5, 3, cellEmpty},
                {6, 5, cellFrog}, {7, 5, cellFrog}}),
     CellIndex(5, 5), {CellIndex(3, 5), CellIndex(5, 7), CellIndex(5, 3)}},
    {"a frog beside the row's end never wraps into the next row",
     BoardWith({{4, 9, cellFrog}, {4, 10, cellFrog}, {5, 0, cellEmpty}}), CellIndex(4, 9), {}},
    {"a pad of a foreign code never receives a jump",
     BoardWith({{5, 1, cellFrog}, {5, 2, cellFrog}, {5, 3, 3}}), CellIndex(5, 1), {}},
};

TEST_P(CellJumps, AreTheLegalJumpsOfThatFrog) {
  const TCellJumpsCase& c = GetParam();
  const TPondGame game = GameFrom(c.board);
  std::vector<int> landings;
  for (const TJump& jump : game.LegalJumpsFrom(c.cell)) {
    EXPECT_EQ(jump.origin, c.cell);
    // Listing jumps and trying one must give the same verdict. The game is const, so neither call
    // can alter the position between iterations.
    EXPECT_EQ(game.TryJump(jump.origin, jump.landing), jump) << "the rule itself agrees";
    landings.push_back(jump.landing);
  }
  // Comparing whole vectors checks the order of directions too, and catches a missing or an extra
  // landing.
  EXPECT_EQ(landings, c.landings);
}

INSTANTIATE_TEST_SUITE_P(PondGame, CellJumps, ::testing::ValuesIn(kCellJumps));

TEST(PondGame, ThePositionsJumpsAreEveryFrogsJumps) {
  TPondGame game = GameFrom(DefaultLayout);
  std::vector<TJump> perCell;
  for (int cell = 0; cell < BoardCells; ++cell)
    for (const TJump& jump : game.LegalJumpsFrom(cell)) perCell.push_back(jump);
  // This fixes the order as well as the content: jumps are listed by ascending origin cell, and
  // within a cell in the order of LegalJumpsFrom.
  EXPECT_EQ(game.LegalJumps(), perCell);
  EXPECT_EQ(perCell.size(), 4u) << "the four frogs two cells from the centre";
}

TEST(PondGame, StartsFromTheLayoutWithAnEmptyHistory) {
  TPondGame game;
  EXPECT_FALSE(game.Started());
  TBoard layout = DefaultLayout;
  layout[CellIndex(1, 4)] = 3;  // a foreign code: a pad without a frog
  game.Start(layout, {"mine.vmp", CellIndex(4, 4)}, 45001.5);
  EXPECT_TRUE(game.Started());
  EXPECT_EQ(game.Board(), layout);
  EXPECT_EQ(game.StartLayout(), layout);
  // One less than the 44 frogs of the default layout, because the foreign code replaced a frog and
  // isn't counted as one.
  EXPECT_EQ(game.FrogCount(), 43);
  EXPECT_EQ(game.Origin().Name, "mine.vmp");
  EXPECT_EQ(game.Origin().Target, CellIndex(4, 4));
  EXPECT_EQ(game.GameStart(), 45001.5);
  EXPECT_FALSE(game.CanUndo());
  EXPECT_FALSE(game.CanRedo());
  EXPECT_FALSE(game.IsOver());
}

TEST(PondGame, AnIllegalJumpChangesNothing) {
  TPondGame game = GameFrom(DefaultLayout);
  const TPondGame before = game;
  // The four pairs break the rule in different ways: a step of one cell, a reach of three, a
  // diagonal, and a jump from the empty centre onto a frog. The first pair names its type because
  // the element type of the list is deduced from it.
  for (const auto& [d, t] : {std::pair{CellIndex(5, 4), CellIndex(5, 5)}, {CellIndex(5, 2), CellIndex(5, 5)},
                             {CellIndex(4, 4), CellIndex(5, 5)}, {CellIndex(5, 5), CellIndex(5, 3)}}) {
    EXPECT_FALSE(game.Jump(d, t)) << d << " -> " << t;
  }
  EXPECT_EQ(game.Board(), before.Board());
  EXPECT_EQ(game.FrogCount(), 44);
  EXPECT_FALSE(game.CanUndo());
}

TEST(PondGame, UndoAndRedoWalkTheHistoryBothWays) {
  TPondGame game = GameFrom(DefaultLayout);
  const std::vector<TJump> plan = CentreSolution();
  // seen[i] is the board after i jumps, so it holds six boards for five jumps, and both walks
  // below can compare against it.
  std::vector<TBoard> seen{game.Board()};
  for (std::size_t i = 0; i < 5; ++i) {
    ASSERT_EQ(game.Jump(plan[i].origin, plan[i].landing), plan[i]);
    seen.push_back(game.Board());
  }
  for (std::size_t i = 5; i > 0; --i) {
    ASSERT_TRUE(game.CanUndo());
    EXPECT_EQ(game.Undo(), plan[i - 1]);
    EXPECT_EQ(game.Board(), seen[i - 1]);
    // The game's count is checked against a fresh count of the board, so an undo that restores the
    // cells but not the number fails here.
    EXPECT_EQ(game.FrogCount(), CountFrogs(game.Board()));
  }
  EXPECT_FALSE(game.CanUndo());
  // With nothing left to take back, Undo returns an empty optional and the board stays at the
  // layout.
  EXPECT_FALSE(game.Undo());
  EXPECT_EQ(game.Board(), DefaultLayout);
  for (std::size_t i = 0; i < 5; ++i) {
    ASSERT_TRUE(game.CanRedo());
    EXPECT_EQ(game.Redo(), plan[i]);
    EXPECT_EQ(game.Board(), seen[i + 1]);
  }
  EXPECT_FALSE(game.CanRedo());
  EXPECT_FALSE(game.Redo());
  EXPECT_EQ(game.FrogCount(), 39);
}

TEST(PondGame, ANewJumpAfterUndoDropsWhatCouldBeRedone) {
  TPondGame game = GameFrom(DefaultLayout);
  ASSERT_TRUE(game.Jump(CellIndex(5, 3), CellIndex(5, 5)));
  // Legal only after the first jump, which emptied (5,4) and put a frog on (5,5) to be jumped
  // over.
  ASSERT_TRUE(game.Jump(CellIndex(5, 6), CellIndex(5, 4)));
  ASSERT_TRUE(game.Undo());
  ASSERT_TRUE(game.Undo());
  ASSERT_TRUE(game.CanRedo());
  // Both undos have emptied the centre again, so a different frog can land there and start another
  // line of play.
  const std::optional<TJump> other = game.Jump(CellIndex(3, 5), CellIndex(5, 5));
  ASSERT_TRUE(other);
  EXPECT_FALSE(game.CanRedo());
  // Moves holds undone jumps as well as made ones, so checking it proves that the two old jumps
  // are gone, not merely out of reach.
  EXPECT_EQ(game.Moves(), std::vector<TJump>{*other});
  EXPECT_EQ(game.MadeCount(), 1u);
}

TEST(PondGame, UndoAtTheEndMakesTheGameGoOn) {
  // Two frogs and one jump: afterwards no jump is left.
  TPondGame game = GameFrom(BoardWith({{5, 1, cellFrog}, {5, 2, cellFrog}, {5, 3, cellEmpty}, {5, 7, cellFrog}}));
  EXPECT_FALSE(game.IsOver()) << "the end is decided only after a jump";
  ASSERT_TRUE(game.Jump(CellIndex(5, 1), CellIndex(5, 3)));
  // Frogs remain at (5,3) and (5,7), too far apart to jump. The game therefore ends for want of a
  // jump, not because one frog is left.
  EXPECT_TRUE(game.IsOver());
  ASSERT_TRUE(game.Undo());
  EXPECT_FALSE(game.IsOver());
  EXPECT_EQ(game.FrogCount(), 3);
  ASSERT_TRUE(game.Redo());
  EXPECT_TRUE(game.IsOver());
}

TEST(PondGame, AWholeGameUndoneEndsAtItsStartAndRedoneAtOneFrog) {
  TPondGame game = GameFrom(DefaultLayout);
  // Each jump removes one frog, so going from 44 to 1 takes 43 jumps.
  for (const TJump& jump : CentreSolution()) ASSERT_EQ(game.Jump(jump.origin, jump.landing), jump);
  EXPECT_TRUE(game.IsOver());
  EXPECT_EQ(game.FrogCount(), 1);
  const TBoard end = game.Board();
  while (game.CanUndo()) game.Undo();
  EXPECT_EQ(game.Board(), game.StartLayout());
  EXPECT_EQ(game.Board(), DefaultLayout);
  EXPECT_EQ(game.FrogCount(), 44);
  while (game.CanRedo()) game.Redo();
  EXPECT_EQ(game.Board(), end);
  EXPECT_EQ(game.Board()[CellIndex(5, 5)], cellFrog);
}

TEST(PondGame, RestoreReplaysAKeptHistoryAndRefusesAnIllegalOne) {
  const std::vector<TJump> plan = CentreSolution();
  const std::vector<TJump> firstSix(plan.begin(), plan.begin() + 6);
  TPondGame game;
  // Six jumps are recorded but only the first four count as made, so the board must match four
  // played jumps and show 44 - 4 = 40 frogs. The other two stay in Moves.
  ASSERT_TRUE(game.Restore(DefaultLayout, {"x", CellIndex(5, 5)}, 45000.25, firstSix, 4));
  TPondGame played = GameFrom(DefaultLayout);
  for (std::size_t i = 0; i < 4; ++i) played.Jump(plan[i].origin, plan[i].landing);
  EXPECT_EQ(game.Board(), played.Board());
  EXPECT_EQ(game.FrogCount(), 40);
  EXPECT_EQ(game.MadeCount(), 4u);
  EXPECT_EQ(game.Moves(), firstSix);
  EXPECT_EQ(game.GameStart(), 45000.25);

  std::vector<TJump> broken = firstSix;
  std::swap(broken[0], broken[1]);  // the second jump lands where the first has not yet emptied
  // Taken after the successful restore, so the checks below compare with a game in progress. A
  // restore that changed the board before finding the bad jump would show up.
  const TPondGame before = game;
  EXPECT_FALSE(game.Restore(DefaultLayout, {}, 0.0, broken, 6));
  EXPECT_FALSE(game.Restore(DefaultLayout, {}, 0.0, firstSix, 7)) << "more made than recorded";
  EXPECT_EQ(game.Board(), before.Board()) << "a refused restore leaves the game alone";
  EXPECT_EQ(game.Moves(), before.Moves());
}
}  // namespace
