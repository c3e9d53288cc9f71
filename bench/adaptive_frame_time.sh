#!/usr/bin/env bash
# The city's window with a new player's settings (1280x720, Mesa's software renderer llvmpipe,
# a private Xvfb), 900 frames with --stats: adaptive quality on, "FixedQuality" on, and some of
# adaptive quality's cuts held with --quality-cut (0 none, 3 no shadows, 5 the scene at 3/4,
# 6 at 1/2, 7 at 2/5), each in a fresh data folder, taking turns for RUNS rounds.
# Prints every run's median (and, for adaptive quality, the frames it spent at each cut), the
# least, middle and most of the medians of each, and the load average before and after. With
# --with-suite the whole test suite of BUILD_DIR runs over and over alongside (ctest -j8), the
# load the game's frame is meant to hold its budget under.
#
#   bench/adaptive_frame_time.sh [BUILD_DIR] [RUNS] [--with-suite]     (default: build, 3)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
runs=${2:-3}
suite=${3:-}
case "$dir" in /*) ;; *) dir="$root/$dir" ;; esac
exe="$dir/baydrive"
work=$(mktemp -d)
loader=
cleanup() {
  [ -n "$loader" ] && kill "$loader" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$suite" = "--with-suite" ]; then
  (cd "$dir" && while :; do ctest -j8 --timeout 300 >/dev/null 2>&1 || true; done) &
  loader=$!
  sleep 10  # the suite under way
fi

# Runs the city once; prints its --stats lines. $1: data folder, the rest: extra options.
city() {
  local data=$1
  shift
  SDL_AUDIODRIVER=dummy "$root/tests/with_xvfb.sh" "$exe" --data-dir "$data" --scene Day_Car \
    --frames 900 --stats "$@" 2>/dev/null | grep -E "frame time|adaptive cut"
}
median_of() { grep -o "median [0-9.]*" <<<"$1" | head -1 | cut -d' ' -f2; }
summary() {  # name, medians...
  local name=$1
  shift
  printf '%s\n' "$@" | sort -g | awk -v n="$name" '{v[NR]=$1} END {
    printf "%-26s min %6.2f  median %6.2f  max %6.2f ms\n", n, v[1], v[int((NR+1)/2)], v[NR]}'
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
declare -A medians
kinds=(adaptive fixed cut0 cut3 cut5 cut6 cut7)
for round in $(seq "$runs"); do
  for kind in "${kinds[@]}"; do
    data="$work/$kind-$round"
    mkdir -p "$data"
    extra=()
    case $kind in
      fixed) printf 'store set FixedQuality int 3\nstore save\n' |
               "$exe" --data-dir "$data" --headless --script - >/dev/null ;;
      cut*) extra=(--quality-cut "${kind#cut}") ;;
    esac
    out=$(city "$data" "${extra[@]}")
    m=$(median_of "$out")
    medians[$kind]="${medians[$kind]:-} $m"
    echo "round $round $kind: median $m ms (load $(cut -d' ' -f1 /proc/loadavg))"
    [ "$kind" = adaptive ] && grep "adaptive cut" <<<"$out" || true
  done
done
for kind in "${kinds[@]}"; do
  # shellcheck disable=SC2086
  summary "$kind" ${medians[$kind]}
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
