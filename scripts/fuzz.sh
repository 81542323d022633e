#!/usr/bin/env bash
# Replays every saved crash input of the fuzz targets, then fuzzes each target for the given
# seconds (default 20), several side by side (JOBS at once):
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# The targets live in the sanitized tree (FUZZ_BUILD, default build-asan: `make asan-build`).
# Seeds come from the resources and from the files a short headless run writes; a crash leaves
# its input in <tree>/fuzz-findings/<target>/: copy it into fuzz/regressions/<target>/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
out=${FUZZ_BUILD:-build-asan}
[ -d "$out" ] || { echo "no sanitized tree in $out: run make asan-build first"; exit 1; }
cmake --build "$out" -j "${JOBS:-$(nproc)}" >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$out"/fuzz/fuzz_*; do targets+=("${program##*/fuzz_}"); done
fi
. scripts/sanitizers.sh

# Seeds: what a headless run writes (save files, preferences, settings) and the resources.
seeds="$out/fuzz-seeds"
rm -rf "$seeds"
mkdir -p "$seeds/run"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$out/app/vestro" --headless --frames 60 \
  --data-dir "$seeds/run" >/dev/null 2>&1 || true
seed_corpus() {  # target folder
  local target=$1 dir=$2
  case $target in
    save_reader) find "$seeds/run" -name '*.vsav*' -exec cp {} "$dir/" \; ;;
    preferences_reader) find "$seeds/run" -name '*.json' -size -64k -exec cp {} "$dir/" \; ;;
    settings_reader) find "$seeds/run" -name 'settings.json' -exec cp {} "$dir/" \; ;;
    table_reader)  # the first line names the table
      for f in resources/Table/*.json; do
        name=$(basename "$f" .json)
        { echo "Table/$name"; cat "$f"; } >"$dir/$name"
      done ;;
    template_loader) find resources -path '*Prefabs*' -name '*.json' -exec cp {} "$dir/" \;
      cp resources/Windows/*.json "$dir/" ;;
    story_loader) cp resources/Story/*.json "$dir/" ;;
    bit_stream_reader | tcp_receive)  # a few frames as the game's messages look
      printf '\x05\x00\x00\x00\x07\x00\x31\x02\x00' >"$dir/short"
      printf '\x0e\x00\x00\x00\x03\x00\x05\x00\x00\x00hello\x2a\x00\x00\x00\x00' >"$dir/text"
      printf '\x02\x00\x00\x00\x01\x00\x06\x00\x00\x00\x09\x00\x31\x00\x00\x80\x3f' >"$dir/two" ;;
  esac
}

run_target() {
  local target=$1
  local program="$out/fuzz/fuzz_$target" regressions="fuzz/regressions/$target"
  local corpus="$out/fuzz-corpus/$target" findings="$out/fuzz-findings/$target" log="$out/fuzz-$target.log"
  mkdir -p "$corpus" "$findings"
  if compgen -G "$regressions/*" >/dev/null; then
    if ! "$program" -runs=0 "$regressions" >"$log" 2>&1; then
      tail -n 60 "$log"
      echo "FAILED: fuzz_$target on a saved crash input of $regressions ($(grep -m1 -E 'SUMMARY: |runtime error:|ERROR: libFuzzer' "$log" || true))"
      return 1
    fi
  fi
  seed_corpus "$target" "$corpus"
  if ! "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" \
      -print_final_stats=1 "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "FAILED: fuzz_$target found a fault ($(grep -m1 -E 'SUMMARY: |runtime error:|ERROR: libFuzzer' "$log" || true)); its input is in $findings"
    return 1
  fi
  echo "== fuzz_$target: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') inputs in $seconds s, corpus $(ls "$corpus" | wc -l)"
}

jobs=${JOBS:-$(nproc)}
echo "== fuzzing ${#targets[@]} targets for $seconds s each, $jobs at once"
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  touch "$out/fuzz-$target.failed"
  { run_target "$target" && rm -f "$out/fuzz-$target.failed"; } &
done
wait
failed=0
for target in "${targets[@]}"; do [ ! -e "$out/fuzz-$target.failed" ] || failed=$((failed + 1)); done
[ $failed -eq 0 ] || { echo "FAILED: $failed of ${#targets[@]} fuzz targets (logs: $out/fuzz-<target>.log)"; exit 1; }
