#include "app/program_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString WithSeparator(QString dir) {
  if (!dir.endsWith(u'/')) dir += u'/';
  return dir;
}
}  // namespace

TProgramFolders FoldersOfProgram(const QString& programFile) {
  TProgramFolders f;
  f.AppDir = WithSeparator(QFileInfo(programFile).absolutePath());
  const QString besideProgram = f.AppDir + "Data/";
  const QString installed = InstalledDataDir(f.AppDir);
  // Only a missing folder sends the game elsewhere: a damaged archive beside the program stays the one read.
  f.DataDir = !QFileInfo(besideProgram).isDir() && QFileInfo(installed).isDir() ? installed : besideProgram;
  const QString ownSave = f.AppDir + "Save/";
  f.SaveDir = QFileInfo(ownSave).isDir() ? ownSave : PlayerSaveDir();
  return f;
}

QString InstalledDataDir(const QString& appDir) {
  return WithSeparator(QDir::cleanPath(appDir + "/../share/games/vumli/Data"));
}

QString PlayerDataDir() {
  return WithSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) + "vumli/";
}

QString PlayerSaveDir() { return PlayerDataDir() + "Save/"; }

void MakePlayerSaveDirWhenMissing(const QString& saveDir) {
  if (saveDir == PlayerSaveDir()) QDir().mkpath(saveDir);
}
