#!/usr/bin/env bash
# validate.sh PACKAGING_DIR: the desktop entry (not a word from desktop-file-validate, warnings
# included), the AppStream metainfo (appstreamcli fails on warnings and errors) and the manual pages
# (no groff warnings) of the game.
set -uo pipefail
dir=$1
status=0
for entry in "$dir"/*.desktop; do
  said=$(desktop-file-validate "$entry" 2>&1)
  if [ $? -ne 0 ] || [ -n "$said" ]; then echo "$said"; status=1; fi
done
for meta in "$dir"/*.metainfo.xml; do
  appstreamcli validate --no-net --no-color "$meta" || status=1
done
for page in "$dir"/*.[0-9]; do
  said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 > /dev/null)
  if [ -n "$said" ]; then echo "$page: $said"; status=1; fi
done
exit $status
