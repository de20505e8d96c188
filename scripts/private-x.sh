# Sourced by the test scripts: starts a private Xvfb (Mesa's software renderer, no sound device)
# and stops it when the script ends. Sets DISPLAY, XDG_RUNTIME_DIR and the sanitizer options of
# the debug build (build-asan) when $1 is build-asan.
runtime=$(mktemp -d); chmod 700 "$runtime"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime/display" 2>"$runtime/xvfb.log" &
xvfb=$!
# Under `set -e` a failing command in the trap would become the script's status: the server may
# already be stopped (scripts/test.sh stops it before the soak starts its own).
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$runtime/display")"
export XDG_RUNTIME_DIR="$runtime"
# The player's settings and kept games go to this run's own folders, never the user's.
mkdir -p "$runtime/data" "$runtime/config"
export XDG_DATA_HOME="$runtime/data" XDG_CONFIG_HOME="$runtime/config"
export LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null
if [ "${1:-}" = build-asan ]; then
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # Mesa unloads its driver at exit, leaving its allocations without a name to suppress them
  # by; keeping it loaded lets the leak check see them as the driver's own.
  dri=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n1)
  if [ -n "$dri" ]; then
    export LD_PRELOAD="$dri" ASAN_OPTIONS="verify_asan_link_order=0"
  fi
fi
echo "Xvfb on $DISPLAY"
