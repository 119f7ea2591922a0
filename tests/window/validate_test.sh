#!/usr/bin/env bash
# Validates the desktop entry or the AppStream metadata with the desktop's own tools.
#   validate_test.sh desktop <file> | metainfo <file>
set -u
source "${BASH_SOURCE[0]%/*}/window_lib.sh" || exit 1

case "$1" in
  desktop)
    need desktop-file-validate desktop-file-utils
    desktop-file-validate "$2" || fail "$2 is not a valid desktop entry"
    ;;
  metainfo)
    need appstreamcli appstream
    appstreamcli validate --no-net --pedantic "$2" || fail "$2 is not valid AppStream metadata"
    ;;
  *) fail "unknown check $1" ;;
esac
echo "valid: $2"
