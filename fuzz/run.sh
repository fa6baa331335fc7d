#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) and runs
# each for FUZZ_SECONDS (default 20) from its seeds in fuzz/seeds/<target>, printing one line per
# target. The build's and the fuzzers' own output goes to FUZZ_LOG (default build/fuzz/fuzz.log).
# Exits non-zero on the first finding, with the end of its report; the input is kept in the build
# dir's artifacts folder. FUZZ_TARGETS picks some targets, FUZZ_JOBS the build's jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$here/../build/fuzz}
seconds=${FUZZ_SECONDS:-20}
command -v clang++ >/dev/null || { echo "fuzz: clang++ not found, skipped"; exit 0; }
mkdir -p "$build"
log=${FUZZ_LOG:-$build/fuzz.log}
[ -n "${FUZZ_LOG:-}" ] || : >"$log"

read -r -a targets <<< "${FUZZ_TARGETS:-reply_decoding loadout_cache scene_building data_files input_scripts settings account_reply screen_replies}"
# -fno-sanitize=function: clang 14 cannot compile coroutines with it alongside coverage.
if ! { cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
         -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
         -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined" &&
       cmake --build "$build" ${FUZZ_JOBS:+-j "$FUZZ_JOBS"} --target "${targets[@]/#/fuzz_}"; } >>"$log" 2>&1; then
  echo "fuzz: the build failed; see $log" >&2
  exit 1
fi

for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  artifacts="$build/artifacts/$t/"
  out="$build/$t.out"
  mkdir -p "$corpus" "$artifacts"
  status=0
  "$build/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$corpus" "$here/seeds/$t" >"$out" 2>&1 || status=$?
  cat "$out" >>"$log"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$out" >&2
    echo "fuzz: $t failed (exit $status); the input is in $artifacts; see $log" >&2
    exit 1
  fi
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$out")
  echo "fuzz: $t: ${runs:-?} inputs in ${seconds} s, none failed"
done
