#!/usr/bin/env bash
# Usage: complete.sh LUPDATE SOURCE_FOLDER FILE.ts...
# Fails, naming them, when texts of the sources have no finished translation in a file:
# lupdate brings a copy of each file up to date with the sources, and a text it had to add,
# or one left unfinished, is flagged.
set -euo pipefail
lupdate=$1
sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -tr-function-alias translate+=Translate -no-obsolete \
    "$sources" -ts "$copy" >/dev/null
  missing=$(awk '/<name>/ { context = $0 } /<source>/ { source = $0 }
                 /type="unfinished"/ { print context " " source }' "$copy" |
            sed -e 's/ *<[/]*name>//g' -e 's/ *<[/]*source>/ /g')
  if [ -n "$missing" ]; then
    echo "$(basename "$ts"): no translation for"
    echo "$missing"
    status=1
  fi
done
[ $status -eq 0 ] || echo "Update the files with: cmake --build build --target update_translations"
exit $status
