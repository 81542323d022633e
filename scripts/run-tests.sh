#!/usr/bin/env bash
# Runs every test suite of an already built tree, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
