#!/usr/bin/env bash
# The recovery file of the built vorlek, which a user never sees until the
# program ends badly.
#   recovery_test.sh <vorlek> term | kill
# A schema opened at start-up is a change: the design is written to the
# recovery file in the user's data folder, with line 0 naming the schema.
# term: a second change follows at once (Up selects row 1, Right steps it
# from "Serie spoel" to "Parallel spoel"), within the second that the file
# waits between two writes; SIGTERM ends the program as a kill does, after
# writing what waited. kill: SIGKILL gives no chance at all, and the file
# written after the opening is there all the same.
set -u
source "${BASH_SOURCE[0]%/*}/window_lib.sh" || exit 1

vorlek="$1"
[ -x "$vorlek" ] || fail "$vorlek is not built"

mkdir -p "$WORK_DIR/schemas"
schema="$WORK_DIR/schemas/filter.EPN"
printf '%s\r\n' "" "[Frequentie]" "14.2" "[ZL Re]" "25" "[ZL Im]" "-50" "[Znorm]" "50" "[Fo]" "" \
  "" "" "" "" "[Element 1]" "5" "Serie spoel" "0.5" "0" "" "" "" "[Element 2]" "1" "geen" "0" "0" "" "" "" \
  "[Element 3]" "1" "geen" "0" "0" "" "" "" "[Einde File]" "" "" >"$schema"
folder="$XDG_DATA_HOME/Vorlek"

start_xvfb
start_app vorlek env LC_ALL=C.UTF-8 "$vorlek" "$schema"
wait_for_window "\"Vorlek $schema\"" 20

# Written once the opening's handler is done.
recovery=""
for _ in $(seq 100); do
  recovery="$(ls "$folder"/herstel-*.EPN 2>/dev/null | head -1)"
  [ -n "$recovery" ] && break
  sleep 0.1
done
[ -n "$recovery" ] || fail "no recovery file in $folder"
[ -e "${recovery%.EPN}.lock" ] || fail "the recovery file has no lock beside it"

case "$2" in
  term)
    need xdotool xdotool
    xdotool key Up Right
    sleep 0.3  # the keys reach the window first
    signal=TERM expected_status=143 kind=6
    ;;
  kill) signal=KILL expected_status=137 kind=5 ;;
  *) fail "unknown case $2" ;;
esac
kill -s "$signal" "$APP_PID"
wait "$APP_PID"
status=$?
[ "$status" -eq "$expected_status" ] || fail "ended with status $status after SIG$signal, not $expected_status"

first_line="$(head -1 "$recovery" | tr -d '\r')"
[ "$first_line" = "$schema" ] || fail "line 0 reads '$first_line', not the schema's path"
lines=()
while IFS= read -r line; do lines+=("${line%$'\r'}"); done <"$recovery"
[ "${#lines[@]}" -eq 42 ] || fail "the recovery file has ${#lines[@]} lines, not 42"
[ "${lines[2]}" = "14.2" ] && [ "${lines[6]}" = "-50" ] && [ "${lines[16]}" = "$kind" ] ||
  fail "the recovery file does not hold the design: ${lines[*]:0:20}"
echo "passed: $2"
