#!/usr/bin/env bash
# What a battle in a window costs: the game's CPU time over 20 s of a battle (the sweeping finger
# script, a signed-in device, the loopback backend), as a share of one core, and the frames a
# second it showed. Without a display it runs itself under a virtual one (Xvfb, 60 Hz).
# usage: bench/window/cpu.sh [BUILD_DIR (default build/play)] [RUNS (default 3)]
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$src/build/play}" && pwd)
runs=${2:-3}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$build" "$runs"
fi
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill -TERM "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
"$build/server/lanewing-server" --port 0 --db "$work/server.sqlite" >"$work/port" &
server_pid=$!
for _ in $(seq 100); do grep -q '^port ' "$work/port" && break; sleep 0.05; done
export LANEWING_SERVER_BASE="http://127.0.0.1:$(awk '/^port /{print $2; exit}' "$work/port")"
export LANEWING_DATA_DIR=$work/device
mkdir -p "$LANEWING_DATA_DIR"
"$build/app/lanewing" --headless --seed 1 --seconds 6 --script "$src/assets/scripts/signin.json" >/dev/null 2>&1

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
for run in $(seq "$runs"); do
  started=$(date +%s.%N)
  "$build/app/lanewing" --window --scene battle --seed 1 --seconds 30 --script "$src/assets/scripts/sweep.json" \
    --report "$work/report.json" >/dev/null 2>&1 &
  game=$!
  sleep 5  # past the loading and the loadout reply
  t0=$(date +%s.%N) c0=$(cpu_ticks "$game")
  sleep 20
  t1=$(date +%s.%N) c1=$(cpu_ticks "$game")
  wait "$game"
  ended=$(date +%s.%N)
  frames=$(grep -o '"frames": *[0-9]*' "$work/report.json" | grep -o '[0-9]*$')
  awk -v c="$((c1 - c0))" -v hz="$ticks" -v t0="$t0" -v t1="$t1" -v f="$frames" -v s="$started" -v e="$ended" -v r="$run" \
    'BEGIN { printf "run %d: %.1f %% of one core, %.0f frames a second\n", r, 100 * c / hz / (t1 - t0), f / (e - s) }'
done
grep -m1 "Window renderer" "$LANEWING_DATA_DIR/lanewing.log" | sed 's/^.*Window renderer/renderer:/' || true
