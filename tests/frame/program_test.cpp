// The real program, started from a folder of its own on the test's X server.
#include <gtest/gtest.h>

#include "tests/frame/x_session.h"

using vumli_test::ProgramCopy;
using vumli_test::RunningProgram;

namespace {
// A working folder that holds a good Data/ of its own: the program must not look there.
QString ElsewhereWithData() { return QFileInfo(VUMLI_PROGRAM).absolutePath(); }
}  // namespace

TEST(Program, ShowsItsVersionCaptionAndEndsCleanlyOnEscape) {
  ProgramCopy copy(ProgramCopy::Data::Archive);
  RunningProgram game(copy.Program(), copy.Folder());
  const qulonglong window = game.WaitForWindow();
  ASSERT_NE(window, 0u) << game.StandardError().toStdString();
  EXPECT_EQ(RunningProgram::WindowName(window).toStdString(), "Vumli 3D - V 2.0");
  RunningProgram::Keys(window, {"Escape"});
  ASSERT_TRUE(game.WaitForExit());
  EXPECT_EQ(game.ExitCode(), 0);
}

TEST(Program, WithoutItsVersionRecordShowsVersionZero) {
  ProgramCopy copy(ProgramCopy::Data::Archive, /*stripVersionRecord=*/true);
  RunningProgram game(copy.Program(), copy.Folder());
  const qulonglong window = game.WaitForWindow();
  ASSERT_NE(window, 0u);
  EXPECT_EQ(RunningProgram::WindowName(window).toStdString(), "Vumli 3D - V 0.0");
}

class MissingArchive : public ::testing::TestWithParam<ProgramCopy::Data> {};

TEST_P(MissingArchive, ShowsTheDamagedArchiveMessageAndEnds) {
  ProgramCopy copy(GetParam());
  RunningProgram game(copy.Program(), ElsewhereWithData());
  const qulonglong box = game.WaitForWindow();
  ASSERT_NE(box, 0u) << "no message box appeared";
  EXPECT_EQ(RunningProgram::WindowName(box).toStdString(), "Vumli");
  RunningProgram::Keys(box, {"Return"});
  ASSERT_TRUE(game.WaitForExit()) << "the program stayed after the message";
  EXPECT_NE(game.ExitCode(), 0);
  const std::string said = game.StandardError().toStdString();
  EXPECT_NE(said.find("Sérült adatfile !"), std::string::npos) << said;
  EXPECT_NE(said.find("kérem telepítse újra a programot."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(DataFolder, MissingArchive,
                         ::testing::Values(ProgramCopy::Data::None, ProgramCopy::Data::EmptyFolder,
                                           ProgramCopy::Data::TwoBytes, ProgramCopy::Data::WrongSignature));
