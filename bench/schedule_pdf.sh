#!/usr/bin/env bash
# The schedule's PDF as a whole process: `quorbel --schedule --pdf FILE --paper a4` for the
# 30-year schedule of $100,000 at 8.75 % against schedule_pdf_floor, a program that starts Qt
# without a display and writes the same lines with a bare QPdfWriter.
# Runs alternate between the two sides; the medians and the median of the run-by-run ratios
# are printed.
# Usage: bench/schedule_pdf.sh [RUNS] (default 40), with the build in build/ (or $BUILD_DIR).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$top/build}"
runs="${1:-40}"
cmake --build "$build" --target quorbel schedule_pdf_floor startup_probe >/dev/null
probe="$build/bench/startup_probe"
quorbel="$build/src/app/quorbel"
floor="$build/bench/schedule_pdf_floor"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" QUORBEL_CONFIG_DIR="$scratch"
export HOME="$scratch"
mkdir -m 700 "$XDG_RUNTIME_DIR"

report() {
  "$probe" run "$quorbel" --schedule --loan 100000 --years 30 --rate 8.75 --pdf "$scratch/schedule.pdf" \
    --paper a4
}
bare() { "$probe" run "$floor" "$scratch/floor.pdf"; }

median_of() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
median() { cut -d' ' -f1 "$scratch/$1" | median_of; }
ratio() {
  paste -d' ' <(cut -d' ' -f1 "$scratch/$1") <(cut -d' ' -f1 "$scratch/$2") |
    awk '{ print $1 / $2 }' | median_of | xargs printf '%.2f'
}

# The first runs fill the caches and are not counted.
for _ in 1 2 3; do
  report >/dev/null
  bare >/dev/null
done
for _ in $(seq "$runs"); do
  report >>"$scratch/report"
  bare >>"$scratch/bare"
done
printf 'Medians of %d runs each; the ratio is the median of the run-by-run ratios\n' "$runs"
printf '%-34s %9s %9s %7s\n' "--schedule --pdf, ms" quorbel "bare" ratio
printf '%-34s %9.2f %9.2f %7s\n' "whole process" "$(median report)" "$(median bare)" "$(ratio report bare)"
