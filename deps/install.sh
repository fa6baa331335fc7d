#!/usr/bin/env bash
# Installs the Debian packages of deps/debian-packages.txt that are missing: one line for each,
# then a summary. The package manager's own output goes to out/install.log, named on failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mapfile -t wanted < <(grep -v '^\s*#' "$here/debian-packages.txt" | awk 'NF {print $1}')
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
    echo "missing: $p"
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
mkdir -p "$here/../out"
log=$(cd "$here/../out" && pwd)/install.log
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
if { "${sudo_cmd[@]}" apt-get update &&
     DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; } \
     >"$log" 2>&1; then
  echo "installed ${#missing[@]} package(s)"
else
  echo "deps: installing ${#missing[@]} package(s) failed; see $log" >&2
  exit 1
fi
