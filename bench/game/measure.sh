#!/usr/bin/env bash
# Measures whole games of the built-in player (see the README's figures):
#   CPU per simulated 60-second game (--headless --fast), peak memory, and a
#   real-time game on an X display (CPU share and frame pacing).
# Usage: bench/game/measure.sh [build-dir]   (Xvfb is started on :97 when
# DISPLAY is not set; needs the time, xvfb and procps packages.)
set -euo pipefail
build=${1:-build}
game="$build/bin/pelltor"

cpu_seconds() { /usr/bin/time -f "%U %S" "$@" 2>&1 >/dev/null | tail -1 | awk '{print $1 + $2}'; }

one=$(cpu_seconds "$game" --autoplay --games 1 --seed 1 --headless --fast)
many=$(cpu_seconds "$game" --autoplay --games 21 --seed 1 --headless --fast)
echo "cpu per simulated game: $(echo "($many - $one) / 20" | bc -l | cut -c1-6) s"

peak=$(/usr/bin/time -f "%M" "$game" --autoplay --games 20 --seed 1 --headless --fast 2>&1 >/dev/null | tail -1)
echo "peak resident memory over 20 games: $((peak / 1024)) MB"

if [ -z "${DISPLAY:-}" ]; then
  Xvfb :97 -screen 0 1024x768x24 -noreset >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  export DISPLAY=:97
  sleep 1
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ticks_per_second=$(getconf CLK_TCK)
"$game" --autoplay --games 1 --pacing >/dev/null 2>/tmp/pelltor-pacing.$$ &
pid=$!
sleep 5   # past start-up and into the countdown
start=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 55
end=$(awk '{print $14 + $15}' "/proc/$pid/stat")
wait "$pid"
echo "real-time game, CPU over 55 s of play: $(echo "($end - $start) * 100 / $ticks_per_second / 55" | bc -l | cut -c1-5) % of one core"
cat /tmp/pelltor-pacing.$$
rm -f /tmp/pelltor-pacing.$$
