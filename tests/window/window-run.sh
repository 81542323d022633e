#!/usr/bin/env bash
# Plays a script in the game's real window on a private Xvfb server with real X input: the game
# (--real-input) prints the window points of each tap and drag of the script and waits, and
# xdotool makes them with the mouse: down, moves, up. At the end the window is dumped with xwd and
# compared with the headless run of the same script, which plays its taps itself.
#   window-run.sh VESTRO XWD_COMPARE SCRIPT OUTDIR [WxH]
# With WxH, the script's line "# resize here" becomes a resize of the window to that size.
set -euo pipefail
vestro=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") compare=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
script=$3 out=$4 resize=${5:-}
for tool in Xvfb xwd xdotool; do
  command -v "$tool" >/dev/null || {
    echo "window run: $tool is missing (Debian packages xvfb, x11-apps and xdotool)"
    exit 1
  }
done
rm -rf "$out" && mkdir -p "$out/headless" "$out/window"
out=$(cd "$out" && pwd)
size=540x960

cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

if [ -n "$resize" ]; then
  sed "s/^# resize here\$/resize $resize/" "$script" >"$out/script.txt"
  grep -q "^resize $resize\$" "$out/script.txt" || { echo "window run: $script has no line \"# resize here\""; exit 1; }
else
  cp "$script" "$out/script.txt"
fi

# The server picks a free display number and writes it to the descriptor it is given; its screen
# leaves the window room to grow.
exec 3>"$out/display"
Xvfb -displayfd 3 -screen 0 1600x2600x24 -dpi 96 -nolisten tcp >"$out/xvfb.log" 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || { echo "window run: Xvfb did not start"; cat "$out/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n1 "$out/display")

# The headless run sees no display, as in CI: with one, SDL's D-Bus client would start and keep
# allocations that the leak check reports.
(cd "$out/headless" && env -u DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$vestro" --headless --size $size --dpi 96 \
  --data-dir data --script "$out/script.txt" --screenshot "$out/headless.png" >game.log 2>&1) || {
  echo "window run: the headless run failed"
  tail -n 20 "$out/headless/game.log"
  exit 1
}

# In a window the game plays on after its script; the script's last step says when it is there.
{ cat "$out/script.txt"; echo "screenshot $out/window-own.png"; } >"$out/window-script.txt"
cd "$out/window"
: >input.txt  # there before the hand below follows it
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$vestro" --data-dir data --script "$out/window-script.txt" \
  --real-input >>input.txt 2>game.log &
game=$!

# The hand on the mouse: one xdotool call a line of the game's, its moves a frame apart. The game
# waits 30 s for each; a call that hangs or fails (a loaded X server) is tried once more inside that
# time, and each call's outcome is kept in xdotool.txt for the failure report.
hand() {
  local try status
  for try in 1 2; do
    status=0
    timeout 10 xdotool "$@" || status=$?
    echo "  xdotool try $try: status $status" >>xdotool.txt
    [ "$status" -eq 0 ] && return 0
  done
  return 1
}
window_id() {
  local id
  for _ in $(seq 100); do
    id=$(timeout 5 xdotool search --name '^Vestro$' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  echo "no window named Vestro on $DISPLAY after 20 s" >>xdotool.txt
  return 1
}
play() {
  local wid="" kind
  while read -r tag kind rest; do
    [ "$tag" = real-input ] || continue
    [ -n "$wid" ] || wid=$(window_id) || return 1
    read -r -a p <<<"$rest"
    echo "$kind ${p[*]}" >>xdotool.txt
    case $kind in
      tap) hand mousemove --window "$wid" "${p[0]}" "${p[1]}" sleep 0.05 mousedown 1 sleep 0.05 mouseup 1 ;;
      drag)
        local moves=()
        for ((i = 2; i < ${#p[@]}; i += 2)); do moves+=(mousemove --window "$wid" "${p[i]}" "${p[i + 1]}" sleep 0.016); done
        hand mousemove --window "$wid" "${p[0]}" "${p[1]}" sleep 0.05 mousedown 1 sleep 0.05 "${moves[@]}" mouseup 1
        ;;
      resize) hand windowsize "$wid" "${p[0]}" "${p[1]}" ;;
    esac
  done
}
tail --pid="$game" -n +1 -f input.txt | play &

for _ in $(seq 1200); do
  [ -s "$out/window-own.png" ] && break
  kill -0 "$game" 2>/dev/null || {
    echo "window run: the game ended early"
    tail -n 20 game.log
    echo "the hand's last calls:"
    tail -n 10 xdotool.txt 2>/dev/null || echo "  none"
    exit 1
  }
  sleep 0.1
done
[ -s "$out/window-own.png" ] || { echo "window run: the script did not finish in two minutes"; tail -n 20 game.log; exit 1; }

xwd -silent -name Vestro -out "$out/window.xwd"

# Closing the window the way the server does at shutdown: the game quits cleanly, writing its
# saves on the way out as closing the window does.
saves="$out/window/data/prefs.json"
written=$(stat -c %.9Y "$saves")
sleep 0.05
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || { echo "window run: the game exited with $status"; tail -n 20 game.log; exit 1; }
[ "$(stat -c %.9Y "$saves")" != "$written" ] || { echo "window run: SIGTERM left the saves unwritten"; exit 1; }
"$compare" "$out/window.xwd" "$out/headless.png" "$out/window.png"
