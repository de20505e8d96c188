#include "app/player_settings.h"

#include <QFile>
#include <QSettings>

namespace {
constexpr const char* kOrganisation = "Vumli";
constexpr const char* kApplication = "Vumli";
constexpr const char* kSoundKey = "Sound";
constexpr const char* kShowTargetsKey = "ShowTargets";

// IniFormat in UserScope: a plain text file in the per-user configuration folder.
QSettings PlayerStore() { return QSettings(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kApplication); }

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
  {
    const QSettings store = PlayerStore();
    if (store.status() != QSettings::FormatError) return;
    file = store.fileName();
  }
  const QString aside = file + ".damaged";
  QFile::remove(aside);
  if (!QFile::rename(file, aside)) QFile::remove(file);
}
}  // namespace

TPlayerSettings ReadPlayerSettings() {
  const QSettings store = PlayerStore();
  const TPlayerSettings defaults;
  if (store.status() != QSettings::NoError) return defaults;
  return {ReadFlag(store, kSoundKey, defaults.Sound), ReadFlag(store, kShowTargetsKey, defaults.ShowTargets)};
}

bool WritePlayerSettings(const TPlayerSettings& settings) {
  SetAsideDamagedStore();
  QSettings store = PlayerStore();
  store.setValue(kSoundKey, settings.Sound);
  store.setValue(kShowTargetsKey, settings.ShowTargets);
  store.sync();
  return store.status() == QSettings::NoError;
}

QString PlayerSettingsFile() { return PlayerStore().fileName(); }
