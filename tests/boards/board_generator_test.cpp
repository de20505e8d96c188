// vumli-boardgen writes exactly the committed boards and their list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "game/layout_file.h"
#include "game/layouts.h"
#include "game/shipped_boards.h"
#include "game/solver/finish_solver.h"
#include "tests/game/board_builder.h"
#include "tests/game/temp_folder.h"

namespace fs = std::filesystem;

TEST(BoardGenerator, ReproducesTheCommittedBoardsExactly) {
  TTempFolder out;
  const std::string command = std::string("\"") + VUMLI_BOARDGEN + "\" \"" + out.Path().string() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const fs::path made = out / BoardsFolderName;
  const fs::path committed = fs::path(VUMLI_SOURCE_DIR) / "assets" / "Data" / BoardsFolderName;
  std::set<std::string> madeNames, committedNames;
  for (const auto& e : fs::directory_iterator(made)) madeNames.insert(e.path().filename());
  for (const auto& e : fs::directory_iterator(committed)) committedNames.insert(e.path().filename());
  EXPECT_EQ(madeNames, committedNames) << "refresh with: vumli-boardgen <source>/assets/Data";
  for (const std::string& name : madeNames) {
    SCOPED_TRACE(name);
    if (committedNames.count(name)) {
      EXPECT_EQ(ReadBytes(made / name), ReadBytes(committed / name));
    }
  }
}

TEST(BoardGenerator, RefusesAMissingOutputFolderArgument) {
  const std::string command = std::string("\"") + VUMLI_BOARDGEN + "\" > /dev/null 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
}

// With --other-kinds it makes the boards of the other kinds, each file carrying its kind and
// target as its line does, and each proved: the solver's jumps, legal under the board's kind and
// not all along rows and columns, leave one frog on the target.
TEST(BoardGenerator, MakesTheBoardsOfOtherKindsEachSolvableOnItsTarget) {
  TTempFolder out;
  const std::string command =
      std::string("\"") + VUMLI_BOARDGEN + "\" --other-kinds \"" + out.Path().string() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const fs::path made = out / BoardsFolderName;
  const std::vector<TShippedBoard> boards = ReadBoardManifest(made / BoardManifestName);
  struct TExpected {
    const char* file;
    int target;
    TBoardKind kind;
    int frogs;
  };
  const TExpected expected[] = {{"haromszog-15.vmp", CellIndex(1, 1), TBoardKind::Triangular, 14},
                                {"haromszog-21.vmp", CellIndex(1, 1), TBoardKind::Triangular, 20},
                                {"atlos-angol-33.vmp", CellIndex(5, 5), TBoardKind::Diagonal, 32}};
  ASSERT_EQ(boards.size(), std::size(expected));
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const TShippedBoard& board = boards[i];
    SCOPED_TRACE(board.File);
    EXPECT_EQ(board.File, expected[i].file);
    EXPECT_EQ(board.TargetCell, expected[i].target);
    EXPECT_EQ(board.Kind, expected[i].kind);
    TLayoutFile file;
    LoadLayout(made / board.File, file);
    EXPECT_EQ(file.Block, (TLayoutBlock{board.Kind, board.TargetCell}));
    TBoard layout{};
    LoadShippedBoard(made / board.File, board.TargetCell, layout, board.Kind);
    EXPECT_EQ(CountFrogs(layout), expected[i].frogs);
    EXPECT_EQ(layout[board.TargetCell], cellEmpty) << "the target is the pad left empty";
    TSearchLimits limits;
    limits.maxNodes = 20'000'000;
    const TFinishResult result = TFinishSolver(layout, board.Kind).Solve(layout, board.TargetCell, limits);
    ASSERT_EQ(result.kind, TFinishKind::OnTarget);
    const TBoard end = PlayJumps(layout, result.jumps, board.Kind);
    EXPECT_EQ(CountFrogs(end), 1);
    EXPECT_EQ(end[board.TargetCell], cellFrog);
    EXPECT_TRUE(std::any_of(result.jumps.begin(), result.jumps.end(), [](const TJump& jump) {
      return !JumpMiddle(jump.origin, jump.landing, TBoardKind::Square);
    })) << "every jump along a row or a column";
  }
  TBoard triangle{};
  LoadShippedBoard(made / "haromszog-15.vmp", CellIndex(1, 1), triangle, TBoardKind::Triangular);
  EXPECT_EQ(triangle, FifteenHoleTriangle());
}
