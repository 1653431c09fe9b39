#!/usr/bin/env bash
# Load figures for pelltor-scored on loopback, in one run:
#   1. fetch throughput of pelltor-scored and of nginx serving the same reply
#      as a static file (wrk, 64 connections, same duration);
#   2. accepted uploads a second (wrk with upload.lua, 64 connections), and a
#      check that every reply counted was stored.
# Usage: bench/server/load.sh [BUILD_DIR] [SECONDS]   (defaults: build, 10)
# Needs wrk, nginx and sqlite3 (apt-get install wrk nginx sqlite3).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
seconds=${2:-10}
server_port=18700
nginx_port=18701
work=$(mktemp -d /tmp/pelltor-load-XXXXXX)
server_pid=""
nginx_started=0

cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  [ "$nginx_started" = 1 ] && nginx -c "$work/nginx.conf" -p "$work" -s stop 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

query="game_title=pelltor&game_author=qv&return_type=PLAIN"
url="http://127.0.0.1:$server_port/cgi-bin/pelltor.cgi?$query"

"$build/bin/pelltor-scored" --listen 127.0.0.1:$server_port --db "$work/scores.sqlite" \
  --upload-limit 0 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 50); do curl -sf "$url" >/dev/null 2>&1 && break; sleep 0.1; done

# Fill both lists so the fetch reply has its full size (200 rows).
"$build/bin/pelltor-upload-client" $server_port 4 50 fill "$work/fill.txt" >/dev/null
curl -sf "$url" >"$work/reply.txt"
echo "reply size: $(wc -c <"$work/reply.txt") bytes"

mkdir -p "$work/www/cgi-bin" "$work/logs"
cp "$work/reply.txt" "$work/www/cgi-bin/pelltor.cgi"
# nginx's workers run as an unprivileged user and must read the file.
chmod 755 "$work"
chmod -R a+rX "$work/www"
cat >"$work/nginx.conf" <<CONF
worker_processes auto;
pid $work/nginx.pid;
error_log $work/logs/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/www;
    location / { default_type text/plain; }
  }
}
CONF
nginx -c "$work/nginx.conf" -p "$work"
nginx_started=1
sleep 0.5
cmp -s <(curl -sf "http://127.0.0.1:$nginx_port/cgi-bin/pelltor.cgi?$query") "$work/reply.txt"

echo "== fetch, nginx static file"
wrk -t2 -c64 -d"${seconds}s" "http://127.0.0.1:$nginx_port/cgi-bin/pelltor.cgi?$query"
echo "== fetch, pelltor-scored"
wrk -t2 -c64 -d"${seconds}s" "$url"

echo "== uploads, pelltor-scored"
before=$(sqlite3 "$work/scores.sqlite" "SELECT COUNT(*) FROM scores")
wrk -t2 -c64 -d"${seconds}s" -s "$here/upload.lua" "http://127.0.0.1:$server_port" |
  tee "$work/wrk-upload.txt"
after=$(sqlite3 "$work/scores.sqlite" "SELECT COUNT(*) FROM scores")
requests=$(awk '/requests in/ {print $1}' "$work/wrk-upload.txt")
non200=$(awk '/Non-2xx/ {print $NF}' "$work/wrk-upload.txt")
echo "uploads stored: $((after - before)) of $requests requests (non-2xx: ${non200:-0})"
echo "accepted uploads a second: $(((after - before) / seconds))"
