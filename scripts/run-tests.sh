#!/usr/bin/env bash
# Runs every test suite of an already built tree, headless; a second argument keeps only the
# tests whose names match that pattern.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1}"
. scripts/sanitizers.sh
# A sanitizer's report, or a fault it stopped on, as one line per failing test: the reports
# themselves are long and ctest prints them in full above.
reports() {  # log
  grep -m3 -E 'SUMMARY: [A-Za-z]+Sanitizer|runtime error:|^==[0-9]+==ERROR: ' "$1" | cut -c1-300 || true
}
ctest_reports() {
  awk '/^[0-9]+\/[0-9]+ Testing: / { test = $3 }
       /SUMMARY: [A-Za-z]+Sanitizer|runtime error:|^==[0-9]+==ERROR: / { if (!seen[test]++) print "   " test ": " substr($0, 1, 300) }' \
    "$build/Testing/Temporary/LastTest.log" 2>/dev/null || true
}
# ctest starts every test in a process of its own, which hides a test that leaves state behind
# for the next. So each whole program runs once more in shuffled order, split into a few shards
# (each shard one process holding a share of the program's tests); the shards of every program
# run side by side, and beside ctest, whose last minutes hold only a few long tests; each program's
# are reported in turn after it. The seed is printed so a failing order can be replayed with
# --gtest_random_seed and the shard's variables.
programs=() logs=() pids=()
if [ -z "${2:-}" ]; then
  seed=${VESTRO_TEST_SEED:-$(( $(date +%s) % 100000 ))}
  shards=${TEST_SHARDS:-4}
  for program in "$build"/tests/*_tests; do
    [ -x "$program" ] || continue
    programs+=("$program")
    for ((i = 0; i < shards; i++)); do
      log=$(mktemp)
      GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
        "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1 &
      logs+=("$log") pids+=($!)
    done
  done
fi

failed=0
if ! ctest --test-dir "$build" --output-on-failure -j "${TEST_JOBS:-$(nproc)}" --timeout 300 ${2:+-R "$2"}; then
  found=$(ctest_reports)
  [ -z "$found" ] || printf 'Sanitizer reports in the failed tests of %s:\n%s\n' "$build" "$found"
  echo "FAILED: tests of $build (the list above; each one's output is above it)"
  failed=1
fi

if [ ${#programs[@]} -gt 0 ]; then
  for ((p = 0; p < ${#programs[@]}; p++)); do
    program=${programs[p]}
    echo "== $program --gtest_shuffle --gtest_random_seed=$seed, $shards shards"
    for ((i = 0; i < shards; i++)); do
      k=$((p * shards + i)) log=${logs[p * shards + i]}
      if ! wait "${pids[k]}"; then
        tail -n 60 "$log"
        last=$(grep -E '^\[ RUN      \]' "$log" | tail -n 1 | sed 's/^\[ RUN      \] //')
        echo "FAILED: $program in shuffled order (seed $seed), shard $i of $shards"
        echo "   replay: GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i $program --gtest_shuffle --gtest_random_seed=$seed"
        echo "   last test started: ${last:-none}"
        grep -E '^\[  FAILED  \] [A-Za-z]' "$log" | sed 's/^/   /' | head -n 20 || true
        reports "$log" | sed 's/^/   /'
        failed=1
      else
        grep -E '^\[  PASSED  \]' "$log" | sed "s/^/   shard $i: /" || true
      fi
    done
  done
  rm -f "${logs[@]}"
fi
[ "$failed" -eq 0 ] || exit 1
