#include <gtest/gtest.h>

#include "app/program_folders.h"

TEST(ProgramFolders, AreTheProgramFilesFolderWithDataAndSaveBelowIt) {
  const TProgramFolders f = FoldersOfProgram("/opt/games/vumli/vumli");
  EXPECT_EQ(f.AppDir.toStdString(), "/opt/games/vumli/");
  EXPECT_EQ(f.DataDir.toStdString(), "/opt/games/vumli/Data/");
  EXPECT_EQ(f.SaveDir.toStdString(), "/opt/games/vumli/Save/");
}

TEST(ProgramFolders, AProgramAtTheRootKeepsOneSeparator) {
  const TProgramFolders f = FoldersOfProgram("/vumli");
  EXPECT_EQ(f.AppDir.toStdString(), "/");
  EXPECT_EQ(f.DataDir.toStdString(), "/Data/");
}

TEST(ProgramFolders, ThePlayersFolderFollowsTheDataHome) {
  const QByteArray kept = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", "/tmp/some player/share");
  EXPECT_EQ(PlayerDataDir().toStdString(), "/tmp/some player/share/vumli/");
  qunsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(PlayerDataDir().endsWith("/.local/share/vumli/")) << PlayerDataDir().toStdString();
  if (!kept.isNull()) qputenv("XDG_DATA_HOME", kept);
}
