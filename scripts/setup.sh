#!/usr/bin/env bash
# Installs every Debian package the game, its tools and its tests need, then builds.
# Safe to run again: packages already present are not fetched, and the build is incremental.
#   scripts/setup.sh            release build in build/
#   scripts/setup.sh --asan     debug build with AddressSanitizer + UBSan in build-asan/
#   scripts/setup.sh --asan soak_test   only the named targets of that build
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkgconf git
  qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri libglx-mesa0 libglm-dev libxcb1-dev
  libturbojpeg0-dev libjpeg-dev libopenal-dev libsndfile1-dev
  libfreetype-dev libfontconfig-dev fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick locales lhasa binutils openbox
  zlib1g-dev dpkg-dev desktop-file-utils appstream lintian man-db ccache
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
source scripts/as_root.sh

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The clock display follows the user's locale; tests look at a 12-hour and a 24-hour one.
for loc in en_US hu_HU; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf-\?8$"; then
    as_root localedef -i "$loc" -f UTF-8 "$loc.UTF-8" || echo "setup: could not make locale $loc.UTF-8"
  fi
done

build=build; type=RelWithDebInfo; extra=(); targets=()
if [ "${1:-}" = "--asan" ]; then
  build=build-asan; type=Debug; extra=(-DVUMLI_SANITIZE=ON)
  for t in "${@:2}"; do targets+=(--target "$t"); done
fi
# Compiles go through ccache, whose cache lives outside the source tree (~/.cache/ccache, or
# $CCACHE_DIR): a second clone or a rebuild on this machine reuses it; CCACHE_DISABLE=1 turns it
# off. Sources built with the tests' precompiled headers are cached only with this sloppiness; the
# depend mode takes the headers from the compiler's own list instead of preprocessing each source
# once more on a miss (half of what an empty cache cost).
launcher="env;CCACHE_SLOPPINESS=pch_defines,time_macros;CCACHE_DEPEND=1;ccache"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${extra[@]}" \
  -DCMAKE_C_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" > /dev/null
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
echo "setup: built into $build/"
