#include "game/solver/integer_proof.h"

#include <algorithm>
#include <cmath>

#include "game/solver/simplex_tableau.h"
#include "game/solver/whole_numbers.h"

namespace {
constexpr double Tolerance = 1e-7;  // a sum of artificial values above this is no solution
// Splits on one path at most: each one keeps a tableau grown by a row and two columns (on the
// plus pond, 4 096 branches per pad went 32 deep at most).
constexpr std::size_t DeepestSplit = 48;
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
  if (mostBranches < 1 || !carryOn()) return TIntegerAnswer::Undecided;
  TSearch search{{}, {}, mostBranches, 1, carryOn};
  search.want.resize(pads_.size());  // frogs gained per pad: the lone frog less the frogs now
  for (std::size_t r = 0; r < pads_.size(); ++r)
    search.want[r] = (pads_[r] == cell) - static_cast<std::int32_t>(frogs >> pads_[r] & 1);
  // Rows: one per pad, jumps landing there less jumps starting or passing there equal the frogs
  // it gains; a row whose gain is negative is turned round, so phase one starts feasible.
  const int pads = static_cast<int>(pads_.size()), lines = static_cast<int>(lines_.size());
  TSimplexTableau simplex(lines, pads);
  for (int j = 0; j < lines; ++j)
    for (int k = 0; k < 3; ++k) simplex.At(lines_[j][k], j) += k == 2 ? 1 : -1;
  for (int r = 0; r < pads; ++r) {
    if (search.want[r] < 0)
      for (int c = 0; c < lines; ++c) simplex.At(r, c) = -simplex.At(r, c);
    simplex.Rhs(r) = std::abs(search.want[r]);
  }
  simplex.PriceArtificialBasis();
  return Explore(simplex, search);
}

// Depth first, the lower side of a split first. A side's tableau is its parent's with one row
// more (count plus slack equals the upper bound, or count less surplus the lower one) rewritten
// over the parent's basis, so phase one goes on from the parent's answer and needs few steps.
TIntegerAnswer TIntegerProof::Explore(TSimplexTableau& simplex, TSearch& search) const {
  if (!simplex.Run(20 * (simplex.Rows() + simplex.Variables()))) return TIntegerAnswer::Undecided;
  if (-simplex.Objective() > Tolerance)
    return CertificateHolds(simplex, search) ? TIntegerAnswer::Refuted : TIntegerAnswer::Undecided;
  int line = -1;
  double value = 0, mostFraction = 1e-6;
  for (int j = 0; j < static_cast<int>(lines_.size()); ++j) {
    const double x = simplex.Value(j), fraction = std::abs(x - std::round(x));
    if (fraction > mostFraction) mostFraction = fraction, line = j, value = x;
  }
  if (line < 0) return TIntegerAnswer::Possible;
  if (search.bounds.size() >= DeepestSplit) return TIntegerAnswer::Undecided;
  const int basicRow = simplex.BasicRow(line);
  if (basicRow < 0) return TIntegerAnswer::Undecided;
  const int columns = simplex.Variables() + simplex.Rows();
  const auto below = static_cast<std::int32_t>(std::floor(value));
  for (const bool upper : {true, false}) {
    if (++search.branches > search.mostBranches || !search.carryOn()) return TIntegerAnswer::Undecided;
    // The bound row less the count's own row, turned so its right-hand side is positive: over
    // the parent's columns it is the count's row, negated for a lower bound; the slack or
    // surplus enters with -1 either way.
    std::vector<double> row(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) row[c] = (upper ? 1 : -1) * simplex.At(basicRow, c);
    row[line] = 0;
    const double rhs = upper ? value - below : below + 1 - value;
    TSimplexTableau side = simplex.WithRow(row, -1, rhs);
    search.bounds.push_back({line, upper ? below : below + 1, upper});
    const TIntegerAnswer answer = Explore(side, search);
    search.bounds.pop_back();
    if (answer != TIntegerAnswer::Refuted) return answer;
  }
  return TIntegerAnswer::Refuted;
}

// The certificate: prices y, one per row of the plain system (pad rows as gained, bound rows as
// count plus or less slack equals the bound), with y.A <= 0 column by column and y.b > 0, so no
// counts z >= 0 have A z = b. Read off the artificial columns' reduced costs (a row turned round
// turns its price too), and trusted only when it holds in whole numbers.
bool TIntegerProof::CertificateHolds(TSimplexTableau& simplex, const TSearch& search) const {
  const int pads = static_cast<int>(pads_.size()), lines = static_cast<int>(lines_.size());
  const int bounds = static_cast<int>(search.bounds.size());
  const int rows = pads + bounds, columns = lines + bounds;
  std::vector<double> y(rows);
  for (int r = 0; r < rows; ++r) {
    const bool turned = r < pads ? search.want[r] < 0 : search.bounds[r - pads].upper;
    y[r] = (turned ? -1 : 1) * (1 - simplex.Cost(simplex.Variables() + r));  // cost 1 less reduced cost
  }
  const auto denominator = static_cast<double>(CommonDenominator(y));
  std::vector<std::int64_t> whole(rows);
  for (int r = 0; r < rows; ++r) whole[r] = std::llround(y[r] * denominator);
  std::int64_t gained = 0;
  for (int r = 0; r < pads; ++r) gained += whole[r] * search.want[r];
  for (int k = 0; k < bounds; ++k) gained += whole[pads + k] * search.bounds[k].value;
  if (gained <= 0) return false;
  std::vector<std::int64_t> column(columns, 0);
  for (int j = 0; j < lines; ++j)
    for (int k = 0; k < 3; ++k) column[j] += (k == 2 ? 1 : -1) * whole[lines_[j][k]];
  for (int k = 0; k < bounds; ++k) {
    column[search.bounds[k].line] += whole[pads + k];
    column[lines + k] += (search.bounds[k].upper ? 1 : -1) * whole[pads + k];
  }
  return std::all_of(column.begin(), column.end(), [](std::int64_t c) { return c <= 0; });
}
