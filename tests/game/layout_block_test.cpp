// The block of kind and target after a layout file's cells: every file saved before loads as it
// did, each kind and target comes back from a round trip, and a damaged block is named.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board_builder.h"
#include "game/in_out_error.h"
#include "game/layout_file.h"
#include "game/layouts.h"
#include "temp_folder.h"

namespace {
constexpr int Centre = CellIndex(5, 5);
constexpr TBoardKind Square = TBoardKind::Square, Diagonal = TBoardKind::Diagonal, Triangular = TBoardKind::Triangular;

std::vector<unsigned char> BytesOf(const TBoard& board) { return {board.begin(), board.end()}; }

// The bytes of a file with a block: the cells, "VMP1", then `rest` (kind, target, reserved...).
std::vector<unsigned char> WithBlock(const TBoard& cells, std::vector<unsigned char> rest) {
  std::vector<unsigned char> bytes = BytesOf(cells);
  bytes.insert(bytes.end(), {'V', 'M', 'P', '1'});
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  return bytes;
}

TBoard AllZero() { return TBoard{}; }
}  // namespace

class LayoutBlock : public testing::Test {
 protected:
  TLayoutFile Load(const std::vector<unsigned char>& bytes) {
    WriteBytes(folder / "pond.vmp", bytes);
    TLayoutFile layout;
    LoadLayout(folder / "pond.vmp", layout);
    return layout;
  }
  TTempFolder folder;
};

// Every shipped board, the built-in pond, the all-empty grid and a 121-byte file of any bytes:
// the same cells, square, no block; saved again as a square board aiming at the centre, the same
// 121 bytes.
TEST_F(LayoutBlock, EveryFileOfTheCellsAloneLoadsAsBeforeByteForByte) {
  std::vector<std::vector<unsigned char>> files{BytesOf(DefaultLayout), BytesOf(AllZero())};
  std::vector<unsigned char> any(BoardCells);
  for (int i = 0; i < BoardCells; ++i) any[i] = static_cast<unsigned char>(i * 37 % 256);
  files.push_back(any);
  const std::filesystem::path boards = std::filesystem::path(VUMLI_SOURCE_DIR) / "assets" / "Data" / "Boards";
  for (const auto& entry : std::filesystem::directory_iterator(boards))
    if (entry.path().extension() == ".vmp") files.push_back(ReadBytes(entry.path()));
  ASSERT_GT(files.size(), 10u);
  for (const std::vector<unsigned char>& bytes : files) {
    ASSERT_EQ(bytes.size(), 121u);
    const TLayoutFile layout = Load(bytes);
    EXPECT_EQ(BytesOf(layout.Cells), bytes);
    EXPECT_FALSE(layout.Block);
    EXPECT_EQ(layout.Kind(), Square);
    SaveLayout(folder / "again.vmp", layout.Cells, Square, Centre);
    EXPECT_EQ(ReadBytes(folder / "again.vmp"), bytes);
    SaveLayout(folder / "again.vmp", layout.Cells);
    EXPECT_EQ(ReadBytes(folder / "again.vmp"), bytes);
  }
}

// Longer files whose bytes 121..124 are not "VMP1", and files too short to hold them, are read
// as always: their first 121 bytes, square.
TEST_F(LayoutBlock, AFileWithoutTheSignatureIsReadAsAlways) {
  for (const std::vector<unsigned char>& tail :
       {std::vector<unsigned char>{'V'}, {'V', 'M', 'P'}, {'V', 'M', 'P', '2', 0, 0, 0, 0}, {'v', 'm', 'p', '1', 0, 0, 0, 0},
        std::vector<unsigned char>(79, 0xEE)}) {
    std::vector<unsigned char> bytes = BytesOf(DefaultLayout);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    const TLayoutFile layout = Load(bytes);
    EXPECT_EQ(layout.Cells, DefaultLayout) << bytes.size() << " bytes";
    EXPECT_FALSE(layout.Block) << bytes.size() << " bytes";
  }
}

