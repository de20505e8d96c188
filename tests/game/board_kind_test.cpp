// The kinds of board: which directions each one jumps in, and that the legal jumps, the end of a
// game and a game's undo and redo all follow the board's kind.
#include <gtest/gtest.h>

#include <random>

#include "board_builder.h"
#include "game/board_kind.h"
#include "game/can_move.h"
#include "game/layouts.h"
#include "game/pond_game.h"

namespace {
constexpr std::uint8_t E = cellEmpty, F = cellFrog;
constexpr TBoardKind Square = TBoardKind::Square, Diagonal = TBoardKind::Diagonal, Triangular = TBoardKind::Triangular;

struct TDirectionCase {
  int dRow, dCol;
  bool square, diagonal, triangular;  // whether the kind jumps this way
};

// Every step of one cell around (5, 5), and a knight's step that no kind takes.
const TDirectionCase kDirections[] = {
    {-1, 0, true, true, true},   {0, 1, true, true, true},    {1, 0, true, true, true},
    {0, -1, true, true, true},   {1, 1, false, true, true},   {-1, -1, false, true, true},
    {-1, 1, false, true, false}, {1, -1, false, true, false}, {1, 2, false, false, false},
};
}  // namespace

TEST(BoardKind, EachKindJumpsInItsOwnDirectionsOnly) {
  for (const TDirectionCase& c : kDirections) {
    const int d = CellIndex(5, 5), m = CellIndex(5 + c.dRow, 5 + c.dCol), t = CellIndex(5 + 2 * c.dRow, 5 + 2 * c.dCol);
    const TBoard board = BoardWith({{5, 5, F}, {5 + c.dRow, 5 + c.dCol, F}, {5 + 2 * c.dRow, 5 + 2 * c.dCol, E}});
    for (const auto& [kind, legal] : {std::pair{Square, c.square}, {Diagonal, c.diagonal}, {Triangular, c.triangular}}) {
      SCOPED_TRACE(testing::Message() << BoardKindWord(kind) << " (" << c.dRow << "," << c.dCol << ")");
      EXPECT_EQ(JumpMiddle(d, t, kind).has_value(), legal);
      EXPECT_EQ(TryJump(board, d, t, kind), legal ? std::optional<TJump>(TJump{d, m, t}) : std::nullopt);
      EXPECT_EQ(CanMove(board, kind), legal);
      EXPECT_EQ(LegalJumps(board, kind).size(), legal ? 1u : 0u);
    }
  }
  EXPECT_EQ(JumpDirections(Square).size(), 4u);
  EXPECT_EQ(JumpDirections(Diagonal).size(), 8u);
  EXPECT_EQ(JumpDirections(Triangular).size(), 6u);
}

TEST(BoardKind, DiagonalJumpsNeverWrapAcrossTheGridsEdges) {
  // (4, 9) up-right twice would be (2, 11): off the grid, not (3, 0) of the next row.
  const TBoard board = BoardWith({{4, 9, F}, {3, 10, F}, {3, 0, E}, {2, 0, E}});
  for (const TBoardKind kind : {Diagonal, Triangular}) EXPECT_FALSE(CanMove(board, kind)) << BoardKindWord(kind);
  EXPECT_FALSE(TryJump(BoardWith({{1, 1, F}, {0, 0, F}}), CellIndex(1, 1), CellIndex(1, 1) - 24, Diagonal));
}

// On random boards the scan finds exactly the jumps the rule allows, for every kind.
TEST(BoardKind, LegalJumpsAreEveryJumpTheRuleAllows) {
  std::mt19937 rng(34);
  std::uniform_int_distribution<int> code(0, 2);
  for (int n = 0; n < 200; ++n) {
    TBoard board;
    for (std::uint8_t& cell : board) cell = static_cast<std::uint8_t>(code(rng));
    for (const TBoardKind kind : {Square, Diagonal, Triangular}) {
      std::vector<TJump> expected;
      for (int d = 0; d < BoardCells; ++d)
        for (int t = 0; t < BoardCells; ++t)
          if (const std::optional<TJump> jump = TryJump(board, d, t, kind)) expected.push_back(*jump);
      std::vector<TJump> found = LegalJumps(board, kind);
      std::sort(found.begin(), found.end(), [](const TJump& a, const TJump& b) {
        return std::pair(a.origin, a.landing) < std::pair(b.origin, b.landing);
      });
      EXPECT_EQ(found, expected) << "board " << n << ", " << BoardKindWord(kind);
      EXPECT_EQ(CanMove(board, kind), !expected.empty());
    }
  }
}

