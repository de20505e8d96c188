#include <gtest/gtest.h>

#include "game/layouts.h"
#include "game/solver/bound_table.h"
#include "game/solver/solver_board.h"

namespace {
// Every position of three frogs on the pond's pads: they differ in a few bits of the mask's
// middle, as the positions of one search do.
std::vector<TFrogMask> ThreeFrogPositions() {
  std::vector<int> pads;
  ForEachCell(TSolverBoard(DefaultLayout).Pads(), [&](int cell) { pads.push_back(cell); });
  std::vector<TFrogMask> positions;
  for (std::size_t a = 0; a < pads.size(); ++a)
    for (std::size_t b = a + 1; b < pads.size(); ++b)
      for (std::size_t c = b + 1; c < pads.size(); ++c)
        positions.push_back(CellBit(pads[a]) | CellBit(pads[b]) | CellBit(pads[c]));
  return positions;
}
}  // namespace

// Filled to a sixteenth, the table forgets (next to) nothing: its buckets must be spread evenly
// over such positions, or a search proves the same dead ends again and again.
TEST(BoundTable, KeepsWhatItIsToldWhileFarFromFull) {
  const std::vector<TFrogMask> positions = ThreeFrogPositions();
  TBoundTable table(18);
  ASSERT_LT(positions.size() * 16, std::size_t{1} << 18);
  for (std::size_t i = 0; i < positions.size(); ++i) table.Prove(positions[i], 2 + static_cast<int>(i % 5));
  std::size_t forgotten = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const int bound = table.LowerBound(positions[i]);
    if (bound == 0) ++forgotten;
    else EXPECT_EQ(bound, 2 + static_cast<int>(i % 5));
  }
  EXPECT_LE(forgotten * 1000, positions.size()) << forgotten << " of " << positions.size() << " forgotten";
}

TEST(BoundTable, KeepsTheStrongerBoundAndForgetsAllOnClear) {
  TBoundTable table(4);
  const TFrogMask position = CellBit(CellIndex(5, 5)) | CellBit(CellIndex(5, 6));
  EXPECT_EQ(table.LowerBound(position), 0);
  table.Prove(position, 3);
  table.Prove(position, 2);
  EXPECT_EQ(table.LowerBound(position), 3);
  table.Prove(position, 4);
  EXPECT_EQ(table.LowerBound(position), 4);
  table.Clear();
  EXPECT_EQ(table.LowerBound(position), 0);
}
