#!/usr/bin/env bash
# Runs scripts/setup.sh and scripts/private-x.sh against stand-ins on PATH: an Xvfb that ends at
# once, one that never answers, one that works and is then stopped; a machine without sudo (also
# for fuzz/run.sh); and the check of skipped tests on saved ctest logs.
set -uo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A bin folder holding only the named tools of this machine plus the given stand-ins.
make_bin() {
  local bin=$1; shift
  mkdir -p "$bin"
  for tool in bash sh env cat sed grep head mktemp chmod rm mkdir ls sleep kill seq dirname tr; do
    [ -e "$bin/$tool" ] || ln -s "$(command -v "$tool")" "$bin/$tool"
  done
}
stand_in() {  # stand_in BIN NAME BODY
  printf '#!/bin/bash\n%s\n' "$3" > "$1/$2"
  chmod +x "$1/$2"
}

# Sources private-x.sh in a fresh shell, as the test scripts do (set -e), with BIN first on PATH.
source_private_x() {
  local bin=$1; shift
  (cd "$root" && env PATH="$bin" VUMLI_XVFB_WAIT=2 "$@" bash -c 'set -euo pipefail
    source scripts/private-x.sh
    echo "display=$DISPLAY"
    '"${AFTER:-}"'
    echo "after: fine"')
}

# 1. An Xvfb that ends at once: a clear message naming it, its log, and a failure.
bin=$work/dies; make_bin "$bin"
stand_in "$bin" Xvfb 'echo "Fatal server error: no screens found" >&2; exit 1'
out=$(source_private_x "$bin" 2>&1); status=$?
[ $status -ne 0 ] || fail "a dead Xvfb went unnoticed: $out"
grep -q "Xvfb did not start" <<<"$out" || fail "no clear message for a dead Xvfb: $out"
grep -q "no screens found" <<<"$out" || fail "the server's own log is not shown: $out"
grep -q "display=" <<<"$out" && fail "the script went on without a display: $out"

# 2. An Xvfb that runs but never names its display: given up after the wait, with a message.
bin=$work/silent; make_bin "$bin"
stand_in "$bin" Xvfb 'exec sleep 60'
out=$(source_private_x "$bin" 2>&1); status=$?
[ $status -ne 0 ] || fail "a silent Xvfb went unnoticed: $out"
grep -q "did not answer within 2 s" <<<"$out" || fail "no clear message for a silent Xvfb: $out"

# 3. A working Xvfb stopped before the end (as before the soak): the run stays a success, and the
#    server is gone afterwards.
bin=$work/works; make_bin "$bin"
stand_in "$bin" Xvfb "echo \"\$*\" > $work/xvfb.args; echo 77 >&3; echo \$\$ > $work/xvfb.pid; exec sleep 60"
out=$(AFTER='stop_private_x; stop_private_x' source_private_x "$bin" 2>&1); status=$?
[ $status -eq 0 ] || fail "stopping a stopped Xvfb failed a passing run ($status): $out"
grep -q "display=:77" <<<"$out" || fail "the display was not taken from the server: $out"
grep -q "after: fine" <<<"$out" || fail "the script ended early: $out"
# A server that resets when its last client leaves refuses the next test for a moment.
grep -q -- "-noreset" "$work/xvfb.args" || fail "the server resets between tests: $(cat "$work/xvfb.args")"
if [ -s "$work/xvfb.pid" ] && kill -0 "$(cat "$work/xvfb.pid")" 2>/dev/null; then
  fail "the server outlived its script"
  kill "$(cat "$work/xvfb.pid")"
fi

# 4. setup.sh as a user on a machine without sudo, with packages missing: it says to run it as
#    root and stops before calling apt-get.
bin=$work/nosudo; make_bin "$bin"
stand_in "$bin" id 'echo 1000'
stand_in "$bin" dpkg-query 'exit 1'
stand_in "$bin" apt-get "touch $work/apt-get-called; exit 0"
out=$(cd "$root" && env PATH="$bin" bash scripts/setup.sh 2>&1); status=$?
[ $status -ne 0 ] || fail "setup went on without root: $out"
grep -q "run this script as root" <<<"$out" || fail "setup did not say to run it as root: $out"
grep -q "sudo: command not found\|sudo: not found" <<<"$out" && fail "setup called a missing sudo: $out"
[ -e "$work/apt-get-called" ] && fail "apt-get ran without root"

# 5. The same user with sudo present: the package tools run through it.
stand_in "$bin" sudo "echo \"\$*\" >> $work/sudo-calls; exit 1"
out=$(cd "$root" && env PATH="$bin" bash scripts/setup.sh 2>&1)
grep -q "^apt-get update" "$work/sudo-calls" 2>/dev/null || fail "setup did not use the sudo it has: $out"

# 6. fuzz/run.sh as a user without sudo and without clang: it says to run it as root and stops
#    before calling apt-get.
bin=$work/nosudo-fuzz; make_bin "$bin"
stand_in "$bin" id 'echo 1000'
stand_in "$bin" apt-get "touch $work/fuzz-apt-get-called; exit 0"
out=$(env PATH="$bin" bash "$root/fuzz/run.sh" 1 2>&1); status=$?
[ $status -ne 0 ] || fail "fuzz/run.sh went on without root: $out"
grep -q "^run: .*run this script as root" <<<"$out" || fail "fuzz/run.sh did not say to run it as root: $out"
[ -e "$work/fuzz-apt-get-called" ] && fail "fuzz/run.sh ran apt-get without root"

# 7. The skip check of scripts/test.sh: a listed skip passes with its reason, any other fails the
#    run naming it.
printf '%s\n' 'The following tests did not run:' \
  '	265 - ReadOnlyInstall.ReadsTheInstalledDataAndSavesInThePlayersFolder (Skipped)' > "$work/listed.log"
out=$(bash "$root/scripts/test.sh" --skips-in "$work/listed.log" 2>&1) || fail "a listed skip failed the run: $out"
grep -q "ReadsTheInstalledDataAndSavesInThePlayersFolder: no private mount namespace" <<<"$out" ||
  fail "the listed skip was not shown with its reason: $out"
printf '\t%s\n' '700 - Outputs/EmitterTest.HearsNothing/Null  # GetParam() = 4-byte object <02-00 00-00> (Skipped)' >> "$work/listed.log"
out=$(bash "$root/scripts/test.sh" --skips-in "$work/listed.log" 2>&1) && fail "an unlisted skip passed: $out"
grep -q "EmitterTest.HearsNothing/Null .*NOT AN EXPECTED SKIP" <<<"$out" || fail "the unlisted skip was not named: $out"
grep -q "^skipped: 2 test(s)" <<<"$out" || fail "the skips were not counted: $out"

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all script checks passed"
