#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>

#include "game/solver/fewest_pagodas.h"
#include "game/solver/finish_cell_tests.h"
#include "solver_fixtures.h"

// Positions from random play on the 33-pad cross, asked "at most k frogs?" for every k up to one
// past the fewest that backtracking finds: a count a pagoda rules out is never one that play
// reaches, and many counts below the fewest are ruled out.
TEST(FewestPagodas, RuleOutOnlyCountsNoPlayReaches) {
  const TBoard cross = ThirtyThreePadCross();
  const TSolverBoard board(cross);
  TFewestPagodaProgram program(board);
  TFewestPagodaPool pool;
  std::mt19937 rng(12);
  int ruledOut = 0, belowFewest = 0, byPool = 0;
  std::map<TBoard, int> known;
  for (int sample = 0; sample < 80; ++sample) {
    const TBoard position = RandomPlay(cross, std::uniform_int_distribution<int>(6, 13)(rng), rng);
    const TFrogMask frogs = board.FrogsOf(position);
    const int fewest = FewestByBacktracking(position, known);
    for (int most = 1; most <= fewest + 1; ++most) {
      SCOPED_TRACE(testing::Message() << "sample " << sample << ", at most " << most << " of " << CountFrogs(position));
      const bool keptOnesSay = pool.Any([&](const TFewestPagoda& kept) { return kept.RulesOut(frogs, most); });
      const std::optional<TFewestPagoda> pagoda = program.Prove(frogs, most);
      if (most >= fewest) {
        EXPECT_FALSE(pagoda) << "play leaves " << fewest;
        EXPECT_FALSE(keptOnesSay) << "play leaves " << fewest;
        continue;
      }
      ++belowFewest;
      byPool += keptOnesSay;
      if (!pagoda) continue;
      ++ruledOut;
      EXPECT_TRUE(IsPagoda(board, pagoda->weight));
      EXPECT_TRUE(pagoda->RulesOut(frogs, most));
      pool.Keep(*pagoda);
    }
  }
  EXPECT_GT(ruledOut, belowFewest / 4);
  EXPECT_GT(byPool, 0) << "a kept pagoda serves other positions too";
}

// The least that k pads weigh: only negative weights count, lightest first; past them it stays.
TEST(FewestPagodas, BoundsTheFinishByItsLightestPads) {
  const TSolverBoard board(ThirtyThreePadCross());
  TPagoda weights{};
  weights[CellIndex(5, 5)] = -3;
  weights[CellIndex(2, 4)] = -1;
  weights[CellIndex(4, 2)] = -2;
  weights[CellIndex(8, 6)] = 5;
  const TFewestPagoda pagoda(board, weights);
  EXPECT_EQ(pagoda.lightest, (std::vector<std::int32_t>{0, -3, -5, -6}));
  const TFrogMask twoFrogs = CellBit(CellIndex(5, 5)) | CellBit(CellIndex(4, 2));  // weigh -5
  EXPECT_FALSE(pagoda.RulesOut(twoFrogs, 2));
  EXPECT_TRUE(pagoda.RulesOut(twoFrogs, 1));
  EXPECT_FALSE(pagoda.RulesOut(twoFrogs, 40));
}
