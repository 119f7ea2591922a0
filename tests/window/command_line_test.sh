#!/usr/bin/env bash
# The built vorlek started with arguments, as a user or a file manager starts it.
#   command_line_test.sh <vorlek> help | version | wrong | open
# help, version, wrong: no display at all; they must not need one.
# open: a schema named on the command line opens at start-up on a private X
# server, and the window's caption shows its full path.
set -u
source "${BASH_SOURCE[0]%/*}/window_lib.sh" || exit 1

vorlek="$1"
[ -x "$vorlek" ] || fail "$vorlek is not built"

case "$2" in
  help)
    run_headless --help
    expect "exit status" "$RC" 0
    expect "first line" "$(head -1 <<<"$OUT")" "Gebruik: vorlek [OPTIE]... [BESTAND.EPN]"
    grep -q -- '--version' <<<"$OUT" || fail "the usage does not name --version: $OUT"
    expect "stderr" "$ERR" ""
    run_headless -h
    expect "-h exit status" "$RC" 0
    expect "-h prints the same" "$(head -1 <<<"$OUT")" "Gebruik: vorlek [OPTIE]... [BESTAND.EPN]"
    ;;
  version)
    run_headless --version
    expect "exit status" "$RC" 0
    expect "output" "$OUT" "Vorlek 1.0"
    expect "stderr" "$ERR" ""
    ;;
  wrong)
    run_headless --bogus
    expect "exit status of an unknown option" "$RC" 2
    expect "stdout" "$OUT" ""
    expect "message" "$(head -1 <<<"$ERR")" "vorlek: onbekende optie '--bogus'"
    run_headless een.EPN twee.EPN
    expect "exit status of two files" "$RC" 2
    expect "message" "$(head -1 <<<"$ERR")" \
      "vorlek: er kan maar een schema tegelijk geopend worden, er zijn er 2 gegeven"
    ;;
  open)
    mkdir -p "$WORK_DIR/schemas"
    printf '%s\r\n' "" "[Frequentie]" "14.2" "[ZL Re]" "25" "[ZL Im]" "-50" "[Znorm]" "50" "[Fo]" "" \
      "" "" "" "" "[Element 1]" "1" "geen" "0" "0" "" "" "" "[Element 2]" "1" "geen" "0" "0" "" "" "" \
      "[Element 3]" "1" "geen" "0" "0" "" "" "" "[Einde File]" "" "" >"$WORK_DIR/schemas/filter.EPN"
    start_xvfb
    # A relative name, as a shell in the schema's folder passes it.
    cd "$WORK_DIR/schemas" || fail "no folder"
    start_app vorlek env LC_ALL=C.UTF-8 "$vorlek" filter.EPN
    expected="Vorlek $(pwd -P)/filter.EPN"
    wait_for_window "\"$expected\"" 20
    echo "caption: $expected"
    ;;
  *) fail "unknown case $2" ;;
esac
echo "passed: $2"
