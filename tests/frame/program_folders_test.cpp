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
