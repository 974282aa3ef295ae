#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree as a packager does
# (dpkg-buildpackage), checks its build flags and its binaries' hardening, checks it with
# lintian's pedantic checks, installs it into a dpkg database and folder of this run's own,
# runs what it installed, and removes it again.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export TMPDIR="$work/tmp"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QUORBEL_CONFIG_DIR
version=$("$build/src/app/quorbel" --version | sed 's/^quorbel //')
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

# The package is built beside a copy of the tree (the files git knows, changed or not, and
# the new ones it does not ignore), so runs side by side do not meet and the tree stays clean.
tree="$work/src/quorbel-$version"
mkdir -p "$tree"
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' _) |
    tar -C "$source_dir" --null -T - -cf - | tar -C "$tree" -xf -
else
  tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$tree" -xf -
fi
jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6
(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b) \
  >"$work/build.log" 2>&1 || fail "dpkg-buildpackage: $(tail -n 40 "$work/build.log")"
deb="$work/src/quorbel_${version}_$arch.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/src")"

# The distribution's flags reach every file compiled and every link, and the compiler finds
# nothing to warn about with them.
python3 - "$tree/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)" <<'EOF' || fail "the build flags"
import json, pathlib, sys
build = pathlib.Path(sys.argv[1])
missing = [
    (entry["file"], flag)
    for entry in json.loads((build / "compile_commands.json").read_text())
    for flag in ("-D_FORTIFY_SOURCE=2", "-fstack-protector-strong", "-O2")
    if flag not in entry["command"].split()
]
links = [line for line in (build / "build.ninja").read_text().splitlines()
         if line.strip().startswith("LINK_FLAGS =")]
missing += [("a link", flag) for line in links for flag in ("-Wl,-z,relro", "-Wl,-z,now")
            if flag not in line.split()]
for file, flag in missing:
    print(f"{file}: no {flag}", file=sys.stderr)
sys.exit(1 if missing or not links else 0)
EOF
! grep -E '^[^ ]+:[0-9]+:[0-9]+: warning: ' "$work/build.log" || fail "the compiler warns"

# Every program and library is linked to be bound at once and read-only after relocation.
dpkg-deb -x "$deb" "$work/unpacked"
elves=$(find "$work/unpacked" -type f -exec sh -c 'head -c 4 "$1" | grep -q ELF && echo "$1"' _ {} \;)
[ "$(echo "$elves" | wc -l)" -ge 5 ] || fail "too few programs and libraries: $elves"
for elf in $elves; do
  readelf -d "$elf" | grep -qE '\(FLAGS\) +BIND_NOW' || fail "$elf is not linked with BIND_NOW"
  readelf -lW "$elf" | grep -q GNU_RELRO || fail "$elf has no RELRO"
done

# The package's fields: no update check to carry, the libraries in the multiarch folder.
field() { dpkg-deb -f "$deb" "$1"; }
for name in Section Maintainer Description Homepage; do
  [ -n "$(field "$name")" ] || fail "the package has no $name"
done
for library in libqt6widgets6 libcups2; do
  field Depends | grep -q "$library" || fail "Depends lacks $library: $(field Depends)"
done
[ "$(field Recommends)" = "qt6-translations-l10n, qt6-wayland" ] ||
  fail "Recommends: $(field Recommends)"
[ -f "$work/unpacked/usr/lib/$multiarch/quorbel/libquorbel_core.so" ] ||
  fail "the libraries are not in /usr/lib/$multiarch/quorbel"

# Lintian, pedantic and with its notes, finds nothing. Only one note is no fault: a compiler
# may build the text "payment" from two halves, "paym" and "ment", which lintian reads as a
# misspelt word.
lintian --pedantic --display-info --fail-on none "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian failed: $(cat "$work/lintian.log")"
if grep -E '^[EWIPX]: ' "$work/lintian.log" |
  grep -vE '^I: quorbel: spelling-error-in-binary ment meant \[usr/lib/[^/]+/quorbel/libquorbel_core\.so\]$'; then
  fail "lintian reports the above"
fi

# Installed with dpkg into a folder and package database of this run's own (the system's are
# never touched), run from there, and removed without a trace.
root="$work/root"
admin="$work/dpkg"
mkdir -p "$root" "$admin/updates" "$admin/info"
touch "$admin/status"
dpkg_here() {
  dpkg --root="$root" --admindir="$admin" --force-not-root --force-depends \
    --force-script-chrootless --log=/dev/null "$@"
}
dpkg_here -i "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$work/dpkg.log")"
program="$root/usr/bin/quorbel"
[ "$("$program" --version)" = "quorbel $version" ] || fail "--version of the installed package"
[ "$("$program" --table)" = "$("$build/src/app/quorbel" --table)" ] ||
  fail "--table of the installed package"
! "$program" --help | grep -q -- --check-update || fail "the package has the update check"
# The translations are found from the multiarch library folder.
[ "$(LANG=de_DE.UTF-8 "$program" --help)" != "$(LANG=C.UTF-8 "$program" --help)" ] ||
  fail "the installed package speaks no German"
QT_QPA_PLATFORM=offscreen "$program" --schedule --pdf "$work/schedule.pdf" 2>"$work/pdf.log" ||
  fail "--schedule --pdf of the installed package: $(cat "$work/pdf.log")"
[ "$(head -c 5 "$work/schedule.pdf")" = "%PDF-" ] || fail "no PDF from the installed package"
"$root/usr/lib/$multiarch/quorbel/quorbel-printer-paper" | grep -qE '^(no printer|paper [0-9])' ||
  fail "the printer's paper helper of the installed package"
dpkg_here -r quorbel >"$work/dpkg.log" 2>&1 || fail "dpkg -r: $(cat "$work/dpkg.log")"
left=$(find "$root" -mindepth 1 ! -type d)
[ -z "$left" ] || fail "removing the package left $left"
echo "package_test: $(basename "$deb") built, checked by lintian, installed, run and removed"
