#!/usr/bin/env bash
# Plays one playthrough: the scripts of its folder (1.txt, 2.txt, ...) one after another on the
# same fresh data folder, each a start of the game, headless. A script whose last step is `kill`
# must end by SIGKILL (the restart after it is the test); any other must end with code 0.
# Screenshots named in the scripts land in OUTDIR. A warning or error line of the game's own log
# fails the session unless allowed-log-lines.txt beside this script allows it.
# Each screenshot is checked for missing pictures and cut texts (drawing-allowed.txt lists what may
# show).
#   playthrough.sh VESTRO FOLDER OUTDIR
set -euo pipefail
allowed=${PLAYTHROUGH_ALLOWED_LOG:-$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/allowed-log-lines.txt}
# The log's warning and error lines that no pattern of the allow-list matches.
unexpected_log_lines() {
  grep -E '^\[(warning|error)\] ' "$1" | grep -v -E -f <(grep -v -E '^[[:space:]]*(#|$)' "$allowed") || true
}
# The game is named from where the caller stands; the sessions run inside OUTDIR.
vestro=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") folder=$(cd "$2" && pwd) out=$3
# Every screenshot is checked: no missing picture, no cut text, but for this list's entries.
drawing_allowed=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/drawing-allowed.txt
rm -rf "$out" && mkdir -p "$out"
cd "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The screen: 540 x 960 unless a fourth argument gives WIDTHxHEIGHT; the scripts' distances and
# points are canvas units, so they play at any size.
size=${4:-540x960}
for script in $(ls "$folder"/*.txt | sort -V); do
  name=$(basename "$script")
  last=$(grep -v -E '^[[:space:]]*(#|$)' "$script" | tail -n1 | tr -d '[:space:]')
  status=0
  "$vestro" --headless --size "$size" --data-dir data --script "$script" --check-drawing "$drawing_allowed" \
    >"${name%.txt}.log" 2>&1 || status=$?
  if [ "$last" = kill ]; then
    want=137  # 128 + SIGKILL
  else
    want=0
  fi
  if [ "$status" -ne "$want" ]; then
    echo "playthrough $(basename "$folder") at $size: $name ended with $status, expected $want"
    tail -n 30 "${name%.txt}.log"
    exit 1
  fi
  unexpected=$(unexpected_log_lines "${name%.txt}.log")
  if [ -n "$unexpected" ]; then
    echo "playthrough $(basename "$folder") at $size: $name logged warnings or errors not in $allowed:"
    echo "$unexpected" | head -n 30
    exit 1
  fi
  echo "$name: ok"
done
