#!/usr/bin/env bash
# Renderer benchmark: 200 lit, shadow-casting meshes at 1280x720 on Mesa's software renderer
# (llvmpipe) inside a private Xvfb, printing median and worst frame times.
#
#   bench/render/run.sh [BUILD_DIR] [REPEATS]      (default: build, 3)
#
# Builds render_bench in BUILD_DIR if needed and runs it REPEATS times (frame times vary with other load on the machine; the load average is printed).
# Knobs, as environment variables: BAYDRIVE_BENCH_FRAMES (300), BAYDRIVE_BENCH_QUALITY (0),
# BAYDRIVE_BENCH_MSAA (0), BAYDRIVE_BENCH_GRADING (1), BAYDRIVE_BENCH_BLOOM (0),
# BAYDRIVE_BENCH_SHAFTS (0), BAYDRIVE_BENCH_MESHES (200),
# BAYDRIVE_BENCH_PROFILE (0; 1 adds per-phase times), BAYDRIVE_BENCH_WIDTH/HEIGHT,
# BAYDRIVE_BENCH_PNG (path: keep the last frame).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir=${1:-build}
repeats=${2:-3}
case "$dir" in /*) ;; *) dir="$root/$dir" ;; esac
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" -j "${BAYDRIVE_JOBS:-$(nproc)}" --target render_bench >/dev/null
for i in $(seq "$repeats"); do
  echo "run $i, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  "$root/tests/with_xvfb.sh" "$dir/bench/render_bench"
done
