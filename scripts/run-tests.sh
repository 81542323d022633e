#!/usr/bin/env bash
# Runs every test suite of an already built tree, headless; a second argument keeps only the
# tests whose names match that pattern.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1}"
. scripts/sanitizers.sh
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300 ${2:+-R "$2"}

# ctest starts every test in a process of its own, which hides a test that leaves state behind
# for the next. So each whole program runs once more as one process, in shuffled order; the seed
# is printed so a failing order can be replayed with --gtest_random_seed.
if [ -z "${2:-}" ]; then
  seed=${VESTRO_TEST_SEED:-$(( $(date +%s) % 100000 ))}
  for program in "$build"/tests/*_tests; do
    [ -x "$program" ] || continue
    echo "== $program --gtest_shuffle --gtest_random_seed=$seed"
    log=$(mktemp)
    if ! "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1; then
      tail -n 60 "$log"
      rm -f "$log"
      echo "FAILED: $program as one process in shuffled order (seed $seed)"
      exit 1
    fi
    grep -E '^\[  PASSED  \]' "$log" || true
    rm -f "$log"
  done
fi
