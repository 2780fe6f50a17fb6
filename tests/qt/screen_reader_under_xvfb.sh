#!/bin/sh
# The game screen read as a screen reader reads it, through AT-SPI, on a
# session bus of the test's own: a full system of 13 numbers for four
# players chosen from the menu and their tip numbers loaded from a file,
# then one year of a typed draw, the odds view and back, and an endless
# run stopped by the user. After each step the canvas holds the texts
# standing on it, each at its place on the screen, and none that was painted
# over; a listening client hears texts added, taken away and renamed.
# Usage: screen_reader_under_xvfb.sh PROGRAM CLOSE_WINDOW
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_xvfb.sh" dbus-run-session -- sh "$0" --inside "$@"
fi
program=$(realpath "$2") close_window=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
. "$here/xvfb_helpers.sh"

# Under AddressSanitizer, allocations are traced through Qt's own frames, so
# that the key events Qt's AT-SPI bridge loses are known by the frame that
# scripts/lsan-suppressions.txt names.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

# Qt offers its accessibility to AT-SPI clients only while a screen reader
# runs, unless told otherwise.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Each argument "x y text" stands on the canvas with its top-left corner at
# canvas pixel (x, y), "!x y text" does not; waits until that holds.
canvas_texts() {
  /usr/bin/python3 -X utf8 "$here/canvas_texts.py" "$pid" "$top" 2 "$@" || fail "the canvas does not read as expected"
}

# The accessibility bus runs before the program starts, as in a desktop session.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
  fail "no accessibility bus"
start_program
{
  tip_line Anna 1 2 3 4 5 6 7 8 9 10 11 12 13
  tip_line Bernd 20 21 22 23 24 25 26 27 28 29 30 31 32
  tip_line Carla 1 2 3 33 34 35 36 37 38 39 40 41 42
  tip_line Dieter 1 2 3 4 33 34 35 36 37 38 39 40 41
} >"$work/tips.DAT"

# "Datei" > "Ton ein/aus": the wins of the run would sound for a minute.
menu $DATEI 3
answer Return

# "Vollsysteme" > "System wählen": the eighth button (13 numbers), then the fourth (4 players).
menu $VOLLSYSTEME 1
answer Tab Tab Tab Tab Tab Tab Tab space
answer Tab Tab Tab space
canvas_texts "30 401 Voll - System:  13 Zahlen   /   4 Spieler      "

# "Datei" > "Tipzahlen laden": the names in dark red, the numbers below them.
menu $DATEI 2
file_dialog "$work/tips.DAT"
canvas_texts "15 30 Anna" "170 30 Bernd" "325 30 Carla" "480 30 Dieter" "13 45 1" "108 60 13" "168 45 20" \
  "30 401 Voll - System:  13 Zahlen   /   4 Spieler      "

# "Los geht's" > "Neues Spiel": "Eingabe", the draw 1..6, Zusatzzahl 7,
# Superzahl 1; "1 Jahr"; "Schnell" (the default).
new_game_typed 1 2 3 4 5 6 7 1
answer Tab space
answer Return
settle
# The top line, labels, and the counters of the classes 3 er to 6 er m. Sz
# as "###,###" in the column of each player's cells: Anna's draws are all
# sixes with Superzahl, Bernd has no hit, Carla three and Dieter four.
set -- "20 8 52 Ziehung" "200 8 1 Jahre" "20 292 Gewinn:" "175 324 Kosten:"
for player in "14 0 0 0 0 0 0 52" "35 0 0 0 0 0 0 0" "58 52 0 0 0 0 0 0" "79 0 0 52 0 0 0 0"; do
  row=11
  for value in ${player#* }; do
    set -- "$@" "$((${player%% *} * 7)) $((row * 16)) $(printf '%7s' "$value")"
    row=$((row + 1))
  done
done
canvas_texts "$@"

# A screen reader listening from here on hears texts come, go and change.
/usr/bin/python3 -X utf8 "$here/canvas_announcements.py" "$pid" '[0-9]+ Ziehung' >"$work/heard" 2>&1 &
listener=$!
await grep -q listening "$work/heard" || fail "the listener did not start"

# "Information" > "Chancenauswertung" for Anna: her view takes the screen,
# and the game screen no longer reads; it comes back when she leaves.
menu $INFORMATION 2
sleep 0.5
click_canvas 60 37
settle
canvas_texts "170 40 Information für Anna" "170 240 6 er mit Superzahl        1 zu 1" "!15 30 Anna" \
  "!245 176       0" "!175 324 Kosten:"
click_canvas 300 200
settle
canvas_texts "!170 40 Information für Anna" "15 30 Anna" "245 176       0" "175 324 Kosten:"

# "Los geht's" > "Spiel fortsetzen": "Zufall", "Unendlich", "Schnell"; the
# draw count changes until the right button stops the run with "Ja".
menu $LOS 2
answer Tab space
answer Tab Tab Tab space
answer Return
wait "$listener" || fail "the canvas did not announce its changes: $(cat "$work/heard")"
click_canvas 300 200 3
answer Tab space

close_and_expect_exit_0
echo "PASS"
