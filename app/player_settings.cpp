#include "app/player_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "game/regular_file.h"

namespace {
constexpr const char* kOrganisation = "Vumli";
constexpr const char* kApplication = "Vumli";
constexpr const char* kSoundKey = "Sound";
constexpr const char* kShowTargetsKey = "ShowTargets";
constexpr const char* kShowSolvableKey = "ShowSolvable";
constexpr const char* kBestGroup = "BestResults";
constexpr const char* kMultisamplingKey = "Multisampling";

// IniFormat in UserScope: a plain text file in the per-user configuration folder.
QSettings PlayerStore() { return QSettings(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kApplication); }

// The store's file, named without opening it: a QSettings reads its file as it is made. In the
// user scope an organisation's own file lies beside the folder of its applications' files
// ("<folder>/Vumli.ini", "<folder>/Vumli/Vumli.ini"); the store reads the first as well.
QString StoreFileName() {
  const QSettings organisation(QSettings::IniFormat, QSettings::UserScope, kOrganisation);
  return QFileInfo(organisation.fileName()).path() + "/" + kOrganisation + "/" + kApplication + ".ini";
}

// QSettings opens its file with a plain open: a pipe or device in its place would hang the game.
// The file is looked at first, without waiting: no file, or a regular one, may be read.
bool StoreMayBeRead() { return !OpenRegularFile(QFile::encodeName(StoreFileName()).toStdString()).NotRegular; }

bool ReadFlag(const QSettings& store, const char* key, bool fallback) {
  const QString text = store.value(key).toString().trimmed().toLower();
  if (text == "true") return true;
  if (text == "false") return false;
  return fallback;
}
// A file QSettings cannot read is put aside (kept for a look, never read again), so the next
// write makes a sound one.
void SetAsideDamagedStore() {
  QString file;
  if (StoreMayBeRead()) {
    const QSettings store = PlayerStore();
    if (store.status() != QSettings::FormatError) return;
    file = store.fileName();
  } else {
    file = StoreFileName();
  }
  const QString aside = file + ".damaged";
  QFile::remove(aside);
  if (!QFile::rename(file, aside)) QFile::remove(file);
}
}  // namespace

TPlayerSettings ReadPlayerSettings() {
  const TPlayerSettings defaults;
  if (!StoreMayBeRead()) return defaults;
  const QSettings store = PlayerStore();
  if (store.status() != QSettings::NoError) return defaults;
  return {ReadFlag(store, kSoundKey, defaults.Sound), ReadFlag(store, kShowTargetsKey, defaults.ShowTargets),
          ReadFlag(store, kShowSolvableKey, defaults.ShowSolvable)};
}

engine::TMultisampling ReadMultisamplingSetting() {
  if (!StoreMayBeRead()) return engine::TMultisampling::Auto;
  const QSettings store = PlayerStore();
  const QString text = store.value(kMultisamplingKey).toString().trimmed().toLower();
  if (text == "on") return engine::TMultisampling::On;
  if (text == "off") return engine::TMultisampling::Off;
  return engine::TMultisampling::Auto;
}

bool WritePlayerSettings(const TPlayerSettings& settings) {
  SetAsideDamagedStore();
  QSettings store = PlayerStore();
  store.setValue(kSoundKey, settings.Sound);
  store.setValue(kShowTargetsKey, settings.ShowTargets);
  store.setValue(kShowSolvableKey, settings.ShowSolvable);
  store.sync();
  return store.status() == QSettings::NoError;
}

namespace {
// The board's name in the store: its layout's bytes in hex.
QString BestKey(const TBoard& layout) {
  const QByteArray bytes(reinterpret_cast<const char*>(layout.data()), static_cast<qsizetype>(layout.size()));
  return QString(kBestGroup) + "/" + QString::fromLatin1(bytes.toHex());
}

// "frogs,milliseconds,hint" as kept, e.g. "1,151000,0"; nothing for anything else.
std::optional<TGameResult> ParseResult(const QString& text) {
  const QStringList parts = text.split(',');
  if (parts.size() != 3) return std::nullopt;
  bool frogsOk = false, msOk = false;
  const int frogs = parts[0].toInt(&frogsOk);
  const qlonglong ms = parts[1].toLongLong(&msOk);
  if (!frogsOk || !msOk || frogs < 1 || frogs > BoardCells || ms < 0) return std::nullopt;
  if (parts[2] != "0" && parts[2] != "1") return std::nullopt;
  return TGameResult{frogs, ms, parts[2] == "1"};
}

QString ResultText(const TGameResult& result) {
  return QString("%1,%2,%3").arg(result.Frogs).arg(result.ElapsedMs).arg(result.HintUsed ? 1 : 0);
}
}  // namespace

std::optional<TGameResult> ReadBestResult(const TBoard& layout) {
  if (!StoreMayBeRead()) return std::nullopt;
  const QSettings store = PlayerStore();
  if (store.status() != QSettings::NoError) return std::nullopt;
  return ParseResult(store.value(BestKey(layout)).toString());
}

TGameResult RecordResult(const TBoard& layout, const TGameResult& result) {
  const std::optional<TGameResult> kept = ReadBestResult(layout);
  if (kept && !Beats(result, *kept)) return *kept;
  SetAsideDamagedStore();
  QSettings store = PlayerStore();
  store.setValue(BestKey(layout), ResultText(result));
  store.sync();
  return result;
}

QString PlayerSettingsFile() { return StoreFileName(); }
