#!/usr/bin/env bash
# Window frame time of the city at 1280x720 on Mesa's software renderer (llvmpipe) under each of
# the garage's driving conditions: a clear day, rain, night (street lights and headlights) and
# rain at night, at the best quality level without multisampling. Each condition is stored in a
# data folder of its own, the game opens the city in a private Xvfb and runs FRAMES frames with
# --stats; the conditions are run in turn, REPEATS rounds, so a change of the machine's load falls
# on all of them alike. Prints, per condition, the least, middle and most of the rounds' median
# frame times, and the load average before and after. On a busy machine the frame times follow
# the load, so it also prints the middle round's processor time a frame (user and system, all
# threads, from a run of FRAMES frames less one of 60), which the load hardly moves.
#
#   bench/weather_frame_time.sh [BUILD_DIR] [REPEATS] [FRAMES]     (default: build, 5, 300)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
repeats=${2:-5}
frames=${3:-300}
case "$dir" in /*) ;; *) dir="$root/$dir" ;; esac
exe="$dir/baydrive"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name: Weather TimeOfDay (store values)
conditions=("day:0 0" "rain:1 0" "night:0 1" "rain-night:1 1")

for c in "${conditions[@]}"; do
  name=${c%%:*}
  read -r weather time <<<"${c#*:}"
  mkdir -p "$work/$name"
  cat >"$work/$name/config.json" <<'JSON'
{ "reachabilityHost": "127.0.0.1", "reachabilityPort": 9, "reachabilityTimeoutMs": 300 }
JSON
  "$exe" --headless --data-dir "$work/$name" --script - >/dev/null <<SCRIPT
store set FirstRun int 3
store set Car0 int 3
store set ConsentWindow int 1
store set NicknameWindow int 1
store set Quality int 0
store set AntiAliasing int 0
store set vSync int 0
store set FixedQuality int 3
store set Weather int $weather
store set TimeOfDay int $time
store save
SCRIPT
done

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$repeats"); do
  for c in "${conditions[@]}"; do
    name=${c%%:*}
    run() {  # frames, file for the processor seconds
      "$root/tests/with_xvfb.sh" /usr/bin/time -f '%U %S' -o "$2" env SDL_AUDIODRIVER=dummy \
        "$exe" --data-dir "$work/$name" --scene Day_Car --frames "$1" --stats 2>/dev/null
    }
    run 60 "$work/short" >/dev/null || true
    line=$(run "$frames" "$work/long" | grep 'frame time:' || true)
    median=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$line")
    cpu=$(awk -v n="$frames" 'NR == FNR { s = $1 + $2; next } { printf "%.1f", ($1 + $2 - s) * 1000 / (n - 60) }' \
            "$work/short" "$work/long" 2>/dev/null || echo nan)
    echo "$name ${median:-nan} ${cpu:-nan}" >>"$work/results"
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

printf '%-11s %8s %8s %8s %12s\n' condition min median max 'cpu/frame'
for c in "${conditions[@]}"; do
  name=${c%%:*}
  cpu=$(grep "^$name " "$work/results" | cut -d' ' -f3 | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  grep "^$name " "$work/results" | cut -d' ' -f2 | sort -g | awk -v name="$name" -v cpu="$cpu" '
    { v[NR] = $1 }
    END { printf "%-11s %8.1f %8.1f %8.1f %9s ms\n", name, v[1], v[int((NR + 1) / 2)], v[NR], cpu }'
done
