#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) and runs
# each for FUZZ_SECONDS (default 20). Exits non-zero on the first crash; the input is kept in
# the build dir's artifacts folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$here/../build/fuzz}
seconds=${FUZZ_SECONDS:-20}
command -v clang++ >/dev/null || { echo "fuzz: clang++ not found, skipped"; exit 0; }

# -fno-sanitize=function: clang 14 cannot compile coroutines with it alongside coverage.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined" \
  >/dev/null
targets=(reply_decoding loadout_cache)
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  artifacts="$build/artifacts/$t/"
  mkdir -p "$corpus" "$artifacts"
  echo "fuzz: $t for ${seconds}s"
  "$build/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$corpus" "$here/seeds/$t"
done
