#!/usr/bin/env bash
# Peak memory of the game's city window against the bare-window baseline, at 1280x720 on Mesa's
# software renderer (llvmpipe) inside a private Xvfb: bare_window opens a window of the game's
# size with its OpenGL 3.3 context and draws one empty frame; the game then runs "Day_Car" for
# FRAMES frames on a data folder past the first start (the settings as a new player has them).
# Both print their peak resident memory (VmHWM); the game's share is the difference. The window
# has the depth buffer the game's views draw into, so the bare window has it too. A third window
# (bare_window --triangle) draws one triangle with the smallest shader program: what the driver
# takes as soon as anything is drawn, the part of the share no game avoids. The city runs twice:
# as a player has it (adaptive quality may step down on a busy machine, which changes what is
# allocated), and held at full quality (--quality-cut 0), which does not depend on the load.
#
#   bench/memory.sh [BUILD_DIR] [RUNS] [FRAMES]      (default: build, 3, 300)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
runs=${2:-3}
frames=${3:-300}
case "$dir" in /*) ;; *) dir="$root/$dir" ;; esac
cmake --build "$dir" -j "${BAYDRIVE_JOBS:-4}" --target bare_window baydrive >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cat > "$data/config.json" <<'JSON'
{ "reachabilityHost": "127.0.0.1", "reachabilityPort": 9, "reachabilityTimeoutMs": 300 }
JSON
printf 'store set ConsentWindow int 1\nstore set NicknameWindow int 1\nstore set FirstRun int 3\nframes 1\n' |
  "$dir/baydrive" --headless --data-dir "$data" --script - >/dev/null
peak() { sed -n 's/^peak memory: \([0-9.]*\) MiB$/\1/p'; }
stats() { sort -n | awk '{v[NR]=$1} END {printf "%.1f %.1f %.1f", v[1], v[int((NR+1)/2)], v[NR]}'; }
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
# Two runs of each first, unmeasured, so that Mesa's shader cache holds every program (it writes
# the cache in the background, and one short run may end before all is written): a cold cache
# (a new install or driver) compiles them all at the first start, which costs about 17 MiB more.
for _ in 1 2; do
  "$root/tests/with_xvfb.sh" "$dir/bench/bare_window" --triangle >/dev/null
  SDL_AUDIODRIVER=dummy "$root/tests/with_xvfb.sh" "$dir/baydrive" --data-dir "$data" \
    --scene Day_Car --frames "$frames" >/dev/null 2>&1
done
bare=() tri=() city=() full=()
for _ in $(seq "$runs"); do
  bare+=("$("$root/tests/with_xvfb.sh" "$dir/bench/bare_window" | peak)")
  tri+=("$("$root/tests/with_xvfb.sh" "$dir/bench/bare_window" --triangle | peak)")
  city+=("$(SDL_AUDIODRIVER=dummy "$root/tests/with_xvfb.sh" "$dir/baydrive" --data-dir "$data" \
    --scene Day_Car --frames "$frames" --stats 2>/dev/null | peak)")
  full+=("$(SDL_AUDIODRIVER=dummy "$root/tests/with_xvfb.sh" "$dir/baydrive" --data-dir "$data" \
    --scene Day_Car --frames "$frames" --stats --quality-cut 0 2>/dev/null | peak)")
done
read -r bmin bmed bmax <<<"$(printf '%s\n' "${bare[@]}" | stats)"
read -r tmin tmed tmax <<<"$(printf '%s\n' "${tri[@]}" | stats)"
read -r cmin cmed cmax <<<"$(printf '%s\n' "${city[@]}" | stats)"
read -r fmin fmed fmax <<<"$(printf '%s\n' "${full[@]}" | stats)"
echo "bare window:  min $bmin, median $bmed, max $bmax MiB"
echo "one triangle: min $tmin, median $tmed, max $tmax MiB"
echo "city window:  min $cmin, median $cmed, max $cmax MiB"
echo "city, full quality held: min $fmin, median $fmed, max $fmax MiB"
awk -v c="$cmed" -v b="$bmed" 'BEGIN {printf "game share (medians): %.1f MiB (%.1f MB)\n", c - b, (c - b) * 1.048576}'
awk -v c="$fmed" -v b="$bmed" 'BEGIN {printf "game share at full quality (medians): %.1f MiB (%.1f MB)\n", c - b, (c - b) * 1.048576}'
awk -v t="$tmed" -v b="$bmed" 'BEGIN {printf "of it the first draw (medians): %.1f MiB (%.1f MB)\n", t - b, (t - b) * 1.048576}'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
