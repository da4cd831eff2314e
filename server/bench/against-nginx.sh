#!/usr/bin/env bash
# Rankings beside nginx: wrk -t4 -c64 for 10 s each on the player-centred and the top-100
# "db_get_scores.php" of a running, seeded server, and on nginx serving static files of the same
# sizes on the same machine in the same run; prints each rate and the server's share of
# nginx's (the goal: at least a quarter).
# Usage: server/bench/against-nginx.sh BASE_URL WORK_DIR   (run.sh calls it)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
url="$1" work="$2"
mkdir -p "$work/nginx/static" "$work/nginx/tmp"
# One answer of each kind gives the size of its static twin.
curl -s "${url}db_get_scores.php?uid=p4242&lid=3" >"$work/nginx/static/around.txt"
curl -s "${url}db_get_scores.php?lid=3" >"$work/nginx/static/top.txt"
chmod -R a+rX "$work/nginx"
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
cat >"$work/nginx/nginx.conf" <<CONF
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
    access_log off;
    client_body_temp_path $work/nginx/tmp;
    proxy_temp_path $work/nginx/tmp;
    fastcgi_temp_path $work/nginx/tmp;
    uwsgi_temp_path $work/nginx/tmp;
    scgi_temp_path $work/nginx/tmp;
    server {
        listen 127.0.0.1:$port;
        root $work/nginx/static;
    }
}
CONF
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf"
trap 'nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -s stop 2>/dev/null || true' EXIT
sleep 0.3
rate() { wrk -t4 -c64 -d10s --timeout 30s "$@" | sed -n 's/^Requests\/sec: *//p'; }
report() {
  local name="$1" size="$2" ours="$3" theirs="$4"
  awk -v n="$name" -v s="$size" -v o="$ours" -v t="$theirs" \
    'BEGIN { printf "   %-15s %5d bytes: %9.0f a second, nginx %9.0f: %.2f of it\n", n, s, o, t, o / t }'
}
around="$(rate -s "$here/around.lua" "$url")"
around_nginx="$(rate "http://127.0.0.1:$port/around.txt")"
top="$(rate -s "$here/top.lua" "$url")"
top_nginx="$(rate "http://127.0.0.1:$port/top.txt")"
report player-centred "$(stat -c %s "$work/nginx/static/around.txt")" "$around" "$around_nginx"
report top-100 "$(stat -c %s "$work/nginx/static/top.txt")" "$top" "$top_nginx"
