#!/bin/sh
# A user's journey with a full system in the real window, by mouse and keys:
# the first hint answered with Return, sound off, a full system of 7 numbers
# for two players, names (one with an umlaut) and numbers typed with real key
# presses, which the screen then shows in the first two columns only, saved
# as a tip number file, one year of a typed draw, both information views
# paged through and left, the data sheet printed to the file that stands in
# for the printer port, the tip numbers loaded back. The file and the sheet are compared byte for byte.
# Usage: journey_full_system_under_xvfb.sh PROGRAM CLOSE_WINDOW
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_xvfb.sh" sh "$0" --inside "$@"
fi
program=$(realpath "$2") close_window=$(realpath "$3")
. "$(dirname "$0")/xvfb_helpers.sh"

start_program

# "Datei" > "Ton ein/aus": the wins of the run would otherwise sound for a minute.
menu $DATEI 3
answer Return

full_system 7 2

# "Eingaben" > "Zahlen eingeben". Jürgen holds the draw and its Zusatzzahl:
# with Superzahl 1 every draw is his 6 with Superzahl. Anna holds three of it.
menu $EINGABEN 2
await keys_reach_canvas || fail "the keys do not reach the canvas for the names"
type_keys J udiaeresis r g e n
for n in 1 2 3 4 5 6 7; do type_line "$n"; done
type_line Anna
for n in 1 2 3 40 41 42 43; do type_line "$n"; done
await box_closed || fail "a message while typing the numbers"
# The names in dark red and the numbers in dark blue, in the first two
# columns only, and the status line.
settle
[ "$(count 800000 15 30 70 16)" -gt 20 ] || fail "no dark red name in column 1"
[ "$(count 800000 170 30 70 16)" -gt 20 ] || fail "no dark red name in column 2"
[ "$(count 800000 325 30 70 16)" -eq 0 ] || fail "a name in column 3"
[ "$(count 000080 13 45 120 15)" -gt 20 ] || fail "no dark blue numbers in column 1"
[ "$(count 000080 168 45 120 15)" -gt 20 ] || fail "no dark blue numbers in column 2"
[ "$(count 000080 323 45 120 15)" -eq 0 ] || fail "numbers in column 3"
[ "$(count 000000 30 401 300 16)" -gt 100 ] || fail "no status line"

# "Datei" > "Tipzahlen speichern unter", typed without extension.
menu $DATEI 1
file_dialog "$work/spiel"
await test -s "$work/spiel.DAT" || fail "no spiel.DAT"
expect_bytes "$work/spiel.DAT" \
  'J\374rgen\25401\25402\25403\25404\25405\25406\25407\r\nAnna\25401\25402\25403\25440\25441\25442\25443\r\n'

# "Los geht's" > "Neues Spiel": "Eingabe", the draw 1..6, Zusatzzahl 7,
# Superzahl 1; "1 Jahr"; "Schnell" (the default).
new_game_typed 1 2 3 4 5 6 7 1
answer Tab space
answer Return
settle
keep_canvas after_run
# The top line: "52 Ziehung", "1 Jahre" in dark blue, the hint in red.
[ "$(count 000080 20 8 70 16)" -gt 20 ] || fail "no draw count after the run"
[ "$(count FF0000 370 8 180 16)" -gt 50 ] || fail "no red hint after the run"

# "Information" > "Gewinne", left by the right button without a view.
menu $INFORMATION 1
settle
[ "$(count 800000 340 8 250 16)" -gt 50 ] || fail "no dark red 'Info: Name anklicken'"
click_canvas 300 200 3
await shows_canvas after_run || fail "the right click did not bring the game screen back"

# "Gewinne" again, Jürgen's name, " 6 er m.SZ": 52 entries on pages of 20.
menu $INFORMATION 1
await shows 800000 340 8 250 16 50 || fail "no dark red 'Info: Name anklicken' before Jürgen's name"
click_canvas 60 37
answer Tab Tab space
settle
for line in 1 20; do
  [ "$(count 800000 170 $((70 + 16 * line)) 100 14)" -gt 20 ] || fail "page 1 has no entry $line"
done
click_canvas 300 200
settle
click_canvas 300 200
settle
# Page 3: entries 41 to 52, the last one in year 1, below it nothing.
[ "$(count 800000 170 $((70 + 16 * 12)) 100 14)" -gt 20 ] || fail "page 3 has no entry 52"
[ "$(count 800000 170 $((70 + 16 * 13)) 100 14)" -eq 0 ] || fail "page 3 goes on past entry 52"
convert "$work/screen.ppm" -crop "60x28+$((170 * 2 + 30))+$((top + (70 + 16 * 11) * 2))" +repage "$work/year0.ppm"
convert "$work/screen.ppm" -crop "60x28+$((170 * 2 + 30))+$((top + (70 + 16 * 12) * 2))" +repage "$work/year1.ppm"
[ "$(compare -metric AE "$work/year0.ppm" "$work/year1.ppm" null: 2>&1)" != 0 ] || fail "draw 52 is not in another year"
click_canvas 300 200
settle
same_canvas after_run || fail "the win history did not bring the game screen back"

# "Chancenauswertung" for Anna: one line, class 3, at y 120.
menu $INFORMATION 2
await shows 800000 340 8 250 16 50 || fail "no dark red 'Info: Name anklicken' before Anna's name"
click_canvas 200 37
settle
[ "$(count 800000 170 120 250 14)" -gt 50 ] || fail "no odds line of class 3"
[ "$(count 800000 170 140 250 110)" -eq 0 ] || fail "odds lines of classes Anna never won"
click_canvas 300 200
settle
same_canvas after_run || fail "the odds view did not bring the game screen back"

# "Drucken" > "Daten ausdrucken" for player 1.
menu $DRUCKEN 1
answer Return
answer space
await box_closed || fail "a message after printing"
S='     ========================================================================='
expect_bytes "$work/printer" "\r\n$S\r\n     Datenblatt f\201r J\201rgen\r\n$S\r\n\
     52 Ziehungen / 1 Jahre / Vollsystem:  7 Zahlen\r\n$S\r\n\
     Gewinn: 210080000\r\n     Kosten: 455\r\n     Saldo : 210079545\r\n     Gewinnchance: 46171428%%\r\n$S\r\n\
     Gewinne\r\n     3 er                 0\r\n     3 er mit Zusatzzahl  0\r\n     4 er                 0\r\n\
     5 er                 0\r\n     5 er mit Zusatzzahl  0\r\n     6 er                 0\r\n\
     6 er mit Superzahl   52\r\n$S\r\n     Die Chancen stehen f\201r einen\r\n     6 er mit Superzahl  1 : 1\r\n"

# "Datei" > "Tipzahlen laden": the game is reset, names and numbers come back.
load_tips "$work/spiel.DAT"
settle
[ "$(count 800000 15 30 70 16)" -gt 20 ] || fail "no name in column 1 after loading"
[ "$(count 800000 170 30 70 16)" -gt 20 ] || fail "no name in column 2 after loading"
[ "$(count 000080 13 45 120 15)" -gt 20 ] || fail "no numbers in column 1 after loading"
[ "$(count 000000 370 8 250 16)" -gt 50 ] || fail "no message 'Tipzahlen sind geladen'"
[ "$(count FF0000 370 8 250 16)" -eq 0 ] || fail "the red hint of the run stayed after loading"

expect_quiet_stderr
close_and_expect_exit_0
echo "PASS"
