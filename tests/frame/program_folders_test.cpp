// Where the game reads its data and saves layouts: beside the program (the portable layout) or in the
// installed folders, checked on real folder trees.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/program_folders.h"

namespace {

// Sets XDG_DATA_HOME for one test and puts the old value back after it.
class DataHome {
 public:
  explicit DataHome(const QString& dir) : kept_(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", dir.toUtf8()); }
  ~DataHome() {
    if (kept_.isNull())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", kept_);
  }

 private:
  QByteArray kept_;
};

void MakeDir(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString(); }

}  // namespace

TEST(ProgramFolders, AProgramAtTheRootKeepsOneSeparator) {
  const TProgramFolders f = FoldersOfProgram("/vumli");
  EXPECT_EQ(f.AppDir.toStdString(), "/");
  EXPECT_EQ(f.DataDir.toStdString(), "/Data/");
}

TEST(ProgramFolders, TheInstalledDataFolderLiesUnderShareGamesBesideTheProgramsPrefix) {
  EXPECT_EQ(InstalledDataDir("/usr/games/").toStdString(), "/usr/share/games/vumli/Data/");
  EXPECT_EQ(InstalledDataDir("/usr/local/games/").toStdString(), "/usr/local/share/games/vumli/Data/");
  EXPECT_EQ(InstalledDataDir("/opt/vumli/bin/").toStdString(), "/opt/vumli/share/games/vumli/Data/");
}

TEST(ProgramFolders, ThePlayersFolderFollowsTheDataHome) {
  {
    DataHome home("/tmp/some player/share");
    EXPECT_EQ(PlayerDataDir().toStdString(), "/tmp/some player/share/vumli/");
    EXPECT_EQ(PlayerSaveDir().toStdString(), "/tmp/some player/share/vumli/Save/");
  }
  const QByteArray kept = qgetenv("XDG_DATA_HOME");
  qunsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(PlayerDataDir().endsWith("/.local/share/vumli/")) << PlayerDataDir().toStdString();
  if (!kept.isNull()) qputenv("XDG_DATA_HOME", kept);
}

// One installed tree, <root>/games/vumli with <root>/share/games/vumli/Data, in which a case adds the
// portable folders beside the program.
struct LayoutCase {
  const char* name;
  bool dataBeside, dataInstalled, saveBeside;
  const char* dataDir;  // expected, relative to the tree's root
  const char* saveDir;  // expected, relative to the tree's root ("player/" is the player's data home)
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class FolderLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(FolderLayout, PicksTheFoldersThatExist) {
  const LayoutCase& c = GetParam();
  QTemporaryDir tree;
  ASSERT_TRUE(tree.isValid());
  const QString root = tree.path() + "/";
  DataHome home(root + "player");
  MakeDir(root + "games");
  if (c.dataBeside) MakeDir(root + "games/Data");
  if (c.dataInstalled) MakeDir(root + "share/games/vumli/Data");
  if (c.saveBeside) MakeDir(root + "games/Save");

  const TProgramFolders f = FoldersOfProgram(root + "games/vumli");
  EXPECT_EQ(f.AppDir, root + "games/");
  EXPECT_EQ(f.DataDir, root + c.dataDir);
  EXPECT_EQ(f.SaveDir, root + c.saveDir);
  EXPECT_FALSE(QFileInfo::exists(root + "player")) << "finding the folders must create nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FolderLayout,
    ::testing::Values(
        LayoutCase{"Portable", true, false, true, "games/Data/", "games/Save/"},
        LayoutCase{"PortableBeforeInstalled", true, true, false, "games/Data/", "player/vumli/Save/"},
        LayoutCase{"Installed", false, true, false, "share/games/vumli/Data/", "player/vumli/Save/"},
        LayoutCase{"InstalledWithOwnSaveFolder", false, true, true, "share/games/vumli/Data/", "games/Save/"},
        LayoutCase{"Neither", false, false, false, "games/Data/", "player/vumli/Save/"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramFolders, ADataFolderBesideTheProgramIsReadEvenWithoutAnArchiveInIt) {
  // An empty or damaged Data/ beside the program must lead to the damaged-archive stop, not to the
  // installed archive.
  QTemporaryDir tree;
  const QString root = tree.path() + "/";
  MakeDir(root + "games/Data");
  MakeDir(root + "share/games/vumli/Data");
  QFile good(root + "share/games/vumli/Data/Vumli.mst");
  ASSERT_TRUE(good.open(QIODevice::WriteOnly));
  EXPECT_EQ(FoldersOfProgram(root + "games/vumli").DataDir, root + "games/Data/");
}

TEST(PlayerSaveFolder, IsMadeWithTheFoldersAboveIt) {
  QTemporaryDir tree;
  const QString home = tree.path() + "/not/yet/there";
  DataHome dataHome(home);
  MakePlayerSaveDirWhenMissing(PlayerSaveDir());
  EXPECT_TRUE(QFileInfo(home + "/vumli/Save").isDir());
  MakePlayerSaveDirWhenMissing(PlayerSaveDir());  // already there: nothing changes, nothing fails
  EXPECT_TRUE(QFileInfo(home + "/vumli/Save").isDir());
}

TEST(PlayerSaveFolder, TheProgramsOwnSaveFolderIsNeverMade) {
  QTemporaryDir tree;
  DataHome dataHome(tree.path() + "/player");
  const QString own = tree.path() + "/games/Save/";
  MakePlayerSaveDirWhenMissing(own);
  EXPECT_FALSE(QFileInfo::exists(own));
  EXPECT_FALSE(QFileInfo::exists(tree.path() + "/player"));
}
