// The list of boards is read strictly: every fault is named with its line, and a list written by
// the generator reads back as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/board_manifest.h"
#include "game/shipped_boards.h"
#include "tests/game/temp_folder.h"

namespace {
const std::string kGood = "angol-33.vmp\t5,5\tAngol (33)\tEnglish (33)\n";

struct TDamage {
  const char* what;
  std::string text;
  const char* message;  // a part of the error's text
};

const TDamage kDamages[] = {
    {"nothing listed", "# only a comment\n\n", "lists no board"},
    {"too few fields", kGood + "piramis.vmp\t5,5\tPiramis\n", "line 2: expected 4 fields"},
    {"too many fields", "piramis.vmp\t5,5\tPiramis\tPyramid\textra\n", "line 1: expected 4 fields"},
    {"spaces instead of tabs", "piramis.vmp 5,5 Piramis Pyramid\n", "line 1: expected 4 fields"},
    {"a folder in the file name", "../piramis.vmp\t5,5\tPiramis\tPyramid\n", "line 1: \"../piramis.vmp\" is not a board file name"},
    {"an absolute file name", "/etc/piramis.vmp\t5,5\tPiramis\tPyramid\n", "is not a board file name"},
    {"another extension", "piramis.txt\t5,5\tPiramis\tPyramid\n", "is not a board file name"},
    {"a hidden file", ".vmp.vmp\t5,5\tPiramis\tPyramid\n", "is not a board file name"},
    {"an empty file name", "\t5,5\tPiramis\tPyramid\n", "is not a board file name"},
    {"a target without a comma", "piramis.vmp\t55\tPiramis\tPyramid\n", "line 1: target \"55\""},
    {"a target on the border ring", "piramis.vmp\t0,5\tPiramis\tPyramid\n", "target \"0,5\""},
    {"a target off the grid", "piramis.vmp\t5,11\tPiramis\tPyramid\n", "target \"5,11\""},
    {"a negative target", "piramis.vmp\t-5,5\tPiramis\tPyramid\n", "target \"-5,5\""},
    {"a target with letters", "piramis.vmp\t5,5x\tPiramis\tPyramid\n", "target \"5,5x\""},
    {"an empty Hungarian name", "piramis.vmp\t5,5\t\tPyramid\n", "line 1: the Hungarian name is empty"},
    {"an empty English name", "piramis.vmp\t5,5\tPiramis\t\n", "line 1: the English name is empty"},
    {"a name cut inside a letter", "piramis.vmp\t5,5\tPiram\xC3\tPyramid\n", "the Hungarian name is not printable UTF-8"},
    {"a name in Latin-1", "piramis.vmp\t5,5\tG\xF6r\xF6g\tPyramid\n", "the Hungarian name is not printable UTF-8"},
    {"an overlong letter", "piramis.vmp\t5,5\tPiramis\tPyr\xC0\xAFmid\n", "the English name is not printable UTF-8"},
    {"a control character", "piramis.vmp\t5,5\tPira\x01mis\tPyramid\n", "not printable UTF-8"},
    {"a name far too long", "piramis.vmp\t5,5\t" + std::string(65, 'a') + "\tPyramid\n", "longer than 64 bytes"},
    {"a file listed twice", kGood + "# again\n" + kGood, "line 3: angol-33.vmp is listed twice"},
    {"a name listed twice", kGood + "angol-2.vmp\t5,5\tAngol (33)\tEnglish 2\n", "line 2: the name \"Angol (33)\" is listed twice"},
    {"a kind no board has", "piramis.vmp\t5,5\tPiramis\tPyramid\thexagonal\n", "line 1: expected 4 fields"},
    {"a kind in capitals", "piramis.vmp\t5,5\tPiramis\tPyramid\tTriangular\n", "\"Triangular\" is no kind"},
    {"an empty kind", "piramis.vmp\t5,5\tPiramis\tPyramid\t\n", "\"\" is no kind"},
    {"more than a list holds", std::string(MaxManifestBytes + 1, '#'), "larger than 65536 bytes"},
};

TEST(BoardManifest, EachDamageIsNamedWithItsLine) {
  for (const TDamage& d : kDamages) {
    SCOPED_TRACE(d.what);
    try {
      ParseBoardManifest(d.text);
      ADD_FAILURE() << "read without complaint";
    } catch (const EBoardManifest& e) {
      EXPECT_NE(std::string(e.what()).find(d.message), std::string::npos) << e.what();
    }
  }
}

TEST(BoardManifest, ABadLineIsLeftOutAloneAndNamedOnceWithItsLine) {
  const std::string last = "kandallo.vmp\t4,6\tKandalló\tFireplace\n";
  for (const TDamage& d : kDamages) {
    if (d.text.size() + last.size() > MaxManifestBytes) continue;  // too large is no list at all
    SCOPED_TRACE(d.what);
    const TBoardManifest list = ParseBoardManifestLines(d.text + last);
    ASSERT_FALSE(list.Boards.empty());
    EXPECT_EQ(list.Boards.back().File, "kandallo.vmp") << "the board after the bad line is gone";
    if (std::string_view(d.message) == "lists no board") {
      EXPECT_TRUE(list.DroppedLines.empty());
      continue;
    }
    EXPECT_EQ(list.Boards.size(), d.text.starts_with(kGood) ? 2u : 1u) << "the good line before it is gone";
    ASSERT_EQ(list.DroppedLines.size(), 1u);
    EXPECT_NE(list.DroppedLines[0].find(d.message), std::string::npos) << list.DroppedLines[0];
  }
}

TEST(BoardManifest, AFileWithABadLineKeepsTheOthersAndNamesTheFileAndLine) {
  TTempFolder folder;
  const std::string text = kGood + "nyil.vmp\t2,5\tNyíl\n" + "kandallo.vmp\t4,6\tKandalló\tFireplace\n";
  WriteBytes(folder / "boards.txt", std::vector<unsigned char>(text.begin(), text.end()));
  const TBoardManifest list = ReadBoardManifestLines(folder / "boards.txt");
  ASSERT_EQ(list.Boards.size(), 2u);
  EXPECT_EQ(list.Boards[1].File, "kandallo.vmp");
  ASSERT_EQ(list.DroppedLines.size(), 1u);
  EXPECT_EQ(list.DroppedLines[0].rfind((folder / "boards.txt").string() + ": line 2: expected 4 fields", 0), 0u)
      << list.DroppedLines[0];
}

TEST(BoardManifest, CommentsBlankLinesAndWindowsLineEndsAreRead) {
  const auto boards = ParseBoardManifest("# boards\r\n\r\n" + std::string("nyil.vmp\t2,5\tNyíl\tArrow\r\n") + kGood);
  ASSERT_EQ(boards.size(), 2u);
  EXPECT_EQ(boards[0], (TShippedBoard{"nyil.vmp", CellIndex(2, 5), "Nyíl", "Arrow"}));
  EXPECT_EQ(boards[1].File, "angol-33.vmp");
  EXPECT_EQ(ParseBoardManifest("nyil.vmp\t9,1\tNyíl\tArrow").front().TargetCell, CellIndex(9, 1)) << "no final line end";
}

TEST(BoardManifest, WhatIsWrittenReadsBack) {
  const std::vector<TShippedBoard> boards{
      {"plusz-45.vmp", CellIndex(5, 5), "Plusz (45)", "Plus (45)"},
      {"kandallo.vmp", CellIndex(4, 6), "Kandalló", "Fireplace"},
      {"haromszog-15.vmp", CellIndex(1, 1), "Háromszög (15)", "Triangle (15)", TBoardKind::Triangular},
      {"atlos-33.vmp", CellIndex(5, 5), "Átlós angol", "English with diagonals", TBoardKind::Diagonal}};
  const std::string text = FormatBoardManifest(boards);
  EXPECT_EQ(ParseBoardManifest(text), boards);
  EXPECT_NE(text.find("Plus (45)\n"), std::string::npos) << "a square board's line has four fields, as always";
  EXPECT_NE(text.find("Triangle (15)\ttriangular\n"), std::string::npos);
}

// The fifth field gives the kind; a line without it is a square board.
TEST(BoardManifest, TheFifthFieldIsTheBoardsKind) {
  const auto boards = ParseBoardManifest(kGood + "a.vmp\t1,1\tA\tA\ttriangular\nb.vmp\t5,5\tB\tB\tdiagonal\r\n" +
                                         "c.vmp\t5,5\tC\tC\tsquare\n");
  ASSERT_EQ(boards.size(), 4u);
  EXPECT_EQ(boards[0].Kind, TBoardKind::Square);
  EXPECT_EQ(boards[1].Kind, TBoardKind::Triangular);
  EXPECT_EQ(boards[2].Kind, TBoardKind::Diagonal);
  EXPECT_EQ(boards[3].Kind, TBoardKind::Square);
  EXPECT_EQ(OriginOfBoard(boards[1]), (TBoardOrigin{"A", CellIndex(1, 1), TBoardKind::Triangular}));
}

TEST(BoardManifest, AFileThatCannotServeIsNamedInTheError) {
  TTempFolder folder;
  const auto expectError = [](const std::filesystem::path& file, const std::string& part) {
    try {
      ReadBoardManifest(file);
      ADD_FAILURE() << file << " read without complaint";
    } catch (const EBoardManifest& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(file.string()), std::string::npos) << message;
      EXPECT_NE(message.find(part), std::string::npos) << message;
    }
  };
  expectError(folder / "missing.txt", "cannot be read");
  expectError(folder.Path(), "is a folder");
  WriteBytes(folder / "short.txt", {'a', '.', 'v', 'm', 'p', '\t', '5'});
  expectError(folder / "short.txt", "line 1: expected 4 fields");
  WriteBytes(folder / "huge.txt", std::vector<unsigned char>(MaxManifestBytes * 4, '#'));
  expectError(folder / "huge.txt", "larger than");
}

