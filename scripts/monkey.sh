#!/usr/bin/env bash
# Random play on the headless game of a built tree, under the sanitizers' options when the tree
# is sanitized: scripts/monkey.sh BUILD SECONDS [SEED]. A new seed each run unless one is given;
# it is printed first, and a failure says how to replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-120}
seed=${3:-$(( $(date +%s%N) % 1000000 ))}
. scripts/sanitizers.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
echo "== monkey: $seconds s of play on $build, seed $seed"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$(date +%s)
if ! "$build/app/vestro" --headless --size 540x960 --monkey "$seconds" --seed "$seed" >"$log" 2>&1; then
  grep -v '^\[info\]' "$log" | tail -n 80
  echo "FAILED: the monkey on $build (seed $seed): $(grep -m1 -E 'vestro: the monkey failed|SUMMARY: |runtime error:' "$log" || echo 'it crashed; see above')"
  echo "Replay: scripts/monkey.sh $build $seconds $seed"
  exit 1
fi
grep -E '^monkey: ' "$log" | tail -n 1
echo "   ($(( $(date +%s) - start )) s)"