// Each kind with no target, a far pad and the centre: saved and loaded, the same board, kind and
// target; only the square board aiming at the centre keeps to 121 bytes.
TEST_F(LayoutBlock, EachKindAndTargetComesBackFromARoundTrip) {
  TBoard noCentre = DefaultLayout;
  noCentre[Centre] = cellWater;
  struct TCase {
    const char* what;
    TBoard cells;
    TBoardKind kind;
    std::optional<int> target;
    std::size_t size;
  };
  const TCase cases[] = {
      {"square, the centre", DefaultLayout, Square, Centre, 121},
      {"square, no target, water at the centre", noCentre, Square, std::nullopt, 121},
      {"square, another pad", DefaultLayout, Square, CellIndex(1, 4), 129},
      {"square, no target, a pad at the centre", DefaultLayout, Square, std::nullopt, 129},
      {"diagonal, the centre", DefaultLayout, Diagonal, Centre, 129},
      {"diagonal, no target", DefaultLayout, Diagonal, std::nullopt, 129},
      {"triangular, a corner", FifteenHoleTriangle(), Triangular, CellIndex(1, 1), 129},
      {"triangular, another corner", FifteenHoleTriangle(), Triangular, CellIndex(5, 5), 129},
      {"triangular, no target", FifteenHoleTriangle(), Triangular, std::nullopt, 129},
      {"triangular, cell 0", BoardWith({{0, 0, cellEmpty}, {0, 1, cellFrog}}), Triangular, 0, 129},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    SaveLayout(folder / "kind.vmp", c.cells, c.kind, c.target);
    const std::vector<unsigned char> bytes = ReadBytes(folder / "kind.vmp");
    ASSERT_EQ(bytes.size(), c.size);
    const TLayoutFile layout = Load(bytes);
    EXPECT_EQ(layout.Cells, c.cells);
    EXPECT_EQ(layout.Kind(), c.kind);
    if (c.size == 129) {
      ASSERT_TRUE(layout.Block);
      EXPECT_EQ(*layout.Block, (TLayoutBlock{c.kind, c.target}));
      EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 121, bytes.begin() + 125),
                (std::vector<unsigned char>{'V', 'M', 'P', '1'}));
      EXPECT_EQ(bytes[125], NumberOfBoardKind(c.kind));
      EXPECT_EQ(bytes[126], c.target ? *c.target : 255);
      EXPECT_EQ(bytes[127], 0);
      EXPECT_EQ(bytes[128], 0);
    }
  }
  // A target that is no pad is no target.
  SaveLayout(folder / "kind.vmp", FifteenHoleTriangle(), Triangular, CellIndex(0, 0));
  EXPECT_EQ(Load(ReadBytes(folder / "kind.vmp")).Block, (TLayoutBlock{Triangular, std::nullopt}));
}

// Bytes after the block are not looked at.
TEST_F(LayoutBlock, LoadIgnoresTheBytesAfterTheBlock) {
  std::vector<unsigned char> bytes = WithBlock(FifteenHoleTriangle(), {2, 12, 0, 0});
  bytes.resize(400, 0xAB);
  const TLayoutFile layout = Load(bytes);
  EXPECT_EQ(layout.Block, (TLayoutBlock{Triangular, CellIndex(1, 1)}));
}

struct TDamageCase {
  const char* what;
  std::vector<unsigned char> rest;  // after "VMP1"
  const char* message;              // part of the error's text
};

void PrintTo(const TDamageCase& c, std::ostream* os) { *os << c.what; }

class DamagedBlocks : public LayoutBlock, public testing::WithParamInterface<TDamageCase> {};

// Each damage is named, and the layout the caller holds is left as it was, both for the whole
// read and for the cells alone.
TEST_P(DamagedBlocks, AreNamedAndLeaveTheLayoutAlone) {
  const TDamageCase& c = GetParam();
  WriteBytes(folder / "damaged.vmp", WithBlock(FifteenHoleTriangle(), c.rest));
  TLayoutFile layout;
  layout.Cells.fill(7);
  try {
    LoadLayout(folder / "damaged.vmp", layout);
    FAIL() << "loaded";
  } catch (const ELayoutBlock& e) {
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Damaged layout file"), std::string::npos) << e.what();
  }
  TBoard sevens;
  sevens.fill(7);
  EXPECT_EQ(layout.Cells, sevens);
  EXPECT_FALSE(layout.Block);
  TBoard cells;
  cells.fill(7);
  EXPECT_THROW(LoadLayout(folder / "damaged.vmp", cells), ELayoutBlock);
  EXPECT_EQ(cells, sevens);
}

INSTANTIATE_TEST_SUITE_P(
    LayoutBlock, DamagedBlocks,
    testing::Values(TDamageCase{"125 bytes", {}, "cut short (4 of 8 bytes)"},
                    TDamageCase{"126 bytes", {2}, "cut short (5 of 8 bytes)"},
                    TDamageCase{"128 bytes", {2, 12, 0}, "cut short (7 of 8 bytes)"},
                    TDamageCase{"an unknown kind", {3, 12, 0, 0}, "unknown board kind 3"},
                    TDamageCase{"kind 255", {255, 12, 0, 0}, "unknown board kind 255"},
                    TDamageCase{"a target past the grid", {2, 121, 0, 0}, "target 121 is no cell"},
                    TDamageCase{"target 254", {2, 254, 0, 0}, "target 254 is no cell"},
                    TDamageCase{"a target on water", {2, 0, 0, 0}, "the target cell (0,0) holds no pad"},
                    TDamageCase{"the first reserved byte", {2, 12, 1, 0}, "reserved bytes"},
                    TDamageCase{"the second reserved byte", {2, 12, 0, 0x80}, "reserved bytes"}));

// A target on a cell of a foreign code (3 and above: no frog ever lands there) is no pad either.
TEST_F(LayoutBlock, ATargetOnAForeignCodeIsDamage) {
  TBoard cells = FifteenHoleTriangle();
  cells[CellIndex(5, 5)] = 3;
  WriteBytes(folder / "foreign.vmp", WithBlock(cells, {2, CellIndex(5, 5), 0, 0}));
  TLayoutFile layout;
  EXPECT_THROW(LoadLayout(folder / "foreign.vmp", layout), ELayoutBlock);
}

TEST_F(LayoutBlock, AFileShorterThanTheCellsStaysReadBeyondEnd) {
  WriteBytes(folder / "short.vmp", std::vector<unsigned char>(120, 0));
  TLayoutFile layout;
  try {
    LoadLayout(folder / "short.vmp", layout);
    FAIL() << "loaded";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode(), ioReadBeyondEnd);
  }
}
