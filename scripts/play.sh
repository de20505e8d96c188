#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<MSG
No display here. To run the game on a virtual X server and look at it:
  xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/vumli &
  sleep 3; DISPLAY=:99 import -window root shot.png   # use the display xvfb-run chose
Or, with your own Xvfb:
  Xvfb :5 -screen 0 1280x1024x24 & DISPLAY=:5 build/bin/vumli
MSG
  exit 0
fi
exec build/bin/vumli
