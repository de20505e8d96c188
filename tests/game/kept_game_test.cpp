// The kept game's file: what is written reads back the same, and a cut, altered, foreign or
// illegal file is refused with a reason instead of being played.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/kept_game.h"
#include "game/layouts.h"
#include "temp_folder.h"
#include "game/solver/finish_solver.h"

namespace {
TKeptGame SomeKeptGame() {
  const std::vector<TJump> plan = CentreSolution();
  TKeptGame kept;
  kept.StartLayout = DefaultLayout;
  kept.Origin = {"saved/one.vmp", CellIndex(5, 5)};
  kept.ElapsedMs = 151234;
  kept.Moves.assign(plan.begin(), plan.begin() + 9);
  kept.Made = 7;
  kept.HintUsed = true;
  return kept;
}

void ExpectSame(const TKeptGame& a, const TKeptGame& b) {
  EXPECT_EQ(a.StartLayout, b.StartLayout);
  EXPECT_EQ(a.Origin, b.Origin);
  EXPECT_EQ(a.ElapsedMs, b.ElapsedMs);
  EXPECT_EQ(a.Moves, b.Moves);
  EXPECT_EQ(a.Made, b.Made);
  EXPECT_EQ(a.HintUsed, b.HintUsed);
}

std::optional<TKeptGame> Decode(const std::vector<std::uint8_t>& bytes, std::string& problem) {
  return DecodeKeptGame(bytes, problem);
}
}  // namespace

TEST(KeptGame, ReadsBackWhatWasWritten) {
  const TKeptGame kept = SomeKeptGame();
  std::string problem;
  const std::optional<TKeptGame> back = Decode(EncodeKeptGame(kept), problem);
  ASSERT_TRUE(back) << problem;
  ExpectSame(*back, kept);
}

// A file as the game wrote it before games kept their hint mark: version 1, no mark byte.
TEST(KeptGame, AFileOfTheFirstVersionReadsAsAGameWithoutAHint) {
  std::vector<std::uint8_t> bytes = EncodeKeptGame(SomeKeptGame());
  constexpr std::size_t kVersionAt = 8, kMarkAt = 8 + 1 + BoardCells + 1 + 2 + 13 + 8;  // after "saved/one.vmp"
  ASSERT_EQ(bytes[kVersionAt], 2);
  ASSERT_EQ(bytes[kMarkAt], 1);
  bytes[kVersionAt] = 1;
  bytes.erase(bytes.begin() + kMarkAt);
  bytes.resize(bytes.size() - 4);
  std::uint32_t h = 2166136261u;  // the file's FNV-1a checksum, made again
  for (const std::uint8_t b : bytes) h = (h ^ b) * 16777619u;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(h >> (8 * i)));
  std::string problem;
  const std::optional<TKeptGame> back = Decode(bytes, problem);
  ASSERT_TRUE(back) << problem;
  TKeptGame expected = SomeKeptGame();
  expected.HintUsed = false;
  ExpectSame(*back, expected);
}

TEST(KeptGame, ResumesAtTheSamePositionAndTimePlayed) {
  TPondGame game;
  game.Start(DefaultLayout, {}, 45000.0);
  for (const TJump& jump : SomeKeptGame().Moves) game.Jump(jump.origin, jump.landing);
  game.Undo();
  game.Undo();
  const TKeptGame kept = KeepGame(game, 90000);
  TPondGame resumed;
  ASSERT_TRUE(ResumeGame(kept, 46000.0, resumed));
  EXPECT_EQ(resumed.Board(), game.Board());
  EXPECT_EQ(resumed.FrogCount(), game.FrogCount());
  EXPECT_EQ(resumed.Moves(), game.Moves());
  EXPECT_EQ(resumed.MadeCount(), 7u);
  EXPECT_TRUE(resumed.CanRedo());
  EXPECT_NEAR((46000.0 - resumed.GameStart()) * 86400.0, 90.0, 1e-3) << "the clock goes on from 1:30";
}

