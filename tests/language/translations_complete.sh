#!/usr/bin/env bash
# Fails when a text the game shows has no finished English translation: lupdate reads the
# sources into a copy of translations/vumli_en.ts (the repository's file is left alone) and every
# message of the copy without English is named, with how to add it.
#   translations_complete.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "${1:?usage: translations_complete.sh SOURCE_DIR}" && pwd)
tools=/usr/lib/qt6/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$source_dir/translations/vumli_en.ts" "$work/vumli_en.ts"
folders=()
for folder in app scene engine; do [ -d "$source_dir/$folder" ] && folders+=("$folder"); done
(cd "$source_dir" && "$tools/lupdate" -silent -locations none -source-language hu_HU -target-language en_US \
   -I . "${folders[@]}" -ts "$work/vumli_en.ts") > "$work/lupdate.log" 2>&1 ||
  { cat "$work/lupdate.log" >&2; echo "translations_complete: lupdate failed" >&2; exit 1; }
"$tools/lconvert" -i "$work/vumli_en.ts" -no-obsolete -of po -o "$work/vumli_en.po"

# A message lacks its English when its translation is empty or still marked unfinished (fuzzy).
awk '
  function finish() {
    if (have && id != "" && (str == "" || fuzzy))
      printf "  [%s] \"%s\"\n", ctx, id
    have = 0; fuzzy = 0; ctx = ""; id = ""; str = ""; mode = ""
  }
  function text(line) { sub(/^[^"]*"/, "", line); sub(/"$/, "", line); return line }
  /^$/ { finish(); next }
  /^#, .*fuzzy/ { fuzzy = 1; next }
  /^msgctxt / { ctx = text($0); sub(/\|$/, "", ctx); next }
  /^msgid / { have = 1; mode = "id"; id = text($0); next }
  /^msgstr/ { mode = "str"; str = text($0); next }
  /^"/ { if (mode == "id") id = id text($0); else if (mode == "str") str = str text($0); next }
  END { finish() }
' "$work/vumli_en.po" > "$work/missing.txt"

if [ -s "$work/missing.txt" ]; then
  echo "These texts of the game have no English translation in translations/vumli_en.ts:"
  cat "$work/missing.txt"
  echo "To fix: run scripts/update-translations.sh, then give each of them its English in"
  echo "translations/vumli_en.ts (in Qt Linguist, or by hand: the English into <translation>,"
  echo "without type=\"unfinished\"), and rebuild."
  exit 1
fi
echo "translations_complete: every text has its English"