TEST(BoardKind, StoredNumbersAndWordsNameTheKinds) {
  for (const TBoardKind kind : {Square, Diagonal, Triangular}) {
    EXPECT_EQ(BoardKindOfNumber(NumberOfBoardKind(kind)), kind);
    EXPECT_EQ(BoardKindOfWord(BoardKindWord(kind)), kind);
  }
  EXPECT_EQ(NumberOfBoardKind(Square), 0);
  EXPECT_EQ(NumberOfBoardKind(Diagonal), 1);
  EXPECT_EQ(NumberOfBoardKind(Triangular), 2);
  EXPECT_FALSE(BoardKindOfNumber(3));
  EXPECT_FALSE(BoardKindOfNumber(-1));
  EXPECT_FALSE(BoardKindOfWord("hexagonal"));
}

// A game on the 15-hole triangle: its first jumps are the triangle's, undo and redo walk them
// back and forth, and its end is the triangle's.
TEST(BoardKind, AGameFollowsItsBoardsKind) {
  const TBoard triangle = FifteenHoleTriangle();
  TPondGame game;
  game.Start(triangle, {"triangle", CellIndex(1, 1), Triangular}, 45000.0);
  EXPECT_EQ(game.Kind(), Triangular);
  // Into the top corner only from straight below ((3,1) over (2,1)) and from down the slope
  // ((3,3) over (2,2)); a square board would have only the first.
  std::vector<int> origins;
  for (const TJump& jump : game.LegalJumps()) origins.push_back(jump.origin);
  EXPECT_EQ(origins, (std::vector<int>{CellIndex(3, 1), CellIndex(3, 3)}));
  EXPECT_EQ(game.LegalJumpsFrom(CellIndex(3, 3)), (std::vector<TJump>{{CellIndex(3, 3), CellIndex(2, 2), CellIndex(1, 1)}}));
  ASSERT_TRUE(game.Jump(CellIndex(3, 3), CellIndex(1, 1)));
  ASSERT_TRUE(game.Jump(CellIndex(3, 1), CellIndex(3, 3)));
  EXPECT_EQ(game.FrogCount(), 12);
  const TBoard afterTwo = game.Board();
  ASSERT_TRUE(game.Undo());
  ASSERT_TRUE(game.Undo());
  EXPECT_EQ(game.Board(), triangle);
  ASSERT_TRUE(game.Redo());
  ASSERT_TRUE(game.Redo());
  EXPECT_EQ(game.Board(), afterTwo);

  TPondGame square;
  square.Start(triangle, {}, 45000.0);
  EXPECT_FALSE(square.Jump(CellIndex(3, 3), CellIndex(1, 1))) << "no diagonal jump on a square board";

  // After a jump along the row the last two frogs stand on a slope: over on a square board only.
  const TBoard slope = BoardWith({{5, 5, F}, {5, 6, F}, {5, 7, E}, {6, 8, F}, {7, 9, E}});
  for (const auto& [kind, over] : {std::pair{Square, true}, {Diagonal, false}, {Triangular, false}}) {
    TPondGame g;
    g.Start(slope, {"", CellIndex(7, 9), kind}, 0.0);
    ASSERT_TRUE(g.Jump(CellIndex(5, 5), CellIndex(5, 7)));
    EXPECT_EQ(g.IsOver(), over) << BoardKindWord(kind);
  }
}

// A kept history replays under the board's kind only.
TEST(BoardKind, RestoreReplaysUnderTheBoardsKind) {
  const TBoard triangle = FifteenHoleTriangle();
  const std::vector<TJump> moves{{CellIndex(3, 3), CellIndex(2, 2), CellIndex(1, 1)}};
  TPondGame game;
  EXPECT_TRUE(game.Restore(triangle, {"", CellIndex(1, 1), Triangular}, 0.0, moves, 1));
  EXPECT_EQ(game.FrogCount(), 13);
  EXPECT_FALSE(game.Restore(triangle, {"", CellIndex(1, 1), Square}, 0.0, moves, 1));
}
