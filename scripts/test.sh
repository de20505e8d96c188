#!/usr/bin/env bash
# Sets up, builds and runs every test. Everything that draws runs on a private Xvfb server
# with Mesa's software renderer; it is started here and stopped when the tests end.
#   scripts/test.sh           release build and its tests, the package check, then a short soak in
#                             the sanitizer build (compiled at low priority while the tests run)
#   scripts/test.sh --asan    the same tests in a debug build with AddressSanitizer + UBSan
#   scripts/test.sh --skips-in CTEST_LOG   only the check of the skipped tests, on a saved ctest log
# It ends by naming every test that was skipped; a skip not on the list below fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tests allowed to skip, one a line: a pattern of the test's name (a bash regular expression),
# then " :: " and the reason, which is printed beside it. Nothing else may skip.
expected_skips=(
  '^ExpandCorpus\. :: the lh5 corpus folder ../shared/lh5-corpus is absent'
  '^LayoutFile\.SaveByTheAdministratorKeepsTheFilesOwner$ :: not root'
  '^Nodes/SaveOntoANode\.IsDeniedAndTheNodeStays/node2( |$) :: not root: a device node cannot be made'
  '^RealSaveFailure\.ReadOnlyFolder(OrFileIsDeniedAndKept|WithAWritableFileIsSavedInPlace)$ :: not root: cannot run as another user'
  '^RealSaveFailure\.ReadOnlyMountIsDeniedAndKept$ :: no private mount namespace'
  '^ReadOnlyInstall\.ReadsTheInstalledDataAndSavesInThePlayersFolder$ :: no private mount namespace'
  '^Locales/ElapsedTimeIn\..*/(en_US|hu_HU)( |$) :: a locale that cannot be made here'
  '^MotionWindow\.(ThePanelShowsFrogsAndMinutesAndSeconds|ATwelveHourLocaleShowsADurationNotATimeOfDay)$ :: a locale that cannot be made here'
)

# Whether a reason can hold on this machine; a listed skip whose reason plainly does not hold is
# a test that failed to run, and fails the run as well.
reason_holds() {
  case $1 in
    "the lh5 corpus"*) [ ! -d ../shared/lh5-corpus ] && [ ! -d ../../shared/lh5-corpus ] ;;
    "not root"*) [ "$(id -u)" -ne 0 ] ;;
    "a locale"*) ! { locale -a | grep -qix 'en_US\.utf-\?8' && locale -a | grep -qix 'hu_HU\.utf-\?8'; } ;;
    *) true ;;
  esac
}

# Prints the skipped tests of a ctest log with their reasons; fails naming any skip off the list.
check_skips() {
  local log=$1 name entry unexpected=0 listed=()
  # ctest lists them after the summary: "  49 - ExpandCorpus.EveryGoodStreamExpandsToItsOutput (Skipped)"
  mapfile -t listed < <(sed -n 's/^[[:space:]]*[0-9]\{1,\} - \(.*\) (Skipped)$/\1/p' "$log")
  echo "skipped: ${#listed[@]} test(s)"
  for name in "${listed[@]}"; do
    local reason=""
    for entry in "${expected_skips[@]}"; do
      if [[ $name =~ ${entry%% :: *} ]]; then reason=${entry#* :: }; break; fi
    done
    if [ -n "$reason" ] && reason_holds "$reason"; then
      echo "  $name: $reason"
    elif [ -n "$reason" ]; then
      echo "  $name: SKIPPED, YET NOT SO HERE: $reason"
      unexpected=$((unexpected + 1))
    else
      echo "  $name: NOT AN EXPECTED SKIP"
      unexpected=$((unexpected + 1))
    fi
  done
  if ((unexpected)); then
    echo "test: $unexpected test(s) skipped that must run here (their reasons are in $log)" >&2
    return 1
  fi
}
if [ "${1:-}" = --skips-in ]; then
  check_skips "$2"
  exit
fi

# How long each step took, printed at the end.
stage_times=()
stage_started=$SECONDS
stage_done() {
  stage_times+=("$(printf '%-34s %4d s' "$1" $((SECONDS - stage_started)))")
  stage_started=$SECONDS
}
print_stage_times() {
  echo "test: time of each step (wall, $(nproc) cores):"
  printf '  %s\n' "${stage_times[@]}"
}

scripts/setup.sh "$@"
build=build; [ "${1:-}" = "--asan" ] && build=build-asan
stage_done "setup and build ($build)"

asan_build=""
asan_setup=(scripts/setup.sh --asan soak_test vumli_data)
if [ "$build" = build ]; then
  # The soak's sanitizer build compiles while the tests run, at the lowest priority, so it takes
  # only the time they leave idle (they wait on the screen much of it). It runs in a process
  # group of its own, so that it can be stopped as a whole.
  mkdir -p build-asan
  set -m
  nice -n 19 "${asan_setup[@]}" < /dev/null > build-asan/setup.log 2>&1 &
  asan_build=$!
  set +m
fi

source scripts/private-x.sh "$build"
ctest_log=$build/ctest.log
status=0
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 600) 2>&1 | tee "$ctest_log" || status=$?
stage_done "tests ($build)"
if [ "$build" = build ] && [ $status -eq 0 ]; then
  # The Debian package: built, checked by lintian, installed, started to its first frame, removed.
  scripts/package-check.sh "$build" || status=$?
  stage_done "package check"
fi

if [ -n "$asan_build" ]; then
  # What is left of it is built at the normal priority: at the lowest, a busy machine would
  # starve it now that nothing else of this run is waiting. Ninja keeps what was finished.
  kill -TERM -- "-$asan_build" 2>/dev/null || true
  wait "$asan_build" 2>/dev/null || true
  if [ $status -eq 0 ] && ! "${asan_setup[@]}" >> build-asan/setup.log 2>&1; then
    cat build-asan/setup.log
    echo "test: the sanitizer build failed" >&2
    status=1
  fi
  stage_done "sanitizer build (after the tests)"
  if [ $status -eq 0 ]; then
    stop_private_x  # the soak starts its own
    scripts/soak.sh 150 || status=$?
    stage_done "soak"
  fi
fi

print_stage_times
# The slowest tests, to keep the heavy ones within their share (README, "What a run takes").
echo "test: slowest tests (seconds):"
sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' "$ctest_log" | sort -rn | awk 'NR <= 5 {print "  " $0}'
check_skips "$ctest_log" || status=1
exit $status
