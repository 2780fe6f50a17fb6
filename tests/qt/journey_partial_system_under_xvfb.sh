#!/bin/sh
# A user's journey with a partial system in the real window, by mouse and
# keys: a tip number file written beforehand is loaded for a full system, a
# partial system of 8 numbers and 2 rows is typed after the question that
# tip numbers would be lost, saved, loaded for two players, numbers typed,
# three typed draws played and the data sheet printed. The system file and
# the sheet are compared byte for byte.
# Usage: journey_partial_system_under_xvfb.sh PROGRAM CLOSE_WINDOW
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_xvfb.sh" sh "$0" --inside "$@"
fi
program=$(realpath "$2") close_window=$(realpath "$3")
. "$(dirname "$0")/xvfb_helpers.sh"

printf 'Eva\25409\25418\25427\25436\25445\25449\r\n' >"$work/EVA.DAT"
start_program

menu $DATEI 3
answer Return

# A full system of 6 numbers for one player, its tip numbers from the file.
full_system 6 1
load_tips "$work/EVA.DAT"
await shows 000080 13 45 120 15 20 || fail "no numbers from EVA.DAT"

# "Teilsysteme" > "System eingeben": the tip numbers would be lost, "Neu".
menu $TEILSYSTEME 1
answer space
await keys_reach_canvas || fail "the keys do not reach the canvas for the partial system"
type_line 8
type_line 2
for n in 1 2 3 4 5 6; do type_line "$n"; done
answer Return
for n in 3 4 5 6 7 8; do type_line "$n"; done
answer Return
file_dialog "$work/teil"
await test -s "$work/teil.TSY" || fail "no teil.TSY"
expect_bytes "$work/teil.TSY" '8\r\n1\2542\2543\2544\2545\2546\r\n3\2544\2545\2546\2547\2548\r\n'

# "System laden" for 2 players, then the numbers: Eva's name is kept by Return.
menu $TEILSYSTEME 2
file_dialog "$work/teil.TSY"
answer Tab space
menu $EINGABEN 2
await keys_reach_canvas || fail "the keys do not reach the canvas for the names"
xdotool key Return
for n in 1 2 3 4 5 6 7 8; do type_line "$n"; done
type_line Otto
for n in 11 12 13 14 15 16 17 18; do type_line "$n"; done
await box_closed || fail "a message while typing the numbers"
await shows 000080 168 45 120 15 20 || fail "no numbers of Otto"
[ "$(count 000000 30 401 300 16)" -gt 100 ] || fail "no status line"

# The draw 1..6, Zusatzzahl 7, Superzahl 0, for 3 typed draws: every draw
# Eva's row 1 has six hits (no Superzahl) and row 2 four; Otto nothing.
new_game_typed 1 2 3 4 5 6 7 0
answer Tab Tab Tab Tab space
await keys_reach_canvas || fail "the keys do not reach the canvas for the number of draws"
type_line 3
answer Return
settle

menu $DRUCKEN 1
answer Return
answer space
await box_closed || fail "a message after printing"
S='     ========================================================================='
expect_bytes "$work/printer" "\r\n$S\r\n     Datenblatt f\201r Eva\r\n$S\r\n\
     3 Ziehungen / 0 Jahre / System:  8 Zahlen / 2 Reihen\r\n$S\r\n\
     Gewinn: 3600390\r\n     Kosten: 7.5\r\n     Saldo : 3600382.5\r\n     Gewinnchance: 48005200%%\r\n$S\r\n\
     Gewinne\r\n     3 er                 0\r\n     3 er mit Zusatzzahl  0\r\n     4 er                 3\r\n\
     5 er                 0\r\n     5 er mit Zusatzzahl  0\r\n     6 er                 3\r\n\
     6 er mit Superzahl   0\r\n$S\r\n     Die Chancen stehen f\201r einen\r\n\
     4 er                  1 : 1\r\n     6 er                  1 : 1\r\n"

expect_quiet_stderr
close_and_expect_exit_0
echo "PASS"
