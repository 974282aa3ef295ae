#!/usr/bin/env bash
# End to end: the built program in a real X server. Types a rate into the rate field, leaves
# it with Tab, ends the program with File > Exit and reads the settings file it wrote.
# Usage: with_xvfb settings_e2e.sh PATH_TO_QUORBEL
set -euo pipefail
program=$1
work=$(mktemp -d)
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The X server is a private one that with_xvfb started for this run.
[ -n "${DISPLAY:-}" ] || fail "no X server: run this under with_xvfb"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

mkdir "$work/config"
QUORBEL_CONFIG_DIR="$work/config" LANG=en_US.UTF-8 LC_ALL= "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=""
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^Quorbel, ' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/app.log")"
  sleep 0.05
done
[ -n "$window" ] || fail "no main window appeared"
xdotool windowfocus --sync "$window"
sleep 0.3

# The loan field has the focus; the rate field is two Tabs on.
xdotool key --delay 50 Tab Tab ctrl+a
xdotool type --delay 50 '7.5'
xdotool key --delay 50 Tab
sleep 0.3
xdotool key --delay 100 alt+f x

for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$app_pid" 2>/dev/null && fail "File > Exit did not end the program"
wait "$app_pid" || fail "the program ended with status $?: $(cat "$work/app.log")"
app_pid=""

ini="$work/config/tolva.ini"
[ -f "$ini" ] || fail "no settings file was written"
expected=$'[LastValues]\nLoan=100000\nInterest=7.5\nTerm=30'
actual=$(tr -d '\r' <"$ini")
[ "$actual" = "$expected" ] || fail "settings file holds:
$actual"
echo "settings_e2e: the rate typed in the window reached tolva.ini"
