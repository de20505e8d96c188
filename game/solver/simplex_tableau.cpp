/*
 * Solves linear programs by pivoting a dense table whose last row holds the reduced costs and, in
 * its final column, the objective. The constructor makes the identity columns the basis; a caller
 * fills in the rows, prices an objective with Maximise or PriceArtificialBasis, then calls Run,
 * and only then reads Value. Pivot keeps the table and basis_ in step, so a new objective can
 * start from the last basis.
 */
#include "game/solver/simplex_tableau.h"

#include <algorithm>
#include <limits>

TSimplexTableau::TSimplexTableau(int variables, int rows)
    : n_(variables), m_(rows), width_(variables + rows + 1), t_((rows + 1) * width_, 0.0), basis_(rows) {
  for (int r = 0; r < m_; ++r) {
    basis_[r] = n_ + r;
    At(r, n_ + r) = 1;
  }
}

void TSimplexTableau::Maximise(const std::vector<double>& c) {
  double* cost = &t_[m_ * width_];
  std::fill(cost, cost + width_, 0.0);
  for (int col = 0; col < n_; ++col) cost[col] = -c[col];
  // A basic variable must have reduced cost zero: its -c entry is cancelled by adding c times its
  // row, which holds a 1 in that column. The same sum leaves the current objective in the last
  // column.
  for (int r = 0; r < m_; ++r)
    if (basis_[r] < n_ && c[basis_[r]] != 0) {
      const double f = c[basis_[r]];
      const double* row = &t_[r * width_];
      for (int col = 0; col < width_; ++col) cost[col] += f * row[col];
    }
}

// Expects the identity columns still to be the basis: subtracting every row makes the corner minus
// the sum of the right-hand sides, which Run raises towards zero.
void TSimplexTableau::PriceArtificialBasis() {
  for (int r = 0; r < m_; ++r)
    for (int col = 0; col < width_; ++col)
      if (col < n_ || col == width_ - 1) Cost(col) -= At(r, col);
}

bool TSimplexTableau::Run(int maxPivots) {
  for (int pivots = 0; pivots < maxPivots; ++pivots) {
    // The most negative reduced cost enters; after many steps, the lowest index (Bland's rule),
    // which cannot cycle.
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
    // The smallest ratio must leave, or a right-hand side turns negative: with entries 1 and 1 and
    // right-hand sides 1 and 2, pivoting on the second would leave the first at -1. Ties go to the
    // lower basis index, which Bland's rule needs too.
    for (int row = 0; row < m_; ++row)
      if (const double a = At(row, enter); a > Eps) {
        const double r = Rhs(row) / a;
        if (r < ratio - Eps || (r < ratio + Eps && leave >= 0 && basis_[row] < basis_[leave])) ratio = r, leave = row;
      }
    if (leave < 0) return false;
    Pivot(leave, enter);
  }
  return false;
}

double TSimplexTableau::Value(int variable) const {
  const int row = BasicRow(variable);
  return row < 0 ? 0 : Rhs(row);
}

int TSimplexTableau::BasicRow(int column) const {
  for (int r = 0; r < m_; ++r)
    if (basis_[r] == column) return r;
  return -1;
}

TSimplexTableau TSimplexTableau::WithRow(const std::vector<double>& row, double newVariable, double rhs) const {
  // With 2 variables and 3 rows, old columns 2 to 4 move to 3 to 5 and the right-hand side from 5
  // to 7, leaving 2 for the new variable and 6 for the new identity column.
  TSimplexTableau grown(n_ + 1, m_ + 1);
  // Columns move: variables stay, the new variable follows them, then the identity columns with
  // the new row's last, then the right-hand side.
  const auto to = [&](int col) { return col < n_ ? col : col < n_ + m_ ? col + 1 : col + 2; };
  for (int r = 0; r <= m_; ++r) {
    const int into = r < m_ ? r : m_ + 1;  // the reduced costs go below the new row
    for (int col = 0; col < width_; ++col) grown.t_[into * grown.width_ + to(col)] = t_[r * width_ + col];
    grown.t_[into * grown.width_ + n_ + 1 + m_] = 0;  // the new identity column
  }
  double* added = &grown.t_[m_ * grown.width_];
  std::fill(added, added + grown.width_, 0.0);
  for (int col = 0; col < width_ - 1; ++col) added[to(col)] = row[col];
  added[n_] = newVariable;
  added[n_ + 1 + m_] = 1;
  added[grown.width_ - 1] = rhs;
  for (int r = 0; r < m_; ++r) grown.basis_[r] = basis_[r] < n_ ? basis_[r] : basis_[r] + 1;
  grown.basis_[m_] = n_ + 1 + m_;
  double* cost = &grown.t_[(m_ + 1) * grown.width_];
  // The new identity column is skipped because it is basic and its reduced cost must stay zero.
  for (int col = 0; col < grown.width_; ++col)
    if (col != n_ + 1 + m_) cost[col] -= added[col];
  return grown;
}

void TSimplexTableau::Pivot(int row, int col) {
  double* source = &t_[row * width_];
  const double p = source[col];
  for (int c = 0; c < width_; ++c) source[c] /= p;
  // Runs through row m_ so that the reduced costs are eliminated along with the constraints.
  for (int r = 0; r <= m_; ++r) {
    if (r == row) continue;
    double* target = &t_[r * width_];
    const double f = target[col];
    if (f == 0) continue;
    for (int c = 0; c < width_; ++c) target[c] -= f * source[c];
  }
  basis_[row] = col;
}
