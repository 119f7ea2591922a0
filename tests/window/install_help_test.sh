#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the installed files and
# starts the installed vorlek, whose help viewer must find the installed manual.
#   install_help_test.sh <cmake> <build folder>
set -u
source "${BASH_SOURCE[0]%/*}/window_lib.sh" || exit 1

install_build "$1" "$2"
prefix="$PREFIX"

for file in bin/vorlek share/vorlek/VORLEK.HLP share/applications/vorlek.desktop \
  share/metainfo/nl.vorlek.vorlek.metainfo.xml share/mime/packages/vorlek.xml; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -e "$prefix/bin/VORLEK.HLP" ] && fail "the manual must not lie beside the installed program"
need identify imagemagick
for size in 32 64; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/vorlek.png"
  [ -f "$icon" ] || fail "not installed: $icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done

start_xvfb
start_app vorlek env VORLEK_SELFTEST_HELP=1 "$prefix/bin/vorlek"
wait_for_window '"Vorlek Help"' 20
found="$(sed -n 's/^VORLEK.HLP: //p' "$WORK_DIR/vorlek.out" | head -1)"
expected="$(realpath "$prefix/share/vorlek/VORLEK.HLP")"
[ "$found" = "$expected" ] || fail "the help viewer found '$found', expected '$expected'"
echo "the installed vorlek shows $found"
