#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) into build-fuzz/ and runs each for
# a bounded number of executions, then prints executions, time and findings per target. Not
# part of CI: a run of the default 10,000,000 executions per target takes a while.
#
#   bench/fuzz/run.sh [RUNS] [TARGET...]
#
# RUNS (default 10000000, rounded up to a multiple of the processes) is split over FUZZ_JOBS
# processes (default 4, at most the machine's share). Corpora grow in build-fuzz/fuzz/<target>/corpus; a crash, leak or failed check leaves
# its input in build-fuzz/fuzz/<target>/findings/ (replay: build-fuzz/bench/fuzz/<target> FILE).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/bench/fuzz
runs=${1:-10000000}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_script fuzz_config fuzz_store_rows)
jobs=${FUZZ_JOBS:-4}
build=$root/build-fuzz

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBAYDRIVE_FUZZ=ON -DBAYDRIVE_SANITIZE=ON -DBAYDRIVE_DESKTOP=OFF -DBAYDRIVE_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}" >/dev/null

# The store's seed: a database image as the game writes it, 'D' first.
store_seed() {
  python3 - "$1" <<'PY'
import os, sqlite3, sys, tempfile
with tempfile.TemporaryDirectory() as d:
    path = os.path.join(d, "progress.db")
    db = sqlite3.connect(path)
    db.executescript("""
        PRAGMA application_id = 1111773233;
        CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,
                        ival INTEGER, fval REAL, tval TEXT) WITHOUT ROWID;
        INSERT INTO kv VALUES ('Coins', 0, 1234, NULL, NULL), ('TraveledKilometers', 1, NULL, 12.5, NULL),
                              ('Nickname', 2, NULL, NULL, 'Ann'), ('Odd', 7, 1, 2.0, 'x');
    """)
    db.commit()
    db.close()
    open(sys.argv[1], "wb").write(b"D" + open(path, "rb").read())
PY
}

printf '%-16s %14s %9s %9s  %s\n' target executions seconds exec/s findings
for target in "${targets[@]}"; do
  work=$build/fuzz/$target
  mkdir -p "$work/corpus" "$work/findings"
  rm -f "$work"/fuzz-*.log "$work"/findings/*
  options=()
  case $target in
    fuzz_script) cp "$here"/seeds/script/* "$work/corpus/"; options+=(-dict="$here/script.dict") ;;
    fuzz_config) cp "$here"/seeds/config/* "$work/corpus/"; options+=(-dict="$here/config.dict") ;;
    fuzz_store_rows) store_seed "$work/corpus/progress-db-image" ;;
  esac
  start=$(date +%s)
  (cd "$work" && "$build/bench/fuzz/$target" -jobs="$jobs" -workers="$jobs" \
    -runs=$(((runs + jobs - 1) / jobs)) -artifact_prefix="$work/findings/" -print_final_stats=1 \
    "${options[@]}" corpus >/dev/null 2>&1) || true
  seconds=$(( $(date +%s) - start ))
  executions=$(cat "$work"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
    awk '{s += $1} END {print s + 0}')
  findings=$(find "$work/findings" -type f | wc -l)
  printf '%-16s %14s %9s %9s  %s\n' "$target" "$executions" "$seconds" \
    "$(( executions / (seconds > 0 ? seconds : 1) ))" "$findings"
done
