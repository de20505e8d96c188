// A shipped board file is read strictly: a damaged one is refused with the reason, and the layout
// it was read for stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "game/board_images.h"
#include "tests/game/board_builder.h"
#include "game/in_out_error.h"
#include "game/layout_block.h"
#include "game/layouts.h"
#include "game/shipped_boards.h"
#include "tests/game/temp_folder.h"

namespace {
constexpr int Centre = CellIndex(5, 5);

std::vector<unsigned char> BytesOf(const TBoard& board) { return {board.begin(), board.end()}; }

struct TBadBoard {
  const char* what;
  std::function<void(std::vector<unsigned char>&)> spoil;
  const char* message;
};

const TBadBoard kBadBoards[] = {
    {"one byte short", [](auto& b) { b.pop_back(); }, "Read beyond end of file"},
    {"one byte more", [](auto& b) { b.push_back(cellWater); }, "122 bytes; a board file holds 121"},
    {"a code no cell has", [](auto& b) { b[CellIndex(5, 4)] = 7; }, "cell (5,4) holds 7"},
    {"a pad on the border ring", [](auto& b) { b[CellIndex(0, 5)] = cellEmpty; }, "cell (0,5) on the border ring"},
    {"a frog on the ring's corner", [](auto& b) { b[CellIndex(10, 10)] = cellFrog; }, "cell (10,10) on the border ring"},
    {"the target under water", [](auto& b) { b[Centre] = cellWater; }, "the target cell (5,5) is not a pad"},
    {"no jump to make", [](auto& b) { std::fill(b.begin(), b.end(), cellWater); b[Centre] = cellFrog; },
     "no frog can jump"},
};

TEST(BoardFile, ADamagedBoardIsRefusedWithItsReasonAndTheLayoutKept) {
  TTempFolder folder;
  for (const TBadBoard& bad : kBadBoards) {
    SCOPED_TRACE(bad.what);
    std::vector<unsigned char> bytes = BytesOf(DefaultLayout);
    bad.spoil(bytes);
    WriteBytes(folder / "bad.vmp", bytes);
    TBoard layout{};
    layout.fill(9);
    const TBoard before = layout;
    try {
      LoadShippedBoard(folder / "bad.vmp", Centre, layout);
      ADD_FAILURE() << "loaded without complaint";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(layout, before);
  }
}

TEST(BoardFile, AMissingBoardIsTheLayoutFilesOwnError) {
  TTempFolder folder;
  TBoard layout = DefaultLayout;
  EXPECT_THROW(LoadShippedBoard(folder / "gone.vmp", Centre, layout), EInOutError);
  EXPECT_EQ(layout, DefaultLayout);
}

TEST(BoardFile, ASoundBoardLoads) {
  TTempFolder folder;
  WriteBytes(folder / "plus.vmp", BytesOf(DefaultLayout));
  TBoard layout{};
  LoadShippedBoard(folder / "plus.vmp", Centre, layout);
  EXPECT_EQ(layout, DefaultLayout);
}

// A board file may carry its kind and target after the cells; they must be the list's.
TEST(BoardFile, ABlockAfterTheCellsMustAgreeWithTheList) {
  TTempFolder folder;
  const TBoard triangle = FifteenHoleTriangle();
  const int corner = CellIndex(1, 1);
  const std::vector<std::uint8_t> file = EncodeLayoutFile(triangle, TBoardKind::Triangular, corner);
  ASSERT_EQ(file.size(), 129u);
  WriteBytes(folder / "triangle.vmp", {file.begin(), file.end()});
  TBoard layout{};
  LoadShippedBoard(folder / "triangle.vmp", corner, layout, TBoardKind::Triangular);
  EXPECT_EQ(layout, triangle);
  struct TMismatch {
    const char* what;
    int target;
    TBoardKind kind;
  };
  for (const TMismatch& m : {TMismatch{"another kind", corner, TBoardKind::Square}, TMismatch{"another target", CellIndex(5, 1), TBoardKind::Triangular}}) {
    SCOPED_TRACE(m.what);
    TBoard kept = DefaultLayout;
    try {
      LoadShippedBoard(folder / "triangle.vmp", m.target, kept, m.kind);
      ADD_FAILURE() << "loaded without complaint";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("the file says triangular, target (1,1); the list says"), std::string::npos)
          << e.what();
    }
    EXPECT_EQ(kept, DefaultLayout);
  }
  // Two frogs on the triangle's slope: a jump for a triangular board, none for a square one.
  TBoard stuck = triangle;
  for (std::uint8_t& cell : stuck)
    if (cell != cellWater) cell = cellEmpty;
  stuck[CellIndex(1, 1)] = stuck[CellIndex(2, 2)] = cellFrog;
  EXPECT_EQ(ShippedBoardProblem(stuck, corner, TBoardKind::Square), "no frog can jump");
  EXPECT_EQ(ShippedBoardProblem(stuck, corner, TBoardKind::Triangular), std::nullopt);
}

// The plus turned a quarter and mirrored is itself; with one more frog taken off it is not.
TEST(BoardImages, TurnsAndMirrorsAreFoundAndOnlyThey) {
  TBoard lopsided = DefaultLayout;
  lopsided[CellIndex(1, 4)] = cellEmpty;
  for (int symmetry = 0; symmetry < GridSymmetries; ++symmetry) {
    EXPECT_EQ(BoardImage(DefaultLayout, symmetry), DefaultLayout) << symmetry;
    EXPECT_TRUE(IsImageOf(lopsided, BoardImage(lopsided, symmetry))) << symmetry;
  }
  // The eight images of the lopsided plus are all different: the hole lands on eight cells.
  std::set<int> holes;
  for (int symmetry = 0; symmetry < GridSymmetries; ++symmetry) {
    const TBoard image = BoardImage(lopsided, symmetry);
    for (int cell = 0; cell < BoardCells; ++cell)
      if (cell != Centre && image[cell] == cellEmpty) holes.insert(cell);
  }
  EXPECT_EQ(holes, (std::set<int>{CellIndex(1, 4), CellIndex(1, 6), CellIndex(9, 4), CellIndex(9, 6), CellIndex(4, 1),
                                  CellIndex(6, 1), CellIndex(4, 9), CellIndex(6, 9)}));
  TBoard other = DefaultLayout;
  other[CellIndex(1, 5)] = cellEmpty;
  EXPECT_FALSE(IsImageOf(lopsided, other));
}
}  // namespace
