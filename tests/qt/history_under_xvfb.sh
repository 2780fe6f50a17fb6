#!/bin/sh
# The window "Lotto - Verlauf" as a user meets it, on a session bus of the
# test's own: one player on a full system of 6 numbers plays a year of
# random draws, then "Information" > "Verlauf" opens the window beside the
# game screen, a frame to AT-SPI, with its four tabs; the balance chart
# shows the player's colour, and the drawn numbers, exported through the
# file dialog, are 49 lines whose counts add up to seven a draw. A screen
# reader reads the table cell by cell and follows the focus through it,
# and the program prints no warning on stderr.
# Usage: history_under_xvfb.sh PROGRAM CLOSE_WINDOW
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_xvfb.sh" dbus-run-session -- sh "$0" --inside "$@"
fi
program=$(realpath "$2") close_window=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
. "$here/xvfb_helpers.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

history() { /usr/bin/python3 -X utf8 "$here/history_window.py" "$pid" "$@"; }
history_found() {
  history_window=$(xdotool search --onlyvisible --name '^Lotto - Verlauf$' | head -n 1)
  [ -n "$history_window" ]
}

start_program
tip_line Anna 3 7 12 19 23 28 >"$work/tips.DAT"
# "Vollsysteme" > "System wählen": 6 numbers, 1 player.
menu $VOLLSYSTEME 1
answer space
answer space
menu $DATEI 2
file_dialog "$work/tips.DAT"
await box_closed || fail "a message after loading"
settle

# "Los geht's" > "Neues Spiel": "Zufall", "1 Jahr", "Schnell".
menu $LOS 1
answer Tab space
answer Tab space
answer Return
settle

menu $INFORMATION 5
await history_found || fail "no window Lotto - Verlauf"
# A window of its own to a screen reader too, beside the game's.
[ "$(history role)" = frame ] || fail "the window Lotto - Verlauf is a $(history role)"
[ "$(history tabs)" = "$(printf 'Kontostand\nGewinnklassen\nGezogene Zahlen\nTabelle')" ] ||
  fail "the tabs are: $(history tabs)"

# Anna's balance line, in her dark red, on the first tab.
anna_drawn() {
  import -window "$history_window" -depth 8 "$work/history.ppm" &&
    [ "$(convert "$work/history.ppm" -format %c histogram:info:- | awk 'index($0, "#800000") { sum += $1 } END { print sum + 0 }')" -gt 50 ]
}
await anna_drawn || fail "no line in Anna's colour"

history press "Gezogene Zahlen" || fail "no tab Gezogene Zahlen"
# The button's dialog holds the press until it closes.
history press "Daten exportieren…" &
pressing=$!
file_dialog "$work/numbers.csv"
wait "$pressing" || fail "no button Daten exportieren…"
await test -s "$work/numbers.csv" || fail "nothing exported"
[ "$(head -n 1 "$work/numbers.csv" | tr -d '\r')" = "Zahl;Anzahl;Erwartet" ] || fail "header: $(head -n 1 "$work/numbers.csv")"
[ "$(tail -n +2 "$work/numbers.csv" | wc -l)" = 49 ] || fail "not 49 numbers: $(cat "$work/numbers.csv")"
total=$(tail -n +2 "$work/numbers.csv" | awk -F';' '{ sum += $2 } END { print sum }')
[ "$total" = $((7 * 52)) ] || fail "the counts add up to $total"

# The classes, most of them never won, and the table as a screen reader
# reads it, cell by cell: the headers, Anna's balance, her seven classes
# and the 49 numbers, each drawn about 7,43 times.
history press "Gewinnklassen" || fail "no tab Gewinnklassen"
history press "Tabelle" || fail "no tab Tabelle"
history table >"$work/table" || fail "the table does not read as one"
[ "$(head -n 1 "$work/table")" = "Bereich|Spieler|Eintrag|Wert|Erwartet" ] || fail "headers: $(head -n 1 "$work/table")"
sed -n 2p "$work/table" | grep -q '^Kontostand|Anna|nach 52 Ziehungen|-\{0,1\}[0-9.]*,00 DM|$' ||
  fail "balance: $(sed -n 2p "$work/table")"
[ "$(wc -l <"$work/table")" = 58 ] || fail "not 57 rows: $(cat "$work/table")"
tail -n 1 "$work/table" | grep -q '^Gezogene Zahl||49|[0-9]*|7,43$' || fail "number 49: $(tail -n 1 "$work/table")"

# The focus follows the user's keys from cell to cell, to the 49 at the end.
/usr/bin/python3 -X utf8 "$here/canvas_focus.py" "$pid" "$top" 2 >"$work/focus" 2>&1 &
await grep -q listening "$work/focus" || fail "the focus is not followed"
eval "$(xdotool getwindowgeometry --shell "$history_window")"
xdotool mousemove $((X + 60)) $((Y + 100)) click 1
xdotool key ctrl+End Left Left
await sh -c '[ "$(tail -n 1 "$1")" = "table cell: 49" ]' - "$work/focus" || fail "the focus went to: $(cat "$work/focus")"
expect_quiet_stderr
echo "PASS"
