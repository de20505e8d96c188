#!/usr/bin/env bash
# Brings the English translation source translations/vumli_en.ts in line with the game's texts:
# new texts (tr(), QCoreApplication::translate, QT_TRANSLATE_NOOP in app/, scene/, engine/) are
# added as unfinished, texts no longer in the sources are marked vanished.
#   scripts/update-translations.sh
# Then give every unfinished message its English: in Qt Linguist (linguist translations/vumli_en.ts)
# or by hand, writing the English into <translation> and removing type="unfinished". The build
# turns the .ts into the program's .qm; the test translations_complete fails while one is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate6 || command -v /usr/lib/qt6/bin/lupdate || true)
if [ -z "$lupdate" ]; then
  echo "update-translations: lupdate not found (Debian: apt-get install qt6-l10n-tools)" >&2
  exit 1
fi
# Without line numbers the .ts changes only where a text does.
"$lupdate" -silent -locations none -source-language hu_HU -target-language en_US \
  -I . app scene engine -ts translations/vumli_en.ts
echo "update-translations: translations/vumli_en.ts updated; unfinished messages:"
grep -c 'type="unfinished"' translations/vumli_en.ts || true
