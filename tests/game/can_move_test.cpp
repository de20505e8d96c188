#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "board_builder.h"
#include "game/can_move.h"
#include "game/layouts.h"

namespace {
constexpr std::uint8_t E = cellEmpty, F = cellFrog;

struct TCanMoveCase {
  const char* what;
  TBoard board;
  bool canMove;
};
void PrintTo(const TCanMoveCase& c, std::ostream* os) { *os << c.what; }

// Every (d, t) pair of the grid put through the jump rule, the middle frog read from the board.
std::vector<TJump> AllLegalPairs(const TBoard& board) {
  std::vector<TJump> found;
  for (int d = 0; d < BoardCells; ++d)
    for (int t = 0; t < BoardCells; ++t)
      if (const std::optional<TJump> jump = TryJump(board, d, t)) found.push_back(*jump);
  return found;
}

// The scan of rows 1..9 and columns 1..9 with cells off the grid as water: the end-of-game
// test for boards whose border ring is water.
bool InnerScanCanMove(const TBoard& board) {
  auto at = [&board](int row, int col) {
    return (row < 0 || row >= BoardSide || col < 0 || col >= BoardSide) ? cellWater : board[CellIndex(row, col)];
  };
  static constexpr int steps[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  for (int row = 1; row <= 9; ++row)
    for (int col = 1; col <= 9; ++col) {
      if (at(row, col) != cellFrog) continue;
      for (const auto& s : steps)
        if (at(row + s[0], col + s[1]) == cellFrog && at(row + 2 * s[0], col + 2 * s[1]) == cellEmpty) return true;
    }
  return false;
}

// A random board; frog and empty-pad shares vary from board to board so that positions with
// and without a jump left both come up often. Codes 3 and 255 turn up too.
TBoard RandomBoard(std::mt19937& rng, bool waterRing) {
  std::uniform_real_distribution<double> share(0.0, 1.0);
  const double frogs = share(rng) * 0.5, empties = share(rng) * 0.3, odd = share(rng) * 0.05;
  TBoard board;
  for (int i = 0; i < BoardCells; ++i) {
    const double r = share(rng);
    board[i] = r < frogs ? cellFrog : r < frogs + empties ? cellEmpty : r < frogs + empties + odd ? (r < frogs + empties + odd / 2 ? 3 : 255) : cellWater;
    if (waterRing && (RowOf(i) == 0 || RowOf(i) == 10 || ColOf(i) == 0 || ColOf(i) == 10)) board[i] = cellWater;
  }
  return board;
}
}  // namespace

class CanMoveCases : public testing::TestWithParam<TCanMoveCase> {};

TEST_P(CanMoveCases, AnswerIsRight) {
  const TCanMoveCase& c = GetParam();
  EXPECT_EQ(CanMove(c.board), c.canMove) << c.what;
  EXPECT_EQ(!LegalJumps(c.board).empty(), c.canMove) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, CanMoveCases,
    testing::Values(
        TCanMoveCase{"all water", BoardWith({}), false},
        TCanMoveCase{"the default layout", DefaultLayout, true},
        TCanMoveCase{"121 empty pads", TBoard{}, false},
        TCanMoveCase{"121 frogs", [] { TBoard b; b.fill(cellFrog); return b; }(), false},
        TCanMoveCase{"a single frog", BoardWith({{5, 5, F}, {5, 6, E}, {5, 7, E}}), false},
        TCanMoveCase{"two frogs, empty pad beyond", BoardWith({{5, 5, F}, {5, 6, F}, {5, 7, E}}), true},
        TCanMoveCase{"two frogs, empty pad beyond the other way", BoardWith({{5, 4, E}, {5, 5, F}, {5, 6, F}}), true},
        TCanMoveCase{"two frogs in a column, empty pad below", BoardWith({{3, 2, F}, {4, 2, F}, {5, 2, E}}), true},
        TCanMoveCase{"two frogs, water beyond", BoardWith({{5, 5, F}, {5, 6, F}}), false},
        TCanMoveCase{"two frogs, code-3 pad beyond", BoardWith({{5, 5, F}, {5, 6, F}, {5, 7, 3}, {5, 4, 255}}), false},
        TCanMoveCase{"a code-3 pad between frog and empty pad", BoardWith({{5, 5, F}, {5, 6, 3}, {5, 7, E}}), false},
        TCanMoveCase{"two frogs apart, empty pads around", BoardWith({{5, 4, E}, {5, 5, F}, {5, 6, E}, {5, 7, F}, {5, 8, E}}), false},
        TCanMoveCase{"frogs on the top row", BoardWith({{0, 0, F}, {0, 1, F}, {0, 2, E}}), true},
        TCanMoveCase{"frogs down the first column", BoardWith({{0, 0, F}, {1, 0, F}, {2, 0, E}}), true},
        TCanMoveCase{"a border frog jumping inwards", BoardWith({{10, 5, F}, {9, 5, F}, {8, 5, E}}), true},
        TCanMoveCase{"frogs in the bottom-right corner", BoardWith({{10, 10, F}, {10, 9, F}, {10, 8, E}}), true},
        TCanMoveCase{"only a jump across a row end", BoardWith({{4, 9, F}, {4, 10, F}, {5, 0, E}, {5, 1, F}}), false},
        TCanMoveCase{"only a jump across a row start", BoardWith({{5, 1, F}, {5, 0, F}, {4, 10, E}, {4, 9, F}}), false},
        TCanMoveCase{"frogs at the top edge, nothing above", BoardWith({{1, 5, F}, {0, 5, F}}), false}));

TEST(CanMove, AgreesWithTheJumpRuleOnRandomBoards) {
  std::mt19937 rng(20261216);
  int withJump = 0, without = 0;
  for (int n = 0; n < 1000; ++n) {
    const TBoard board = RandomBoard(rng, n % 2 == 0);
    const std::vector<TJump> pairs = AllLegalPairs(board);
    ASSERT_EQ(CanMove(board), !pairs.empty()) << "board " << n;
    std::vector<TJump> listed = LegalJumps(board);
    auto byCells = [](const TJump& a, const TJump& b) {
      return std::tie(a.origin, a.landing) < std::tie(b.origin, b.landing);
    };
    std::sort(listed.begin(), listed.end(), byCells);
    ASSERT_EQ(listed, pairs) << "board " << n;  // pairs come out in (d, t) order already
    (pairs.empty() ? without : withJump) += 1;
  }
  // Both answers must have been put to the test many times.
  EXPECT_GT(withJump, 200);
  EXPECT_GT(without, 200);
}

TEST(CanMove, MatchesTheInnerScanWhenTheBorderRingIsWater) {
  std::mt19937 rng(5);
  int withJump = 0;
  for (int n = 0; n < 3000; ++n) {
    const TBoard board = RandomBoard(rng, true);
    ASSERT_EQ(CanMove(board), InnerScanCanMove(board)) << "board " << n;
    withJump += CanMove(board);
  }
  EXPECT_GT(withJump, 500);
  EXPECT_LT(withJump, 2500);
}

TEST(CanMove, HoldsAlongAGameFromTheDefaultLayout) {
  // Plays the first legal jump each time; at every position both end-of-game tests agree.
  TBoard board = DefaultLayout;
  int jumps = 0;
  while (CanMove(board)) {
    ASSERT_TRUE(InnerScanCanMove(board));
    ApplyJump(board, LegalJumps(board).front());
    ++jumps;
  }
  EXPECT_FALSE(InnerScanCanMove(board));
  EXPECT_EQ(CountFrogs(board), 44 - jumps);
  EXPECT_GT(jumps, 0);
}
