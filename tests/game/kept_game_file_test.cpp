// The kept game's file on disk: two copies of the game keeping their games at the same instant
// leave one of the two games whole, and what a killed write left behind is cleared away later.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <exception>
#include <filesystem>

#include "game/kept_game.h"
#include "game/layouts.h"
#include "game/solver/finish_solver.h"
#include "temp_folder.h"

namespace {
TKeptGame KeptAfter(std::size_t jumps, std::int64_t elapsedMs) {
  const std::vector<TJump> plan = CentreSolution();
  TKeptGame kept;
  kept.StartLayout = DefaultLayout;
  kept.Origin = {"pond.vmp", CellIndex(5, 5)};
  kept.ElapsedMs = elapsedMs;
  kept.Moves.assign(plan.begin(), plan.begin() + static_cast<std::ptrdiff_t>(jumps));
  kept.Made = jumps;
  return kept;
}

// A child that waits for the start signal (the pipe closing), keeps its game and exits 0, or 1
// when the write failed.
pid_t KeepInChild(const int (&startPipe)[2], const std::filesystem::path& file, const TKeptGame& kept) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::close(startPipe[1]);
  char byte;
  while (::read(startPipe[0], &byte, 1) < 0 && errno == EINTR) {
  }
  int code = 0;
  try {
    WriteKeptGame(file, kept);
  } catch (const std::exception&) {
    code = 1;
  }
  ::_exit(code);
}

bool ExitedWell(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void MakeOld(const std::filesystem::path& file, std::time_t secondsAgo) {
  WriteBytes(file, {1, 2, 3});
  const std::time_t then = std::time(nullptr) - secondsAgo;
  const timespec times[2] = {{then, 0}, {then, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}
}  // namespace

TEST(KeptGameFile, TwoCopiesKeepingAtOnceLeaveOneOfTheGamesWhole) {
  TTempFolder folder;
  const std::filesystem::path file = folder / "vumli" / "kept-game";
  const TKeptGame first = KeptAfter(3, 1000);
  const TKeptGame second = KeptAfter(30, 2000);
  for (int round = 0; round < 300; ++round) {
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const pid_t a = KeepInChild(start, file, first);
    const pid_t b = KeepInChild(start, file, second);
    ::close(start[0]);
    ::close(start[1]);  // both start now
    const bool aWell = ExitedWell(a), bWell = ExitedWell(b);
    ASSERT_TRUE(aWell && bWell) << "round " << round << ": a copy could not keep its game";
    std::string problem;
    const std::optional<TKeptGame> back = ReadKeptGame(file, problem);
    ASSERT_TRUE(back) << "round " << round << ": " << problem;
    ASSERT_TRUE(back->Moves == first.Moves || back->Moves == second.Moves) << "round " << round;
    ASSERT_EQ(std::vector<std::string>{"kept-game"}, [&] {
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        names.push_back(entry.path().filename().string());
      return names;
    }()) << "round " << round << ": a temporary file stayed behind";
  }
}

TEST(KeptGameFile, NewFilesLeftByAKilledWriteAreRemovedAfterAnHour) {
  TTempFolder folder;
  const std::filesystem::path file = folder / "kept-game";
  MakeOld(folder / ".kept-game.abcd1234.tmp", 2 * 3600);   // stale: goes
  MakeOld(folder / ".kept-game.0123zzzz.tmp", 60);         // another copy writing now: stays
  MakeOld(folder / ".kept-game.ABCD1234.tmp", 2 * 3600);   // not the pattern: stays
  MakeOld(folder / ".kept-game.abcd123.tmp", 2 * 3600);    // nor this
  MakeOld(folder / ".pond.vmp.abcd1234.tmp", 2 * 3600);    // a Save's, not the kept game's: stays
  MakeOld(folder / "notes.txt", 2 * 3600);
  WriteKeptGame(file, KeptAfter(5, 10));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{".kept-game.0123zzzz.tmp", ".kept-game.ABCD1234.tmp",
                                                         ".kept-game.abcd123.tmp", ".pond.vmp.abcd1234.tmp",
                                                         "kept-game", "notes.txt"}));
}
