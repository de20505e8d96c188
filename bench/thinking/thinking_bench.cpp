// vumli-bench-thinking [--samples N] [--seed S] [--seconds A,B,C] [--board FILE]... [BOARDS FOLDER]
// What the hint and the sign know after the solver has thought 1 s, 10 s and 60 s (by default)
// of its thread's CPU time, as the game thinks: one solver per board, a first answer of 1 s,
// then rounds of 1, 4, 16 and 60 s (split where a checkpoint falls inside one). Positions come
// from seeded games on each board of the folder's list: random play, and play that follows the
// solver's line with a random jump one time in ten (reported apart). Per checkpoint: signs still
// grey, fewest counts missing, the time until each sign settled (median, p90); of the first
// 1 s answer: positions with a jump that got a hint jump, and, where the last checkpoint proved
// the best finish, how many frogs more the 1 s line leaves.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/board_manifest.h"
#include "game/can_move.h"
#include "game/layout_file.h"
#include "game/solvable_state.h"
#include "game/solver/finish_solver.h"
#include "game/solver/finish_worker.h"

namespace {
struct TOptions {
  int samples = 300;
  unsigned seed = 1;
  std::vector<double> seconds{1, 10, 60};
  std::vector<std::string> boards;  // file names of the list; none: every board
  std::filesystem::path folder;
};

struct TBoardToPlay {
  std::string name;
  TBoard layout;
  TBoardKind kind;
  std::optional<int> target;
};

double CpuMs() {
  return std::chrono::duration<double, std::milli>(TFinishWorker::ThreadCpuClock().time_since_epoch()).count();
}

// Random play, or the solver's line with a mistake one jump in ten; one position of each game.
std::vector<TBoard> SamplePositions(const TBoardToPlay& board, bool good, int samples, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<TBoard> positions;
  std::vector<TJump> legal;
  TFinishSolver guide(board.layout, board.kind, 16);
  while (static_cast<int>(positions.size()) < samples) {
    std::vector<TBoard> game{board.layout};
    for (CollectLegalJumps(game.back(), legal, board.kind); !legal.empty();
         CollectLegalJumps(game.back(), legal, board.kind)) {
      TJump jump = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
      if (good && std::uniform_int_distribution<int>(0, 9)(rng) != 0) {
        TSearchLimits limits;
        limits.maxNodes = 20'000;  // the same moves on any machine
        const TFinishResult line = guide.Solve(game.back(), board.target, limits);
        if (!line.jumps.empty()) jump = line.jumps.front();
      }
      game.push_back(game.back());
      ApplyJump(game.back(), jump);
    }
    positions.push_back(game[std::uniform_int_distribution<std::size_t>(0, game.size() - 1)(rng)]);
  }
  return positions;
}

bool Settled(const TSolvableSign& sign) {
  return sign.State == TSolvableState::Reachable || sign.AtLeast > 0;
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())))];
}

struct TCheckpoint {
  int grey = 0, countMissing = 0;
  std::vector<double> settleMs;
};

