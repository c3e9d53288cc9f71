#!/usr/bin/env bash
# Frame time of the desktop game at 1280x720 on Mesa's software renderer (llvmpipe), inside a
# private Xvfb: 200 lit meshes with shadows and a full panel of widgets (frame_time_scene),
# printing the median and worst frame time. The goal is a median of at most 16.7 ms.
#
#   bench/render_frame_time.sh [BUILD_DIR] [FRAMES]      (default: build, 600)
#
# BAYDRIVE_BENCH_MSAA and BAYDRIVE_BENCH_QUALITY choose the multisample count (0) and the
# quality level (0, the best shadows); BAYDRIVE_BENCH_PNG keeps the last frame.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
frames=${2:-600}
case "$dir" in /*) ;; *) dir="$root/$dir" ;; esac
cmake --build "$dir" -j "$(nproc)" --target frame_time_scene >/dev/null
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
LIBGL_ALWAYS_SOFTWARE=1 "$root/tests/with_xvfb.sh" "$dir/bench/frame_time_scene" "$frames" 2>/dev/null
