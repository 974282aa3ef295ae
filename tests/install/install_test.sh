#!/usr/bin/env bash
# Installs the build into a prefix of its own and uses it as an installed program is used:
# the layout, the command-line modes before and after the prefix is moved, the desktop
# entry, the metainfo and the man page, and a window session (as the user running the test,
# root on the build machines) that must keep its settings out of the prefix.
# Usage: with_xvfb install_test.sh BUILD_DIR
set -euo pipefail
build=$1
. "$(dirname "$0")/../common/session.sh"
# Nothing of the test's user: its own home and configuration folders.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QUORBEL_CONFIG_DIR
app_id=example.corvella.Quorbel

# The install's list of files goes to this run's folder; the build folder keeps the list of
# the install made from it before, which its uninstall needs.
manifest="$build/install_manifest.txt"
[ ! -f "$manifest" ] || cp -p "$manifest" "$work/manifest.before"
installed=0
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || installed=$?
mv "$manifest" "$work/install_manifest.txt"
[ ! -f "$work/manifest.before" ] || mv "$work/manifest.before" "$manifest"
[ "$installed" = 0 ] || fail "install failed: $(cat "$work/install.log")"
cd "$work/prefix"
for file in bin/quorbel lib/quorbel/libquorbel_core.so lib/quorbel/libquorbel_window.so \
  lib/quorbel/quorbel-printer-paper share/quorbel/tolva.hlp share/doc/quorbel/README.md share/applications/$app_id.desktop \
  share/metainfo/$app_id.metainfo.xml share/man/man1/quorbel.1.gz \
  share/icons/hicolor/scalable/apps/$app_id.svg; do
  [ -f "$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256; do
  [ -f "share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "no ${size}px icon"
done

expected_table=$("$build/src/app/quorbel" --table)
# The command-line modes of the program in PREFIX.
modes() {
  local prefix=$1
  [ "$("$prefix/bin/quorbel" --version)" = "quorbel 2.3.0" ] || fail "--version in $prefix"
  [ "$("$prefix/bin/quorbel" --table)" = "$expected_table" ] || fail "--table in $prefix"
  QT_QPA_PLATFORM=offscreen "$prefix/bin/quorbel" --table --pdf "$work/chart.pdf" 2>"$work/pdf.log" ||
    fail "--pdf in $prefix: $(cat "$work/pdf.log")"
  [ "$(head -c 5 "$work/chart.pdf")" = "%PDF-" ] || fail "--pdf in $prefix wrote no PDF"
  rm "$work/chart.pdf"
  # The --pdf above gets its paper without the helper too; the helper must run by itself.
  "$prefix/lib/quorbel/quorbel-printer-paper" | grep -qE '^(no printer|paper [0-9])' ||
    fail "the printer's paper helper in $prefix"
}
modes "$work/prefix"

# Libraries in the folder the program is started from are not loaded in its place, neither by
# the built program nor by the installed one.
mkdir "$work/planted"
printf '#include <unistd.h>\n__attribute__((constructor)) static void planted(void) { _exit(99); }\n' |
  cc -shared -fPIC -x c - -o "$work/planted/libQt6Core.so.6"
for name in libQt6Gui.so.6 libQt6Widgets.so.6 libstdc++.so.6; do
  cp "$work/planted/libQt6Core.so.6" "$work/planted/$name"
done
for program in "$build/src/app/quorbel" "$work/prefix/bin/quorbel"; do
  (cd "$work/planted" && "$program" --version >/dev/null 2>&1 &&
    QT_QPA_PLATFORM=offscreen "$program" --table --pdf "$work/chart.pdf" >/dev/null 2>&1) ||
    fail "$program loads libraries from the current folder"
done
rm "$work/chart.pdf"
cd "$work"
mv prefix moved
modes "$work/moved"
prefix="$work/moved"

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry"
# A loan file is of the program's type, which the desktop entry opens, once the prefix's MIME
# database is built as a package's installation builds it.
grep -qx 'MimeType=application/x-quorbel-loan;' "$prefix/share/applications/$app_id.desktop" ||
  fail "the desktop entry names no loan files"
grep -q '^Exec=quorbel %F$' "$prefix/share/applications/$app_id.desktop" ||
  fail "the desktop entry takes no files"
update-mime-database "$prefix/share/mime" || fail "update-mime-database"
printf '{"format":"quorbel-loan","version":1,"terms":{}}\n' >"$work/offer.quorbel"
loan_type=$(XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$work/no-data" \
  xdg-mime query filetype "$work/offer.quorbel" 2>/dev/null)
[ "$loan_type" = application/x-quorbel-loan ] || fail "a loan file is of the type '$loan_type'"
rm -r "$prefix/share/mime"/[!p]* "$work/offer.quorbel"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$work/as.log" || fail "metainfo: $(cat "$work/as.log")"
# Its screenshots are the pictures of the source tree's docs/, its links reach help and a bug
# tracker.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
screenshots=$(grep -oE '<image>[^<]*</image>' "$metainfo" | sed -E 's|<image>.*/(docs/[^/<]+)</image>|\1|')
[ "$(echo "$screenshots" | grep -c '^docs/')" -ge 3 ] || fail "the screenshots are not docs/: $screenshots"
for screenshot in $screenshots; do
  [ -f "$source_dir/$screenshot" ] || fail "the metainfo shows $screenshot, which the source tree lacks"
done
for link in homepage bugtracker help; do
  grep -qE "<url type=\"$link\">https://[^<]+</url>" "$metainfo" || fail "the metainfo has no $link link"
done
man_page="$work/quorbel.1"
gunzip -c "$prefix/share/man/man1/quorbel.1.gz" >"$man_page"
warnings=$(groff -man -ww -z "$man_page" 2>&1)
[ -z "$warnings" ] || fail "the man page renders with warnings: $warnings"
MANWIDTH=80 man -l "$prefix/share/man/man1/quorbel.1.gz" >"$work/man.txt" 2>/dev/null ||
  fail "man cannot render the page"
for section in "EXIT STATUS" BUGS; do
  grep -q "^$section" "$work/man.txt" || fail "the man page has no $section"
done
tail -n 1 "$work/man.txt" | grep -qE '^Quorbel 2\.3\.0 +[0-9]{4}-[0-9]{2}-[0-9]{2} +QUORBEL\(1\)$' ||
  fail "the man page's footer has no date: $(tail -n 1 "$work/man.txt")"
# The man page names exactly the options that --help lists.
options() { grep -oE -- '(^|[][ (|,"])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u; }
help_options=$("$prefix/bin/quorbel" --help | options)
man_options=$(sed 's/\\-/-/g' "$man_page" | options)
[ "$help_options" = "$man_options" ] || fail "the man page and --help differ:
$(diff <(echo "$help_options") <(echo "$man_options"))"

# Every language the sources translate the desktop entry, the metainfo and the man page
# into: the entry's and the metainfo's texts in it, the man page under share/man/LANGUAGE/.
sources=$(dirname "$0")/../..
for po in "$sources"/data/po/*.po; do
  language=$(basename "$po" .po)
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$prefix/share/applications/$app_id.desktop" ||
      fail "the desktop entry has no $key in $language"
  done
  grep -q "<summary xml:lang=\"$language\">" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo has no summary in $language"
  grep -q "<p xml:lang=\"$language\">" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo has no description in $language"
done
for source in "$sources"/data/quorbel.*.1.in; do
  language=$(basename "$source" .1.in)
  language=${language#quorbel.}
  page="$prefix/share/man/$language/man1/quorbel.1.gz"
  [ -f "$page" ] || fail "no man page in $language"
  gunzip -c "$page" >"$man_page"
  warnings=$(groff -k -man -ww -z "$man_page" 2>&1)
  [ -z "$warnings" ] || fail "the $language man page renders with warnings: $warnings"
  MANWIDTH=80 man -l "$page" >"$work/man.txt" 2>/dev/null ||
    fail "man cannot render the $language page"
  man_options=$(sed 's/\\-/-/g' "$man_page" | options)
  [ "$help_options" = "$man_options" ] || fail "the $language man page and --help differ:
$(diff <(echo "$help_options") <(echo "$man_options"))"
done

# A window session on the X server that with_xvfb started for this run: the icon on the
# window, help with F1, and the settings in the user's folder, none in the prefix.
# has_icon ID: the window shows the program's icon (set as the window maps, so waited for).
has_icon() {
  for _ in $(seq 40); do
    xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q "Icon (16 x 16)" && return 0
    sleep 0.05
  done
  return 1
}
# The desktop entry names the windows' class, so a desktop shell links them to it.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"
# has_class ID: the window's class (the second name of WM_CLASS) is the desktop entry's.
has_class() {
  xprop -id "$1" WM_CLASS | grep -qF ", \"$wm_class\"" ||
    fail "the window's class is not the desktop entry's $wm_class: $(xprop -id "$1" WM_CLASS)"
}
# session: the installed window with its icon and class, its help on F1 with the icon and
# class, then File > Exit.
session() {
  start_program "$prefix/bin/quorbel"
  window=$(wait_window '^Quorbel, ')
  has_icon "$window" || fail "the window has no icon"
  has_class "$window"
  xdotool windowfocus --sync "$window"
  sleep 0.3
  xdotool key F1
  help=$(wait_window '^Quorbel Help')
  has_icon "$help" || fail "the help window has no icon"
  has_class "$help"
  xdotool windowclose "$help"
  xdotool windowfocus --sync "$window"
  sleep 0.3
  exit_program
}
session
found=$(find "$prefix" -name tolva.ini)
[ -z "$found" ] || fail "the window wrote $found into the prefix (as user $(id -un))"
user_ini="$XDG_CONFIG_HOME/Corvella Software/Quorbel/tolva.ini"
[ -f "$user_ini" ] || fail "no tolva.ini in the user's configuration folder"

# A portable copy, whose program folder holds a tolva.ini already, keeps using that one.
rm "$user_ini"
printf '[LastValues]\nLoan=123456\n' >"$prefix/bin/tolva.ini"
session
grep -q '^Term=' "$prefix/bin/tolva.ini" || fail "the portable copy's tolva.ini was not written"
grep -q '^Loan=123456' "$prefix/bin/tolva.ini" || fail "the portable copy's tolva.ini was not read"
[ ! -e "$user_ini" ] || fail "the portable copy wrote into the user's folder"

# Uninstalled back in its first place as the README says: the files the install made, then the
# program's folders, leave no file behind but the portable copy's settings.
mv "$prefix" "$work/prefix"
rm "$work/prefix/bin/tolva.ini"
xargs -d '\n' rm -f <"$work/install_manifest.txt"
(cd "$work/prefix" && rmdir lib/quorbel share/quorbel/translations share/quorbel share/doc/quorbel) ||
  fail "the program's folders are not empty after the uninstall"
left=$(find "$work/prefix" ! -type d)
[ -z "$left" ] || fail "the uninstall left $left"
echo "install_test: installed, moved, validated, run as $(id -un) and uninstalled"
