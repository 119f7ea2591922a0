#!/usr/bin/env bash
# Starts the built vorlek on a private X server with Qt scaling everything by
# two, as on a 4K laptop, takes a screenshot and checks that the Smith chart
# is drawn at the screen's resolution: whole, round and smooth, not made of
# doubled pixels.
#   sharp_chart_test.sh <vorlek> <checker> <screenshot.png>
set -u
source "${BASH_SOURCE[0]%/*}/window_lib.sh" || exit 1

vorlek="$1" checker="$2" shot="$3"
[ -x "$vorlek" ] || fail "$vorlek is not built"
[ -x "$checker" ] || fail "$checker is not built"
need import imagemagick
start_xvfb

start_app vorlek env QT_SCALE_FACTOR=2 "$vorlek"
wait_for_window "$MAIN_WINDOW" 20

check_chart() { "$checker" --sharp "$shot" 2; }
await_screen "$shot" check_chart "no sharp Smith chart on the screen"
