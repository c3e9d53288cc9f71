#!/usr/bin/env bash
# The colour picker's palette redrawn and uploaded (16,384 pixels), in a hidden window under a
# private Xvfb on Mesa's software renderer (llvmpipe), then the slider drag in the game's window:
# the paint panel open and its R slider dragged back and forth with xdotool for the run's
# frames, printing the game's median frame time.
#
#   bench/paint/run.sh [BUILD_DIR] [FRAMES]      (default: build, 1200)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir=${1:-build}
frames=${2:-1200}
case "$dir" in /*) ;; *) dir="$root/$dir" ;; esac
cmake --build "$dir" -j "${BAYDRIVE_JOBS:-4}" --target palette_upload_bench baydrive >/dev/null
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
"$root/tests/with_xvfb.sh" "$dir/bench/palette_upload_bench" --benchmark_min_time=1
exec "$root/tests/with_xvfb.sh" "$root/bench/paint/drag.sh" "$dir" "$frames"
