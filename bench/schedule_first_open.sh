#!/usr/bin/env bash
# The schedule window's first opening in a process (made and drawn once, the 30-year schedule
# of $100,000 at 8.75 %) against a dialog showing a table of the same 360 rows, each in a
# fresh process. Runs alternate between the two sides; the medians and the median of the
# run-by-run ratios are printed.
# Usage: bench/schedule_first_open.sh [RUNS] (default 30), with the build in build/ (or
# $BUILD_DIR).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$top/build}"
runs="${1:-30}"
cmake --build "$build" --target schedule_first_open >/dev/null
program="$build/bench/schedule_first_open"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR="$scratch/runtime" QUORBEL_CONFIG_DIR="$scratch" HOME="$scratch"
mkdir -m 700 "$XDG_RUNTIME_DIR"

median_of() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
for _ in 1 2 3; do
  "$program" window >/dev/null
  "$program" dialog >/dev/null
done
for _ in $(seq "$runs"); do
  "$program" window >>"$scratch/window"
  "$program" dialog >>"$scratch/dialog"
done
printf 'Medians of %d runs each; the ratio is the median of the run-by-run ratios\n' "$runs"
printf '%-34s %9s %9s %7s\n' "first open, ms" window dialog ratio
printf '%-34s %9.2f %9.2f %7s\n' "made and drawn" "$(median_of <"$scratch/window")" \
  "$(median_of <"$scratch/dialog")" \
  "$(paste -d' ' "$scratch/window" "$scratch/dialog" | awk '{ print $1 / $2 }' | median_of | xargs printf '%.2f')"
