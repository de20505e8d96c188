// vumli-bench-solver [--samples N] [--budget-ms MS] [--cpu-clock] [--seed S] [--max-nodes N] [--detail] [LAYOUT.vmp | FOLDER]...
// How fast the solver answers in play: positions sampled from seeded random games on every
// layout given (a folder with a boards list stands for its boards, each with its target pad, as
// does a file the list beside it names; a folder without one for its *.vmp files, aimed at the
// centre; a file carrying its kind and target is solved under them), or on the built-in pond when
// none is given, live and dead ones, each asked as the game asks: "can one frog still be reached?" (the sign), the best finish
// with the fewest frogs proved (the sign's figure), and the hint towards the target pad. Prints
// median, p99 and max answer time (wall and the solver thread's CPU time; the machine may be
// shared) and how many answers were unknown when the budget ran out.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/board_manifest.h"
#include "game/can_move.h"
#include "game/layout_file.h"
#include "game/layouts.h"
#include "game/solver/finish_solver.h"

namespace {
constexpr int CentreCell = CellIndex(5, 5);

struct TOptions {
  int samples = 1000;
  int budgetMs = 1000;
  std::uint64_t maxNodes = std::numeric_limits<std::uint64_t>::max();  // a budget the machine's load cannot change
  bool detail = false;                                                  // one line per position
  bool cpuClock = false;  // the budget runs on the solver thread's CPU time: other work on a shared machine does not eat it
  unsigned seed = 1;
  struct TLayout {
    std::filesystem::path file;
    std::optional<int> target;         // none: the centre, where it is a pad
    std::optional<TBoardKind> kind;    // none: what the file says
  };
  std::vector<TLayout> layouts;
};

struct TTimes {
  std::vector<double> wallMs, cpuMs;
  int unknown = 0;
};

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Times one answer; `decided` tells whether it came before the budget ran out.
template <class Ask>
void Measure(TTimes& times, Ask&& ask) {
  const double cpu = ThreadCpuMs();
  const auto wall = std::chrono::steady_clock::now();
  const bool decided = ask();
  times.wallMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count());
  times.cpuMs.push_back(ThreadCpuMs() - cpu);
  times.unknown += !decided;
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())))];
}

void PrintRow(const char* question, const TTimes& t) {
  const double share = t.wallMs.empty() ? 0 : 100.0 * t.unknown / static_cast<double>(t.wallMs.size());
  std::printf("  %-34s wall ms: median %8.2f  p99 %8.2f  max %8.2f | cpu ms: median %8.2f  p99 %8.2f  max %8.2f | unknown %d (%.2f %%)\n",
              question, Quantile(t.wallMs, 0.5), Quantile(t.wallMs, 0.99), Quantile(t.wallMs, 1.0),
              Quantile(t.cpuMs, 0.5), Quantile(t.cpuMs, 0.99), Quantile(t.cpuMs, 1.0), t.unknown, share);
}

// Positions from seeded random games: a whole game is played, then one of its positions taken.
std::vector<TBoard> SamplePositions(const TBoard& layout, TBoardKind kind, int samples, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<TBoard> positions;
  std::vector<TJump> legal;
  while (static_cast<int>(positions.size()) < samples) {
    std::vector<TBoard> game{layout};
    for (CollectLegalJumps(game.back(), legal, kind); !legal.empty(); CollectLegalJumps(game.back(), legal, kind)) {
      game.push_back(game.back());
      ApplyJump(game.back(), legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)]);
    }
    positions.push_back(game[std::uniform_int_distribution<std::size_t>(0, game.size() - 1)(rng)]);
  }
  return positions;
}

