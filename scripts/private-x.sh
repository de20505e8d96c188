# Sourced by the test scripts: starts a private Xvfb (Mesa's software renderer, no sound device)
# and stops it when the script ends. Sets DISPLAY, XDG_RUNTIME_DIR and the sanitizer options of
# the debug build (build-asan) when $1 is build-asan. Fails at once when Xvfb does not start.
# VUMLI_XVFB_SCREEN overrides the screen (e.g. 2400x2000x24 for a scale of 2).
runtime=$(mktemp -d); chmod 700 "$runtime"
# -noreset: by default the server resets when its last client leaves, and a test starting in that
# moment cannot connect (seen under load with two tests at a time).
Xvfb -displayfd 3 -screen 0 "${VUMLI_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$runtime/display" 2>"$runtime/xvfb.log" &
xvfb=$!
# Stops this run's server; it may already be gone (scripts/test.sh stops it before the soak starts
# its own), which is no failure: under `set -e` a failing kill would fail a passing run.
stop_private_x() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}
trap 'stop_private_x; rm -rf "$runtime"' EXIT
# Waits for the server to name its display; a server that ends or never answers fails at once
# with its own log, instead of the tests failing later for want of a display.
private_x_wait=${VUMLI_XVFB_WAIT:-10}
for ((tenth = 0; ; ++tenth)); do
  [ -s "$runtime/display" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "private-x: Xvfb did not start (it ended at once); its log:" >&2
    sed 's/^/  /' "$runtime/xvfb.log" >&2
    return 1 2>/dev/null || exit 1
  fi
  if ((tenth >= private_x_wait * 10)); then
    echo "private-x: Xvfb did not answer within ${private_x_wait} s; its log:" >&2
    sed 's/^/  /' "$runtime/xvfb.log" >&2
    return 1 2>/dev/null || exit 1
  fi
  sleep 0.1
done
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
