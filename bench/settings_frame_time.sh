#!/usr/bin/env bash
# Window frame time of the game itself at 1280x720 on Mesa's software renderer (llvmpipe) for
# each graphics setting: the quality levels, the anti-aliasing entries, bloom and light shafts,
# in the garage and in the city. Each setting is stored in a data folder of its own, the game
# opens the scene in a private Xvfb and runs FRAMES frames with --stats; the settings are run
# in turn, REPEATS rounds, so a change of the machine's load falls on all of them alike.
# Prints, per scene and setting, the least, middle and most of the rounds' median frame times,
# and the load average before and after.
#
#   bench/settings_frame_time.sh [BUILD_DIR] [REPEATS] [FRAMES]     (default: build, 5, 300)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
repeats=${2:-5}
frames=${3:-300}
case "$dir" in /*) ;; *) dir="$root/$dir" ;; esac
exe="$dir/baydrive"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name: Quality AntiAliasing Bloom Shaft (store values; 3 = on)
settings=(
  "high:0 0 0 0" "medium:1 0 0 0" "low:2 0 0 0"
  "msaa2:0 1 0 0" "msaa4:0 2 0 0" "msaa8:0 3 0 0"
  "bloom:0 0 3 0" "shafts:0 0 0 3"
)
scenes=(Garage Day_Car)

for s in "${settings[@]}"; do
  name=${s%%:*}
  read -r quality aa bloom shaft <<<"${s#*:}"
  mkdir -p "$work/$name"
  cat >"$work/$name/config.json" <<'JSON'
{ "reachabilityHost": "127.0.0.1", "reachabilityPort": 9, "reachabilityTimeoutMs": 300 }
JSON
  "$exe" --headless --data-dir "$work/$name" --script - >/dev/null <<SCRIPT
store set FirstRun int 3
store set Car0 int 3
store set ConsentWindow int 1
store set NicknameWindow int 1
store set Quality int $quality
store set AntiAliasing int $aa
store set Bloom int $bloom
store set Shaft int $shaft
store set vSync int 0
store save
SCRIPT
done

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$repeats"); do
  for scene in "${scenes[@]}"; do
    for s in "${settings[@]}"; do
      name=${s%%:*}
      line=$("$root/tests/with_xvfb.sh" env SDL_AUDIODRIVER=dummy "$exe" --data-dir "$work/$name" \
               --scene "$scene" --frames "$frames" --stats 2>/dev/null | grep 'frame time:' || true)
      median=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$line")
      echo "$scene $name ${median:-nan}" >>"$work/results"
    done
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

printf '%-8s %-8s %8s %8s %8s\n' scene setting min median max
for scene in "${scenes[@]}"; do
  for s in "${settings[@]}"; do
    name=${s%%:*}
    grep "^$scene $name " "$work/results" | cut -d' ' -f3 | sort -g | awk -v scene="$scene" -v name="$name" '
      { v[NR] = $1 }
      END { printf "%-8s %-8s %8.1f %8.1f %8.1f\n", scene, name, v[1], v[int((NR + 1) / 2)], v[NR] }'
  done
done
