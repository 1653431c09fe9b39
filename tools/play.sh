#!/usr/bin/env bash
# Builds Pelltor and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j"$(nproc)"
exec ./build/bin/pelltor "$@"
