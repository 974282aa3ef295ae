#!/usr/bin/env bash
# End to end: the built program in a real X server. Types a rate into the rate field, leaves
# it with Tab, ends the program with File > Exit and reads the settings file it wrote.
# Usage: with_xvfb settings_e2e.sh PATH_TO_QUORBEL
set -euo pipefail
program=$1
. "$(dirname "$0")/../common/session.sh"

mkdir "$work/config"
QUORBEL_CONFIG_DIR="$work/config" start_program "$program"
window=$(wait_window '^Quorbel, ')
xdotool windowfocus --sync "$window"
sleep 0.3

# The loan field has the focus; the rate field is two Tabs on.
xdotool key --delay 50 Tab Tab ctrl+a
xdotool type --delay 50 '7.5'
xdotool key --delay 50 Tab
sleep 0.3
exit_program

ini="$work/config/tolva.ini"
[ -f "$ini" ] || fail "no settings file was written"
expected=$'[LastValues]\nLoan=100000\nInterest=7.5\nTerm=30'
actual=$(tr -d '\r' <"$ini")
[ "$actual" = "$expected" ] || fail "settings file holds:
$actual"
echo "settings_e2e: the rate typed in the window reached tolva.ini"
