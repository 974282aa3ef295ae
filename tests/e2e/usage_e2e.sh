#!/usr/bin/env bash
# End to end: a usage error on a real X server with no session bus. The program connects to
# the session bus on a thread of its own while it starts; refusing the command line right
# after must still end it at once, with status 2 and the message, every time.
# Usage: with_xvfb usage_e2e.sh PATH_TO_QUORBEL
set -euo pipefail
program=$1
. "$(dirname "$0")/../common/session.sh"

[ -n "${DISPLAY:-}" ] || fail "no X server: run this under with_xvfb"
mkdir -m 700 "$work/runtime"
for run in 1 2 3 4 5; do
  status=0
  env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$work/runtime" QUORBEL_CONFIG_DIR="$work" \
    timeout 20 "$program" --bogus >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 2 ] || fail "run $run ended with status $status: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "run $run wrote to standard output: $(cat "$work/out")"
  tail -n 1 "$work/err" | grep -qxF "quorbel: unknown option '--bogus' (see --help)" ||
    fail "run $run said: $(cat "$work/err")"
done
echo "usage_e2e: a usage error on a display ended the program at once, five times out of five"
