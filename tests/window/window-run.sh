#!/usr/bin/env bash
# Plays a script in the game's real window on a private Xvfb server, dumps the window with xwd
# and compares it with the headless run of the same script.
#   window-run.sh VESTRO XWD_COMPARE SCRIPT OUTDIR
set -euo pipefail
vestro=$1 compare=$2 script=$3 out=$4
for tool in Xvfb xwd; do
  command -v "$tool" >/dev/null || { echo "window run: $tool is missing (Debian packages xvfb and x11-apps)"; exit 1; }
done
rm -rf "$out" && mkdir -p "$out"
out=$(cd "$out" && pwd)
size=540x960

cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

# The server picks a free display number and writes it to the descriptor it is given.
exec 3>"$out/display"
Xvfb -displayfd 3 -screen 0 ${size}x24 -dpi 96 -nolisten tcp >"$out/xvfb.log" 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || { echo "window run: Xvfb did not start"; cat "$out/xvfb.log"; exit 1; }
display=:$(head -n1 "$out/display")

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$vestro" --headless --size $size --dpi 96 \
  --data-dir "$out/headless-data" --script "$script" --screenshot "$out/headless.png"

# In a window the game plays on after its script; the script's last step says when it is there.
{ cat "$script"; echo "screenshot $out/window-own.png"; } >"$out/window-script.txt"
env -u SDL_VIDEODRIVER DISPLAY="$display" SDL_AUDIODRIVER=dummy "$vestro" --data-dir "$out/window-data" \
  --script "$out/window-script.txt" >"$out/window.log" 2>&1 &
game=$!
for _ in $(seq 600); do
  [ -s "$out/window-own.png" ] && break
  kill -0 "$game" 2>/dev/null || { echo "window run: the game ended early"; cat "$out/window.log"; exit 1; }
  sleep 0.1
done
[ -s "$out/window-own.png" ] || { echo "window run: the script did not finish in a minute"; cat "$out/window.log"; exit 1; }

xwd -silent -display "$display" -name Vestro -out "$out/window.xwd"

# Closing the window the way the server does at shutdown: the game quits cleanly, writing its
# saves on the way out as closing the window does.
saves="$out/window-data/prefs.json"
written=$(stat -c %.9Y "$saves")
sleep 0.05
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || { echo "window run: the game exited with $status"; cat "$out/window.log"; exit 1; }
[ "$(stat -c %.9Y "$saves")" != "$written" ] || { echo "window run: SIGTERM left the saves unwritten"; exit 1; }
"$compare" "$out/window.xwd" "$out/headless.png" "$out/window.png"
