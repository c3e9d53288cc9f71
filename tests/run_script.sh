#!/usr/bin/env bash
# Runs one automation script headless against a fresh data folder.
set -euo pipefail
exe=$1 script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$exe" --headless --data-dir "$data" --script "$script"
