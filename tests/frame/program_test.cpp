// The real program, started from a folder of its own on the test's X server.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <string>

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
  EXPECT_EQ(RunningProgram::WindowName(window).toStdString(), "Vumli 3D - V 2.1");
  ASSERT_TRUE(game.KeyUntilExit(window, "Escape"));
  EXPECT_EQ(game.ExitCode(), 0);
}

// The start-up figures' run (the performance report's) ends by itself once its first frame is
// drawn, and ends cleanly: quitting from inside the view's own frame once crashed the program.
TEST(Program, ReportsItsFirstFrameAndEndsCleanlyWhenAsked) {
  ProgramCopy copy(ProgramCopy::Data::Archive);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("VUMLI_EXIT_AFTER_FIRST_FRAME", "1");
  RunningProgram game(copy.Program(), copy.Folder(), environment);
  ASSERT_TRUE(game.WaitForExit());
  EXPECT_EQ(game.ExitStatus(), QProcess::NormalExit) << game.StandardError().toStdString();
  EXPECT_EQ(game.ExitCode(), 0) << game.StandardError().toStdString();
}

TEST(Program, WithoutItsVersionRecordShowsVersionZero) {
  ProgramCopy copy(ProgramCopy::Data::Archive, /*stripVersionRecord=*/true);
  RunningProgram game(copy.Program(), copy.Folder());
  const qulonglong window = game.WaitForWindow();
  ASSERT_NE(window, 0u);
  EXPECT_EQ(RunningProgram::WindowName(window).toStdString(), "Vumli 3D - V 0.0");
}

// Started with no sound device (OpenAL may use only ALSA, and ALSA's card does not exist, whatever this
// machine has), the program says so in one line; the libraries' own errors appear only when asked for.
TEST(Program, WithoutASoundDeviceSaysSoInOneLine) {
  struct TCase {
    const char* debug;  // VUMLI_SOUND_DEBUG, or null for unset
    bool librariesSpeak;
  };
  for (const TCase& c : {TCase{nullptr, false}, TCase{"0", false}, TCase{"1", true}}) {
    SCOPED_TRACE(c.debug ? c.debug : "unset");
    ProgramCopy copy(ProgramCopy::Data::Archive);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ALSOFT_DRIVERS", "alsa");
    environment.insert("ALSA_CARD", "VumliNoSuchCard");
    environment.remove("ALSOFT_LOGLEVEL");
    environment.remove("VUMLI_SOUND_DEBUG");
    if (c.debug) environment.insert("VUMLI_SOUND_DEBUG", c.debug);
    RunningProgram game(copy.Program(), copy.Folder(), environment);
    const qulonglong window = game.WaitForWindow();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(game.KeyUntilExit(window, "Escape"));
    const std::string said = game.StandardError().toStdString();
    const std::string line = "no sound device: playing silently\n";
    const std::size_t first = said.find(line);
    EXPECT_TRUE(first != std::string::npos && first == said.rfind(line)) << "not said once: " << said;
    if (c.librariesSpeak) {
      EXPECT_NE(said.find("ALSA lib"), std::string::npos) << said;
      EXPECT_NE(said.find("AL lib"), std::string::npos) << said;
    } else {
      EXPECT_EQ(said, line);
    }
  }
}

// What a damaged Data/Vumli.mst must lead to: the game's own damaged-archive stop, or, for an archive
// that opens but holds a bad mesh, the standard error box naming it. Either way the program ends and
// no game window is left.
struct DamagedDataCase {
  const char* name;
  ProgramCopy::Data data;
  const char* said;  // expected on standard error
  bool damagedArchiveStop;
};

class DamagedData : public ::testing::TestWithParam<DamagedDataCase> {};

