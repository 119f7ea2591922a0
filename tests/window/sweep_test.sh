#!/usr/bin/env bash
# The headless sweep as outside tools call it: the built vorlek with --sweep,
# without any display, checked on its exit status, standard output, standard
# error and the file it writes.
#   sweep_test.sh <vorlek> csv | s1p | defaults | measured | errors | locale | settings
set -u
source "${BASH_SOURCE[0]%/*}/window_lib.sh" || exit 1

vorlek="$1"
[ -x "$vorlek" ] || fail "$vorlek is not built"

# A schema: frequency, load, Z n, then kind and value of position 1, and
# optionally lines 14 and 15 (the band) and 12 and 13 (a measurement).
schema() {  # schema <file> <freq> <load re> <load im> <zn> <kind> <value> [<line 14> <line 15> [<line 12> <line 13>]]
  local l14="${8:-}" l15="${9:-}" l12="${10:-}" l13="${11:-}"
  printf '%s\r\n' "" "[Frequentie]" "$2" "[ZL Re]" "$3" "[ZL Im]" "$4" "[Znorm]" "$5" "[Fo]" "" \
    "$l12" "$l13" "$l14" "$l15" "[Element 1]" "$6" "x" "$7" "0" "" "" "" "[Element 2]" "1" "geen" "0" "0" "" "" "" \
    "[Element 3]" "1" "geen" "0" "0" "" "" "" "[Einde File]" "" "" >"$1"
}

cd "$WORK_DIR" || fail "no folder"
# A series inductor of 0.05 uH on 50 ohm at 100 MHz: X = 2 pi f L.
schema l.EPN 100 50 0 50 5 0.05

