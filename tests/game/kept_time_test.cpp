// The time played through the kept game's file: what was kept is what the resumed game's clock
// starts from, for a game in play and for one that had ended.
#include <gtest/gtest.h>

#include <cmath>

#include "game/kept_game.h"
#include "game/layouts.h"

namespace {
constexpr double kMsPerDay = 86400000.0;

TBoard ThreeFrogs() {
  TBoard board;
  board.fill(cellWater);
  board[CellIndex(5, 3)] = board[CellIndex(5, 4)] = cellFrog;
  board[CellIndex(5, 5)] = board[CellIndex(5, 6)] = cellEmpty;
  board[CellIndex(5, 7)] = cellFrog;
  return board;
}
}  // namespace

TEST(KeptTime, TheTimePlayedReadsBackAndStartsTheResumedClock) {
  struct Case {
    std::int64_t ms;
    bool finished;
  };
  for (const Case& c : {Case{0, false}, Case{59'000, false}, Case{3'723'000, false}, Case{15'000, true},
                        Case{3'723'456, true}}) {
    TPondGame game;
    game.Start(ThreeFrogs(), {}, 45000.0);
    ASSERT_TRUE(game.Jump(CellIndex(5, 3), CellIndex(5, 5)));
    if (!c.finished) game.Undo();  // the jump can be made again: play goes on
    ASSERT_EQ(game.IsOver(), c.finished);
    std::string problem;
    const std::optional<TKeptGame> back = DecodeKeptGame(EncodeKeptGame(KeepGame(game, c.ms)), problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->ElapsedMs, c.ms);
    constexpr double kNow = 46000.25;
    TPondGame resumed;
    ASSERT_TRUE(ResumeGame(*back, kNow, resumed));
    EXPECT_EQ(resumed.IsOver(), game.IsOver()) << c.ms;
    EXPECT_EQ(std::llround((kNow - resumed.GameStart()) * kMsPerDay), c.ms);
  }
}
