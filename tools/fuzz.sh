#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan+UBSan) and runs each one on a
# copy of its seed corpus.
#   tools/fuzz.sh [seconds per target]     (default 300)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
bash tools/install-deps.sh

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DPELLTOR_FUZZ=ON -DPELLTOR_SANITIZE=ON \
  -DPELLTOR_TESTS=OFF -DPELLTOR_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=(pelltor_fuzz_picture pelltor_fuzz_wave_file highscore_file_fuzzer
         highscore_reply_fuzzer pelltor_server_query_fuzzer)
corpora=(picture wave_file highscore_file highscore_reply server_query)
cmake --build build-fuzz -j"$(nproc)" -t "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in "${!targets[@]}"; do
  mkdir -p "$work/${corpora[$i]}"
  cp fuzz/"${corpora[$i]}"/corpus/* "$work/${corpora[$i]}/"
  echo "== ${targets[$i]} for ${seconds} s"
  status=0
  build-fuzz/bin/"${targets[$i]}" -max_total_time="$seconds" -print_final_stats=1 \
    "$work/${corpora[$i]}" >"$work/log" 2>&1 || status=$?
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$work/log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$work/log"
    echo "${targets[$i]} found a problem"
    exit 1
  fi
done
