#!/usr/bin/env bash
# Sets up, builds and runs every test. Everything that draws runs on a private Xvfb server
# with Mesa's software renderer; it is started here and stopped when the tests end.
#   scripts/test.sh           release build, then a short soak in the sanitizer build
#   scripts/test.sh --asan    the same tests in a debug build with AddressSanitizer + UBSan
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh "$@"
build=build; [ "${1:-}" = "--asan" ] && build=build-asan

source scripts/private-x.sh "$build"
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 600)
# The Debian package: built, checked by lintian, installed, started to its first frame, removed.
if [ "$build" = build ]; then scripts/package-check.sh "$build"; fi

if [ "$build" = build ]; then
  stop_private_x  # the soak starts its own
  scripts/soak.sh 150
fi
