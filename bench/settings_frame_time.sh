#!/usr/bin/env bash
# Window frame time of the game's garage and city at 1280x720 on Mesa's software renderer
# (llvmpipe) for each graphics setting: the quality levels, the anti-aliasing choices (2, 4 and 8
# samples, edge smoothing), bloom and light shafts. One window a scene, inside a private Xvfb;
# the settings take turns every 40 frames in it (bench/desktop/settings_frame_time.cpp), so a
# shared machine's changing load falls on all of them alike. Prints the least, middle and most
# of each setting's turn medians, and the load average before and after.
#
#   bench/settings_frame_time.sh [BUILD_DIR] [ROUNDS]      (default: build, 8)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
rounds=${2:-8}
case "$dir" in /*) ;; *) dir="$root/$dir" ;; esac
cmake --build "$dir" -j "${BAYDRIVE_JOBS:-4}" --target settings_frame_time >/dev/null
for scene in Garage Day_Car; do
  echo "$scene, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
  SDL_AUDIODRIVER=dummy "$root/tests/with_xvfb.sh" "$dir/bench/settings_frame_time" "$scene" \
    "$rounds" 2>/dev/null
  echo "$scene, load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
done
