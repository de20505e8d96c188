// vumli-solver [LAYOUT.vmp] [OPTION]...: the best finish of a layout file (121 bytes, as the game
// saves them, or 129 with the board's kind and target), or of the built-in pond without one,
// within a budget, under the board's kind. Prints one jump per line, then a summary.
// Exit status: 0 one frog reached, 1 one frog proved out of reach, 2 bad input or a bad option,
// 3 unknown: the budget ran out first.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "game/in_out_error.h"
#include "game/layout_file.h"
#include "game/layouts.h"
#include "game/solver/finish_solver.h"

namespace {
constexpr int ExitOneFrog = 0, ExitNoOneFrog = 1, ExitBadInput = 2, ExitUnknown = 3;
// The default target when the layout has a pad there, and the cell that TargetText words
// differently from the others.
constexpr int CentreCell = CellIndex(5, 5);

struct TOptions {
  std::int64_t budgetMs = 60000;
  std::uint64_t maxNodes = std::numeric_limits<std::uint64_t>::max();
  bool targetGiven = false;
  std::optional<int> target;  // with targetGiven: none means one frog anywhere
  std::optional<TBoardKind> kind;  // none: what the file says, else square
  bool help = false, version = false;
  std::optional<std::string> layoutFile;
};

// A whole number from least to most, written as digits only.
template <class T>
std::optional<T> ParseWhole(const std::string& text, T least, T most) {
  // The type sets part of the rule: from_chars takes a minus sign for a signed T only, so "-5" is
  // refused by the range check for int64_t and as unparsable for uint64_t.
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end comparison refuses "10x" and "1e3", where parsing stops early. A number too large for
  // T, such as 18446744073709551616 for uint64_t, comes back as an error and not as a wrapped
  // value.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least || value > most)
    return std::nullopt;
  return value;
}

bool ApplyBudgetMs(TOptions& options, const std::string& value, std::string& why) {
  const auto ms = ParseWhole<std::int64_t>(value, 1, std::numeric_limits<std::int32_t>::max());
  // The comma operator fills in the reason and then returns false. ParseOptions prints the reason
  // after "not", so it has to read as a description of a good value.
  if (!ms) return why = "a whole number of milliseconds from 1 to 2147483647", false;
  options.budgetMs = *ms;
  return true;
}

bool ApplyMaxNodes(TOptions& options, const std::string& value, std::string& why) {
  const auto nodes = ParseWhole<std::uint64_t>(value, 1, std::numeric_limits<std::uint64_t>::max());
  if (!nodes) return why = "a whole number of positions, at least 1", false;
  options.maxNodes = *nodes;
  return true;
}

bool ApplyTarget(TOptions& options, const std::string& value, std::string& why) {
  // Needed beside the optional target: "any" leaves target empty, and without this flag main could
  // not tell that from an option never given.
  options.targetGiven = true;
  if (value == "any") {
    // Clears what an earlier --target stored, so "--target 3,4 --target any" ends up as any.
    options.target.reset();
    return true;
  }
  const std::size_t comma = value.find(',');
  // Without a comma, find returns npos and substr yields the whole text, so the row may parse; the
  // missing column then refuses it. "3,4" gives row 3 and column 4, while "3,4,5" fails because
  // the column text is "4,5".
  const auto row = ParseWhole(value.substr(0, comma), 0, BoardSide - 1);
  const auto col = comma == std::string::npos ? std::nullopt : ParseWhole(value.substr(comma + 1), 0, BoardSide - 1);
  if (!row || !col)
    return why = "a cell as ROW,COL, each from 0 to " + std::to_string(BoardSide - 1) + ", or \"any\"", false;
  options.target = CellIndex(*row, *col);
  return true;
}

bool ApplyKind(TOptions& options, const std::string& value, std::string& why) {
  options.kind = BoardKindOfWord(value);
  if (!options.kind) return why = "a board kind: square, diagonal or triangular", false;
  return true;
}

// The command line's options; the usage text is made from this table.
struct TOptionSpec {
  const char* name;
  const char* valueName;  // nullptr: the option takes no value
  const char* help;
  // Stores the value; false, with what the value should be in `why`, when it cannot be used.
  bool (*apply)(TOptions& options, const std::string& value, std::string& why);
};

// ParseOptions, UsageLine and PrintHelp all walk this table, so a new row is enough to have an
// option accepted and described. An apply function is called with an empty value when valueName is
// nullptr.
constexpr TOptionSpec OptionSpecs[] = {
    {"--budget-ms", "MS", "give up after MS milliseconds and answer \"unknown\" (default 60000)", ApplyBudgetMs},
    {"--max-nodes", "N", "give up after N positions searched: the same answer on every machine (default: no limit)",
     ApplyMaxNodes},
    {"--target", "ROW,COL",
     "the pad for the last frog, or \"any\" (default: the file's own, else the centre (5,5) when it is a pad)",
     ApplyTarget},
    {"--kind", "KIND", "square, diagonal or triangular: the directions frogs jump in (default: the file's own, else square)",
     ApplyKind},
    {"--help", nullptr, "print this help and exit", [](TOptions& o, const std::string&, std::string&) { return o.help = true; }},
    {"--version", nullptr, "print the version and exit",
     [](TOptions& o, const std::string&, std::string&) { return o.version = true; }},
};

std::string UsageLine() {
  std::string line = "usage: vumli-solver [LAYOUT.vmp]";
  for (const TOptionSpec& spec : OptionSpecs)
    line += std::string(" [") + spec.name + (spec.valueName ? std::string(" ") + spec.valueName : "") + "]";
  return line;
}

void PrintHelp() {
  std::printf("%s\n\n", UsageLine().c_str());
  std::printf(
      "The best finish of a layout file (121 bytes, as the game saves them, or 129 with the board's kind and\n"
      "target), or of the plus-shaped pond without one: one frog on the target pad when possible, else one frog\n"
      "anywhere, else the fewest frogs.\n"
      "Prints one jump per line, the frog's cell (row,col), \"->\" and the cell it lands on, then a summary line.\n\n");
  for (const TOptionSpec& spec : OptionSpecs) {
    const std::string left = std::string(spec.name) + (spec.valueName ? std::string(" ") + spec.valueName : "");
    // Pads name and value to 20 columns so that the help texts line up; a longer left part would
    // push its own help text to the right.
    std::printf("  %-20s%s\n", left.c_str(), spec.help);
  }
  std::printf(
      "  --                  what follows is the layout file, even when it starts with -\n\n"
      "Exit status: 0 one frog reached, 1 one frog proved out of reach, 2 bad input or a bad option,\n"
      "3 the budget ran out before an answer (the summary says \"unknown\").\n");
}

// False after a message on standard error.
bool ParseOptions(int argc, char** argv, TOptions& options) {
  // Set by "--" and never cleared, so everything after it counts as a file name.
  bool onlyFiles = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // The size test sends an empty argument and a lone "-" to the file branch, and comes before
    // the look at the first character.
    if (onlyFiles || arg.size() < 2 || arg[0] != '-') {
      if (options.layoutFile) {
        std::fprintf(stderr, "vumli-solver: one layout file at most (%s and %s given)\n%s\n", options.layoutFile->c_str(),
                     arg.c_str(), UsageLine().c_str());
        return false;
      }
      options.layoutFile = arg;
      continue;
    }
    if (arg == "--") {
      onlyFiles = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    // Splits "--target=3,4" into the name "--target" and, further down, the value "3,4". With no
    // equals sign, npos makes substr return the whole argument.
    const std::string name = arg.substr(0, equals);
    const TOptionSpec* spec = nullptr;
    // Names have to match in full; a shortened form such as "--budget" is reported as unknown.
    for (const TOptionSpec& s : OptionSpecs)
      if (name == s.name) spec = &s;
    if (!spec) {
      std::fprintf(stderr, "vumli-solver: unknown option %s\n%s\n", name.c_str(), UsageLine().c_str());
      return false;
    }
    std::string value;
    if (!spec->valueName) {
      // Compared with npos and not with an empty value, so "--help=" is refused as well.
      if (equals != std::string::npos) {
        std::fprintf(stderr, "vumli-solver: %s takes no value\n", spec->name);
        return false;
      }
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < argc) {
      // The next argument is the value whatever it looks like: in "--target --help" the text
      // "--help" goes to ApplyTarget, which refuses it. The increment keeps the loop from reading
      // it again as an option.
      value = argv[++i];
    } else {
      std::fprintf(stderr, "vumli-solver: %s needs a value: %s %s\n", spec->name, spec->name, spec->valueName);
      return false;
    }
    std::string why;
    // Options are applied in the order given, so a repeated one overwrites its earlier value.
    // Options stored before a failure stay in place, but main exits without using them.
    if (!spec->apply(options, value, why)) {
      std::fprintf(stderr, "vumli-solver: %s %s: not %s\n", spec->name, value.c_str(), why.c_str());
      return false;
    }
  }
  return true;
}

std::string JumpsText(std::size_t jumps) { return std::to_string(jumps) + (jumps == 1 ? " jump" : " jumps"); }

std::string CellText(int cell) { return "(" + std::to_string(RowOf(cell)) + "," + std::to_string(ColOf(cell)) + ")"; }

// Other cell codes are not pads, so no last frog can be asked for there.
bool IsPad(const TBoard& layout, int cell) { return layout[cell] == cellEmpty || layout[cell] == cellFrog; }

// "the centre pad (5,5)" or "the target pad (r,c)".
std::string TargetText(int target) { return (target == CentreCell ? "the centre pad " : "the target pad ") + CellText(target); }

// Reads a layout as the game's Load does: the first 121 bytes and the block of kind and target
// after them, if any; a longer file is read the same way, with a note. False (after a message)
// when the file cannot serve as a layout.
bool ReadLayoutFile(const char* name, TLayoutFile& layout) {
  // With an error_code the filesystem calls report failure here instead of throwing. The type and
  // size checks below act only when it is clear; otherwise LoadLayout is left to find and report
  // the problem.
  std::error_code error;
  const std::filesystem::path path(name);
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // Tested before the regular-file check, which would also stop a folder but with a vaguer
  // message.
  if (std::filesystem::is_directory(status)) {
    std::fprintf(stderr, "vumli-solver: cannot read %s: it is a folder\n", name);
    return false;
  }
  // Only a file is read: a pipe or a device would be waited on for ever.
  if (!error && !std::filesystem::is_regular_file(status)) {
    std::fprintf(stderr, "vumli-solver: cannot read %s: it is not a regular file\n", name);
    return false;
  }
  // This call sets error anew, so the tests below speak of the size and no longer of the status.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A failed file_size returns the largest value of its type, so the size means something only
  // while error is clear.
  if (!error && size < layout.Cells.size()) {
    std::fprintf(stderr, "vumli-solver: %s: wrong size: %ju bytes, a layout file holds %zu\n", name, size,
                 layout.Cells.size());
    return false;
  }
  try {
    LoadLayout(path, layout);
  } catch (const EInOutError& e) {
    std::fprintf(stderr, "vumli-solver: cannot read %s: %s\n", name, e.what());
    return false;
  } catch (const ELayoutBlock& e) {
    std::fprintf(stderr, "vumli-solver: %s: %s\n", name, e.what());
    return false;
  }
  // The bytes the layout came from: a file of 200 bytes gets a note naming 129 when a block was
  // found and 121 when not. The note is no failure, and the layout is still used.
  const std::size_t read = layout.Block ? LayoutFileWithBlockSize : layout.Cells.size();
  if (!error && size > read)
    std::fprintf(stderr, "vumli-solver: note: %s holds %ju bytes; its first %zu are the layout%s, as the game loads it\n",
                 name, size, read, layout.Block ? " and its block of kind and target" : "");
  return true;
}

// The summary line; returns the exit status it stands for.
int PrintSummary(const TFinishResult& result, const TBoard& end, std::optional<int> target, double seconds) {
  const std::size_t jumps = result.jumps.size();
  switch (result.kind) {
    case TFinishKind::OnTarget:
      // Dereferences target unchecked, so this result must only come from a search that was given
      // a target.
      std::printf("%s, one frog left on %s (%.3f s)\n", JumpsText(jumps).c_str(), TargetText(*target).c_str(), seconds);
      return ExitOneFrog;
    case TFinishKind::OneFrog: {
      int last = 0;
      // The result names no final cell, so the last frog is looked up on the board left after the
      // jumps. With one frog on it, exactly one cell matches.
      for (int cell = 0; cell < BoardCells; ++cell)
        if (end[cell] == cellFrog) last = cell;
      // Added only when a target was asked for: one frog elsewhere then means that the target
      // itself was ruled out. With "any" there is nothing to add.
      const std::string outOfReach = target ? "; one frog on " + TargetText(*target) + " cannot be reached" : "";
      std::printf("%s, one frog left on %s%s (%.3f s)\n", JumpsText(jumps).c_str(), CellText(last).c_str(),
                  outOfReach.c_str(), seconds);
      return ExitOneFrog;
    }
    case TFinishKind::FewestFrogs:
      // Both wordings say that one frog is out of reach; they differ in whether the number of
      // frogs left is proved to be the minimum or is just the best found in the budget.
      if (result.fewestProved) {
        std::printf("%s, %d frogs left: one frog cannot be reached, and no play leaves fewer than %d (%.3f s)\n",
                    JumpsText(jumps).c_str(), result.frogsLeft, result.frogsLeft, seconds);
      } else {
        std::printf("%s, %d frogs left: one frog cannot be reached; whether fewer than %d can be left is unknown: "
                    "the budget ran out (%.3f s)\n",
                    JumpsText(jumps).c_str(), result.frogsLeft, result.frogsLeft, seconds);
      }
      // The status depends on the one-frog question alone, so an unproved minimum still gives 1
      // and not 3.
      return ExitNoOneFrog;
    // Both leave the switch for the shared wording below, which reports positions searched instead
    // of jumps.
    case TFinishKind::Unknown:
    case TFinishKind::Cancelled:
      break;
  }
  // A partial answer is kept: one frog somewhere is known to be possible and only the target is
  // undecided. Without a target that distinction has no meaning, so the general wording is used.
  if (result.oneFrog == TOneFrog::Reachable && target) {
    std::printf("unknown: one frog can be reached, but the budget ran out before one frog on %s was reached or ruled "
                "out (%ju positions, %.3f s)\n",
                TargetText(*target).c_str(), static_cast<std::uintmax_t>(result.nodes), seconds);
  } else {
    std::printf("unknown: the budget ran out before one frog was reached or ruled out (%ju positions, %.3f s)\n",
                static_cast<std::uintmax_t>(result.nodes), seconds);
  }
  return ExitUnknown;
}
}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  // The whole command line is checked before help or version is honoured, so "--help --nonsense"
  // is bad input with status 2.
  if (!ParseOptions(argc, argv, options)) return ExitBadInput;
  // Comes before the layout file is opened, so help works even when the named file is missing;
  // with both options given, help wins over version.
  if (options.help) {
    PrintHelp();
    return 0;
  }
  if (options.version) {
    std::printf("vumli-solver (Vumli 3D) %s\n", VUMLI_VERSION);
    return 0;
  }

  // Starts as the built-in pond without a block, and is overwritten only when a file is named.
  TLayoutFile file{DefaultLayout, std::nullopt};
  if (options.layoutFile && !ReadLayoutFile(options.layoutFile->c_str(), file)) return ExitBadInput;
  const TBoard& layout = file.Cells;
  const TBoardKind kind = options.kind.value_or(file.Kind());
  // Three sources in rising priority: the centre if it is a pad, the file's block, then the
  // option. Each later line replaces the value outright, so "--target any" also clears a target
  // that came from the file.
  std::optional<int> target = IsPad(layout, CentreCell) ? std::optional<int>(CentreCell) : std::nullopt;
  if (file.Block) target = file.Block->Target;
  if (options.targetGiven) target = options.target;
  // Checked once the sources are settled, so it covers a target from the file as well as one from
  // the command line. An empty target skips it.
  if (target && !IsPad(layout, *target)) {
    std::fprintf(stderr, "vumli-solver: --target %d,%d: not a pad of this layout\n", RowOf(*target), ColOf(*target));
    return ExitBadInput;
  }

  // Taken before the solver is built, so the printed seconds include its set-up, while the
  // deadline is counted from after it.
  const auto begin = std::chrono::steady_clock::now();
  TFinishSolver solver(layout, kind);
  TSearchLimits limits;  // as the game asks: the budget starts with the search
  limits.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.budgetMs);
  // Whichever limit is hit first ends the search. The default is the largest 64-bit value, which
  // in practice leaves only the time budget.
  limits.maxNodes = options.maxNodes;
  const TFinishResult result = solver.Solve(layout, target, limits);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

  // Printed for every kind of result, so a finish with several frogs left also shows the jumps
  // leading to it; an empty list prints nothing.
  for (const TJump& jump : result.jumps) std::printf("%s->%s\n", CellText(jump.origin).c_str(), CellText(jump.landing).c_str());
  // Replays the jumps from the starting layout to get the final board. The kind has to be the one
  // the solver was built with, since it decides the directions in which frogs jump.
  return PrintSummary(result, PlayJumps(layout, result.jumps, kind), target, seconds);
}
