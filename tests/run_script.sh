#!/usr/bin/env bash
# Runs one automation script headless against a fresh data folder. The reachability check is
# pointed at a closed local port so tests never reach outside the machine.
set -euo pipefail
exe=$1 script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cat > "$data/config.json" <<'JSON'
{ "reachabilityHost": "127.0.0.1", "reachabilityPort": 9, "reachabilityTimeoutMs": 300 }
JSON
"$exe" --headless --data-dir "$data" --script "$script"
