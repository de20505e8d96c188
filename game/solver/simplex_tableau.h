#pragma once
// A small dense simplex tableau for the solver's linear programs: `variables` columns, then one
// identity column per row that starts as the basis (a slack, or an artificial variable in phase
// one), then the right-hand side; below the rows, the reduced costs.
#include <vector>

class TSimplexTableau {
 public:
  TSimplexTableau(int variables, int rows);

  int Rows() const { return m_; }
  int Variables() const { return n_; }
  double& At(int row, int col) { return t_[row * width_ + col]; }
  double At(int row, int col) const { return t_[row * width_ + col]; }
  double Rhs(int row) const { return At(row, width_ - 1); }
  double& Rhs(int row) { return At(row, width_ - 1); }
  double& Cost(int col) { return At(m_, col); }
  double Objective() { return Rhs(m_); }

  // Sets what to maximise (one weight per variable) and prices it against the current basis.
  void Maximise(const std::vector<double>& c);
  // Phase one: the sum of the identity columns (artificial variables) is to be driven to zero.
  void PriceArtificialBasis();
  // Runs to the optimum; false when it takes more than `maxPivots` steps, or is unbounded.
  bool Run(int maxPivots);
  // The value of a variable at the current basis.
  double Value(int variable) const;
  // The row in which `column` is basic, or -1.
  int BasicRow(int column) const;

  // Phase one, warm: a copy with one more variable (after the others) and one more row, whose
  // own identity column (after the others) starts as its basis. `row` gives the new row over this
  // tableau's columns (variables, then identity columns), `newVariable` its entry in the new
  // variable's column, `rhs` its right-hand side (not negative); the row must be zero in every
  // basic column. The reduced costs are those of the artificial sum with the new row's added.
  TSimplexTableau WithRow(const std::vector<double>& row, double newVariable, double rhs) const;

 private:
  static constexpr double Eps = 1e-9;
  void Pivot(int row, int col);

  int n_, m_, width_;
  std::vector<double> t_;  // m_ constraint rows, then the reduced costs
  std::vector<int> basis_;
};
