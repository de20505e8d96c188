// The player's settings file itself, without a window: what stands in its place, how large it
// may be, and how large the game lets it grow.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cstdlib>

#include "app/player_settings.h"
#include "game/layouts.h"
#include "tests/game/child_process.h"
#include "tests/game/temp_folder.h"

namespace {
class SettingsFile : public testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder.Path().string()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(PlayerSettingsFile()).path()));
  }
  std::filesystem::path File() const { return QFile::encodeName(PlayerSettingsFile()).toStdString(); }

  TTempFolder folder;
};
}  // namespace

TEST_F(SettingsFile, APipeInItsPlaceIsReadAsDamagedAtOnceAndPutAsideByTheNextChange) {
  ASSERT_EQ(::mkfifo(File().c_str(), 0666), 0);
  const TPlayerSettings changed{false, true, false};
  const int code = ExitCodeInChildWithin(10, [&] {
    if (ReadPlayerSettings() != TPlayerSettings{} || ReadBestResult({}) ||
        ReadMultisamplingSetting() != engine::TMultisampling::Auto)
      std::_Exit(1);
    std::_Exit(WritePlayerSettings(changed) ? 0 : 2);
  });
  ASSERT_NE(code, -1) << "the settings wait on a pipe";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadPlayerSettings(), changed);
  std::filesystem::path aside = File();
  aside += ".damaged";
  EXPECT_EQ(std::filesystem::symlink_status(aside).type(), std::filesystem::file_type::fifo);
}

namespace {
constexpr std::uintmax_t kMostWritten = 256 * 1024;

// A layout of its own for each number, as a loaded file would be.
TBoard LoadedLayout(int number) {
  TBoard layout{};
  layout[0] = static_cast<std::uint8_t>(number & 0xff);
  layout[1] = static_cast<std::uint8_t>(number >> 8);
  layout[2] = 200;  // no shipped board has this
  return layout;
}
}  // namespace

TEST_F(SettingsFile, AFileLargerThanOneMebibyteIsDamagedAndPutAsideByTheNextChange) {
  const auto fileOf = [](std::size_t size) {
    std::string text = "[General]\nSound=false\n";
    text += ";" + std::string(size - text.size() - 2, 'x') + "\n";
    return std::vector<unsigned char>(text.begin(), text.end());
  };
  WriteBytes(File(), fileOf(1 << 20));
  EXPECT_FALSE(ReadPlayerSettings().Sound) << "a file of 1 MiB is read";
  WriteBytes(File(), fileOf((1 << 20) + 1));
  EXPECT_EQ(ReadPlayerSettings(), TPlayerSettings{}) << "a file past 1 MiB is read";
  const TPlayerSettings changed{true, false, true};
  ASSERT_TRUE(WritePlayerSettings(changed));
  EXPECT_EQ(ReadPlayerSettings(), changed);
  std::filesystem::path aside = File();
  aside += ".damaged";
  EXPECT_EQ(std::filesystem::file_size(aside), (1u << 20) + 1);
  EXPECT_LT(std::filesystem::file_size(File()), 1000u);
}

TEST_F(SettingsFile, TheGameNeverWritesPast256KibDroppingTheLoadedLayoutsPlayedLongestAgo) {
  const TGameResult shipped{1, 60'000, false};
  RecordResult(DefaultLayout, shipped, TResultBoard::Shipped);  // played first of all
  ASSERT_TRUE(WritePlayerSettings({false, true, false}));
  std::uintmax_t largest = 0;
  constexpr int games = 1200;  // more than fit
  for (int number = 0; number < games; ++number) {
    RecordResult(LoadedLayout(number), {2 + number % 5, 1000 + number, false});
    largest = std::max(largest, std::filesystem::file_size(File()));
  }
  ASSERT_TRUE(WritePlayerSettings({false, true, true}));
  largest = std::max(largest, std::filesystem::file_size(File()));
  EXPECT_LE(largest, kMostWritten);
  EXPECT_GT(largest, kMostWritten * 3 / 4) << "the file is kept far smaller than it may be";
  EXPECT_EQ(ReadBestResult(DefaultLayout), shipped) << "a shipped board's result was dropped";
  EXPECT_EQ(ReadPlayerSettings(), (TPlayerSettings{false, true, true}));
  EXPECT_EQ(ReadBestResult(LoadedLayout(games - 1)), (TGameResult{2 + (games - 1) % 5, 1000 + games - 1, false}));
  EXPECT_FALSE(ReadBestResult(LoadedLayout(0))) << "the layout played longest ago is still kept";
  // What is kept is the layouts played last, without a gap.
  int oldestKept = games - 1;
  while (oldestKept > 0 && ReadBestResult(LoadedLayout(oldestKept - 1))) --oldestKept;
  for (int number = 0; number < oldestKept; ++number) EXPECT_FALSE(ReadBestResult(LoadedLayout(number))) << number;
}

TEST_F(SettingsFile, ALayoutPlayedAgainIsKeptAsPlayedLast) {
  // Nearly as many layouts as fit, the first played again (not beaten), then enough new ones to
  // push the oldest out.
  for (int number = 0; number < 900; ++number) RecordResult(LoadedLayout(number), {3, 5000, false});
  RecordResult(LoadedLayout(0), {3, 9000, false});
  for (int number = 900; number < 1200; ++number) RecordResult(LoadedLayout(number), {3, 5000, false});
  EXPECT_EQ(ReadBestResult(LoadedLayout(0)), (TGameResult{3, 5000, false})) << "played again, yet dropped";
  EXPECT_FALSE(ReadBestResult(LoadedLayout(1)));
  EXPECT_LE(std::filesystem::file_size(File()), kMostWritten);
}
