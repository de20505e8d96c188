// vumli-solver [LAYOUT.vmp]: the best finish of a layout file (121 bytes, as the game saves
// them), or of the built-in pond without one. Prints one jump per line, then a summary.
// Exit status: 0 one frog reached, 1 one frog proved out of reach, 2 bad input.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/in_out_error.h"
#include "game/layout_file.h"
#include "game/layouts.h"
#include "game/solver/finish_solver.h"

namespace {
constexpr int ExitOneFrog = 0, ExitNoOneFrog = 1, ExitBadInput = 2;
constexpr int CentreCell = CellIndex(5, 5);

std::string JumpsText(std::size_t jumps) { return std::to_string(jumps) + (jumps == 1 ? " jump" : " jumps"); }

std::string CellText(int cell) { return "(" + std::to_string(RowOf(cell)) + "," + std::to_string(ColOf(cell)) + ")"; }

// Reads a layout as the game's Load does: the first 121 bytes; a longer file is read the same
// way, with a note. False (after a message) when the file cannot serve as a layout.
bool ReadLayoutFile(const char* name, TBoard& layout) {
  std::error_code error;
  const std::filesystem::path path(name);
  if (std::filesystem::is_directory(path, error)) {
    std::fprintf(stderr, "vumli-solver: cannot read %s: it is a folder\n", name);
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size < layout.size()) {
    std::fprintf(stderr, "vumli-solver: %s: wrong size: %ju bytes, a layout file holds %zu\n", name, size,
                 layout.size());
    return false;
  }
  try {
    LoadLayout(path, layout);
  } catch (const EInOutError& e) {
    std::fprintf(stderr, "vumli-solver: cannot read %s: %s\n", name, e.what());
    return false;
  }
  if (!error && size > layout.size())
    std::fprintf(stderr, "vumli-solver: note: %s holds %ju bytes; its first %zu are the layout, as the game loads it\n",
                 name, size, layout.size());
  return true;
}

void PrintSummary(const TFinishResult& result, const TBoard& end, bool centreIsPad, double seconds) {
  const std::size_t jumps = result.jumps.size();
  switch (result.kind) {
    case TFinishKind::OnTarget:
      std::printf("%s, one frog left on the centre pad %s (%.3f s)\n", JumpsText(jumps).c_str(), CellText(CentreCell).c_str(),
                  seconds);
      break;
    case TFinishKind::OneFrog: {
      int last = 0;
      for (int cell = 0; cell < BoardCells; ++cell)
        if (end[cell] == cellFrog) last = cell;
      std::printf("%s, one frog left on %s%s (%.3f s)\n", JumpsText(jumps).c_str(), CellText(last).c_str(),
                  centreIsPad ? "; one frog on the centre pad cannot be reached" : "", seconds);
      break;
    }
    default:
      std::printf("%s, %d frogs left: one frog cannot be reached, and no play leaves fewer than %d (%.3f s)\n",
                  JumpsText(jumps).c_str(), result.frogsLeft, result.frogsLeft, seconds);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: vumli-solver [LAYOUT.vmp]\n");
    return ExitBadInput;
  }
  TBoard layout = DefaultLayout;
  if (argc == 2 && !ReadLayoutFile(argv[1], layout)) return ExitBadInput;

  const auto begin = std::chrono::steady_clock::now();
  TFinishSolver solver(layout);
  const bool centreIsPad = layout[CentreCell] == cellEmpty || layout[CentreCell] == cellFrog;
  const TFinishResult result = solver.Solve(layout, centreIsPad ? std::optional<int>(CentreCell) : std::nullopt, {});
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

  for (const TJump& jump : result.jumps) std::printf("%s->%s\n", CellText(jump.origin).c_str(), CellText(jump.landing).c_str());
  PrintSummary(result, PlayJumps(layout, result.jumps), centreIsPad, seconds);
  return result.oneFrog == TOneFrog::Reachable ? ExitOneFrog : ExitNoOneFrog;
}
