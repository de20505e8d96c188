#include "game/solver/pagoda_proof.h"

#include <cmath>

#include "game/solver/finish_cell_tests.h"
#include "game/solver/simplex_tableau.h"
#include "game/solver/whole_numbers.h"

namespace {
constexpr int FreshStartEvery = 256;  // answers between fresh starts

// Whole-number weights from the program's values: the smallest denominator that makes every
// value whole, else a fine rounding (a proof built on the result is checked before it is trusted).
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

TPagodaSimplex::TPagodaSimplex(const TSolverBoard& board, int extraVariables, int extraRows,
                               std::function<void(TSimplexTableau&, int)> addRows)
    : board_(board), extraVariables_(extraVariables), extraRows_(extraRows), addRows_(std::move(addRows)) {
  ForEachCell(board.Pads(), [&](int pad) {
    variable_[pad] = Pads();
    cells_.push_back(pad);
  });
  Restart();
}

TPagodaSimplex::~TPagodaSimplex() = default;

void TPagodaSimplex::Restart() {
  const std::vector<TJump>& lines = board_.Lines();
  const int n = Pads(), lineRows = static_cast<int>(lines.size());
  simplex_ = std::make_unique<TSimplexTableau>(n + extraVariables_, lineRows + n + extraRows_);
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
  if (addRows_) addRows_(*simplex_, lineRows + n);
  answered_ = 0;
}

std::optional<TPagoda> TPagodaSimplex::Maximise(const std::vector<double>& c) {
  if (cells_.empty()) return std::nullopt;
  if (++answered_ > FreshStartEvery) Restart();
  const int n = Pads();
  simplex_->Maximise(c);
  if (!simplex_->Run(4 * (n + extraVariables_ + static_cast<int>(board_.Lines().size()) + extraRows_))) {
    Restart();  // a basis that would not settle is not kept for the next question
    return std::nullopt;
  }
  std::vector<double> w(n);
  for (int v = 0; v < n; ++v) w[v] = 1 - simplex_->Value(v);
  return WholeWeights(w, cells_);
}

// The program maximises w(cell) - w(frogs), which is a constant plus the sum of u over the frogs
// minus u(cell); a positive optimum is a proof.
std::optional<TPagoda> TPagodaProgram::Prove(TFrogMask frogs, int cell) {
  if (!board_.IsPad(cell)) return std::nullopt;
  std::vector<double> c(simplex_.Pads(), 0.0);
  ForEachCell(frogs & board_.Pads(), [&](int pad) { c[simplex_.VariableOf(pad)] += 1; });
  c[simplex_.VariableOf(cell)] -= 1;
  const std::optional<TPagoda> pagoda = simplex_.Maximise(c);
  // Trusted only when the whole numbers themselves prove it.
  if (!pagoda || !IsPagoda(board_, *pagoda) || WeightOf(*pagoda, frogs) >= (*pagoda)[cell]) return std::nullopt;
  return pagoda;
}
