#!/usr/bin/env bash
# Starts the built vorlek on a private X server, with or without a window
# manager, takes a screenshot and checks that the Smith chart is drawn.
#   chart_test.sh <vorlek> <checker> <screenshot.png> [<window manager> <package>]
set -u
source "${BASH_SOURCE[0]%/*}/window_lib.sh" || exit 1

screenshot_test_arguments "$@"
start_xvfb
[ $# -ge 5 ] && start_wm "$4" "$5"

start_app vorlek "$vorlek"
wait_for_window "$MAIN_WINDOW" 20

# The chart is drawn when the window is first shown and activated; look again
# until it is there, for at most 20 s.
mkdir -p "$(dirname "$shot")"
for _ in $(seq 40); do
  if import -window root "$shot" 2>"$WORK_DIR/import.err" && "$checker" "$shot" >"$WORK_DIR/check.out"; then
    cat "$WORK_DIR/check.out"
    echo "screenshot: $shot"
    exit 0
  fi
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.5
done
cat "$WORK_DIR/import.err" "$WORK_DIR/check.out" "$WORK_DIR/vorlek.out" 2>/dev/null
fail "no Smith chart on the screen (last screenshot: $shot)"
