#!/usr/bin/env bash
# Builds the Debian package from the build, checks it with lintian (no errors), unpacks it
# with dpkg-deb and runs the program from the unpacked tree.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QUORBEL_CONFIG_DIR

# The package goes to a folder of this run's own, so runs side by side do not meet.
(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb="$work/out/quorbel_2.3.0_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/out")"

for field in Section Maintainer Description Depends; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "Depends lacks Qt: $(dpkg-deb -f "$deb" Depends)"

# Lintian unpacks the package into a temporary folder of this run's own.
mkdir -p "$work/tmp"
TMPDIR="$work/tmp" lintian "$deb" >"$work/lintian.log" 2>&1 || true
if grep -q '^E:' "$work/lintian.log"; then
  fail "lintian reports errors:
$(cat "$work/lintian.log")"
fi

dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/bin/quorbel"
[ "$("$program" --version)" = "quorbel 2.3.0" ] || fail "--version from the unpacked package"
[ "$("$program" --table)" = "$("$build/src/app/quorbel" --table)" ] ||
  fail "--table from the unpacked package"
QT_QPA_PLATFORM=offscreen "$program" --schedule --pdf "$work/schedule.pdf" 2>"$work/pdf.log" ||
  fail "--schedule --pdf from the unpacked package: $(cat "$work/pdf.log")"
[ "$(head -c 5 "$work/schedule.pdf")" = "%PDF-" ] || fail "no PDF from the unpacked package"
"$work/root/usr/lib/quorbel/quorbel-printer-paper" | grep -qE '^(no printer|paper [0-9])' ||
  fail "the printer's paper helper from the unpacked package"
echo "package_test: $(basename "$deb") built, checked by lintian, unpacked and run"
