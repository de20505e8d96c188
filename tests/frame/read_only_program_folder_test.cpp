// An installed game whose program and data folders cannot be written (as under /usr): it reads the
// installed archive and saves layouts in the player's own folder. The tests run as root, which writes
// through any permission, so the folders are made read-only with a bind mount in a private mount
// namespace of a child process; the machine's own mounts never change.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/program_folders.h"
#include "game/layout_file.h"

namespace {

constexpr int kNoNamespace = 77;

// Makes `dir` read-only for this process and its children only.
bool MakeReadOnly(const QString& dir) {
  const QByteArray path = QFile::encodeName(dir);
  return ::mount(path.constData(), path.constData(), nullptr, MS_BIND | MS_REC, nullptr) == 0 &&
         ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// The child's side: what an installed game does with read-only folders. Returns the exit code.
int SaveFromReadOnlyInstall(const QString& root) {
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return kNoNamespace;
  if (!MakeReadOnly(root + "games") || !MakeReadOnly(root + "share")) return kNoNamespace;
  if (QDir().mkdir(root + "games/Save")) {
    std::fputs("the program folder is still writable\n", stderr);
    return 2;
  }
  qputenv("XDG_DATA_HOME", (root + "home/.local/share").toUtf8());
  const TProgramFolders f = FoldersOfProgram(root + "games/vumli");
  if (f.DataDir != root + "share/games/vumli/Data/") {
    std::fprintf(stderr, "data folder %s\n", qPrintable(f.DataDir));
    return 3;
  }
  if (f.SaveDir != root + "home/.local/share/vumli/Save/") {
    std::fprintf(stderr, "save folder %s\n", qPrintable(f.SaveDir));
    return 4;
  }
  MakePlayerSaveDirWhenMissing(f.SaveDir);
  TBoard board{};
  board[60] = 1;
  try {
    SaveLayout(QFile::encodeName(f.SaveDir + "one.vmp").toStdString(), board);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "save failed: %s\n", e.what());
    return 5;
  }
  return 0;
}

}  // namespace

TEST(ReadOnlyInstall, ReadsTheInstalledDataAndSavesInThePlayersFolder) {
  QTemporaryDir tree;
  ASSERT_TRUE(tree.isValid());
  const QString root = tree.path() + "/";
  ASSERT_TRUE(QDir().mkpath(root + "games"));
  ASSERT_TRUE(QDir().mkpath(root + "share/games/vumli/Data"));
  ASSERT_TRUE(QDir().mkpath(root + "home"));

  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) ::_exit(SaveFromReadOnlyInstall(root));
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoNamespace) GTEST_SKIP() << "no private mount namespace here (needs root)";
  ASSERT_EQ(WEXITSTATUS(status), 0) << "see the child's message above";

  // Back outside the namespace: the layout is in the player's folder, the program folder is untouched.
  EXPECT_EQ(QFileInfo(root + "home/.local/share/vumli/Save/one.vmp").size(), 121);
  EXPECT_FALSE(QFileInfo::exists(root + "games/Save"));
  EXPECT_TRUE(QDir(root + "games").isEmpty());
}
