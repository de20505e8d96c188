// vumli-solver as a player runs it: its output, its exit status and its messages on bad input.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "board_builder.h"
#include "game/jump.h"
#include "game/can_move.h"
#include "game/layout_block.h"
#include "game/layouts.h"
#include "temp_folder.h"

namespace {
struct TRun {
  // Stays -1 when the shell can't be started or the command ends by a signal. Exit statuses run
  // from 0 to 255, so it matches none of them.
  int status = -1;
  std::string out;  // standard output and standard error together
};

// Runs the solver in `folder` (the test's own when empty); a run that hangs is stopped after a
// minute and exits 124.
TRun RunSolver(const std::string& arguments, const std::string& folder = "") {
  const std::string command = (folder.empty() ? "" : "cd '" + folder + "' && ") + "timeout -k 5 60 " +
                              std::string(VUMLI_BINARY_DIR) + "/bin/vumli-solver " + arguments + " 2>&1";
  TRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The plus-shaped pond after four jumps along its middle row: the solver has no answer within
// seconds, so none within a millisecond on any machine.
TBoard SlowPosition() {
  TBoard board = DefaultLayout;
  for (const auto& [from, to] : {std::pair{CellIndex(5, 3), CellIndex(5, 5)}, std::pair{CellIndex(5, 1), CellIndex(5, 3)},
                                std::pair{CellIndex(5, 6), CellIndex(5, 4)}, std::pair{CellIndex(5, 8), CellIndex(5, 6)}})
    ApplyJump(board, TryJump(board, from, to).value());
  return board;
}

std::vector<unsigned char> BytesOf(const TBoard& board) { return {board.begin(), board.end()}; }

// Counts lines, not occurrences: a line that contains the text twice adds one.
int CountLines(const std::string& text, const std::string& containing) {
  int lines = 0;
  for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    // A last line without a newline counts too: in "a\nb" the second search finds nothing, so the
    // line ends at the text's length, 3.
    if (end == std::string::npos) end = text.size();
    lines += text.substr(at, end - at).find(containing) != std::string::npos;
  }
  return lines;
}
}  // namespace

TEST(SolverCommand, SolvesTheBuiltInPondToTheCentre) {
  const TRun run = RunSolver("");
  EXPECT_EQ(run.status, 0) << run.out;
  // Each jump is printed on a line like (5,1)->(5,3), so this counts jumps: one fewer than the 44
  // frogs.
  EXPECT_EQ(CountLines(run.out, ")->("), 43);
  EXPECT_NE(run.out.find("43 jumps, one frog left on the centre pad (5,5)"), std::string::npos) << run.out;
}

TEST(SolverCommand, ExitsByTheVerdictOnALayoutFile) {
  TTempFolder folder;
  WriteBytes(folder / "pond.vmp", BytesOf(DefaultLayout));
  const TRun live = RunSolver((folder / "pond.vmp").string());
  EXPECT_EQ(live.status, 0) << live.out;
  EXPECT_EQ(CountLines(live.out, ")->("), 43);

  // Two frogs that can never meet: one jump, then two frogs are the fewest.
  WriteBytes(folder / "apart.vmp",
             BytesOf(BoardWith({{5, 1, cellFrog}, {5, 2, cellFrog}, {5, 3, cellEmpty}, {5, 8, cellFrog}})));
  const TRun dead = RunSolver((folder / "apart.vmp").string());
  // Status 1 is a verdict, not an error: the layout was read and solved, but one frog is out of
  // reach. Bad input gives 2.
  EXPECT_EQ(dead.status, 1) << dead.out;
  EXPECT_NE(dead.out.find("(5,1)->(5,3)\n"), std::string::npos) << dead.out;
  EXPECT_NE(dead.out.find("1 jump, 2 frogs left: one frog cannot be reached, and no play leaves fewer than 2"),
            std::string::npos)
      << dead.out;
}