TEST(BoardMenu, TheBuiltInPlusComesFirstAndOnlyOnce) {
  const std::vector<TShippedBoard> manifest{{PlusBoardFile, CellIndex(5, 5), "Plusz (45)", "Plus (45)"},
                                            {"angol-33.vmp", CellIndex(5, 5), "Angol (33)", "English (33)"}};
  const std::vector<TShippedBoard> menu = BoardMenuEntries(manifest);
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_TRUE(menu[0].File.empty()) << "the plus is built in: no file";
  EXPECT_EQ(menu[1], manifest[1]);
  EXPECT_EQ(BoardMenuEntries({}), std::vector<TShippedBoard>{BuiltInPlusBoard()}) << "without a list: the plus alone";
  EXPECT_EQ(OriginOfBoard(menu[0]), TBoardOrigin{}) << "the plus's game is New game's";
  EXPECT_EQ(OriginOfBoard(manifest[1]), (TBoardOrigin{"Angol (33)", CellIndex(5, 5)}));
  EXPECT_EQ(BoardName(manifest[1], TBoardLanguage::English), "English (33)");
  EXPECT_EQ(BoardName(manifest[1], TBoardLanguage::Hungarian), "Angol (33)");
}
}  // namespace

TEST(BoardMenu, AGameIsOfAShippedBoardWhenItStartedFromOneOfTheMenu) {
  const std::vector<TShippedBoard> boards =
      BoardMenuEntries({{"kandallo.vmp", CellIndex(4, 6), "Kandalló", "Fireplace"}});
  EXPECT_TRUE(IsShippedBoard({}, boards)) << "the built-in plus";
  EXPECT_TRUE(IsShippedBoard({"Kandalló", CellIndex(4, 6)}, boards));
  EXPECT_FALSE(IsShippedBoard({"kandallo.vmp", CellIndex(5, 5)}, boards)) << "a loaded layout";
  EXPECT_FALSE(IsShippedBoard({"Kandalló", CellIndex(5, 5)}, boards)) << "a loaded layout named like a board";
}
