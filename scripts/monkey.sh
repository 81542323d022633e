#!/usr/bin/env bash
# Random play on the headless game of a built tree, under the sanitizers' options when the tree
# is sanitized: scripts/monkey.sh BUILD SECONDS [SEED]. A new seed each run unless one is given;
# every seed is printed, and a failure says how to replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-120}
seed=${3:-$(( $(date +%s%N) % 1000000 ))}

# Screens the game opens but that are not in it yet: a game that stops at one of these is a gap
# still being built, not a fault, and the play goes on in a new game with the next seed. Remove
# a line when its screen lands.
known_gaps=(
)

. scripts/sanitizers.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$(date +%s)
left=$seconds
games=0
while [ "$left" -gt 0 ]; do
  games=$((games + 1))
  echo "== monkey: $left s of play on $build, seed $seed"
  if "$build/app/vestro" --headless --size 540x960 --monkey "$left" --seed "$seed" >"$log" 2>&1; then
    grep -E '^monkey: [0-9]' "$log" | tail -n 1
    break
  fi
  failure=$(grep -m1 -E 'vestro: the monkey failed' "$log" || true)
  gap=
  for pattern in "${known_gaps[@]}"; do
    if [ -n "$failure" ] && [[ $failure == *"an exception in a callback"*"$pattern"* ]]; then gap=$pattern; fi
  done
  if [ -z "$gap" ] || grep -qE 'SUMMARY: |runtime error:' "$log"; then
    grep -v '^\[info\]' "$log" | tail -n 80
    echo "FAILED: the monkey on $build (seed $seed): $(grep -m1 -E 'SUMMARY: |runtime error:|vestro: the monkey failed' "$log" || echo 'it crashed; see above')"
    echo "Replay: scripts/monkey.sh $build $left $seed"
    exit 1
  fi
  played=$(sed -n 's/^monkey: [0-9]* moves in \([0-9]*\) s of play.*/\1/p' "$log" | tail -n 1)
  [ "${played:-0}" -ge 1 ] || played=1
  echo "   stopped at a screen not in the game yet ($gap) after $played s; a new game"
  left=$((left - played))
  seed=$((seed + 1))
done
echo "   monkey: $seconds s of play in $games game(s), $(( $(date +%s) - start )) s"
