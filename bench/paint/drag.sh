#!/usr/bin/env bash
# Inside an X display: the game in the garage, the paint panel opened, its R slider dragged to
# and fro until the game quits after FRAMES frames; prints the game's frame times (--stats).
set -euo pipefail
dir=$1 frames=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Offline without waiting: the reachability check goes to a closed local port, and its notice is
# closed with the first press.
cat > "$data/config.json" <<'JSON'
{ "reachabilityHost": "127.0.0.1", "reachabilityPort": 9, "reachabilityTimeoutMs": 300 }
JSON
printf 'store set NicknameWindow int 1\nstore set FixedQuality int 3\nstore save\n' |
  "$dir/baydrive" --headless --data-dir "$data" --script - >/dev/null
"$dir/baydrive" --data-dir "$data" --scene Garage --window 1280x720 --frames "$frames" --stats &
game=$!
sleep 4
xdotool mousemove 640 430 click 1 && sleep 0.5   # the no-connection notice's OK
xdotool mousemove 110 670 click 1 && sleep 0.5   # Customize
xdotool mousemove 115 180 click 1 && sleep 0.5   # Paint
xdotool mousemove 870 395 mousedown 1
while kill -0 "$game" 2>/dev/null; do
  for x in 900 960 1020 1080 1130 1080 1020 960 900 870; do
    xdotool mousemove "$x" 395 2>/dev/null || true
    sleep 0.02
  done
done
wait "$game"
