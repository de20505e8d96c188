#include "game/solver/integer_proof.h"

#include <cmath>

#include "game/solver/simplex_tableau.h"
#include "game/solver/whole_numbers.h"

namespace {
constexpr double Tolerance = 1e-7;  // a sum of artificial values above this is no solution
}  // namespace

TIntegerProof::TIntegerProof(const TSolverBoard& board) : padMask_(board.Pads()) {
  std::array<int, BoardCells> row{};
  ForEachCell(board.Pads(), [&](int pad) {
    row[pad] = static_cast<int>(pads_.size());
    pads_.push_back(pad);
  });
  for (const TJump& line : board.Lines()) lines_.push_back({row[line.origin], row[line.middle], row[line.landing]});
}

TIntegerAnswer TIntegerProof::Decide(TFrogMask frogs, int cell, int mostBranches, const std::function<bool()>& carryOn) {
  if (!OnGrid(cell) || !(padMask_ & CellBit(cell)) || (frogs & ~padMask_)) return TIntegerAnswer::Undecided;
  std::vector<std::int32_t> want(pads_.size(), 0);  // frogs gained per pad: the lone frog less the frogs now
  for (std::size_t r = 0; r < pads_.size(); ++r)
    want[r] = (pads_[r] == cell) - static_cast<std::int32_t>(frogs >> pads_[r] & 1);
  std::vector<std::vector<TBound>> open{{}};
  for (int branches = 0; !open.empty(); ++branches) {
    if (branches >= mostBranches || !carryOn()) return TIntegerAnswer::Undecided;
    const std::vector<TBound> bounds = std::move(open.back());
    open.pop_back();
    int line = 0;
    double value = 0;
    switch (Solve(want, bounds, line, value)) {
      case TBranch::Closed: break;
      case TBranch::Whole: return TIntegerAnswer::Possible;
      case TBranch::Unsure: return TIntegerAnswer::Undecided;
      case TBranch::Split: {
        const auto below = static_cast<std::int32_t>(std::floor(value));
        open.push_back(bounds);
        open.back().push_back({line, below + 1, false});
        open.push_back(bounds);
        open.back().push_back({line, below, true});
        break;
      }
    }
  }
  return TIntegerAnswer::Refuted;
}

// Rows: one per pad (jumps landing there less jumps starting or passing there equal the frogs
// it gains), one per bound (count plus slack equals an upper bound, count less surplus equals a
// lower one). Columns: a count per line, then a slack or surplus per bound.
TIntegerProof::TBranch TIntegerProof::Solve(const std::vector<std::int32_t>& want, const std::vector<TBound>& bounds,
                                            int& splitLine, double& splitValue) {
  const int pads = static_cast<int>(pads_.size()), lines = static_cast<int>(lines_.size());
  const int rows = pads + static_cast<int>(bounds.size()), columns = lines + static_cast<int>(bounds.size());
  std::vector<std::int32_t> a(static_cast<std::size_t>(rows) * columns, 0), b(rows, 0);
  const auto A = [&](int r, int c) -> std::int32_t& { return a[static_cast<std::size_t>(r) * columns + c]; };
  for (int j = 0; j < lines; ++j) {
    A(lines_[j][0], j) -= 1;
    A(lines_[j][1], j) -= 1;
    A(lines_[j][2], j) += 1;
  }
  for (int r = 0; r < pads; ++r) b[r] = want[r];
  for (std::size_t k = 0; k < bounds.size(); ++k) {
    const int r = pads + static_cast<int>(k);
    A(r, bounds[k].line) = 1;
    A(r, lines + static_cast<int>(k)) = bounds[k].upper ? 1 : -1;
    b[r] = bounds[k].value;
  }
  for (int r = 0; r < rows; ++r)
    if (b[r] < 0) {
      b[r] = -b[r];
      for (int c = 0; c < columns; ++c) A(r, c) = -A(r, c);
    }
  // Phase one: artificial variables start as the basis and their sum is driven down. A positive
  // minimum means no counts exist; the artificial columns' prices then give the certificate.
  TSimplexTableau simplex(columns, rows);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) simplex.At(r, c) = A(r, c);
    simplex.Rhs(r) = b[r];
  }
  simplex.PriceArtificialBasis();
  if (!simplex.Run(20 * (rows + columns))) return TBranch::Unsure;
  if (-simplex.Objective() > Tolerance) {
    // The certificate: prices y with y.A <= 0 column by column and y.b > 0, so no z >= 0 has
    // A z = b. Trusted only when it holds in whole numbers.
    std::vector<double> y(rows);
    for (int r = 0; r < rows; ++r) y[r] = 1 - simplex.Cost(columns + r);  // cost 1 less reduced cost
    const auto denominator = static_cast<double>(CommonDenominator(y));
    std::vector<std::int64_t> whole(rows);
    for (int r = 0; r < rows; ++r) whole[r] = std::llround(y[r] * denominator);
    std::int64_t gained = 0;
    for (int r = 0; r < rows; ++r) gained += whole[r] * b[r];
    if (gained <= 0) return TBranch::Unsure;
    for (int c = 0; c < columns; ++c) {
      std::int64_t column = 0;
      for (int r = 0; r < rows; ++r) column += whole[r] * A(r, c);
      if (column > 0) return TBranch::Unsure;
    }
    return TBranch::Closed;
  }
  double mostFraction = 0;
  for (int j = 0; j < lines; ++j) {
    const double x = simplex.Value(j), fraction = std::abs(x - std::round(x));
    if (fraction > 1e-6 && fraction > mostFraction) mostFraction = fraction, splitLine = j, splitValue = x;
  }
  return mostFraction > 0 ? TBranch::Split : TBranch::Whole;
}
