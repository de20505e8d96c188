// The player's settings file itself, without a window: what stands in its place, how large it
// may be, and how large the game lets it grow.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cstdlib>

#include "app/player_settings.h"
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
