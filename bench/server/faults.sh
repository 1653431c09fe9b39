#!/usr/bin/env bash
# Fault checks for pelltor-scored on loopback:
#   1. 8 clients x 1000 uploads in parallel: every accepted upload is stored;
#   2. kill -9 of the server under upload load, then a restart: no accepted
#      upload is lost and PRAGMA integrity_check says ok;
#   3. malformed queries are answered 400 and store nothing.
# Usage: bench/server/faults.sh [BUILD_DIR]   (default: build)
# Needs curl and sqlite3. Exits non-zero on the first failed check.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
port=18702
work=$(mktemp -d /tmp/pelltor-faults-XXXXXX)
db="$work/scores.sqlite"
server_pid=""

cleanup() {
  [ -n "$server_pid" ] && kill -9 "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_server() {
  "$build/bin/pelltor-scored" --listen 127.0.0.1:$port --db "$db" --upload-limit 0 \
    2>>"$work/server.log" &
  server_pid=$!
  for _ in $(seq 50); do
    curl -sf "http://127.0.0.1:$port/" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "server did not start"; exit 1
}

# Every name in the accepted list must be in the database.
check_accepted_stored() {
  local tag=$1
  sort "$work/$tag.txt" >"$work/$tag.sorted"
  sqlite3 "$db" "SELECT name FROM scores WHERE name LIKE '$tag-%'" | sort >"$work/$tag.db"
  local missing
  missing=$(comm -23 "$work/$tag.sorted" "$work/$tag.db" | wc -l)
  echo "$tag: $(wc -l <"$work/$tag.sorted") accepted, $(wc -l <"$work/$tag.db") stored, $missing missing"
  [ "$missing" -eq 0 ]
}

echo "== 1. 8 clients x 1000 uploads"
start_server
"$build/bin/pelltor-upload-client" $port 8 1000 parallel "$work/parallel.txt"
check_accepted_stored parallel
[ "$(wc -l <"$work/parallel.txt")" -eq 8000 ]

echo "== 2. kill -9 under upload load"
"$build/bin/pelltor-upload-client" $port 8 3000 killed "$work/killed.txt" &
client_pid=$!
sleep 2
kill -9 "$server_pid"
wait "$server_pid" 2>/dev/null || true
server_pid=""
wait "$client_pid"
[ "$(sqlite3 "$db" "PRAGMA integrity_check")" = ok ]
start_server
echo "integrity_check after restart: $(sqlite3 "$db" "PRAGMA integrity_check")"
check_accepted_stored killed
[ "$(wc -l <"$work/killed.txt")" -gt 0 ]

echo "== 3. malformed queries"
base="game_title=pelltor&game_author=qv&return_type=PLAIN"
upload="$base&my_name=Ann&my_score=40&date=May%201&time=$(date +%s)&checksum=1&comment=&stats=1&mouseacc=2"
long=$(head -c 102400 /dev/zero | tr '\0' n)
before=$(sqlite3 "$db" "SELECT COUNT(*) FROM scores")
for query in \
  "" "$base&my_name=Ann" "${upload/my_score=40/my_score=forty}" "${upload/Ann/$long}" \
  "${upload/Ann/A%00n}" "${upload/Ann/50%}" "${upload/Ann/%ZZ}" \
  "${upload/my_score=40/my_score=1%3BDROP%20TABLE%20scores}" "$upload" "$upload&my_name=Bob"; do
  status=$(curl -s -o /dev/null -w '%{http_code}' "http://127.0.0.1:$port/cgi-bin/pelltor.cgi?$query")
  [ "$status" = 400 ] || { echo "expected 400, got $status for ${query:0:80}"; exit 1; }
done
after=$(sqlite3 "$db" "SELECT COUNT(*) FROM scores")
echo "malformed queries: all 400, stored before $before, after $after"
[ "$before" -eq "$after" ]
echo "all fault checks passed"
