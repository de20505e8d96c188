#include "game/solver/pagoda_proof.h"

#include <cmath>

#include "game/solver/finish_cell_tests.h"
#include "game/solver/simplex_tableau.h"
#include "game/solver/whole_numbers.h"

// Weights w = 1 - u with 0 <= u <= 2, so every w lies in [-1, 1] (any pagoda scales into that
// range) and u = 0 is a feasible start. A line (o, m, l) asks w(o) + w(m) >= w(l), that is
// u(o) + u(m) - u(l) <= 1. The program maximises w(cell) - w(frogs), which is a constant plus
// the sum of u over the frogs minus u(cell); a positive optimum is a proof.

namespace {
constexpr int FreshStartEvery = 256;  // answers between fresh starts

// Whole-number weights from the program's values: the smallest denominator that makes every
// value whole, else a fine rounding (a proof from it is checked before it is trusted).
TPagoda WholeWeights(const std::vector<double>& w, const std::vector<int>& cells) {
  const auto denominator = static_cast<double>(CommonDenominator(w));
  TPagoda pagoda{};
  for (std::size_t i = 0; i < cells.size(); ++i)
    pagoda[cells[i]] = static_cast<std::int32_t>(std::llround(w[i] * denominator));
  return pagoda;
}
}  // namespace

std::int32_t WeightOf(const TPagoda& pagoda, TFrogMask frogs) {
  std::int32_t total = 0;
  ForEachCell(frogs, [&](int cell) { total += pagoda[cell]; });
  return total;
}

TPagodaProgram::TPagodaProgram(const TSolverBoard& board) : board_(board) {
  ForEachCell(board.Pads(), [&](int pad) {
    variable_[pad] = static_cast<int>(cells_.size());
    cells_.push_back(pad);
  });
  Restart();
}

TPagodaProgram::~TPagodaProgram() = default;

void TPagodaProgram::Restart() {
  const int n = static_cast<int>(cells_.size());
  const std::vector<TJump>& lines = board_.Lines();
  const int lineRows = static_cast<int>(lines.size());
  simplex_ = std::make_unique<TSimplexTableau>(n, lineRows + n);
  for (int row = 0; row < lineRows; ++row) {
    simplex_->At(row, variable_[lines[row].origin]) += 1;
    simplex_->At(row, variable_[lines[row].middle]) += 1;
    simplex_->At(row, variable_[lines[row].landing]) -= 1;
    simplex_->Rhs(row) = 1;
  }
  for (int v = 0; v < n; ++v) {
    simplex_->At(lineRows + v, v) = 1;
    simplex_->Rhs(lineRows + v) = 2;
  }
  answered_ = 0;
}

std::optional<TPagoda> TPagodaProgram::Prove(TFrogMask frogs, int cell) {
  if (!board_.IsPad(cell) || cells_.empty()) return std::nullopt;
  if (++answered_ > FreshStartEvery) Restart();
  const int n = static_cast<int>(cells_.size());
  std::vector<double> c(n, 0.0);
  ForEachCell(frogs & board_.Pads(), [&](int pad) { c[variable_[pad]] += 1; });
  c[variable_[cell]] -= 1;
  simplex_->Maximise(c);
  if (!simplex_->Run(4 * (n + static_cast<int>(board_.Lines().size())))) {
    Restart();  // a basis that would not settle is not kept for the next question
    return std::nullopt;
  }
  std::vector<double> w(n);
  for (int v = 0; v < n; ++v) w[v] = 1 - simplex_->Value(v);
  const TPagoda pagoda = WholeWeights(w, cells_);
  // Trusted only when the whole numbers themselves prove it.
  if (!IsPagoda(board_, pagoda) || WeightOf(pagoda, frogs) >= pagoda[cell]) return std::nullopt;
  return pagoda;
}
