#!/usr/bin/env bash
# What shadows and anti-aliasing cost in the city's window at 1280x720 on Mesa's software
# renderer (llvmpipe), inside a private Xvfb (bench/desktop/quality_frame_time.cpp): the cached
# shadows, the shadows drawn every frame, none, 4x multisampling and edge smoothing take turns in
# one window. Prints each choice's turn medians and the shares of the frame, least, middle and
# most, with the load average before and after.
#
#   bench/quality_frame_time.sh [BUILD_DIR] [ROUNDS]      (default: build, 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
rounds=${2:-10}
case "$dir" in /*) ;; *) dir="$root/$dir" ;; esac
cmake --build "$dir" -j "${BAYDRIVE_JOBS:-4}" --target quality_frame_time >/dev/null
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
SDL_AUDIODRIVER=dummy "$root/tests/with_xvfb.sh" "$dir/bench/quality_frame_time" "$rounds" 2>/dev/null
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
