#!/usr/bin/env bash
# Builds every libFuzzer target (the archive's and the file readers': mesh lists, layout files,
# wave samples, texture images) with clang (address and undefined-behaviour sanitizers) in
# .fuzz-build/ and runs each in turn for a bounded time on seeds made by our own writers and
# a few small game files. Exits non-zero when any target finds a problem.
# Usage: fuzz/run.sh [SECONDS_PER_TARGET [RUNS_PER_TARGET]]   (default 60 seconds, no run limit)
# With RUNS_PER_TARGET a target stops after that many executions (or SECONDS_PER_TARGET, whichever
# comes first; 0 seconds means no time limit). FUZZ_JOBS=N runs N targets at a time (default 1);
# FUZZ_TARGETS="fuzz_a fuzz_b" runs only those.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
runs=${2:--1}
jobs=${FUZZ_JOBS:-1}
out=$root/.fuzz-build

source "$root/scripts/as_root.sh"
if ! command -v clang++ > /dev/null 2>&1 || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a > /dev/null 2>&1; then
  as_root apt-get update -q > /dev/null
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev > /dev/null
fi

mkdir -p "$out"
archive_sources=("$root"/archive/*.cpp)
writer_sources=("$root"/tools/archive-writer/lh5_*.cpp "$root"/tools/archive-writer/archive_writer.cpp)
layout_sources=("$root"/game/{layout_file,posix_file,in_out_error,file_calls}.cpp)
jpeg_libs=($(pkg-config --libs libturbojpeg))
flags=(-std=c++20 -O1 -g -I"$root" -Wall -Wextra $(pkg-config --cflags libturbojpeg))
sanitize=(-fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)

# name | seed folder | longest input | sources under test and libraries
all_targets=(
  "fuzz_expand_stream|expand|65536|${archive_sources[*]}"
  "fuzz_load_from_stream|load|65536|${archive_sources[*]}"
  "fuzz_mesh_list|mesh|40000|$root/engine/mesh_list_file.cpp"
  "fuzz_layout_file|layout|512|${layout_sources[*]}"
  "fuzz_board_manifest|manifest|4096|$root/game/board_manifest.cpp"
  "fuzz_wave_reader|wave|16384|$root/engine/sound/wave_reader.cpp"
  "fuzz_image_reader|image|16384|$root/engine/image_readers.cpp ${jpeg_libs[*]}"
)
targets=()
for entry in "${all_targets[@]}"; do
  if [ -z "${FUZZ_TARGETS:-}" ] || [[ " $FUZZ_TARGETS " == *" ${entry%%|*} "* ]]; then targets+=("$entry"); fi
done

clang++ "${flags[@]}" -o "$out/make_seeds" "$root/fuzz/make_seeds.cpp" "${archive_sources[@]}" "${writer_sources[@]}" \
  "$root/engine/mesh_list_file.cpp" "${jpeg_libs[@]}"
for entry in "${targets[@]}"; do
  IFS='|' read -r target _ _ sources <<< "$entry"
  read -r -a sources <<< "$sources"
  echo "-- building $target"
  clang++ "${flags[@]}" "${sanitize[@]}" -o "$out/$target" "$root/fuzz/$target.cpp" "${sources[@]}"
done

rm -rf "$out/seeds"
"$out/make_seeds" "$out/seeds"
# Small real files join the seeds (copied to the build folder only).
corpus=$root/../shared/lh5-corpus
[ -d "$corpus" ] || corpus=$root/../../shared/lh5-corpus
if [ -d "$corpus" ]; then
  find "$corpus" -maxdepth 1 -name '*.lh5p' -size -100k -exec cp {} "$out/seeds/expand/" \;
fi
cp "$root"/assets/meshes/{L,GRID}.3DS "$out/seeds/mesh/"
cp "$root"/assets/sounds/{WD,Bubble}.wav "$out/seeds/wave/"
cp "$root"/assets/textures/{Grid,Sun,Border}.jpg "$out/seeds/image/"
cp "$root"/assets/textures/Hill.bmp "$out/seeds/image/"

# Runs one target; its log and findings stay in the build folder.
run_target() {
  local target=$1 seeds=$2 max_len=$3
  mkdir -p "$out/corpus-$target" "$out/crashes-$target"
  echo "== $target for ${seconds}s, $runs runs"
  # -malloc_limit_mb: no single allocation may go beyond what the largest input can describe.
  if ! (cd "$out/crashes-$target" && "$out/$target" -max_total_time="$seconds" -runs="$runs" -print_final_stats=1 \
        -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=20 -max_len="$max_len" \
        "$out/corpus-$target" "$out/seeds/$seeds" > "$out/$target.log" 2>&1); then
    echo "$target FOUND A PROBLEM; see $out/$target.log and $out/crashes-$target"
    return 1
  fi
  echo "-- $target: $(grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$out/$target.log" | tr '\n' ' ')"
}

status=0
running=0
for entry in "${targets[@]}"; do
  IFS='|' read -r target seeds max_len _ <<< "$entry"
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  run_target "$target" "$seeds" "$max_len" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
