#pragma once
// The game's folders, derived from where the program file lies and from the player's data home.
// Finding them creates nothing.
#include <QString>

struct TProgramFolders {
  QString AppDir;   // the program file's folder, with a trailing separator
  QString DataDir;  // AppDir + "Data/" when that folder exists, else the installed data folder when that
                    // exists, else AppDir + "Data/" again (where the damaged-archive stop then reports)
  QString SaveDir;  // AppDir + "Save/" when that folder exists, else the player's Save folder
};

TProgramFolders FoldersOfProgram(const QString& programFile);

// The data folder of an installed game, relative to the program's folder as Debian lays games out:
// <prefix>/games/vumli reads <prefix>/share/games/vumli/Data/, whatever the prefix.
QString InstalledDataDir(const QString& appDir);

// The player's own folder for the game, with a trailing separator: "vumli/" in the user's data
// home ($XDG_DATA_HOME, else ~/.local/share). Not created here: whoever first writes there does.
QString PlayerDataDir();

// Where layouts are saved when the program has no "Save" folder of its own.
QString PlayerSaveDir();

// Makes the player's Save folder (and the folders above it) when saveDir is that folder and it is
// missing, so the save dialog can start there; the program's own Save folder is never made. A folder
// that cannot be made is left to the save itself to report.
void MakePlayerSaveDirWhenMissing(const QString& saveDir);
