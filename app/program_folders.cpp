#include "app/program_folders.h"

#include <QFileInfo>

TProgramFolders FoldersOfProgram(const QString& programFile) {
  TProgramFolders f;
  f.AppDir = QFileInfo(programFile).absolutePath();
  if (!f.AppDir.endsWith(u'/')) f.AppDir += u'/';
  f.DataDir = f.AppDir + "Data/";
  f.SaveDir = f.AppDir + "Save/";
  return f;
}
