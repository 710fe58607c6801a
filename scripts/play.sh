#!/usr/bin/env bash
# Builds the game and starts it. Options are passed on to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}"
cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DPD_BUILD_TESTS=OFF -DPD_BUILD_BENCH=OFF >/dev/null
cmake --build build/play -j"$(nproc)" --target pocket-duels
exec build/play/pocket-duels "$@"
