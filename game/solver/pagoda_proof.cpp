#include "game/solver/pagoda_proof.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "game/solver/finish_cell_tests.h"

// Weights w = 1 - u with 0 <= u <= 2, so every w lies in [-1, 1] (any pagoda scales into that
// range) and u = 0 is a feasible start. A line (o, m, l) asks w(o) + w(m) >= w(l), that is
// u(o) + u(m) - u(l) <= 1. The program maximises w(cell) - w(frogs), which is a constant plus
// the sum of u over the frogs minus u(cell); a positive optimum is a proof.
class TPagodaProgram::TSimplex {
 public:
  TSimplex(int variables, int rows) : n_(variables), m_(rows), width_(variables + rows + 1), t_((rows + 1) * width_, 0.0) {
    basis_.resize(m_);
    for (int r = 0; r < m_; ++r) {
      basis_[r] = n_ + r;
      At(r, n_ + r) = 1;
    }
  }
  double& At(int row, int col) { return t_[row * width_ + col]; }
  double& Rhs(int row) { return At(row, width_ - 1); }

  // Sets what to maximise (one weight per variable) and prices it against the current basis.
  void Maximise(const std::vector<double>& c) {
    double* cost = &t_[m_ * width_];
    std::fill(cost, cost + width_, 0.0);
    for (int col = 0; col < n_; ++col) cost[col] = -c[col];
    for (int r = 0; r < m_; ++r)
      if (basis_[r] < n_ && c[basis_[r]] != 0) {
        const double f = c[basis_[r]];
        const double* row = &t_[r * width_];
        for (int col = 0; col < width_; ++col) cost[col] += f * row[col];
      }
  }

  // Runs to the optimum; false when it takes too many steps (no answer then).
  bool Solve(int maxPivots) {
    for (int pivots = 0; pivots < maxPivots; ++pivots) {
      // The most negative reduced cost enters; after many steps, the lowest index (Bland's
      // rule), which cannot cycle.
      const bool bland = pivots > maxPivots / 2;
      const double* cost = &t_[m_ * width_];
      int enter = -1;
      double best = -Eps;
      for (int col = 0; col < width_ - 1; ++col)
        if (cost[col] < best) {
          enter = col;
          if (bland) break;
          best = cost[col];
        }
      if (enter < 0) return true;
      int leave = -1;
      double ratio = std::numeric_limits<double>::infinity();
      for (int row = 0; row < m_; ++row)
        if (const double a = At(row, enter); a > Eps) {
          const double r = Rhs(row) / a;
          if (r < ratio - Eps || (r < ratio + Eps && leave >= 0 && basis_[row] < basis_[leave])) ratio = r, leave = row;
        }
      if (leave < 0) return false;  // unbounded: the bounds rule it out, so give no answer
      Pivot(leave, enter);
    }
    return false;
  }
  // The value of a variable at the current basis.
  double Value(int variable) const {
    for (int r = 0; r < m_; ++r)
      if (basis_[r] == variable) return t_[r * width_ + width_ - 1];
    return 0;
  }

 private:
  static constexpr double Eps = 1e-9;
  void Pivot(int row, int col) {
    double* source = &t_[row * width_];
    const double p = source[col];
    for (int c = 0; c < width_; ++c) source[c] /= p;
    for (int r = 0; r <= m_; ++r) {
      if (r == row) continue;
      double* target = &t_[r * width_];
      const double f = target[col];
      if (f == 0) continue;
      for (int c = 0; c < width_; ++c) target[c] -= f * source[c];
    }
    basis_[row] = col;
  }

  int n_, m_, width_;
  std::vector<double> t_;  // m_ constraint rows, then the objective row (holding -c, priced)
  std::vector<int> basis_;
};

namespace {
constexpr int FreshStartEvery = 256;  // answers between fresh starts

// The program's vertices have rational values of modest denominators (63 = 7 x 9 among them):
// each value's own smallest one is found, and their least common multiple makes every value whole.
constexpr std::int64_t MostDenominator = 1 << 20;  // weights stay far from overflowing a sum
constexpr int MostOwnDenominator = 1024;

int OwnDenominator(double x) {
  for (int q = 1; q <= MostOwnDenominator; ++q)
    if (std::abs(x * q - std::round(x * q)) < 1e-6) return q;
  return 0;
}

// Whole-number weights from the program's values: the smallest denominator that makes every
// value whole, else a fine rounding (a proof from it is checked before it is trusted).
TPagoda WholeWeights(const std::vector<double>& w, const std::vector<int>& cells) {
  std::int64_t denominator = 1;
  for (double x : w) {
    const int own = OwnDenominator(x);
    denominator = own ? std::lcm(denominator, std::int64_t{own}) : MostDenominator;
    if (denominator >= MostDenominator) {
      denominator = MostDenominator;
      break;
    }
  }
  TPagoda pagoda{};
  for (std::size_t i = 0; i < cells.size(); ++i)
    pagoda[cells[i]] = static_cast<std::int32_t>(std::llround(w[i] * static_cast<double>(denominator)));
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
  simplex_ = std::make_unique<TSimplex>(n, lineRows + n);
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
  if (!simplex_->Solve(4 * (n + static_cast<int>(board_.Lines().size())))) {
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
