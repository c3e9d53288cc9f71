#!/usr/bin/env bash
# Runs a command inside a private Xvfb display and stops the server afterwards.
# The server picks a free display number itself (-displayfd), so several runs side by side
# never share or fight over one, and it does not reset when its last client leaves
# (-noreset): a test that opens the next window at that moment would otherwise be refused.
set -euo pipefail
numfile=$(mktemp)
trap 'rm -f "$numfile"' EXIT
Xvfb -displayfd 3 -noreset -screen 0 1280x720x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$numfile"' EXIT
# The number is written once the server accepts clients.
for _ in $(seq 100); do
  [ -s "$numfile" ] && break
  kill -0 $xvfb 2>/dev/null || { echo "with_xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
display=$(tr -d '[:space:]' <"$numfile")
[ -n "$display" ] || { echo "with_xvfb: Xvfb gave no display number" >&2; exit 1; }
DISPLAY=":$display" LIBGL_ALWAYS_SOFTWARE=1 "$@"
