#!/usr/bin/env bash
# Runs a command beside a throw-away PostgreSQL cluster: initdb in a temporary folder, as an
# unprivileged user (PostgreSQL refuses to run as root), listening on 127.0.0.1 at a free
# port. The command sees KRUMBEL_TEST_POSTGRES=postgresql://krumbel@127.0.0.1:PORT/ and the
# cluster is removed when it ends. Without PostgreSQL installed the command runs alone.
set -euo pipefail
bindir="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)"
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
  echo "with-postgres.sh: PostgreSQL is not installed; its tests skip" >&2
  exec "$@"
fi
dir="$(mktemp -d /tmp/krumbel-pg.XXXXXX)"
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  id -u krumbel-pg >/dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin krumbel-pg
  chown krumbel-pg "$dir"
  as_owner=(runuser -u krumbel-pg --)
fi
stop() {
  "${as_owner[@]}" "$bindir/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT
# Trust is safe here: the cluster listens on loopback only, holds test data and lives minutes.
"${as_owner[@]}" "$bindir/initdb" -D "$dir/data" -U krumbel -A trust -E UTF8 --no-sync \
  >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
started=""
for attempt in 1 2 3 4 5 6 7 8; do
  port=$((20000 + RANDOM % 40000))
  if "${as_owner[@]}" "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
      -o "-c listen_addresses=127.0.0.1 -p $port -k $dir -c fsync=off -c max_connections=400" \
      start >/dev/null 2>&1; then
    started=yes
    break
  fi
done
if [ -z "$started" ]; then
  cat "$dir/server.log" >&2 || true
  echo "with-postgres.sh: the cluster did not start" >&2
  exit 1
fi
export KRUMBEL_TEST_POSTGRES="postgresql://krumbel@127.0.0.1:$port/"
"$@"
