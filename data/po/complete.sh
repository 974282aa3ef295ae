#!/usr/bin/env bash
# Usage: complete.sh ENGLISH_FOLDER LANGUAGE.po...
# Fails, naming them, when a text of the English desktop entry or metainfo in ENGLISH_FOLDER
# has no finished translation in a catalogue (missing, empty or fuzzy).
set -euo pipefail
english=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xgettext --from-code=UTF-8 --no-location -o "$work/template.pot" "$english"/*.desktop \
  "$english"/*.metainfo.xml
status=0
for po in "$@"; do
  msgmerge --quiet --no-location -o "$work/merged.po" "$po" "$work/template.pot"
  open=$( (msgattrib --untranslated --no-obsolete "$work/merged.po"
           msgattrib --only-fuzzy --no-obsolete "$work/merged.po") | grep '^msgid "' |
         grep -v '^msgid ""$' || true)
  if [ -n "$open" ]; then
    echo "$(basename "$po"): no translation for"
    echo "$open"
    status=1
  fi
done
[ $status -eq 0 ] || echo "Update the files with: cmake --build build --target update_desktop_translations"
exit $status
