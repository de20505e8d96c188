// vumli-solver as a player runs it: its output, its exit status and its messages on bad input.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "board_builder.h"
#include "game/layouts.h"
#include "temp_folder.h"

namespace {
struct TRun {
  // Stays -1 when the shell can't be started or the command ends by a signal. Exit statuses run
  // from 0 to 255, so it matches none of them.
  int status = -1;
  std::string out;  // standard output and standard error together
};

// Runs the program through the shell. The arguments are passed unquoted, which lets one string
// hold two file names but would also split a path containing spaces. popen catches standard output
// only, hence the redirection.
TRun RunSolver(const std::string& arguments) {
  const std::string command = std::string(VUMLI_BINARY_DIR) + "/bin/vumli-solver " + arguments + " 2>&1";
  TRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  // Reads until the program closes its output; closing the pipe earlier could stop it in the
  // middle of writing.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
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
  // One byte short of a layout, the nearest size that must be refused.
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
  };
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
