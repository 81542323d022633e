#!/usr/bin/env bash
# Resident memory of the headless game: the peak of every playthrough of tests/playthroughs/ (at
# their own 540 x 960, or PLAYTHROUGH_SIZE=WxH), and one monkey run at 1080 x 1920 sampled once a
# second, its peak in the first minute of play and after it.
#   scripts/resident.sh BUILD [MONKEY_SECONDS] [SEED]
# Goals: each playthrough under 150 MB; the monkey under 200 MB after its first minute. A figure over
# its goal is marked; the exit status is non-zero only when a run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
seconds=${2:-600}
seed=${3:-3}
game=$build/app/vestro
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Each session's peak is noted; PLAYTHROUGH_SIZE overrides the playthroughs' size (the last --size wins).
size=${PLAYTHROUGH_SIZE:+--size $PLAYTHROUGH_SIZE}
cat >"$work/vestro" <<EOF
#!/usr/bin/env bash
exec /usr/bin/time -a -o "$work/peaks" -f %M "$game" "\$@" $size
EOF
chmod +x "$work/vestro"
status=0
for folder in tests/playthroughs/*/; do
  name=$(basename "$folder")
  : >"$work/peaks"
  if ! tests/playthroughs/playthrough.sh "$work/vestro" "$folder" "$work/out" >"$work/log" 2>&1; then
    cat "$work/log"
    echo "FAILED: playthrough $name"
    status=1
    continue
  fi
  peak=$(grep -E '^[0-9]+$' "$work/peaks" | sort -n | tail -n1)
  verdict=ok
  [ "$peak" -lt 150000 ] || verdict="OVER 150 MB"
  printf 'resident %-22s peak %4d MB  %s\n' "$name" $((peak / 1000)) "$verdict"
done

# The monkey: VmRSS once a second of wall time, the play's first minute told apart by the game's
# own pace (the run plays $seconds s of game in the wall time it takes).
"$game" --headless --monkey "$seconds" --seed "$seed" >"$work/monkey.log" 2>&1 &
pid=$!
: >"$work/rss"
while kill -0 "$pid" 2>/dev/null; do
  awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null >>"$work/rss" || true
  sleep 1
done
wait "$pid" || { tail -n 30 "$work/monkey.log"; echo "FAILED: the monkey (seed $seed)"; exit 1; }
samples=$(wc -l <"$work/rss")
first=$(( (samples * 60 + seconds - 1) / seconds ))
[ "$first" -ge 1 ] || first=1
early=$(head -n "$first" "$work/rss" | sort -n | tail -n1)
late=$(tail -n +"$((first + 1))" "$work/rss" | sort -n | tail -n1)
last=$(tail -n1 "$work/rss")
verdict=ok
[ "${late:-0}" -lt 200000 ] || verdict="OVER 200 MB"
printf 'resident monkey %d s (seed %d): first minute %d MB, after it peak %d MB, at the end %d MB  %s\n' \
  "$seconds" "$seed" $((early / 1000)) $((${late:-0} / 1000)) $((last / 1000)) "$verdict"
echo "resident monkey samples (MB, one a second): $(awk '{printf "%d ", $1 / 1000}' "$work/rss")"
exit $status
