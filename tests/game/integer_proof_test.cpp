#include <gtest/gtest.h>

#include <random>
#include <set>

#include "game/layouts.h"
#include "game/solver/finish_solver.h"
#include "game/solver/integer_proof.h"
#include "game/solver/pagoda_proof.h"
#include "solver_fixtures.h"

// On the 33-pad cross, small positions from random play are checked by backtracking against
// every pad of their class: each refutation is a real dead end, and the proof refutes more than
// the pagodas do.
TEST(IntegerProof, RefutesOnlyDeadEndsAndMoreThanThePagodas) {
  const TBoard cross = ThirtyThreePadCross();
  const TSolverBoard board(cross);
  TIntegerProof proof(board);
  TPagodaProgram program(board);
  std::mt19937 rng(11);
  int refuted = 0, beyondPagodas = 0;
  std::set<TBoard> failed;
  for (int sample = 0; sample < 120; ++sample) {
    const TBoard position = RandomPlay(cross, std::uniform_int_distribution<int>(6, 13)(rng), rng);
    const TFrogMask frogs = board.FrogsOf(position);
    ForEachCell(board.FinishCells(frogs), [&](int cell) {
      if (!proof.Refutes(frogs, cell)) return;
      ++refuted;
      EXPECT_FALSE(ClearsToCell(position, cell, failed)) << "refuted, yet it clears to (" << RowOf(cell) << "," << ColOf(cell) << ")";
      beyondPagodas += !program.Prove(frogs, cell);
    });
  }
  EXPECT_GT(refuted, 50);
  EXPECT_GT(beyondPagodas, 0);
}

TEST(IntegerProof, ProvesAPlusPondDeadEndThatNoPagodaSees) {
  const TSolverBoard board(DefaultLayout);
  const TFrogMask frogs = FrogsFromRows(PlusPondDeadEnd);
  TIntegerProof proof(board);
  TPagodaProgram program(board);
  int withoutPagoda = 0;
  ForEachCell(board.FinishCells(frogs), [&](int cell) {
    EXPECT_TRUE(proof.Refutes(frogs, cell, 1000)) << "(" << RowOf(cell) << "," << ColOf(cell) << ")";
    withoutPagoda += !program.Prove(frogs, cell);
  });
  EXPECT_GT(withoutPagoda, 0);
}

// A pad that is not on the board, a frog off the pads, or a stop asked for: no proof.
TEST(IntegerProof, GivesNoProofItCannotStandBehind) {
  const TSolverBoard board(DefaultLayout);
  TIntegerProof proof(board);
  const TFrogMask frogs = FrogsFromRows(PlusPondDeadEnd);
  EXPECT_FALSE(proof.Refutes(frogs, CellIndex(0, 0)));
  EXPECT_FALSE(proof.Refutes(frogs | CellBit(CellIndex(0, 0)), CellIndex(5, 5)));
  EXPECT_FALSE(proof.Refutes(frogs, CellIndex(5, 5), 1000, [] { return false; }));
  EXPECT_FALSE(proof.Refutes(board.FrogsOf(DefaultLayout), CellIndex(5, 5), 1000)) << "the pond clears to its centre";
}
