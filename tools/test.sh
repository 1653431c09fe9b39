#!/usr/bin/env bash
# Builds Pelltor and pelltor-scored and runs every test, headless.
#   tools/test.sh             the release build (build/)
#   tools/test.sh --sanitize  the ASan+UBSan build (build-asan/)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

build_dir=build
options=()
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-asan
  options=(-DPELLTOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DPELLTOR_BENCH=OFF)
fi

cmake -S . -B "$build_dir" -G Ninja "${options[@]}"
cmake --build "$build_dir" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
