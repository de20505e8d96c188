#include "app/program_folders.h"

#include <QFileInfo>
#include <QStandardPaths>

TProgramFolders FoldersOfProgram(const QString& programFile) {
  TProgramFolders f;
  f.AppDir = QFileInfo(programFile).absolutePath();
  if (!f.AppDir.endsWith(u'/')) f.AppDir += u'/';
  f.DataDir = f.AppDir + "Data/";
  f.SaveDir = f.AppDir + "Save/";
  return f;
}

QString PlayerDataDir() {
  QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (!home.endsWith(u'/')) home += u'/';
  return home + "vumli/";
}
