#!/usr/bin/env bash
# How fast Quorbel starts, side by side with yardsticks built from the same tree:
#   the window, from launch to its first pixels on an X server of its own (Xvfb), and its
#   peak resident memory, against an empty Qt main window with a menu bar;
#   the first File > Print of a fresh start, from the key to the settled preview, against Qt's
#   own print preview dialog showing the same page;
#   `quorbel --table` as a whole process against the same table code built without Qt;
#   `quorbel --table --pdf` without --paper against the same with --paper letter.
# Runs alternate between the two sides; the medians and their ratios are printed.
# Usage: bench/startup.sh [RUNS] (default 30; about two minutes), with the build in build/
# (or $BUILD_DIR).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$top/build}"
runs="${1:-30}"

# The measuring runs on an X server of its own.
if [ -z "${STARTUP_ON_PRIVATE_DISPLAY:-}" ]; then
  cmake --build "$build" --target quorbel startup_window startup_preview startup_table \
    startup_probe with_xvfb >/dev/null
  STARTUP_ON_PRIVATE_DISPLAY=1 exec "$build/tests/e2e/with_xvfb" --screen 1280x1024x24 \
    "$top/bench/startup.sh" "$@"
fi
probe="$build/bench/startup_probe"
quorbel="$build/src/app/quorbel"
window="$build/bench/startup_window"
table="$build/bench/startup_table"
preview="$build/bench/startup_preview"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The session bus is the caller's: on a build machine there is none, and the program and the
# yardsticks each try to start one for the screen readers' bridge as they open their windows;
# on a desktop they connect to the running one, which is quicker for both.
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
  "$probe" print "$preview" >/dev/null
  "$probe" print "$quorbel" >/dev/null
  "$probe" run "$quorbel" --table --pdf "$scratch/chart.pdf" --paper letter >/dev/null
  "$probe" run "$quorbel" --table --pdf "$scratch/chart.pdf" >/dev/null
done
for _ in $(seq "$runs"); do
  measure window paint "$window"
  measure quorbel paint "$quorbel"
  measure table run "$table" --table
  measure quorbel_table run "$quorbel" --table
  measure preview print "$preview"
  measure quorbel_preview print "$quorbel"
  measure pdf_paper run "$quorbel" --table --pdf "$scratch/chart.pdf" --paper letter
  measure pdf run "$quorbel" --table --pdf "$scratch/chart.pdf"
done

# The median of the numbers read, one a line.
median_of() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# median NAME COLUMN: the median of one column of NAME's runs.
median() { cut -d' ' -f"$2" "$scratch/$1" | median_of; }
# ratio A B COLUMN: the median of the ratios of A's runs to B's, run by run, which holds when
# the machine's speed drifts during the runs.
ratio() {
  paste -d' ' <(cut -d' ' -f"$3" "$scratch/$1") <(cut -d' ' -f"$3" "$scratch/$2") |
    awk '{ print $1 / $2 }' | median_of | xargs printf '%.2f'
}

# row CAPTION FORMAT A B COLUMN: the medians of A (Quorbel) and B (its yardstick), and the ratio.
row() {
  printf "%-34s $2 $2 %7s\n" "$1" "$(median "$3" "$5")" "$(median "$4" "$5")" "$(ratio "$3" "$4" "$5")"
}

printf 'Medians of %d runs each; the ratio is the median of the run-by-run ratios\n' "$runs"
printf '%-34s %9s %9s %7s\n' "" quorbel yardstick ratio
row "window painted, ms" %9.1f quorbel window 1
row "window peak resident memory, KiB" %9d quorbel window 2
row "--table whole process, ms" %9.2f quorbel_table table 1
row "first preview settled, ms" %9.1f quorbel_preview preview 1
row "--pdf without --paper, ms" %9.2f pdf pdf_paper 1
row "--pdf peak resident memory, KiB" %9d pdf pdf_paper 2