TEST(KeptGame, EveryCutOfTheFileIsRefused) {
  const std::vector<std::uint8_t> bytes = EncodeKeptGame(SomeKeptGame());
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    std::string problem;
    EXPECT_FALSE(Decode({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)}, problem)) << size;
    EXPECT_FALSE(problem.empty()) << size;
  }
}

TEST(KeptGame, EveryAlteredByteIsRefused) {
  const std::vector<std::uint8_t> bytes = EncodeKeptGame(SomeKeptGame());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::vector<std::uint8_t> altered = bytes;
    altered[i] ^= 0x10;
    std::string problem;
    EXPECT_FALSE(Decode(altered, problem)) << "byte " << i;
  }
}

TEST(KeptGame, WhatTheFileMayNotHoldIsRefusedWithItsReason) {
  struct Case {
    const char* what;
    std::function<void(TKeptGame&)> change;
    const char* problem;
  };
  const std::vector<Case> cases = {
      {"a jump that is not legal in turn", [](TKeptGame& k) { std::swap(k.Moves[0], k.Moves[1]); },
       "a recorded jump is not legal"},
      {"more jumps made than recorded", [](TKeptGame& k) { k.Made = k.Moves.size() + 1; },
       "jump counts out of range"},
      {"a jump that is no jump", [](TKeptGame& k) { k.Moves[0].landing = k.Moves[0].origin + 3; },
       "a recorded jump is not a jump"},
      {"a target off the grid", [](TKeptGame& k) { k.Origin.TargetCell = BoardCells; }, "target cell off the grid"},
  };
  for (const Case& c : cases) {
    TKeptGame kept = SomeKeptGame();
    c.change(kept);
    std::string problem;
    EXPECT_FALSE(Decode(EncodeKeptGame(kept), problem)) << c.what;
    EXPECT_EQ(problem, c.problem) << c.what;
  }
}

TEST(KeptGame, ForeignBytesAndTrailingBytesAreRefused) {
  std::string problem;
  const std::vector<std::uint8_t> layout(DefaultLayout.begin(), DefaultLayout.end());
  EXPECT_FALSE(Decode(layout, problem)) << "a saved layout is not a kept game";
  EXPECT_EQ(problem, "not a kept game (wrong signature)");
  std::vector<std::uint8_t> longer = EncodeKeptGame(SomeKeptGame());
  longer.push_back(0);
  EXPECT_FALSE(Decode(longer, problem));
}

TEST(KeptGame, TheFileIsReplacedWholeAndReadBack) {
  TTempFolder folder;
  const std::filesystem::path file = folder / "vumli" / "kept-game";  // the folder does not exist yet
  std::string problem;
  EXPECT_FALSE(ReadKeptGame(file, problem));
  EXPECT_TRUE(problem.empty()) << "no file is no problem";

  TKeptGame first = SomeKeptGame();
  WriteKeptGame(file, first);
  TKeptGame second = SomeKeptGame();
  second.Made = 9;
  second.ElapsedMs = 5;
  WriteKeptGame(file, second);
  EXPECT_EQ(std::vector<std::string>{"kept-game"}, [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
      names.push_back(entry.path().filename().string());
    return names;
  }()) << "no temporary file is left behind";
  const std::optional<TKeptGame> back = ReadKeptGame(file, problem);
  ASSERT_TRUE(back) << problem;
  ExpectSame(*back, second);
}

TEST(KeptGame, AFileTooLargeOrUnreadableIsRefused) {
  TTempFolder folder;
  WriteBytes(folder / "big", std::vector<unsigned char>(1 << 20, 'V'));
  std::string problem;
  EXPECT_FALSE(ReadKeptGame(folder / "big", problem));
  EXPECT_EQ(problem, "too large for a kept game");
  std::filesystem::create_directory(folder / "a-folder");
  EXPECT_FALSE(ReadKeptGame(folder / "a-folder", problem));
  EXPECT_FALSE(problem.empty());
}

TEST(KeptGame, AWriteIntoAnUnusableFolderThrowsAndLeavesNothing) {
  TTempFolder folder;
  WriteBytes(folder / "blocker", {1});
  EXPECT_THROW(WriteKeptGame(folder / "blocker" / "kept-game", SomeKeptGame()), std::runtime_error);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"blocker"});
}
