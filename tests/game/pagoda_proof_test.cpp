#include <gtest/gtest.h>

#include <random>
#include <set>

#include "game/can_move.h"
#include "game/layouts.h"
#include "game/solver/finish_cell_tests.h"
#include "game/solver/finish_solver.h"
#include "game/solver/pagoda_proof.h"
#include "solver_fixtures.h"

namespace {
constexpr int Centre = CellIndex(5, 5);
}  // namespace

// A proof must never be found for a position from which the frogs do end on the pad: every
// position along the pond's centre finish, asked one after another as the game asks them.
TEST(PagodaProgram, NeverRefutesAPositionOnAWayToThePad) {
  for (const TBoard& layout : {DefaultLayout, ThirtyThreePadCross()}) {
    const TSolverBoard board(layout);
    TPagodaProgram program(board);
    TFinishSolver solver(layout);
    const TFinishResult finish = solver.Solve(layout, Centre, {});
    ASSERT_EQ(finish.kind, TFinishKind::OnTarget);
    TBoard position = layout;
    for (const TJump& jump : finish.jumps) {
      EXPECT_FALSE(program.Prove(board.FrogsOf(position), Centre)) << CountFrogs(position) << " frogs";
      ApplyJump(position, jump);
    }
    EXPECT_FALSE(program.Prove(board.FrogsOf(position), Centre)) << "the lone frog on the centre";
  }
}

// On the 33-pad cross, small positions from random play can be checked by backtracking: every
// refutation is a real dead end, its weights a pagoda that ranks the position below the pad,
// and some of them are dead ends the distance weights alone do not see.
TEST(PagodaProgram, RefutesOnlyDeadEndsAndMoreThanTheDistanceWeights) {
  const TBoard cross = ThirtyThreePadCross();
  const TSolverBoard board(cross);
  TPagodaProgram program(board);
  const TFinishCellTest distance = MakeFinishCellTests(board, CellBit(Centre)).at(0);
  std::mt19937 rng(7);
  int refuted = 0, beyondDistance = 0;
  std::set<TBoard> failed;
  for (int sample = 0; sample < 150; ++sample) {
    const TBoard position = RandomPlay(cross, std::uniform_int_distribution<int>(6, 14)(rng), rng);
    const TFrogMask frogs = board.FrogsOf(position);
    const std::optional<TPagoda> pagoda = program.Prove(frogs, Centre);
    if (!pagoda) continue;
    ++refuted;
    EXPECT_TRUE(IsPagoda(board, *pagoda));
    EXPECT_LT(WeightOf(*pagoda, frogs), (*pagoda)[Centre]);
    EXPECT_FALSE(ClearsToCell(position, Centre, failed)) << "refuted, yet it clears to the centre";
    beyondDistance += distance.MayFinish(frogs, distance.WeightOf(frogs));
  }
  EXPECT_GT(refuted, 20);
  EXPECT_GT(beyondDistance, 0);
}

// A pad outside the board, or no pads at all, gives no proof rather than a wrong one.
TEST(PagodaProgram, GivesNoProofForACellThatIsNoPad) {
  const TSolverBoard board(DefaultLayout);
  TPagodaProgram program(board);
  EXPECT_FALSE(program.Prove(board.FrogsOf(DefaultLayout), CellIndex(0, 0)));
  TBoard water;
  water.fill(cellWater);
  const TSolverBoard none(water);
  TPagodaProgram empty(none);
  EXPECT_FALSE(empty.Prove(0, Centre));
}

// The plus pond's dead end whose pagoda for (2,5) has weights in 63rds: the program's answer
// must be turned into whole numbers exactly, not rounded into weights a jump can raise.
TEST(PagodaProgram, TurnsAnyVertexIntoWholeWeights) {
  const TSolverBoard board(DefaultLayout);
  const TFrogMask frogs = FrogsFromRows(PlusPondDeadEnd);
  ASSERT_EQ(frogs & ~board.Pads(), 0);
  const int cell = CellIndex(2, 5);
  TPagodaProgram program(board);
  const std::optional<TPagoda> pagoda = program.Prove(frogs, cell);
  ASSERT_TRUE(pagoda);
  EXPECT_TRUE(IsPagoda(board, *pagoda));
  EXPECT_LT(WeightOf(*pagoda, frogs), (*pagoda)[cell]);
}
