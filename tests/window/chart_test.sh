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

check_chart() { "$checker" "$shot"; }
await_screen "$shot" check_chart "no Smith chart on the screen"
