#include "game/solver/finish_cell_tests.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace {
constexpr int SetTries = 24;     // grown sets per pad; the different ones are kept
constexpr int SetsKept = 6;
constexpr int LargestSetShare = 3;  // a set of more than a third of the pads says little

std::array<std::int32_t, BoardCells> FibonacciWeights(const TSolverBoard& board, int peak) {
  std::array<int, BoardCells> distance{};
  int farthest = 0;
  ForEachCell(board.Pads(), [&](int cell) {
    distance[cell] = StepsApart(board.Kind(), cell, peak);
    farthest = std::max(farthest, distance[cell]);
  });
  std::vector<std::int32_t> fibonacci{0, 1};
  while (static_cast<int>(fibonacci.size()) <= farthest + 2)
    fibonacci.push_back(fibonacci[fibonacci.size() - 1] + fibonacci[fibonacci.size() - 2]);
  std::array<std::int32_t, BoardCells> weight{};
  // One step in any of the kind's directions changes the distance by one at most, so along a
  // line towards the peak the weights run F(k+1), F(k), F(k-1) or better: the two that leave
  // always weigh as much as the one that lands.
  ForEachCell(board.Pads(), [&](int cell) { weight[cell] = fibonacci[farthest + 1 - distance[cell]]; });
  return weight;
}

// Grows a set from the pad: while some jump lands in the set from two cells outside it, one
// of those two joins. Returns 0 when the set grows too large to be of use.
TFrogMask GrowSet(const TSolverBoard& board, int peak, std::mt19937& rng) {
  const int largest = std::max(2, CountBits(board.Pads()) / LargestSetShare);
  TFrogMask set = CellBit(peak);
  for (bool grown = true; grown;) {
    grown = false;
    std::vector<TJump> open;
    for (const TJump& line : board.Lines())
      if ((set & CellBit(line.landing)) && !(set & (CellBit(line.origin) | CellBit(line.middle)))) open.push_back(line);
    if (open.empty()) break;
    const TJump& line = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(rng)];
    // The middle cell mostly: it lies nearer, so the set stays compact.
    set |= CellBit(std::uniform_int_distribution<int>(0, 3)(rng) ? line.middle : line.origin);
    grown = true;
    if (CountBits(set) > largest) return 0;
  }
  return set;
}
}  // namespace

std::int32_t TFinishCellTest::WeightOf(TFrogMask frogs) const {
  std::int32_t total = 0;
  ForEachCell(frogs, [&](int cell) { total += weight[cell]; });
  return total;
}

bool IsPagoda(const TSolverBoard& board, const std::array<std::int32_t, BoardCells>& weight) {
  return std::all_of(board.Lines().begin(), board.Lines().end(), [&](const TJump& line) {
    return weight[line.origin] + weight[line.middle] >= weight[line.landing];
  });
}

std::vector<TFinishCellTest> MakeFinishCellTests(const TSolverBoard& board, TFrogMask cells) {
  std::vector<TFinishCellTest> tests;
  ForEachCell(cells & board.Pads(), [&](int cell) {
    TFinishCellTest test;
    test.cell = cell;
    test.weight = FibonacciWeights(board, cell);
    if (!IsPagoda(board, test.weight)) throw std::logic_error("distance weights that a jump can raise");
    std::mt19937 rng(static_cast<unsigned>(cell));  // the same sets every time for a board
    for (int attempt = 0; attempt < SetTries && static_cast<int>(test.mustHoldAFrog.size()) < SetsKept; ++attempt)
      if (const TFrogMask set = GrowSet(board, cell, rng);
          set && std::find(test.mustHoldAFrog.begin(), test.mustHoldAFrog.end(), set) == test.mustHoldAFrog.end())
        test.mustHoldAFrog.push_back(set);
    tests.push_back(std::move(test));
  });
  return tests;
}
