#!/usr/bin/env bash
# Random legal play for a while in the debug build with AddressSanitizer + UBSan, on a private
# Xvfb: any sanitizer report or leak fails it. Prints the resident size over time.
#   scripts/soak.sh [SECONDS]      (default 600; the test command runs 150)
#   VUMLI_SOAK_SEED=N scripts/soak.sh   replays one run's random sequence
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/setup.sh --asan soak_test vumli_data > /dev/null
source scripts/private-x.sh build-asan
# A small quarantine so the resident size settles in the first minute; freed memory is still
# poisoned while it waits there.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=32:detect_leaks=1"
report=$(mktemp)
# A run that hangs (a modal box nobody answers) is stopped well after its time.
VUMLI_SOAK_SECONDS=$seconds VUMLI_SOAK_REPORT=$report timeout $((seconds + 300)) build-asan/bin/soak_test
echo "soak: resident size over time (seconds, KiB):"
tail -n +2 "$report" | tr '\n' ' '; echo
rm -f "$report"
