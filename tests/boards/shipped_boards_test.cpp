// Every board in assets/Data/Boards: listed, 121 bytes, the border ring water, a jump to make,
// solvable to one frog on its target, and no board a turn or mirror image of another.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/board_images.h"
#include "game/can_move.h"
#include "game/layouts.h"
#include "game/shipped_boards.h"
#include "game/solver/finish_solver.h"
#include "tests/game/temp_folder.h"

namespace fs = std::filesystem;

namespace {
constexpr int CentreCell = CellIndex(5, 5);

fs::path BoardsDir() { return fs::path(VUMLI_SOURCE_DIR) / "assets" / "Data" / BoardsFolderName; }

struct TCommittedBoard {
  TShippedBoard Entry;
  TBoard Layout{};
};

class ShippedBoards : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const TShippedBoard& entry : ReadBoardManifest(BoardsDir() / BoardManifestName)) {
      TCommittedBoard board{entry, {}};
      LoadShippedBoard(BoardsDir() / entry.File, entry.TargetCell, board.Layout, entry.Kind);
      boards_.push_back(board);
    }
  }
  static void TearDownTestSuite() { boards_.clear(); }
  static std::vector<TCommittedBoard> boards_;
};
std::vector<TCommittedBoard> ShippedBoards::boards_;

TEST_F(ShippedBoards, TheListNamesTheClassicBoardsAndPuzzlesPlusFirst) {
  ASSERT_FALSE(boards_.empty());
  EXPECT_EQ(boards_.front().Entry.File, PlusBoardFile);
  std::vector<std::string> names;
  for (const TCommittedBoard& b : boards_) names.push_back(b.Entry.HungarianName);
  for (const char* name : {"Plusz (45)", "Angol (33)", "Francia (37)", "Rombusz (41)", "Aszimmetrikus (39)",
                           "Latin kereszt", "Görögkereszt", "Kettős kereszt", "Kandalló", "Piramis", "Nyíl",
                           "Kis rombusz"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is not listed";
  // Eight or more puzzles besides the five classic full boards.
  EXPECT_GE(boards_.size(), 5u + 8u);
}

TEST_F(ShippedBoards, EveryFileHolds121BytesAndTheListedFilesAreAllThereIs) {
  std::vector<std::string> listed{BoardManifestName};
  for (const TCommittedBoard& b : boards_) {
    listed.push_back(b.Entry.File);
    // A board of another kind carries the block of its kind and target.
    EXPECT_EQ(fs::file_size(BoardsDir() / b.Entry.File), b.Entry.Kind == TBoardKind::Square ? 121u : 129u) << b.Entry.File;
  }
  for (const auto& entry : fs::directory_iterator(BoardsDir()))
    EXPECT_NE(std::find(listed.begin(), listed.end(), entry.path().filename().string()), listed.end())
        << entry.path().filename() << " lies in the Boards folder but is not listed";
}

TEST_F(ShippedBoards, TheBorderRingIsWaterAndEveryBoardHasAJumpAndATargetPad) {
  for (const TCommittedBoard& b : boards_) {
    SCOPED_TRACE(b.Entry.HungarianName);
    for (int i = 0; i < BoardSide; ++i)
      for (const int cell : {CellIndex(0, i), CellIndex(BoardSide - 1, i), CellIndex(i, 0), CellIndex(i, BoardSide - 1)})
        EXPECT_EQ(b.Layout[cell], cellWater) << "cell " << RowOf(cell) << "," << ColOf(cell);
    EXPECT_FALSE(LegalJumps(b.Layout, b.Entry.Kind).empty());
    EXPECT_NE(b.Layout[b.Entry.TargetCell], cellWater);
  }
}

TEST_F(ShippedBoards, ThePlusIsTheBuiltInPondAndTheClassicBoardsHaveTheirSizes) {
  const auto padsOf = [](const TBoard& board) {
    return std::count_if(board.begin(), board.end(), [](std::uint8_t c) { return c != cellWater; });
  };
  const struct {
    const char* file;
    long pads;
    int frogs;
  } classic[] = {{"plusz-45.vmp", 45, 44}, {"angol-33.vmp", 33, 32}, {"francia-37.vmp", 37, 36},
                 {"rombusz-41.vmp", 41, 40}, {"aszimmetrikus-39.vmp", 39, 38}};
  for (const auto& c : classic) {
    const auto found = std::find_if(boards_.begin(), boards_.end(), [&](const auto& b) { return b.Entry.File == c.file; });
    ASSERT_NE(found, boards_.end()) << c.file;
    EXPECT_EQ(padsOf(found->Layout), c.pads) << c.file;
    EXPECT_EQ(CountFrogs(found->Layout), c.frogs) << c.file;
  }
  EXPECT_EQ(boards_.front().Layout, DefaultLayout);
  EXPECT_EQ(boards_[1].Layout[CentreCell], cellEmpty) << "the English board starts with its centre empty";
}

TEST_F(ShippedBoards, NoBoardIsATurnOrMirrorImageOfAnother) {
  for (std::size_t a = 0; a < boards_.size(); ++a)
    for (std::size_t b = a + 1; b < boards_.size(); ++b)
      EXPECT_FALSE(boards_[a].Entry.Kind == boards_[b].Entry.Kind && IsImageOf(boards_[a].Layout, boards_[b].Layout))
          << boards_[a].Entry.HungarianName << " and " << boards_[b].Entry.HungarianName;
}

// The solver with a node budget far above what any of them needs (each is solved in well under a
// second); the jumps it gives are played through the game's rule to the one frog on the target.
TEST_F(ShippedBoards, EachIsSolvableToOneFrogOnItsTargetInFiveJumpsOrMore) {
  for (const TCommittedBoard& b : boards_) {
    SCOPED_TRACE(b.Entry.HungarianName);
    EXPECT_GE(CountFrogs(b.Layout), 6);
    TFinishSolver solver(b.Layout, b.Entry.Kind);
    TSearchLimits limits;
    limits.maxNodes = 200'000'000;
    const TFinishResult result = solver.Solve(b.Layout, b.Entry.TargetCell, limits);
    ASSERT_EQ(result.kind, TFinishKind::OnTarget);
    EXPECT_GE(result.jumps.size(), 5u);
    const TBoard end = PlayJumps(b.Layout, result.jumps, b.Entry.Kind);
    EXPECT_EQ(CountFrogs(end), 1);
    EXPECT_EQ(end[b.Entry.TargetCell], cellFrog);
  }
}

// A target off the centre only where one frog can never end on the centre of that board.
TEST_F(ShippedBoards, ATargetOffTheCentreIsWhereTheCentreIsOutOfReach) {
  for (const TCommittedBoard& b : boards_) {
    if (b.Entry.TargetCell == CentreCell || b.Entry.Kind != TBoardKind::Square) continue;
    SCOPED_TRACE(b.Entry.HungarianName);
    TFinishSolver solver(b.Layout);
    TSearchLimits limits;
    limits.maxNodes = 200'000'000;
    EXPECT_EQ(solver.Solve(b.Layout, CentreCell, limits).kind, TFinishKind::OneFrog);
  }
}
}  // namespace