void Bench(const TBoardToPlay& board, bool good, const TOptions& options) {
  const std::vector<TBoard> positions = SamplePositions(board, good, options.samples, options.seed);
  TFinishSolver solver(board.layout, board.kind);  // one per board, as the game keeps one
  std::vector<TCheckpoint> checkpoints(options.seconds.size());
  int withJump = 0, hinted = 0, provedAtEnd = 0, hintBest = 0, gapSum = 0, gapMost = 0;
  int unproved = 0, unprovedHinted = 0;  // of the positions with a jump whose 1 s answer is not proved
  std::vector<double> hintWallMs, unprovedWallMs;
  const std::vector<double> rounds{1, 1, 4, 16, 60};  // seconds: the first answer, then the rounds
  for (const TBoard& position : positions) {
    TSolvableSign sign;
    double thought = 0, settledAt = -1;  // ms of CPU
    std::optional<TFinishResult> first, last;
    std::size_t checkpoint = 0, round = 0;
    double leftInRound = rounds[0] * 1000;
    const auto record = [&](TCheckpoint& c) {
      c.grey += sign.State == TSolvableState::Working;
      c.countMissing += !Settled(sign);
      if (settledAt >= 0) c.settleMs.push_back(settledAt);
    };
    while (checkpoint < checkpoints.size() && round < rounds.size()) {
      // A round that a checkpoint cuts is split there; the solver's tables carry its work over.
      const double budgetMs = std::min(leftInRound, options.seconds[checkpoint] * 1000 - thought);
      TSearchLimits limits;
      limits.clock = &TFinishWorker::ThreadCpuClock;
      limits.deadline = limits.clock() + std::chrono::microseconds(static_cast<long long>(budgetMs * 1000));
      const double cpu = CpuMs();
      const auto wall = std::chrono::steady_clock::now();
      const TFinishResult answer = solver.Solve(position, board.target, limits);
      const double spent = CpuMs() - cpu;
      if (!first) {
        first = answer;
        hintWallMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count());
      }
      last = answer;
      const TSolvableSign now = SignOfAnswer(answer);
      if (sign.State == TSolvableState::Working || now.State != TSolvableState::Working) sign = now;
      if (settledAt < 0 && Settled(sign)) settledAt = thought + spent;
      const bool done = ProvedBest(answer);
      thought += done ? spent : budgetMs;
      leftInRound -= budgetMs;
      if (leftInRound <= 1e-6 && ++round < rounds.size()) leftInRound = rounds[round] * 1000;
      if (done) break;
      while (checkpoint < checkpoints.size() && thought >= options.seconds[checkpoint] * 1000 - 1e-6)
        record(checkpoints[checkpoint++]);
    }
    for (; checkpoint < checkpoints.size(); ++checkpoint) record(checkpoints[checkpoint]);
    std::vector<TJump> legal;
    CollectLegalJumps(position, legal, board.kind);
    if (!legal.empty()) {
      ++withJump;
      if (!first->jumps.empty()) ++hinted;
      if (!ProvedBest(*first)) {
        ++unproved;
        unprovedHinted += !first->jumps.empty();
        unprovedWallMs.push_back(hintWallMs.back());
      }
      if (last && ProvedBest(*last)) {
        ++provedAtEnd;
        const int gap = first->frogsLeft - last->frogsLeft;
        hintBest += gap <= 0;
        gapSum += std::max(gap, 0);
        gapMost = std::max(gapMost, gap);
      }
    }
  }
  std::printf("%s, %s play: %zu positions\n", board.name.c_str(), good ? "good (one mistake in ten)" : "random",
              positions.size());
  for (std::size_t i = 0; i < checkpoints.size(); ++i) {
    const TCheckpoint& c = checkpoints[i];
    std::printf("  after %5.0f s: grey %3d (%5.1f %%), fewest count missing %3d | settled %3zu: median %8.1f ms, p90 %8.1f ms of CPU\n",
                options.seconds[i], c.grey, 100.0 * c.grey / static_cast<double>(positions.size()), c.countMissing,
                c.settleMs.size(), Quantile(c.settleMs, 0.5), Quantile(c.settleMs, 0.9));
  }
  std::printf("  1 s hint: a jump for %d of %d positions with a jump (wall median %.0f ms, max %.0f ms); "
              "best finish proved after %.0f s for %d: the 1 s line leaves the fewest for %d (%.1f %%), "
              "frogs more: total %d, at most %d\n",
              hinted, withJump, Quantile(hintWallMs, 0.5), Quantile(hintWallMs, 1.0), options.seconds.back(), provedAtEnd,
              hintBest, provedAtEnd ? 100.0 * hintBest / provedAtEnd : 0.0, gapSum, gapMost);
  std::printf("  not proved in 1 s: %d positions with a jump, a best-found jump for %d (wall median %.0f ms, max %.0f ms)\n",
              unproved, unprovedHinted, Quantile(unprovedWallMs, 0.5), Quantile(unprovedWallMs, 1.0));
  std::fflush(stdout);
}

bool ParseOptions(int argc, char** argv, TOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--samples" || arg == "--seed") && i + 1 < argc) {
      const long value = std::strtol(argv[++i], nullptr, 10);
      if (value <= 0) return false;
      if (arg == "--samples") options.samples = static_cast<int>(value);
      else options.seed = static_cast<unsigned>(value);
    } else if (arg == "--seconds" && i + 1 < argc) {
      options.seconds.clear();
      std::stringstream list(argv[++i]);
      for (std::string item; std::getline(list, item, ',');) {
        const double value = std::strtod(item.c_str(), nullptr);
        if (value <= 0 || (!options.seconds.empty() && value <= options.seconds.back())) return false;
        options.seconds.push_back(value);
      }
      if (options.seconds.empty() || options.seconds.back() > 82) return false;  // the game's rounds end at 82 s
    } else if (arg == "--board" && i + 1 < argc) {
      options.boards.push_back(argv[++i]);
    } else if (options.folder.empty() && std::filesystem::is_directory(arg)) {
      options.folder = arg;
    } else {
      return false;
    }
  }
  return !options.folder.empty();
}
}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: vumli-bench-thinking [--samples N] [--seed S] [--seconds A,B,C] [--board FILE]... BOARDS-FOLDER\n");
    return 2;
  }
  try {
    for (const TShippedBoard& entry : ReadBoardManifest(options.folder / "boards.txt")) {
      if (!options.boards.empty() && std::find(options.boards.begin(), options.boards.end(), entry.File) == options.boards.end())
        continue;
      TLayoutFile layout;
      LoadLayout(options.folder / entry.File, layout);
      const TBoardToPlay board{entry.File, layout.Cells, entry.Kind, entry.TargetCell};
      Bench(board, false, options);
      Bench(board, true, options);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vumli-bench-thinking: %s\n", e.what());
    return 2;
  }
  return 0;
}