case "$2" in
  csv)
    run_headless --sweep l.EPN --from 50 --to 150 --points 3
    expect "exit status" "$RC" 0
    expect "stderr" "$ERR" ""
    expect "lines" "$(wc -l <"$WORK_DIR/out")" 4
    expect "header" "$(sed -n 1p <<<"$OUT")" "freq_mhz,r_ohm,x_ohm,gamma_re,gamma_im,swr,return_loss_db"
    expect "Z at 100 MHz" "$(sed -n 3p <<<"$OUT" | cut -d, -f1-3)" "100,50,31.4159265359"
    # A matched load: Gamma 0, SWR 1, return loss infinite.
    schema m.EPN 100 50 0 50 1 0
    run_headless --sweep m.EPN --points 2
    expect "matched" "$(sed -n 2p <<<"$OUT")" "50,50,0,0,0,1,inf"
    # A lossless reactance: |Gamma| = 1, SWR infinite, return loss 0.
    schema x.EPN 100 0 0 50 5 0.05
    run_headless --sweep x.EPN --points 2
    expect "reactance" "$(sed -n 2p <<<"$OUT" | cut -d, -f6-7)" "inf,0"
    ;;
  s1p)
    echo "old" >"$WORK_DIR/out.s1p"
    run_headless --sweep l.EPN --points 11 --format s1p --output out.s1p
    expect "exit status" "$RC" 0
    expect "stdout" "$OUT" ""
    expect "stderr" "$ERR" ""
    expect "comment" "$(sed -n 1p out.s1p)" "! Vorlek 1.0: $(pwd -P)/l.EPN"
    expect "option line" "$(sed -n 2p out.s1p)" "# MHZ S RI R 50"
    expect "lines" "$(wc -l <out.s1p)" 13
    expect "first frequency" "$(sed -n 3p out.s1p | cut -d' ' -f1)" 50
    run_headless --sweep l.EPN --output "$WORK_DIR/no/such/folder/out.csv"
    expect "exit status of an unwritable output" "$RC" 2
    expect "stdout" "$OUT" ""
    expect "one line" "$(wc -l <"$WORK_DIR/err")" 1
    expect "message" "$ERR" "vorlek: Cannot create file $WORK_DIR/no/such/folder/out.csv"
    ;;
  defaults)
    # No band in the file: 50 % to 150 % of the analysis frequency, 201 points.
    run_headless --sweep l.EPN
    expect "exit status" "$RC" 0
    expect "lines" "$(wc -l <"$WORK_DIR/out")" 202
    expect "first" "$(sed -n 2p <<<"$OUT" | cut -d, -f1)" 50
    expect "last" "$(tail -1 <<<"$OUT" | cut -d, -f1)" 150
    # The file's band; --to overrides its stop.
    schema b.EPN 100 50 0 50 5 0.05 "[Band]" "60;140;11;2"
    run_headless --sweep b.EPN
    expect "band lines" "$(wc -l <"$WORK_DIR/out")" 12
    expect "band start" "$(sed -n 2p <<<"$OUT" | cut -d, -f1)" 60
    run_headless --sweep b.EPN --to 160
    expect "band stop" "$(tail -1 <<<"$OUT" | cut -d, -f1)" 160
    # A band line that cannot be read is ignored with one warning.
    schema w.EPN 100 50 0 50 5 0.05 "[Band]" "60;140;11"
    run_headless --sweep w.EPN --points 3
    expect "exit status with a bad band" "$RC" 0
    expect "warning" "$ERR" \
      "vorlek: waarschuwing: De band in regel 15 van het schema wordt genegeerd. Er horen vier waarden te staan, gescheiden door ';'"
    expect "default band" "$(sed -n 2p <<<"$OUT" | cut -d, -f1)" 50
    ;;
  measured)
    # A load measured from 80 to 120 MHz, matched there: the frequencies
    # outside are left out with one line, the rest has the measured load.
    printf '%s\n' "# MHZ S RI R 50" "80 0 0" "100 0 0" "120 0 0" >meting.s1p
    schema s.EPN 100 10 0 50 1 0 "" "" "[Meting]" "meting.s1p"
    run_headless --sweep s.EPN --from 60 --to 120 --points 7
    expect "exit status" "$RC" 0
    expect "warning" "$ERR" \
      "vorlek: Waarschuwing: 2 van de 7 frequenties weggelaten, buiten het meetbereik van 80 tot 120 MHz"
    expect "lines" "$(wc -l <"$WORK_DIR/out")" 6
    expect "first" "$(sed -n 2p <<<"$OUT")" "80,50,0,0,0,1,inf"
    expect "last" "$(tail -1 <<<"$OUT" | cut -d, -f1-3)" "120,50,0"
    # Within its range: no line at all.
    run_headless --sweep s.EPN --from 80 --to 120 --points 5
    expect "stderr within the range" "$ERR" ""
    expect "lines within the range" "$(wc -l <"$WORK_DIR/out")" 6
    # A measurement that is not there: the typed load, and a line that says so.
    schema g.EPN 100 10 0 50 1 0 "" "" "[Meting]" "weg.s1p"
    run_headless --sweep g.EPN --from 60 --to 120 --points 7
    expect "exit status without the measurement" "$RC" 0
    expect "warning without the measurement" "$ERR" \
      "vorlek: waarschuwing: Meetbestand $(pwd -P)/weg.s1p niet gevonden; de ingetypte belasting wordt gebruikt"
    expect "typed load" "$(sed -n 2p <<<"$OUT" | cut -d, -f1-3)" "60,10,0"
    ;;
  errors)
    check_refusal() {  # check_refusal <message> <arguments...>
      local message="$1"
      shift
      run_headless "$@"
      expect "exit status of $*" "$RC" 2
      expect "stdout of $*" "$OUT" ""
      expect "one line on stderr for $*" "$(wc -l <"$WORK_DIR/err")" 1
      expect "message for $*" "$ERR" "$message"
    }
    check_refusal "vorlek: het schema kan niet geopend worden: Cannot open file $(pwd -P)/nope.EPN" \
      --sweep nope.EPN
    schema k.EPN 100 50 0 50 9 0
    check_refusal \
      "vorlek: het schema kan niet geopend worden: Onbekend soort element (9) in regel 17 van het schema" \
      --sweep k.EPN
    check_refusal "vorlek: het schema kan niet geopend worden: 'veel' is not a valid floating point value" \
      --sweep "$(schema f.EPN veel 50 0 50 1 0; echo f.EPN)"
    check_refusal "vorlek: onbekende optie '--bogus'" --sweep l.EPN --bogus
    check_refusal "vorlek: de optie '--from' verwacht een frequentie in MHz van 0 of meer, met een punt, niet '14,2'" \
      --sweep l.EPN --from 14,2
    check_refusal "vorlek: de band loopt van 150 tot 50 MHz: --from moet lager zijn dan --to" \
      --sweep l.EPN --from 150 --to 50
    check_refusal "vorlek: de optie '--format' kent csv en s1p, niet 'xls'" --sweep l.EPN --format xls
    ;;
  locale)
    # The file holds the separator of the system it was written on; the output
    # has points whatever the locale.
    schema c.EPN 14,2 50 0 50 5 0,5
    env -u DISPLAY LC_ALL=nl_NL.UTF-8 timeout 20 "$vorlek" --sweep c.EPN --points 3 >"$WORK_DIR/out" 2>"$WORK_DIR/err"
    expect "exit status" "$?" 0
    expect "stderr" "$(cat "$WORK_DIR/err")" ""
    expect "first row" "$(sed -n 2p "$WORK_DIR/out" | cut -d, -f1-3)" "7.1,50,22.3053078405"
    ;;
  settings)
    # The sweep follows what the window left in the settings: the losses and
    # the language. The inductor with Q 10 (line 21) has wL/10 in series.
    awk 'NR == 21 { printf "10\r\n"; next } { print }' l.EPN >q.EPN
    run_headless --sweep q.EPN --from 100 --to 100 --points 1
    expect "lossless while Verliezen is off" "$(sed -n 2p <<<"$OUT" | cut -d, -f1-3)" "100,50,31.4159265359"
    mkdir -p "$XDG_CONFIG_HOME/Vorlek"
    printf '%s\n' "[Beeld]" "Verliezen=true" "[Taal]" "Interface=en" >"$XDG_CONFIG_HOME/Vorlek/Vorlek.conf"
    run_headless --sweep q.EPN --from 100 --to 100 --points 1
    expect "exit status" "$RC" 0
    expect "lossy while Verliezen is on" "$(sed -n 2p <<<"$OUT" | cut -d, -f1-3)" "100,53.1415926536,31.4159265359"
    run_headless --sweep nope.EPN
    expect "message in English" "$ERR" "vorlek: the schema cannot be opened: Cannot open file $(pwd -P)/nope.EPN"
    printf '%s\n' "# MHZ S RI R 50" "80 0 0" "120 0 0" >meting.s1p
    schema s.EPN 100 10 0 50 1 0 "" "" "[Meting]" "meting.s1p"
    run_headless --sweep s.EPN --from 60 --to 120 --points 7
    expect "a warning that says so itself, in English" "$ERR" \
      "vorlek: Warning: 2 of the 7 frequencies left out, outside the measured range of 80 to 120 MHz"
    run_headless --help
    grep -q -- "--sweep FILE.EPN" <<<"$OUT" || fail "--help in English lacks the sweep: $OUT"
    ;;
  *) fail "unknown case $2" ;;
esac
echo "passed: $2"