TEST(SolverCommand, RefusesBadInputWithAClearMessage) {
  TTempFolder folder;
  WriteBytes(folder / "short.vmp", std::vector<unsigned char>(120, cellWater));
  WriteBytes(folder / "empty.vmp", {});
  struct TCase {
    std::string arguments, message;
  } cases[] = {
      {(folder / "short.vmp").string(), "wrong size: 120 bytes, a layout file holds 121"},
      {(folder / "empty.vmp").string(), "wrong size: 0 bytes"},
      {(folder / "missing.vmp").string(), "cannot read"},
      {folder.Path().string(), "cannot read"},
      {"a.vmp b.vmp", "usage: vumli-solver [LAYOUT.vmp]"},
      {(folder / "pipe").string(), "cannot read " + (folder / "pipe").string() + ": it is not a regular file"},
  };
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  for (const TCase& c : cases) {
    const TRun run = RunSolver(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << ": " << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << c.arguments << ": " << run.out;
    EXPECT_EQ(CountLines(run.out, ")->("), 0);
  }
}

TEST(SolverCommand, ReadsTheFirst121BytesOfALongerFileAsTheGameDoes) {
  TTempFolder folder;
  std::vector<unsigned char> bytes = BytesOf(DefaultLayout);
  // Ten surplus frog codes make 131 bytes. They must not reach the board, so the answer stays at
  // 43 jumps with status 0, and only a note mentions the length.
  bytes.insert(bytes.end(), 10, cellFrog);
  WriteBytes(folder / "long.vmp", bytes);
  const TRun run = RunSolver((folder / "long.vmp").string());
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(CountLines(run.out, ")->("), 43);
  EXPECT_NE(run.out.find("holds 131 bytes; its first 121 are the layout"), std::string::npos) << run.out;
}

// Options are read as options, in any order, before or after the layout file; each answer has its
// exit status: 0 one frog reached, 2 a bad option, 3 "unknown" when the budget cut the search
// short (never 1, which is a proof that one frog is out of reach).
TEST(SolverCommand, OptionsAndTheExitStatusOfEachAnswer) {
  TTempFolder folder;
  WriteBytes(folder / "slow.vmp", BytesOf(SlowPosition()));
  WriteBytes(folder / "-pond.vmp", BytesOf(DefaultLayout));
  const std::string slow = (folder / "slow.vmp").string();
  const std::string unknown = "unknown: the budget ran out before one frog was reached or ruled out (";
  struct TCase {
    std::string arguments;
    int status;
    std::string message;
    int jumpLines = 0;
  } cases[] = {
      // A node budget gives the same answer on every machine.
      {"--max-nodes 1", 3, unknown + "2 positions, "},
      {"--max-nodes=1000", 3, unknown + "1001 positions, "},
      {slow + " --max-nodes 5000", 3, unknown + "5001 positions, "},
      {"--budget-ms 1 " + slow, 3, unknown},
      {"--target 5,2", 0, "43 jumps, one frog left on the target pad (5,2) (", 43},
      {"--target=2,5 --budget-ms 60000", 0, "43 jumps, one frog left on the target pad (2,5) (", 43},
      {"--target 5,4", 0, "; one frog on the target pad (5,4) cannot be reached (", 43},
      {"--target any", 0, "43 jumps, one frog left on (", 43},
      {"--target 5,5", 0, "43 jumps, one frog left on the centre pad (5,5) (", 43},
      {"-- -pond.vmp", 0, "43 jumps, one frog left on the centre pad (5,5) (", 43},
      {"-pond.vmp", 2, "vumli-solver: unknown option -pond.vmp\nusage: vumli-solver [LAYOUT.vmp]"},
      {"--frobnicate", 2, "vumli-solver: unknown option --frobnicate\n"},
      {"--budget-ms", 2, "vumli-solver: --budget-ms needs a value: --budget-ms MS\n"},
      {"--budget-ms 0", 2, "vumli-solver: --budget-ms 0: not a whole number of milliseconds from 1 to 2147483647\n"},
      {"--budget-ms 5s", 2, "vumli-solver: --budget-ms 5s: not a whole number of milliseconds"},
      {"--max-nodes -1", 2, "vumli-solver: --max-nodes -1: not a whole number of positions"},
      {"--target 11,0", 2, "vumli-solver: --target 11,0: not a cell as ROW,COL, each from 0 to 10, or \"any\"\n"},
      {"--target 5", 2, "vumli-solver: --target 5: not a cell"},
      {"--target 5,5,5", 2, "vumli-solver: --target 5,5,5: not a cell"},
      {"--target 0,0", 2, "vumli-solver: --target 0,0: not a pad of this layout\n"},
      {"--help=yes", 2, "vumli-solver: --help takes no value\n"},
      {"--kind hexagonal", 2, "vumli-solver: --kind hexagonal: not a board kind: square, diagonal or triangular\n"},
      {"--help", 0, "usage: vumli-solver [LAYOUT.vmp] [--budget-ms MS] [--max-nodes N] [--target ROW,COL] [--kind KIND] [--help] [--version]\n"},
      {"--version", 0, "vumli-solver (Vumli 3D) " VUMLI_VERSION "\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.arguments);
    const TRun run = RunSolver(c.arguments, folder.Path().string());
    EXPECT_EQ(run.status, c.status) << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_EQ(CountLines(run.out, ")->("), c.jumpLines) << run.out;
    EXPECT_EQ(CountLines(run.out, "unknown:"), c.status == 3 ? 1 : 0) << run.out;
  }
}

namespace {
// The board after the printed jumps, each played through the game's rule for `kind`; fails the
// test at a jump the rule refuses.
TBoard PlayPrintedJumps(TBoard board, const std::string& out, TBoardKind kind) {
  for (std::size_t at = 0, end; at < out.size(); at = end + 1) {
    end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    int r1, c1, r2, c2;
    if (std::sscanf(out.substr(at, end - at).c_str(), "(%d,%d)->(%d,%d)", &r1, &c1, &r2, &c2) != 4) continue;
    const std::optional<TJump> jump = TryJump(board, CellIndex(r1, c1), CellIndex(r2, c2), kind);
    EXPECT_TRUE(jump) << "(" << r1 << "," << c1 << ")->(" << r2 << "," << c2 << ") is no jump of the board";
    if (!jump) break;
    ApplyJump(board, *jump);
  }
  return board;
}

// `rows`: the grid's rows 1 and on, columns 1 and on: 'o' a frog, '.' an empty pad, else water.
TBoard Drawn(std::initializer_list<const char*> rows) {
  TBoard board;
  board.fill(cellWater);
  int row = 1;
  for (const char* line : rows) {
    for (int col = 0; line[col]; ++col)
      if (line[col] == 'o' || line[col] == '.') board[CellIndex(row, col + 1)] = line[col] == 'o' ? cellFrog : cellEmpty;
    ++row;
  }
  return board;
}
}  // namespace

// A file carrying its kind and target is solved under them, and every printed jump is one of
// its kind: the 15-hole triangle and the triangle of 21 (corner empty, target that corner), and
// the English board with diagonals (centre empty and target).
TEST(SolverCommand, SolvesBoardsOfEveryKindUnderTheirOwnJumps) {
  TTempFolder folder;
  const TBoard triangle21 = Drawn({".", "oo", "ooo", "oooo", "ooooo", "oooooo"});
  const TBoard english = Drawn({"", "   ooo", "   ooo", " ooooooo", " ooo.ooo", " ooooooo", "   ooo", "   ooo"});
  struct TCase {
    const char* what;
    TBoard board;
    TBoardKind kind;
    int target;
    std::string summary;
    int jumps;
  } cases[] = {
      {"15-hole triangle", FifteenHoleTriangle(), TBoardKind::Triangular, CellIndex(1, 1),
       "13 jumps, one frog left on the target pad (1,1) (", 13},
      {"triangle of 21", triangle21, TBoardKind::Triangular, CellIndex(1, 1), "19 jumps, one frog left on the target pad (1,1) (", 19},
      {"English board with diagonals", english, TBoardKind::Diagonal, CellIndex(5, 5),
       "31 jumps, one frog left on the centre pad (5,5) (", 31},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint8_t> bytes = EncodeLayoutFile(c.board, c.kind, c.target);
    ASSERT_EQ(bytes.size(), 129u);
    WriteBytes(folder / "board.vmp", {bytes.begin(), bytes.end()});
    const TRun run = RunSolver((folder / "board.vmp").string());
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(c.summary), std::string::npos) << run.out;
    EXPECT_EQ(CountLines(run.out, ")->("), c.jumps);
    const TBoard end = PlayPrintedJumps(c.board, run.out, c.kind);
    EXPECT_EQ(CountFrogs(end), 1);
    EXPECT_EQ(end[c.target], cellFrog);
  }
}

// --kind and --target say what a file of the cells alone cannot, and override what a block says.
TEST(SolverCommand, KindAndTargetOverrideTheFile) {
  TTempFolder folder;
  const TBoard triangle = FifteenHoleTriangle();
  WriteBytes(folder / "plain.vmp", BytesOf(triangle));
  const TRun asTriangle = RunSolver((folder / "plain.vmp").string() + " --kind triangular --target 1,1");
  EXPECT_EQ(asTriangle.status, 0) << asTriangle.out;
  EXPECT_NE(asTriangle.out.find("13 jumps, one frog left on the target pad (1,1) ("), std::string::npos) << asTriangle.out;
  EXPECT_EQ(CountFrogs(PlayPrintedJumps(triangle, asTriangle.out, TBoardKind::Triangular)), 1);

  const std::vector<std::uint8_t> bytes = EncodeLayoutFile(triangle, TBoardKind::Triangular, CellIndex(1, 1));
  WriteBytes(folder / "block.vmp", {bytes.begin(), bytes.end()});
  const TRun asSquare = RunSolver((folder / "block.vmp").string() + " --kind square");
  EXPECT_EQ(asSquare.status, 1) << "along rows and columns only the triangle never clears: " << asSquare.out;
  EXPECT_NE(asSquare.out.find("frogs left: one frog cannot be reached, and no play leaves fewer than"), std::string::npos)
      << asSquare.out;
  PlayPrintedJumps(triangle, asSquare.out, TBoardKind::Square);

  const TRun anywhere = RunSolver((folder / "block.vmp").string() + " --target any");
  EXPECT_EQ(anywhere.status, 0) << anywhere.out;
  EXPECT_NE(anywhere.out.find("13 jumps, one frog left on ("), std::string::npos) << anywhere.out;

  // Bytes after the block are left alone, with a note.
  std::vector<unsigned char> longer(bytes.begin(), bytes.end());
  longer.resize(140, 0xEE);
  WriteBytes(folder / "longer.vmp", longer);
  const TRun run = RunSolver((folder / "longer.vmp").string());
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("holds 140 bytes; its first 129 are the layout and its block of kind and target"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("13 jumps, one frog left on the target pad (1,1) ("), std::string::npos) << run.out;
}

// A triangular position that no play clears to one frog: proved, with the fewest frogs it leaves.
TEST(SolverCommand, ProvesADeadTriangularPositionDead) {
  TTempFolder folder;
  const TBoard dead = Drawn({"o", "oo", "o.o", "o..o", "oo.oo"});
  const std::vector<std::uint8_t> bytes = EncodeLayoutFile(dead, TBoardKind::Triangular, std::nullopt);
  WriteBytes(folder / "dead.vmp", {bytes.begin(), bytes.end()});
  const TRun run = RunSolver((folder / "dead.vmp").string());
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find(", 4 frogs left: one frog cannot be reached, and no play leaves fewer than 4 ("), std::string::npos)
      << run.out;
  EXPECT_EQ(CountFrogs(PlayPrintedJumps(dead, run.out, TBoardKind::Triangular)), 4);
  EXPECT_TRUE(CanMove(dead, TBoardKind::Triangular)) << "not dead for want of a jump";
}

// A damaged block is bad input, named as the game names it.
TEST(SolverCommand, RefusesADamagedBlock) {
  TTempFolder folder;
  std::vector<unsigned char> bytes = BytesOf(FifteenHoleTriangle());
  bytes.insert(bytes.end(), {'V', 'M', 'P', '1', 7, 12, 0, 0});
  WriteBytes(folder / "damaged.vmp", bytes);
  const TRun run = RunSolver((folder / "damaged.vmp").string());
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("damaged.vmp: Damaged layout file: unknown board kind 7"), std::string::npos) << run.out;
  EXPECT_EQ(CountLines(run.out, ")->("), 0);
}
