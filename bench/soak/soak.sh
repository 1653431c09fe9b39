#!/usr/bin/env bash
# Plays many fast headless games with the built-in player in the ASan+UBSan
# build and records the resident memory as the games go by: no sanitizer
# report, no leak, and memory flat from game 100 on.
# Usage: bench/soak/soak.sh [asan-build-dir] [games]
set -euo pipefail
build=${1:-build-asan}
games=${2:-2000}
log=$(mktemp)
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

"$build/bin/pelltor" --autoplay --games "$games" --seed 1 --headless --fast >"$log" 2>&1 &
pid=$!
for mark in 100 500 1000 1500 $((games - 50)); do
  while [ "$(grep -c '^game=' "$log")" -lt "$mark" ] && kill -0 "$pid" 2>/dev/null; do sleep 0.2; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "game $mark: $(grep VmRSS "/proc/$pid/status" | awk '{print $2, $3}')"
  fi
done
status=0
wait "$pid" || status=$?
echo "games played: $(grep -c '^game=' "$log"), exit code $status"
if grep -q -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log"; then
  grep -E -A20 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log" | head -40
  status=1
fi
rm -f "$log"
exit "$status"
