#!/usr/bin/env bash
# A scratch PostgreSQL for the tests and the benchmark: `postgres.sh start STATE` makes a cluster
# in a fresh temporary folder, serving on a Unix socket only (no TCP port to collide on), and
# writes its address to STATE/url; `postgres.sh stop STATE` stops it and removes it all.
# As root the cluster runs as the postgres user (initdb refuses root). Without PostgreSQL start
# says so and succeeds, and the tests that need it skip, unless LANEWING_REQUIRE_POSTGRES=1
# (./test sets it), which makes it fail. Extra server settings: POSTGRES_SETTINGS="-c x=y ...".
set -euo pipefail
what=${1:?usage: postgres.sh start|stop STATE}
state=${2:?usage: postgres.sh start|stop STATE}
mkdir -p "$state"

find_bin() {
  local dir
  for dir in "$(pg_config --bindir 2>/dev/null || true)" $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
    [ -n "$dir" ] && [ -x "$dir/initdb" ] && [ -x "$dir/pg_ctl" ] && { echo "$dir"; return; }
  done
  command -v initdb >/dev/null && command -v pg_ctl >/dev/null && dirname "$(command -v initdb)"
}

# Runs a PostgreSQL program as the cluster's owner.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop_cluster() {
  [ -f "$state/cluster" ] || return 0
  local cluster bin
  cluster=$(cat "$state/cluster")
  bin=$(find_bin || true)
  if [ -n "$bin" ] && [ -d "$cluster/data" ]; then
    as_owner "$bin/pg_ctl" -D "$cluster/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$cluster" "$state/cluster" "$state/url"
}

case "$what" in
  start)
    stop_cluster
    bin=$(find_bin || true)
    if [ -z "$bin" ] || { [ "$(id -u)" -eq 0 ] && ! id postgres >/dev/null 2>&1; }; then
      if [ "${LANEWING_REQUIRE_POSTGRES:-}" = 1 ]; then
        echo "postgres.sh: PostgreSQL is needed (deps/install.sh installs it) but initdb and pg_ctl are missing" >&2
        exit 1
      fi
      echo "postgres.sh: no PostgreSQL here (install the postgresql package); its tests skip"
      exit 0
    fi
    cluster=$(mktemp -d /tmp/lanewing-postgres.XXXXXX)
    echo "$cluster" >"$state/cluster"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$cluster"
    if ! as_owner "$bin/initdb" -D "$cluster/data" -A trust -U postgres -E UTF8 --locale=C --no-sync \
        >"$cluster/initdb.log" 2>&1; then
      cat "$cluster/initdb.log" >&2
      exit 1
    fi
    # Scratch data: nothing waits for the disk. Enough connections for eight servers' workers.
    if ! as_owner "$bin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 60 \
        -o "-k $cluster -c listen_addresses= -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=300 -c deadlock_timeout=100ms ${POSTGRES_SETTINGS:-}" \
        start >/dev/null; then
      cat "$cluster/server.log" >&2
      exit 1
    fi
    echo "postgresql:///postgres?host=$cluster&user=postgres" >"$state/url"
    echo "postgres.sh: PostgreSQL on $cluster"
    ;;
  stop)
    stop_cluster
    ;;
  *)
    echo "usage: postgres.sh start|stop STATE" >&2
    exit 2
    ;;
esac
