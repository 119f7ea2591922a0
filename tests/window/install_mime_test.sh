#!/usr/bin/env bash
# Installs the build into a temporary prefix and lets the desktop's own tools
# read what it installed for file managers: the MIME package must build a
# MIME database that knows schema files by both spellings of their extension,
# and the desktop entry must be valid and offer Vorlek for that type.
#   install_mime_test.sh <cmake> <build folder>
set -u
source "${BASH_SOURCE[0]%/*}/window_lib.sh" || exit 1
need update-mime-database shared-mime-info
need desktop-file-validate desktop-file-utils
need update-desktop-database desktop-file-utils

install_build "$1" "$2"
type=application/x-vorlek-schema
share="$PREFIX/share"

# The prefix is on the data path, as it is for a user who installed there.
export XDG_DATA_HOME="$WORK_DIR/home" XDG_DATA_DIRS="$share:/usr/share"
update-mime-database "$share/mime" >"$WORK_DIR/mime.log" 2>&1 ||
  { cat "$WORK_DIR/mime.log"; fail "update-mime-database refused the installed package"; }
[ -s "$WORK_DIR/mime.log" ] && { cat "$WORK_DIR/mime.log"; fail "update-mime-database complained"; }
[ -f "$share/mime/application/x-vorlek-schema.xml" ] || fail "the database has no $type"
grep -Fq "$type text/plain" "$share/mime/subclasses" || fail "$type is not a kind of text/plain"
# As a file manager sees them: a schema under both spellings of the extension.
need gio libglib2.0-bin
printf '%s\r\n' /schemas/filter.EPN '[Frequentie]' 100 >"$WORK_DIR/filter.EPN"
cp "$WORK_DIR/filter.EPN" "$WORK_DIR/klein.epn"
for file in filter.EPN klein.epn; do
  found="$(gio info -a standard::content-type "$WORK_DIR/$file" | sed -n 's/^ *standard::content-type: //p')"
  [ "$found" = "$type" ] || fail "$file is '$found', not $type"
done

desktop-file-validate "$share/applications/vorlek.desktop" || fail "the installed desktop entry is not valid"
grep -qx 'Exec=vorlek %f' "$share/applications/vorlek.desktop" || fail "the desktop entry does not pass the file"
update-desktop-database "$share/applications" || fail "update-desktop-database failed"
grep -qx "$type=vorlek.desktop;" "$share/applications/mimeinfo.cache" ||
  { cat "$share/applications/mimeinfo.cache"; fail "the desktop entry is not offered for $type"; }
echo "schema files are $type, opened with vorlek.desktop"
