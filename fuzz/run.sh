#!/usr/bin/env bash
# Builds the archive's libFuzzer targets with clang (address and undefined-behaviour sanitizers) in
# .fuzz-build/ and runs each for a bounded time on seeds made by our own writer.
# Usage: fuzz/run.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
out=$root/.fuzz-build

if ! command -v clang++ > /dev/null 2>&1 || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a > /dev/null 2>&1; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q > /dev/null
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev > /dev/null
fi

mkdir -p "$out"
archive_sources=("$root"/archive/*.cpp)
writer_sources=("$root"/tools/archive-writer/lh5_*.cpp "$root"/tools/archive-writer/archive_writer.cpp)
flags=(-std=c++20 -O1 -g -I"$root" -Wall -Wextra)
sanitize=(-fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)

clang++ "${flags[@]}" -o "$out/make_seeds" "$root/fuzz/make_seeds.cpp" "${archive_sources[@]}" "${writer_sources[@]}"
for target in fuzz_expand_stream fuzz_load_from_stream; do
  clang++ "${flags[@]}" "${sanitize[@]}" -o "$out/$target" "$root/fuzz/$target.cpp" "${archive_sources[@]}"
done

rm -rf "$out/seeds"
"$out/make_seeds" "$out/seeds/expand" "$out/seeds/load"
corpus=$root/../shared/lh5-corpus
[ -d "$corpus" ] || corpus=$root/../../shared/lh5-corpus
if [ -d "$corpus" ]; then  # the small real streams join the expander's seeds (copied to the build folder only)
  find "$corpus" -maxdepth 1 -name '*.lh5p' -size -100k -exec cp {} "$out/seeds/expand/" \;
fi

status=0
for pair in fuzz_expand_stream:expand fuzz_load_from_stream:load; do
  target=${pair%%:*}; seeds=$out/seeds/${pair##*:}
  mkdir -p "$out/corpus-$target" "$out/crashes-$target"
  echo "== $target for ${seconds}s"
  if ! (cd "$out/crashes-$target" && "$out/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -rss_limit_mb=2048 -timeout=20 -max_len=65536 "$out/corpus-$target" "$seeds" > "$out/$target.log" 2>&1); then
    status=1
    echo "$target FOUND A PROBLEM; see $out/$target.log and $out/crashes-$target"
  fi
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb|Done [0-9]+ runs' "$out/$target.log" || true
done
exit $status
