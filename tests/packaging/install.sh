#!/usr/bin/env bash
# install.sh BUILD prefix|deb: installs the build's game into a throw-away root, by
# `cmake --install` into its usr/ or as the .deb that cpack makes (checked with dpkg-deb and
# installed with dpkg --root), and plays a new player's sign-in there, headless, against the
# installed backend, with nothing of the source tree or the build in its environment or its
# folder. The game must find its data in usr/share/lanewing and keep its own in the XDG data
# folder of the home it is given.
set -euo pipefail
build=$1
mode=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/lanewing-install-XXXXXX")
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill -TERM "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "install: $*" >&2
  exit 1
}
root=$tmp/root
mkdir -p "$root"

case "$mode" in
  prefix)
    cmake --install "$build" --prefix "$root/usr" >"$tmp/install.log" || { cat "$tmp/install.log" >&2; fail "cmake --install failed"; }
    ;;
  deb)
    cpack --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.log" 2>&1 || { tail -n 20 "$tmp/cpack.log" >&2; fail "cpack failed"; }
    deb=$(ls "$tmp"/package/lanewing_*.deb)
    info=$(dpkg-deb --info "$deb")
    for want in "Package: lanewing" "Section: games" "fonts-dejavu-core" "fonts-noto-cjk" "libsdl2-2.0-0" "libsdl2-mixer-2.0-0"; do
      grep -qF "$want" <<<"$info" || fail "the package's control lacks $want"
    done
    contents=$(dpkg-deb --contents "$deb")
    for want in ./usr/bin/lanewing ./usr/bin/lanewing-server ./usr/share/applications/lanewing.desktop; do
      grep -qF " $want" <<<"$contents" || fail "the package lacks $want"
    done
    grep -qF "$build" <<<"$contents" && fail "the package holds a path of the build"
    # A system of its own: an empty package database, nothing else installed (so its
    # dependencies are forced: they are there on this machine, as apt brings them on another).
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
    : >"$root/var/lib/dpkg/status"
    dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" >"$tmp/dpkg.log" 2>&1 ||
      { cat "$tmp/dpkg.log" >&2; fail "dpkg could not install the package"; }
    ;;
  *) fail "usage: install.sh BUILD prefix|deb" ;;
esac

usr=$root/usr
data=$usr/share/lanewing
for f in bin/lanewing bin/lanewing-server share/lanewing/assets/scenes/out.json share/lanewing/assets/sounds/menu.wav \
         share/lanewing/assets/catalogue.json share/lanewing/config/client.json share/lanewing/server/catalogue.json \
         share/applications/lanewing.desktop share/icons/hicolor/scalable/apps/lanewing.svg; do
  [ -e "$usr/$f" ] || fail "nothing installed at usr/$f"
done
grep -q '^Exec=lanewing$' "$usr/share/applications/lanewing.desktop" || fail "the desktop entry does not start lanewing"

# Only what a player's session has, started from a folder of its own.
home=$tmp/home
mkdir -p "$home"
cd "$tmp"
clean=(env -i "PATH=/usr/bin:/bin" "HOME=$home" "ASAN_OPTIONS=${ASAN_OPTIONS:-}" "UBSAN_OPTIONS=${UBSAN_OPTIONS:-}")
"${clean[@]}" "$usr/bin/lanewing-server" --port 0 --db "$tmp/server.sqlite" >"$tmp/port" 2>"$tmp/server.err" &
server_pid=$!
for _ in $(seq 200); do
  grep -q '^port ' "$tmp/port" && break
  sleep 0.05
done
port=$(awk '/^port /{print $2; exit}' "$tmp/port")
[ -n "$port" ] || { cat "$tmp/server.err" >&2; fail "the installed backend did not start"; }

"${clean[@]}" "LANEWING_SERVER_BASE=http://127.0.0.1:$port" "$usr/bin/lanewing" --headless --seconds 6 --seed 1 --verbose \
  --script "$data/assets/scripts/signin.json" --report "$tmp/report.json" >"$tmp/game.out" 2>&1 ||
  { tail -n 20 "$tmp/game.out" >&2; fail "the installed game failed"; }

grep -q '"name": "home"' "$tmp/report.json" || fail "the installed game's sign-in did not reach the home screen"
log=$home/.local/share/lanewing/lanewing.log
[ -f "$log" ] || fail "no log in the XDG data folder ($log)"
grep -qF "Assets from $data/assets" "$log" || fail "the game did not read the installed assets: $(head -n 3 "$log")"
grep -qF "Settings from $data/config/client.json" "$log" || fail "the game did not read the installed settings"
[ -f "$home/.local/share/lanewing/default.secure.sqlite" ] || fail "no device store in the XDG data folder"
if grep -E ' (warning|error) ' "$log" >&2; then fail "the installed game warned"; fi

if [ "$mode" = deb ]; then
  dpkg --root="$root" --force-not-root --log=/dev/null --purge lanewing >"$tmp/dpkg.log" 2>&1 ||
    { cat "$tmp/dpkg.log" >&2; fail "dpkg could not remove the package"; }
  left=$(find "$usr" -type f 2>/dev/null | head -n 5 || true)
  [ -z "$left" ] || fail "files left after removal: $left"
fi
echo "install: $mode installed and played"
