#pragma once
// Runs the real program on the test's X server and drives it with real X input (xdotool).
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace vumli_test {

// A copy of the game in a folder of its own, so its folders are derived from there.
class ProgramCopy {
 public:
  enum class Data {
    Archive,
    EmptyFolder,
    None,
    EmptyFile,
    WrongSignature,
    TwoBytes,
    BadCodeTables,     // the compressed payload's first code-length count is above its alphabet
    HugeClaim,         // six bytes: compressed, expanded size 2^31 - 1, no bit stream
    MissingMeshEntry,  // a good archive without GRID.3DS
    DamagedMeshEntry,  // FROG.3DS cut to half its length
  };
  explicit ProgramCopy(Data data, bool stripVersionRecord = false);
  QString Program() const { return dir_.filePath("vumli"); }
  QString Folder() const { return dir_.path(); }
  // What Data/Vumli.mst holds for `data`, made from the program's own good archive.
  static QByteArray ArchiveBytes(Data data);

 private:
  QTemporaryDir dir_;
};

class RunningProgram {
 public:
  // Starts `program` with its working folder somewhere else than its own (and the given environment).
  explicit RunningProgram(const QString& program, const QString& workingDir,
                          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
  ~RunningProgram();

  // The first visible window of the process, waiting up to `ms`; 0 when none appeared.
  qulonglong WaitForWindow(int ms = 60000);
  static QString WindowName(qulonglong window);
  // Focuses the window and types the keys with real X events.
  static void Keys(qulonglong window, const QStringList& keys);
  bool WaitForExit(int ms = 60000);  // a bound against hanging: a loaded machine ends slowly
  // Sends `key` to `window` until the program ends (true) or the usual bound runs out: a window can
  // be named before it takes keys.
  bool KeyUntilExit(qulonglong window, const QString& key);
  int ExitCode() const { return process_.exitCode(); }
  QProcess::ExitStatus ExitStatus() const { return process_.exitStatus(); }
  QString StandardError();

 private:
  QProcess process_;
};

QString Xdotool(const QStringList& args);

}  // namespace vumli_test
