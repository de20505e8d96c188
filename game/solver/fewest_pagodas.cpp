#include "game/solver/fewest_pagodas.h"

#include <algorithm>

#include "game/solver/finish_cell_tests.h"
#include "game/solver/simplex_tableau.h"

// Weights w = 1 - u, as for the pagodas of one pad. The k lightest pads weigh at least
// -k a - (sum of b) for any a >= 0 and b(p) >= -w(p) - a, b(p) >= 0 (the largest such bound is
// exactly their weight), so the program maximises -k a - sum(b) - w(frogs) under
// u(p) - a - b(p) <= 1; a positive optimum is a proof. Every right-hand side is positive, so all
// zeros stays a feasible start.

TFewestPagoda::TFewestPagoda(const TSolverBoard& board, const TPagoda& pagoda) : weight(pagoda) {
  std::vector<std::int32_t> negative;
  ForEachCell(board.Pads(), [&](int pad) {
    if (pagoda[pad] < 0) negative.push_back(pagoda[pad]);
  });
  std::sort(negative.begin(), negative.end());
  lightest.assign(1, 0);
  for (std::int32_t w : negative) lightest.push_back(lightest.back() + w);
}

// Variables: u per pad, then a, then b per pad; after the pagoda rows, u(p) - a - b(p) <= 1
// per pad.
TFewestPagodaProgram::TFewestPagodaProgram(const TSolverBoard& board)
    : board_(board),
      simplex_(board, CountBits(board.Pads()) + 1, CountBits(board.Pads()), [](TSimplexTableau& simplex, int row) {
        const int n = simplex.Rows() - row;
        for (int v = 0; v < n; ++v) {
          simplex.At(row + v, v) = 1;
          simplex.At(row + v, n) = -1;
          simplex.At(row + v, n + 1 + v) = -1;
          simplex.Rhs(row + v) = 1;
        }
      }) {}

std::optional<TFewestPagoda> TFewestPagodaProgram::Prove(TFrogMask frogs, int most) {
  if ((frogs & ~board_.Pads()) || most < 0) return std::nullopt;
  const int n = simplex_.Pads();
  std::vector<double> c(2 * n + 1, 0.0);
  ForEachCell(frogs, [&](int pad) { c[simplex_.VariableOf(pad)] = 1; });
  c[n] = -std::min(most, n);
  for (int v = 0; v < n; ++v) c[n + 1 + v] = -1;
  const std::optional<TPagoda> weights = simplex_.Maximise(c);
  if (!weights) return std::nullopt;
  TFewestPagoda pagoda(board_, *weights);
  // Trusted only when the whole numbers themselves prove it.
  if (!IsPagoda(board_, pagoda.weight) || !pagoda.RulesOut(frogs, most)) return std::nullopt;
  return pagoda;
}
