#!/usr/bin/env bash
# Renders the program's icon, quorbel.svg, into the PNG sizes of the hicolor theme; run it
# after changing the drawing (needs rsvg-convert, from librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" quorbel.svg -o "hicolor/${size}x${size}/apps/quorbel.png"
done
