#pragma once
// The game's folders, all derived from where the program file lies; none is created.
#include <QString>

struct TProgramFolders {
  QString AppDir;   // the program file's folder, with a trailing separator
  QString DataDir;  // AppDir + "Data/"
  QString SaveDir;  // AppDir + "Save/"
};

TProgramFolders FoldersOfProgram(const QString& programFile);

// The player's own folder for the game, with a trailing separator: "vumli/" in the user's data
// home ($XDG_DATA_HOME, else ~/.local/share). Not created here: whoever first writes there does.
QString PlayerDataDir();