// `target` none: the centre where it is a pad, unless `centreByDefault` is false (the file says none).
void BenchBoard(const std::string& name, const TBoard& layout, TBoardKind kind, std::optional<int> target,
                bool centreByDefault, const TOptions& options) {
  if (!target && centreByDefault && (layout[CentreCell] == cellEmpty || layout[CentreCell] == cellFrog))
    target = CentreCell;
  const std::vector<TBoard> positions = SamplePositions(layout, kind, options.samples, options.seed);
  TFinishSolver solver(layout, kind);  // one solver per board, as the game keeps one
  TTimes oneFrog, fewest, hint;
  int live = 0, dead = 0;
  const auto limits = [&] {
    TSearchLimits l;
    if (options.cpuClock)
      l.clock = [] {
        return std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double, std::milli>(ThreadCpuMs())));
      };
    l.deadline = l.clock() + std::chrono::milliseconds(options.budgetMs);
    l.maxNodes = options.maxNodes;
    return l;
  };
  std::chrono::steady_clock::time_point started;
  for (const TBoard& position : positions) {
    started = std::chrono::steady_clock::now();
    Measure(oneFrog, [&] {
      const TOneFrog answer = solver.OneFrogReachable(position, limits());
      if (options.detail)
        std::printf("    %2d frogs: %s, %.2f ms\n", CountFrogs(position),
                    answer == TOneFrog::Reachable ? "one frog" : answer == TOneFrog::Unreachable ? "dead" : "unknown",
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
      live += answer == TOneFrog::Reachable;
      dead += answer == TOneFrog::Unreachable;
      return answer != TOneFrog::Unknown;
    });
    Measure(fewest, [&] {
      const TFinishResult r = solver.Solve(position, std::nullopt, limits());
      return r.kind != TFinishKind::Unknown && r.fewestProved;
    });
    Measure(hint, [&] { return solver.Solve(position, target, limits()).kind != TFinishKind::Unknown; });
  }
  std::printf("%s%s: %zu positions (one frog reachable %d, unreachable %d, undecided %d), budget %d ms%s\n", name.c_str(),
              kind == TBoardKind::Square ? "" : (" (" + std::string(BoardKindWord(kind)) + ")").c_str(), positions.size(), live, dead, static_cast<int>(positions.size()) - live - dead, options.budgetMs,
              options.cpuClock ? " of CPU time" : "");
  PrintRow("can one frog still be reached?", oneFrog);
  PrintRow("fewest frogs, proved", fewest);
  const std::string hintRow =
      target ? "hint (one frog on (" + std::to_string(RowOf(*target)) + "," + std::to_string(ColOf(*target)) + ") first)"
             : std::string("hint (no target pad)");
  PrintRow(hintRow.c_str(), hint);
}

// A layout file named in the boards list beside it has that board's target pad and kind.
TOptions::TLayout InBoardsList(const std::filesystem::path& file) {
  const std::filesystem::path list = file.parent_path() / "boards.txt";
  if (!std::filesystem::exists(list)) return {file, std::nullopt, std::nullopt};
  for (const TShippedBoard& board : ReadBoardManifest(list))
    if (board.File == file.filename().string()) return {file, board.TargetCell, board.Kind};
  return {file, std::nullopt, std::nullopt};
}

bool ParseOptions(int argc, char** argv, TOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--detail") {
      options.detail = true;
    } else if (arg == "--cpu-clock") {
      options.cpuClock = true;
    } else if ((arg == "--samples" || arg == "--budget-ms" || arg == "--seed" || arg == "--max-nodes") && i + 1 < argc) {
      const long long value = std::strtoll(argv[++i], nullptr, 10);
      if (value <= 0) return false;
      if (arg == "--max-nodes") options.maxNodes = static_cast<std::uint64_t>(value);
      if (arg == "--samples") options.samples = static_cast<int>(value);
      if (arg == "--budget-ms") options.budgetMs = static_cast<int>(value);
      if (arg == "--seed") options.seed = static_cast<unsigned>(value);
    } else if (std::filesystem::is_directory(arg) && std::filesystem::exists(std::filesystem::path(arg) / "boards.txt")) {
      for (const TShippedBoard& board : ReadBoardManifest(std::filesystem::path(arg) / "boards.txt"))
        options.layouts.push_back({std::filesystem::path(arg) / board.File, board.TargetCell, board.Kind});
    } else if (std::filesystem::is_directory(arg)) {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(arg))
        if (entry.path().extension() == LayoutFileExtension) files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      for (const auto& file : files) options.layouts.push_back({file, std::nullopt, std::nullopt});
    } else if (!arg.empty() && arg[0] != '-') {
      options.layouts.push_back(InBoardsList(arg));
    } else {
      return false;
    }
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  bool parsed = false;
  try {
    parsed = ParseOptions(argc, argv, options);
  } catch (const EBoardManifest& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
  if (!parsed) {
    std::fprintf(stderr, "usage: vumli-bench-solver [--samples N] [--budget-ms MS] [--cpu-clock] [--seed S] [--max-nodes N] [--detail] [LAYOUT.vmp | FOLDER]...\n");
    return 2;
  }
  if (options.layouts.empty())
    BenchBoard("plus-shaped pond (built in)", DefaultLayout, TBoardKind::Square, std::nullopt, true, options);
  for (const auto& [file, target, kind] : options.layouts) {
    TLayoutFile layout;
    try {
      LoadLayout(file, layout);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
      return 2;
    }
    // The list's target and kind first, then the file's own.
    const std::optional<int> aim = target ? target : layout.Block ? layout.Block->Target : std::nullopt;
    BenchBoard(file.string(), layout.Cells, kind.value_or(layout.Kind()), aim, target || !layout.Block, options);
  }
  return 0;
}
