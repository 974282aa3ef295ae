#!/usr/bin/env bash
# How much a --pdf without --paper pays for asking the default printer's paper, on one
# processor (taskset -c 0), where the helper's work cannot hide beside the program's:
# `quorbel --table --pdf` against the same with --paper letter, as whole processes, once with
# no printing system and once with a CUPS scheduler of its own whose default printer has a
# driver (the helper then reads it).
# Runs alternate between the two sides; the medians and the median of the run-by-run ratios
# are printed.
# Usage: bench/pdf_paper.sh [RUNS] (default 40), with the build in build/ (or $BUILD_DIR).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$top/build}"
runs="${1:-40}"
cmake --build "$build" --target quorbel startup_probe >/dev/null
probe="$build/bench/startup_probe"
quorbel="$build/src/app/quorbel"

scratch="$(mktemp -d)"
cupsd_pid=""
cleanup() {
  [ -z "$cupsd_pid" ] || kill "$cupsd_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" QUORBEL_CONFIG_DIR="$scratch"
export HOME="$scratch"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A scheduler listening on a socket in the scratch folder, with one printer as its default.
start_scheduler() {
  local dir="$scratch/cups"
  mkdir -p "$dir"/{spool,cache,state,tmp,log}
  chmod 755 "$scratch" "$dir"
  chmod 1777 "$dir/tmp"
  printf 'Listen %s/cups.sock\nWebInterface No\nDefaultAuthType None\nLogLevel warn\n<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n' \
    "$dir" >"$dir/cupsd.conf"
  printf 'SystemGroup root\nServerRoot %s\nRequestRoot %s/spool\nCacheDir %s/cache\nStateDir %s/state\nTempDir %s/tmp\nAccessLog %s/log/access_log\nErrorLog %s/log/error_log\nPageLog %s/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\n' \
    "$dir" "$dir" "$dir" "$dir" "$dir" "$dir" "$dir" "$dir" >"$dir/cups-files.conf"
  /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" &
  cupsd_pid=$!
  for _ in $(seq 100); do
    [ -S "$dir/cups.sock" ] && break
    sleep 0.05
  done
  export CUPS_SERVER="$dir/cups.sock"
  lpadmin -p Bench -E -v file:///dev/null -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
  lpadmin -d Bench
}

# measure NAME ARGS...: one run of `quorbel --table --pdf FILE ARGS` on processor 0, its
# "milliseconds kilobytes" appended to NAME's file.
measure() {
  local name=$1
  shift
  "$probe" run taskset -c 0 "$quorbel" --table --pdf "$scratch/chart.pdf" "$@" >>"$scratch/$name"
}

median_of() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
median() { cut -d' ' -f1 "$scratch/$1" | median_of; }
ratio() {
  paste -d' ' <(cut -d' ' -f1 "$scratch/$1") <(cut -d' ' -f1 "$scratch/$2") |
    awk '{ print $1 / $2 }' | median_of | xargs printf '%.2f'
}

# side CAPTION: both sides, RUNS times each after three runs that fill the caches.
side() {
  rm -f "$scratch/asked" "$scratch/letter"
  for _ in 1 2 3; do
    measure warm --paper letter
    measure warm
  done
  for _ in $(seq "$runs"); do
    measure letter --paper letter
    measure asked
  done
  printf '%-34s %9.2f %9.2f %7s\n' "$1" "$(median asked)" "$(median letter)" "$(ratio asked letter)"
}

printf 'Medians of %d runs each on one processor; the ratio is the median of the run-by-run ratios\n' "$runs"
printf '%-34s %9s %9s %7s\n' "--table --pdf, ms" "no paper" "letter" ratio
export CUPS_SERVER="$scratch/no-cups.sock"
side "no printing system"
start_scheduler
side "a default printer with a driver"
