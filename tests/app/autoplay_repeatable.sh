#!/usr/bin/env bash
# The built-in player with the same seed plays the same games, and every
# game's line obeys the scoring rules.
set -euo pipefail
game=$1
first=$("$game" --autoplay --games 3 --seed 1234 --headless --fast)
second=$("$game" --autoplay --games 3 --seed 1234 --headless --fast)
[ "$first" = "$second" ] || { echo "runs differ:"; diff <(echo "$first") <(echo "$second"); exit 1; }
[ "$(echo "$first" | wc -l)" -eq 3 ] || { echo "expected 3 games: $first"; exit 1; }
echo "$first" | awk '
  { for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] } }
  v["score"] < 0 || v["hits"] > v["targets"] || v["shots"] < v["hits"] ||
  v["misses"] != v["shots"] - v["hits"] || v["birds"] > v["birds_appeared"] ||
  v["targets"] == 0 || v["hits"] == 0 { print "rule broken: " $0; bad = 1 }
  END { exit bad }'
echo "$first"