TEST_P(DamagedData, ShowsTheRightMessageAndEnds) {
  const DamagedDataCase& c = GetParam();
  ProgramCopy copy(c.data);
  RunningProgram game(copy.Program(), ElsewhereWithData());
  const qulonglong box = game.WaitForWindow();
  ASSERT_NE(box, 0u) << "no message box appeared; the program said: " << game.StandardError().toStdString();
  EXPECT_EQ(RunningProgram::WindowName(box).toStdString(), "Vumli");
  ASSERT_TRUE(game.KeyUntilExit(box, "Return")) << "the program stayed after the message";
  EXPECT_EQ(game.ExitStatus(), QProcess::NormalExit) << "the program crashed";
  EXPECT_EQ(game.ExitCode(), 1);
  const std::string said = game.StandardError().toStdString();
  EXPECT_NE(said.find(c.said), std::string::npos) << said;
  const bool stop = said.find("Sérült adatfile !") != std::string::npos;
  EXPECT_EQ(stop, c.damagedArchiveStop) << said;
  if (c.damagedArchiveStop) {
    EXPECT_NE(said.find("kérem telepítse újra a programot."), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    DataFolder, DamagedData,
    ::testing::Values(
        DamagedDataCase{"NoDataFolder", ProgramCopy::Data::None, "Sérült adatfile !", true},
        DamagedDataCase{"NoArchive", ProgramCopy::Data::EmptyFolder, "Sérült adatfile !", true},
        DamagedDataCase{"EmptyArchive", ProgramCopy::Data::EmptyFile, "Sérült adatfile !", true},
        DamagedDataCase{"OnlyTheFlags", ProgramCopy::Data::TwoBytes, "Sérült adatfile !", true},
        DamagedDataCase{"WrongSignature", ProgramCopy::Data::WrongSignature, "Sérült adatfile !", true},
        DamagedDataCase{"BadCodeTables", ProgramCopy::Data::BadCodeTables, "Sérült adatfile !", true},
        DamagedDataCase{"HugeClaim", ProgramCopy::Data::HugeClaim, "Sérült adatfile !", true},
        DamagedDataCase{"MissingMeshEntry", ProgramCopy::Data::MissingMeshEntry, "Vumli: GRID.3DS: mesh list: no data",
                        false},
        DamagedDataCase{"DamagedMeshEntry", ProgramCopy::Data::DamagedMeshEntry, "Vumli: FROG.3DS: mesh list:", false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The game as installed: <root>/games/vumli and <root>/share/games/vumli/Data/Vumli.mst, and maybe a
// Data/ folder beside the program as well.
class InstalledCopy {
 public:
  InstalledCopy(ProgramCopy::Data installed, std::optional<ProgramCopy::Data> beside) {
    QDir root(dir_.path());
    root.mkpath("games");
    root.mkpath("share/games/vumli/Data");
    QFile::copy(VUMLI_PROGRAM, Program());
    QFile::setPermissions(Program(), QFile::permissions(Program()) | QFileDevice::ExeOwner);
    Write(root.filePath("share/games/vumli/Data/Vumli.mst"), ProgramCopy::ArchiveBytes(installed));
    if (beside) {
      root.mkpath("games/Data");
      Write(root.filePath("games/Data/Vumli.mst"), ProgramCopy::ArchiveBytes(*beside));
    }
  }
  QString Program() const { return dir_.filePath("games/vumli"); }
  QString Root() const { return dir_.path(); }

 private:
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QTemporaryDir dir_;
};

struct InstalledCase {
  const char* name;
  ProgramCopy::Data installed;
  std::optional<ProgramCopy::Data> beside;
  bool plays;  // else the damaged-archive stop
};

// The icons the window offers the desktop, as xprop draws them.
QString WindowIcon(qulonglong window) {
  QProcess xprop;
  xprop.start("xprop", {"-id", QString::number(window), "_NET_WM_ICON"});
  xprop.waitForFinished(10000);
  return QString::fromUtf8(xprop.readAllStandardOutput());
}

void PrintTo(const InstalledCase& c, std::ostream* os) { *os << c.name; }

class InstalledLayout : public ::testing::TestWithParam<InstalledCase> {};

}  // namespace

TEST_P(InstalledLayout, ReadsTheArchiveBesideTheProgramFirstThenTheInstalledOne) {
  const InstalledCase& c = GetParam();
  InstalledCopy copy(c.installed, c.beside);
  RunningProgram game(copy.Program(), copy.Root());  // a working folder without Data/
  const qulonglong window = game.WaitForWindow();
  ASSERT_NE(window, 0u) << game.StandardError().toStdString();
  if (c.plays) {
    EXPECT_EQ(RunningProgram::WindowName(window).toStdString(), "Vumli 3D - V 2.1");
    EXPECT_TRUE(WindowIcon(window).contains("Icon (48 x 48)")) << "the window carries no frog icon";
    ASSERT_TRUE(game.KeyUntilExit(window, "Escape"));
    EXPECT_EQ(game.ExitCode(), 0);
  } else {
    EXPECT_EQ(RunningProgram::WindowName(window).toStdString(), "Vumli");
    ASSERT_TRUE(game.KeyUntilExit(window, "Return"));
    EXPECT_EQ(game.ExitCode(), 1);
    EXPECT_NE(game.StandardError().toStdString().find("Sérült adatfile !"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, InstalledLayout,
    ::testing::Values(InstalledCase{"InstalledOnly", ProgramCopy::Data::Archive, std::nullopt, true},
                      InstalledCase{"GoodBesideOverDamagedInstalled", ProgramCopy::Data::EmptyFile,
                                    ProgramCopy::Data::Archive, true},
                      InstalledCase{"DamagedBesideStopsDespiteGoodInstalled", ProgramCopy::Data::Archive,
                                    ProgramCopy::Data::TwoBytes, false},
                      InstalledCase{"DamagedInstalledStops", ProgramCopy::Data::WrongSignature, std::nullopt,
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });
