#!/bin/sh
# A whole game by keys alone, as a user without a mouse plays it, and read
# through AT-SPI as a screen reader reads it: F10 opens the first menu and
# the arrow keys choose in it, Alt and a title's letter open its menu and an
# entry's letter chooses it; then a full system, two players' tips, an
# endless run of a typed draw, the information of player 2 by "i" and "2",
# a page of his list of big wins, Escape back into the run, Escape to the
# stop question, and the end from the menu.
# Usage: keyboard_under_xvfb.sh PROGRAM
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_xvfb.sh" dbus-run-session -- sh "$0" --inside "$@"
fi
program=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/xvfb_helpers.sh"
. "$here/atspi_helpers.sh"

# The menu shown holds these entries; one given as "*NAME" is highlighted.
open_menu() {
  /usr/bin/python3 -X utf8 "$here/open_menu.py" "$pid" "$@" || fail "the menu shown is not: $*"
}
no_menu() {
  await sh -c '! /usr/bin/python3 -X utf8 "$1" "$2" "$3"' - "$here/open_menu.py" "$pid" "$1" ||
    fail "a menu is still open"
}
# Keys pressed where the main window has the keyboard.
keys() {
  await box_closed || fail "a message box is open before the keys $*"
  await keys_reach_canvas || fail "the keys $* do not reach the window"
  xdotool key --delay 60 "$@"
}
# A message of the game screen's top line, as it stands: blanks up to the
# field's edge (printf counts bytes: for texts without umlauts).
message() { printf '%s 8 %-*s' "$1" $(((618 - $1) / 7)) "$2"; }

start_accessibility_bus
start_program

# F10: "Datei" with its first entry highlighted; Escape closes it, and the
# arrow keys choose "Ton ein/aus" in it.
keys F10
open_menu "*  Tipzahlen speichern unter" "  Tipzahlen laden " "  Ton ein/aus " "  Ende "
xdotool key Escape
no_menu "  Tipzahlen speichern unter"
xdotool key Escape
keys F10
open_menu "*  Tipzahlen speichern unter" "  Tipzahlen laden " "  Ton ein/aus " "  Ende "
xdotool key Down Down Return
answer Return # "  Ton ist aus !"

# Alt+V "Vollsysteme", W "System wählen": 6 numbers, 2 players.
keys alt+v
open_menu "  System wählen "
xdotool key w
answer space
answer Tab space
canvas_texts "30 401 Voll - System:  6 Zahlen   /   2 Spieler      "

# Alt+E "Eingaben", Z "Zahlen eingeben": names and numbers typed.
keys alt+e
open_menu "  Neue Spieleranzahl " "  Zahlen eingeben "
xdotool key z
await keys_reach_canvas || fail "the keys do not reach the canvas for the names"
type_line Anna
for n in 1 2 3 4 5 6; do type_line $n; done
type_line Bernd
for n in 7 8 9 10 11 12; do type_line $n; done
canvas_texts "15 30 Anna" "170 30 Bernd"

# Alt+L "Los geht's", N "Neues Spiel": "Eingabe", a draw that gives Bernd
# five with the bonus number every week, "Unendlich", "Schnell".
keys alt+l
open_menu "  Neues Spiel " "  Spiel fortsetzen "
xdotool key n
answer space
await keys_reach_canvas || fail "the keys do not reach the canvas for the draw"
for n in 7 8 9 10 11 40 12 0; do type_line $n; done
answer Tab Tab Tab space
answer Return
canvas_texts "$(message 370 "  Info links / Abbruch rechts !")"

# "i" as the left button: the information; "2" as a click on Bernd's name.
keys i
canvas_texts "$(message 340 "Info: Name anklicken  /  Rechts weiter")"
keys 2
answer space # "Gewinne"
answer space # "5 er m.Zz."
canvas_texts "170 40 Information für Bernd" "170 60 Fünfer mit Zusatzzahl." "170 86 Im 0 ten Jahr." \
  "170 390 Im 0 ten Jahr." "455 40 10000 Einträge"
# Any key turns the page, Escape leaves the list and the information at once.
keys space
settle
canvas_texts "170 40 Information für Bernd" "170 86 Im 0 ten Jahr."
keys Escape
canvas_texts "!170 40 Information für Bernd" "15 30 Anna" "$(message 370 "  Info links / Abbruch rechts !")"

# Escape as the right button: the stop question, answered "Ja".
keys Escape
answer Tab space
canvas_texts "370 8  Bitte im Menü auswählen !         "

expect_quiet_stderr

# Alt+D "Datei", E "Ende".
keys alt+d
open_menu "  Tipzahlen speichern unter" "  Tipzahlen laden " "  Ton ein/aus " "  Ende "
xdotool key e
await program_ended || fail "the program did not end from its menu"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "PASS"
