#pragma once
// A small dense simplex tableau for the solver's linear programs: `variables` columns, then one
// identity column per row that starts as the basis (a slack, or an artificial variable in phase
// one), then the right-hand side; below the rows, the reduced costs.
#include <vector>

class TSimplexTableau {
 public:
  TSimplexTableau(int variables, int rows);

  int Rows() const { return m_; }
  double& At(int row, int col) { return t_[row * width_ + col]; }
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

 private:
  static constexpr double Eps = 1e-9;
  void Pivot(int row, int col);

  int n_, m_, width_;
  std::vector<double> t_;  // m_ constraint rows, then the reduced costs
  std::vector<int> basis_;
};
