#!/usr/bin/env bash
# A full disk at start, for real: progress saved on a 256 KB tmpfs, the disk filled to the last
# block, the game started again. The saved file must stay as it is and its values be played;
# once space is free again they are all there. Mounting needs root and a private mount
# namespace (so nothing is seen outside this test); without them the test is skipped.
set -euo pipefail
exe=$1
if [ "${2:-}" != --inside ]; then
  if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
    echo "store_full_disk: needs root and mount namespaces; skipped"
    exit 77
  fi
  exec unshare -m "$0" "$exe" --inside
fi

disk=$(mktemp -d)
trap 'umount "$disk" 2>/dev/null || true; rmdir "$disk"' EXIT
mount -t tmpfs -o size=256k tmpfs "$disk" || { echo "store_full_disk: cannot mount; skipped"; exit 77; }
data=$disk/data
mkdir "$data"
cat > "$data/config.json" <<'JSON'
{ "reachabilityHost": "127.0.0.1", "reachabilityPort": 9, "reachabilityTimeoutMs": 300 }
JSON
run() { printf '%s\n' "$@" | "$exe" --headless --data-dir "$data" --script - 2>&1; }
fail() { echo "store_full_disk: $*"; exit 1; }

[ "$(run 'store set Coins int 1234' 'store save' 'store get Coins int')" = 1234 ] ||
  fail "could not save on the empty disk"
dd if=/dev/zero of="$disk/fill" bs=4k >/dev/null 2>&1 || true
out=$(run 'store get Coins int' 'store set Coins int 99' 'store save' 'store get Coins int')
echo "$out"
grep -qx 1234 <<<"$out" || fail "the saved coins were not played on the full disk"
grep -q "the file is kept as it is" <<<"$out" || fail "no line said the file was kept"
[ "$(grep -c . <<<"$out")" -eq 3 ] || fail "expected the two values and one line"
ls "$data" | grep -q corrupt && fail "the intact file was moved aside"
rm "$disk/fill"
[ "$(run 'store get Coins int')" = 1234 ] || fail "the saved coins are gone once space is free"
echo "store_full_disk: ok"
