#!/usr/bin/env bash
# Side by side on one deterministic mixed corpus of about 8 MB:
#  - expansion speed: our expander against lhasa (both as whole programs, file in, /dev/null out, CPU time),
#    plus the in-process Google Benchmark figure of ExpandStream;
#  - compressed size: our lh5 encoder against jlha's (jlha-utils), same corpus, -lh5- method.
# Usage: bench/archive/compare.sh [BUILD_DIR]   (default: build/ in the source tree)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}

install_if_missing() {  # package command
  command -v "$2" > /dev/null 2>&1 && return 0
  local sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "compare: installing $1" >&2
  $sudo apt-get update -q > /dev/null && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "$1" > /dev/null
}
install_if_missing lhasa lhasa
install_if_missing jlha-utils jlha || echo "compare: jlha-utils could not be installed; size comparison skipped" >&2

cmake --build "$build" --target archive_expand_bench mst > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/archive_expand_bench" --write-corpus "$work"
size=$(stat -c %s "$work/corpus.bin")
lhasa pq "$work/corpus.lzh" | cmp -s - "$work/corpus.bin" || { echo "compare: lhasa disagrees with our stream" >&2; exit 1; }

cpu_ms() {  # user + system CPU time of 7 runs of the command, in milliseconds (steadier than wall time on a busy machine)
  local t
  t=$( { TIMEFORMAT='%3U %3S'; time (for _ in 1 2 3 4 5 6 7; do "$@" > /dev/null; done); } 2>&1 | tail -n1)
  awk -v t="$t" 'BEGIN { split(t, a, " "); printf "%.0f", (a[1] + a[2]) * 1000 }'
}
ours_ms=$(cpu_ms "$build/bin/mst" expand "$work/corpus.lh5p" /dev/null)
lhasa_ms=$(cpu_ms lhasa pq "$work/corpus.lzh")
inproc=$("$build/bin/archive_expand_bench" --benchmark_filter=BM_ExpandStream --benchmark_format=csv 2> /dev/null |
         awk -F, '/BM_ExpandStream/ {printf "%.0f", $6 / 1e6}')

awk -v n="$size" -v o="$ours_ms" -v l="$lhasa_ms" -v ip="$inproc" 'BEGIN {
  printf "expand %d bytes (CPU time, 7 runs each): mst expand %.1f MB/s, lhasa pq %.1f MB/s, ratio %.2fx\n",
         n, 7 * n / o / 1e3, 7 * n / l / 1e3, l / o
  printf "in-process ExpandStream (Google Benchmark, CPU time): %s MB/s, %.2fx lhasa pq\n", ip, ip / (7 * n / l / 1e3) }'

if command -v jlha > /dev/null 2>&1; then
  (cd "$work" && jlha ao5q j.lzh corpus.bin > /dev/null 2>&1)
  theirs=$(lhasa v "$work/j.lzh" | awk '$NF == "corpus.bin" { print $2 }')
  ours=$(( $(stat -c %s "$work/corpus.lh5p") - 4 ))
  awk -v o="$ours" -v t="$theirs" 'BEGIN {
    printf "compressed size: ours %d bytes, jlha %d bytes, ours/jlha %.4f\n", o, t, o / t }'
fi
