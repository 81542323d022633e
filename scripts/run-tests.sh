#!/usr/bin/env bash
# Runs every test suite of an already built tree, headless; a second argument keeps only the
# tests whose names match that pattern.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300 ${2:+-R "$2"}
