#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (build-fuzz), replays every saved regression
# input, then fuzzes each target for the given seconds (default 20).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Seeds come from the resources and from the files a short headless run writes; a crash leaves
# its input in build-fuzz/findings/<target>/: copy it into fuzz/regressions/<target>/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
out=${FUZZ_BUILD:-build-fuzz}
cmake -S fuzz -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang ${FUZZ_CMAKE_FLAGS:-} >/dev/null
cmake --build "$out" -j "${JOBS:-$(nproc)}"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_reader preferences_reader)

# Seeds: what a headless run writes (save files, preferences, settings) and the JSON resources.
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
if [ -x build/app/vestro ]; then
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/app/vestro --headless --frames 30 \
    --data-dir "$seeds/run" >/dev/null 2>&1 || true
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1 halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1 halt_on_error=1}"
for target in "${targets[@]}"; do
  program="$out/fuzz_$target"
  regressions="fuzz/regressions/$target"
  if compgen -G "$regressions/*" >/dev/null; then
    echo "== $target: replaying $regressions"
    "$program" -runs=1 "$regressions"/* >"$out/$target-replay.log" 2>&1 || {
      tail -n 40 "$out/$target-replay.log"; echo "FAILED: a regression input of $target"; exit 1; }
  fi
  corpus="$out/corpus/$target"
  findings="$out/findings/$target"
  mkdir -p "$corpus" "$findings"
  case $target in
    save_reader) find "$seeds" -name '*.vsav*' -exec cp {} "$corpus/" \; ;;
    preferences_reader) find "$seeds" -name '*.json' -size -64k -exec cp {} "$corpus/" \; ;;
  esac
  echo "== $target: fuzzing for $seconds s"
  "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" \
    -print_final_stats=1 "$corpus" >"$out/$target.log" 2>&1 || {
    tail -n 60 "$out/$target.log"; echo "FAILED: $target found a crash; its input is in $findings"; exit 1; }
  grep -E '^stat::number_of_executed_units' "$out/$target.log" || true
done
