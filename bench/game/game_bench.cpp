// How fast the pure rules play: random games from the built-in layout, the end-of-game test,
// and the solver's search for the centre finish.
#include <benchmark/benchmark.h>

#include <random>

#include "game/can_move.h"
#include "game/layouts.h"
#include "game/solver/finish_solver.h"

namespace {
// One game: a random legal jump each time until none is left; returns the frogs left.
int RandomGame(std::mt19937& rng, std::vector<TJump>& jumps) {
  TBoard board = DefaultLayout;
  for (CollectLegalJumps(board, jumps); !jumps.empty(); CollectLegalJumps(board, jumps))
    ApplyJump(board, jumps[std::uniform_int_distribution<std::size_t>(0, jumps.size() - 1)(rng)]);
  return CountFrogs(board);
}

void BM_RandomGames(benchmark::State& state) {
  std::mt19937 rng(1);
  std::vector<TJump> jumps;
  std::int64_t games = 0, frogsLeft = 0;
  for (auto _ : state) {
    frogsLeft += RandomGame(rng, jumps);
    ++games;
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.counters["frogs_left"] = static_cast<double>(frogsLeft) / static_cast<double>(games);
}
BENCHMARK(BM_RandomGames);

// The same games, deciding the end with CanMove before listing the jumps, as the window does.
void BM_RandomGamesCheckingCanMove(benchmark::State& state) {
  std::mt19937 rng(1);
  std::vector<TJump> jumps;
  std::int64_t games = 0;
  for (auto _ : state) {
    TBoard board = DefaultLayout;
    while (CanMove(board)) {
      CollectLegalJumps(board, jumps);
      ApplyJump(board, jumps[std::uniform_int_distribution<std::size_t>(0, jumps.size() - 1)(rng)]);
    }
    benchmark::DoNotOptimize(board);
    ++games;
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomGamesCheckingCanMove);

void BM_CanMoveDefaultLayout(benchmark::State& state) {
  TBoard board = DefaultLayout;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board);
    benchmark::DoNotOptimize(CanMove(board));
  }
}
BENCHMARK(BM_CanMoveDefaultLayout);

// The worst case for CanMove: no jump anywhere, every cell looked at.
void BM_CanMoveNoJumpLeft(benchmark::State& state) {
  TBoard board;
  board.fill(cellFrog);
  for (auto _ : state) {
    benchmark::DoNotOptimize(board);
    benchmark::DoNotOptimize(CanMove(board));
  }
}
BENCHMARK(BM_CanMoveNoJumpLeft);

void BM_SolveToTheCentre(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TFinishSolver(DefaultLayout).Solve(DefaultLayout, CellIndex(5, 5), {}));
}
BENCHMARK(BM_SolveToTheCentre)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
