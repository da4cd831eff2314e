#!/usr/bin/env bash
# The server's benchmarks, on loopback only, bounded in count and time, on SQLite and on a
# throw-away PostgreSQL cluster, each over 10,000 players, 100,000 scores and 500 boards:
#   ordinary request latency while 200 clients send their heads a byte a second (20 s);
#   player-centred db_get_scores.php under wrk -t4 -c64 --timeout 30s for 10 s, with latency
#   percentiles (the goal for both: p99 under 50 ms);
#   the player-centred and the top-100 db_get_scores.php under wrk -t4 -c64 beside nginx serving
#   static files of the same sizes (against-nginx.sh; the goal: at least a quarter of its rate);
#   a whole save of a 1,000-element board as the game sends it, sequentially;
#   the players' levels page with its 50 previews from a freshly started server, as a browser
#   loads it over 6 connections, then from memory and revalidated (the goal: under 200 ms cold).
# Usage: server/bench/run.sh [BUILD_DIR]   (default ./build, after scripts/test.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
"$root/scripts/install-deps.sh" --server-bench
# The whole run happens beside a throw-away PostgreSQL cluster.
if [ -z "${KRUMBEL_BENCH_INSIDE:-}" ]; then
  export KRUMBEL_BENCH_INSIDE=1
  exec "$root/scripts/with-postgres.sh" "$0" "$build"
fi
server="$build/server/krumbel-server"
bench="$build/server/bench/krumbel_server_bench"
work="$(mktemp -d /tmp/krumbel-bench.XXXXXX)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Starts krumbel-server on a free port and sets $pid and $url.
start_server() {
  rm -f "$work/ready"
  "$server" --port 0 --db "$1" >"$work/ready" 2>/dev/null &
  pid=$!
  for _ in $(seq 100); do
    grep -q listening "$work/ready" && break
    sleep 0.1
  done
  url="$(sed -n 's/^listening on //p' "$work/ready")"
}

stop_server() {
  kill "$pid" && wait "$pid" || true
  pid=""
}

run_backend() {
  local name="$1" db="$2"
  echo "== $name"
  "$bench" seed "$db"
  start_server "$db"
  "$bench" slow "$url"
  wrk -t4 -c64 -d10s --timeout 30s --latency -s "$root/server/bench/around.lua" "$url" |
    sed 's/^/   /'
  echo "   rankings beside nginx serving files of the same sizes:"
  "$root/server/bench/against-nginx.sh" "$url" "$work/$name"
  "$bench" save "$url"
  stop_server
  # The pages' previews are drawn on first sight: a fresh server has none.
  start_server "$db"
  "$bench" page "$url"
  stop_server
}

run_backend SQLite "sqlite:$work/bench.db"
if [ -n "${KRUMBEL_TEST_POSTGRES:-}" ]; then
  psql "${KRUMBEL_TEST_POSTGRES}postgres" -qc "CREATE DATABASE bench"
  run_backend PostgreSQL "${KRUMBEL_TEST_POSTGRES}bench"
fi
