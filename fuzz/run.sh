#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) and runs
# each for FUZZ_SECONDS (default 20) from its seeds in fuzz/seeds/<target>. Exits non-zero on
# the first finding; the input is kept in the build dir's artifacts folder. FUZZ_TARGETS picks
# some targets, FUZZ_JOBS the build's jobs (default 6).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$here/../build/fuzz}
seconds=${FUZZ_SECONDS:-20}
command -v clang++ >/dev/null || { echo "fuzz: clang++ not found, skipped"; exit 0; }

# -fno-sanitize=function: clang 14 cannot compile coroutines with it alongside coverage.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined" \
  >/dev/null
read -r -a targets <<< "${FUZZ_TARGETS:-reply_decoding loadout_cache scene_building data_files input_scripts settings account_reply screen_replies}"
cmake --build "$build" -j "${FUZZ_JOBS:-6}" --target "${targets[@]/#/fuzz_}"

for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  artifacts="$build/artifacts/$t/"
  mkdir -p "$corpus" "$artifacts"
  echo "fuzz: $t for ${seconds}s"
  "$build/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$corpus" "$here/seeds/$t"
done
