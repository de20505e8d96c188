#include "tests/frame/x_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "archive/streams.h"
#include "archive/zarn_stream_col.h"
#include "tools/archive-writer/archive_writer.h"

namespace vumli_test {

QString Xdotool(const QStringList& args) {
  QProcess p;
  p.start("xdotool", args);
  p.waitForFinished(10000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

ProgramCopy::ProgramCopy(Data data, bool stripVersionRecord) {
  const QString target = Program();
  if (stripVersionRecord)
    QProcess::execute("objcopy", {"--remove-section=.vumli.version", VUMLI_PROGRAM, target});
  else
    QFile::copy(VUMLI_PROGRAM, target);
  QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
  if (data == Data::None) return;
  QDir(dir_.path()).mkdir("Data");
  const QString archive = dir_.filePath("Data/Vumli.mst");
  if (data == Data::EmptyFolder) return;
  QFile f(archive);
  f.open(QIODevice::WriteOnly);
  f.write(ArchiveBytes(data));
  if (data != Data::Archive) return;
  // A whole data folder holds the shipped boards beside the archive.
  const QString boards = QFileInfo(VUMLI_PROGRAM).absolutePath() + "/Data/Boards/";
  QDir(dir_.path()).mkpath("Data/Boards");
  for (const QString& name : QDir(boards).entryList(QDir::Files)) QFile::copy(boards + name, dir_.filePath("Data/Boards/" + name));
}

QByteArray ProgramCopy::ArchiveBytes(Data data) {
  const QString good = QFileInfo(VUMLI_PROGRAM).absolutePath() + "/Data/Vumli.mst";
  QFile file(good);
  file.open(QIODevice::ReadOnly);
  QByteArray bytes = file.readAll();
  switch (data) {
    case Data::EmptyFile:
      return {};
    case Data::TwoBytes:
      return "  ";
    case Data::WrongSignature:
      return QByteArray("  \x01\x02\x03\x04\x05\x06\x07\x09\0\0\0\0", 14);
    case Data::HugeClaim:
      return QByteArray("\x26\x20\xff\xff\xff\x7f", 6);
    case Data::BadCodeTables:
      // Flags (2), expanded size (4), then block size and the 5-bit count: all ones gives 31 > 19.
      bytes.replace(6, 4, QByteArray(4, '\xff'));
      return bytes;
    case Data::MissingMeshEntry:
    case Data::DamagedMeshEntry: {
      TZarnStreams archive;
      archive.LoadFromFile(good.toStdString());
      std::vector<Entry> entries;
      for (const std::string& name : archive.Names()) {
        if (data == Data::MissingMeshEntry && name == "GRID.3DS") continue;
        TMemoryStream stream;
        archive.GetStream(name, stream);
        Entry entry{name, {stream.span().begin(), stream.span().end()}};
        if (data == Data::DamagedMeshEntry && name == "FROG.3DS") entry.data.resize(entry.data.size() / 2);
        entries.push_back(std::move(entry));
      }
      const std::vector<std::uint8_t> written = WriteArchive(entries, /*compress=*/true, "");
      return QByteArray(reinterpret_cast<const char*>(written.data()), qsizetype(written.size()));
    }
    default:
      return bytes;
  }
}

RunningProgram::RunningProgram(const QString& program, const QString& workingDir,
                               const QProcessEnvironment& environment) {
  process_.setWorkingDirectory(workingDir);
  // The program's texts are checked in its own Hungarian, whatever language the machine prefers.
  QProcessEnvironment inHungarian = environment;
  inHungarian.insert("LC_ALL", "C.UTF-8");
  inHungarian.remove("LANGUAGE");
  process_.setProcessEnvironment(inHungarian);
  process_.start(program, {});
  process_.waitForStarted();
}

RunningProgram::~RunningProgram() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

qulonglong RunningProgram::WaitForWindow(int ms) {
  QElapsedTimer clock;
  clock.start();
  const QString pid = QString::number(process_.processId());
  while (clock.elapsed() < ms && process_.state() == QProcess::Running) {
    const QString found = Xdotool({"search", "--onlyvisible", "--pid", pid});
    if (!found.isEmpty()) {
      QThread::msleep(300);  // let it finish mapping and painting
      return found.split('\n').first().toULongLong();
    }
    QThread::msleep(100);
  }
  return 0;
}

QString RunningProgram::WindowName(qulonglong window) {
  return Xdotool({"getwindowname", QString::number(window)});
}

void RunningProgram::Keys(qulonglong window, const QStringList& keys) {
  Xdotool({"windowfocus", "--sync", QString::number(window)});
  Xdotool(QStringList{"key", "--delay", "50"} + keys);
}

bool RunningProgram::WaitForExit(int ms) { return process_.waitForFinished(ms); }

bool RunningProgram::KeyUntilExit(qulonglong window, const QString& key) {
  for (int attempt = 0; attempt < 12; ++attempt) {
    Keys(window, {key});
    if (WaitForExit(5000)) return true;
  }
  return false;
}

QString RunningProgram::StandardError() { return QString::fromUtf8(process_.readAllStandardError()); }

}  // namespace vumli_test
