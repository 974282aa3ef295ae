#!/usr/bin/env bash
# How fast Quorbel starts, side by side with yardsticks built from the same tree:
#   the window, from launch to its first pixels on an X server of its own (Xvfb), and its
#   peak resident memory, against an empty Qt main window with a menu bar;
#   `quorbel --table` as a whole process against the same table code built without Qt.
# Runs alternate between the two sides; the medians and their ratios are printed.
# Usage: bench/startup.sh [RUNS] (default 30), with the build in build/ (or $BUILD_DIR).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$top/build}"
runs="${1:-30}"

# The measuring runs on an X server of its own.
if [ -z "${STARTUP_ON_PRIVATE_DISPLAY:-}" ]; then
  cmake --build "$build" --target quorbel startup_window startup_table startup_probe \
    with_xvfb >/dev/null
  STARTUP_ON_PRIVATE_DISPLAY=1 exec "$build/tests/e2e/with_xvfb" --screen 1280x1024x24 \
    "$top/bench/startup.sh" "$@"
fi
probe="$build/bench/startup_probe"
quorbel="$build/src/app/quorbel"
window="$build/bench/startup_window"
table="$build/bench/startup_table"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch" QUORBEL_CONFIG_DIR="$scratch"

# measure NAME MODE COMMAND...: one run, its "milliseconds kilobytes" appended to NAME's file.
measure() {
  local name=$1
  shift
  "$probe" "$@" >>"$scratch/$name"
}

# The first runs fill the caches and are not counted.
for _ in 1 2 3; do
  "$probe" paint "$window" >/dev/null
  "$probe" paint "$quorbel" >/dev/null
  "$probe" run "$table" --table >/dev/null
  "$probe" run "$quorbel" --table >/dev/null
done
for _ in $(seq "$runs"); do
  measure window paint "$window"
  measure quorbel paint "$quorbel"
  measure table run "$table" --table
  measure quorbel_table run "$quorbel" --table
done

# median NAME COLUMN: the median of one column of NAME's runs.
median() {
  cut -d' ' -f"$2" "$scratch/$1" | sort -g | awk '{ v[NR] = $1 } END {
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

w_ms=$(median window 1) q_ms=$(median quorbel 1)
w_kb=$(median window 2) q_kb=$(median quorbel 2)
t_ms=$(median table 1) qt_ms=$(median quorbel_table 1)
printf 'Medians of %d runs each\n' "$runs"
printf '%-34s %9s %9s %7s\n' "" quorbel yardstick ratio
printf '%-34s %9.1f %9.1f %7s\n' "window painted, ms" "$q_ms" "$w_ms" "$(ratio "$q_ms" "$w_ms")"
printf '%-34s %9d %9d %7s\n' "window peak resident memory, KiB" "$q_kb" "$w_kb" \
  "$(ratio "$q_kb" "$w_kb")"
printf '%-34s %9.2f %9.2f %7s\n' "--table whole process, ms" "$qt_ms" "$t_ms" \
  "$(ratio "$qt_ms" "$t_ms")"
