#!/usr/bin/env bash
# Usage: merge.sh MSGMERGE TEMPLATE.pot LANGUAGE.po...
# Brings each catalogue up to date with the template: new texts arrive untranslated.
set -euo pipefail
msgmerge=$1
template=$2
shift 2
for po in "$@"; do
  "$msgmerge" --quiet --update --backup=none --no-location "$po" "$template"
done
