#!/bin/sh
# The window "Lotto - Verlauf" as a user meets it, on a session bus of the
# test's own: one player on a full system of 6 numbers plays a year of
# random draws, then "Information" > "Verlauf" opens the window docked at the
# right of the game window, a frame to AT-SPI, with its four tabs, beside
# the canvas and not over it; the payout chart shows the player's colour,
# and the drawn numbers, exported through the file dialog, are 49 lines
# whose counts add up to seven a draw. A screen reader reads the table cell
# by cell and follows the focus through it. Then ten million draws more are
# played with the window open: each tab tells of them through AT-SPI, on a
# logarithmic draw axis, the balance tab's data and picture are saved, the
# canvas stays uncovered, and the program prints no warning on stderr.
# Usage: history_under_xvfb.sh PROGRAM CLOSE_WINDOW
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_xvfb.sh" dbus-run-session -- sh "$0" --inside "$@"
fi
program=$(realpath "$2") close_window=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
. "$here/xvfb_helpers.sh"
. "$here/atspi_helpers.sh"

history() { /usr/bin/python3 -X utf8 "$here/history_window.py" "$pid" "$@"; }
# Presses a button whose file dialog holds the press until it closes, and
# answers the dialog with the path.
save_with() {
  history press "$1" &
  pressing=$!
  file_dialog "$2"
  wait "$pressing" || fail "no button $1"
}

start_program
tip_line Anna 3 7 12 19 23 28 >"$work/tips.DAT"
full_system 6 1
load_tips "$work/tips.DAT"
settle

# "Los geht's" > "Neues Spiel": "Zufall", "1 Jahr", "Schnell".
menu $LOS 1
answer Tab space
answer Tab space
answer Return
settle

menu $INFORMATION 5
# A frame of its own to a screen reader too, docked in the game's.
[ "$(history role)" = frame ] || fail "the window Lotto - Verlauf is a $(history role)"
[ "$(history tabs)" = "$(printf 'Kontostand\nGewinnklassen\nGezogene Zahlen\nTabelle')" ] ||
  fail "the tabs are: $(history tabs)"
history uncovered $(xdotool getdisplaygeometry) || fail "the window Lotto - Verlauf covers the canvas"

# Anna's payout line, in her red, on the first tab.
main_window_found || fail "no main window"
anna_drawn() {
  import -window "$window" -depth 8 "$work/history.ppm" &&
    [ "$(convert "$work/history.ppm" -format %c histogram:info:- | awk 'index($0, "#B00000") { sum += $1 } END { print sum + 0 }')" -gt 50 ]
}
await anna_drawn || fail "no line in Anna's colour"

history press "Gezogene Zahlen" || fail "no tab Gezogene Zahlen"
save_with "Daten exportieren…" "$work/numbers.csv"
await test -s "$work/numbers.csv" || fail "nothing exported"
[ "$(head -n 1 "$work/numbers.csv" | tr -d '\r')" = "Bereich;Spieler;Eintrag;Wert;Erwartet;Abweichung;in Std.-Abw.;Untere Grenze;Obere Grenze" ] ||
  fail "header: $(head -n 1 "$work/numbers.csv")"
[ "$(grep -c '^Gezogene Zahl;' "$work/numbers.csv")" = 49 ] || fail "not 49 numbers: $(cat "$work/numbers.csv")"
total=$(grep '^Gezogene Zahl;' "$work/numbers.csv" | awk -F';' '{ sum += $4 } END { print sum }')
[ "$total" = $((7 * 52)) ] || fail "the counts add up to $total"

# The classes, most of them never won, and the table as a screen reader
# reads it, cell by cell: the headers, Anna's balance and payout, her seven
# classes, the 49 numbers, each drawn about 7,43 times, and their test.
history press "Gewinnklassen" || fail "no tab Gewinnklassen"
history press "Tabelle" || fail "no tab Tabelle"
history table >"$work/table" || fail "the table does not read as one"
[ "$(head -n 1 "$work/table")" = "Bereich|Spieler|Eintrag|Wert|Erwartet|Abweichung|in Std.-Abw.|Untere Grenze|Obere Grenze" ] ||
  fail "headers: $(head -n 1 "$work/table")"
sed -n 2p "$work/table" | grep -q '^Kontostand in DM|Anna|nach 52 Ziehungen|-\{0,1\}[0-9.]*,00|-31,55|' ||
  fail "balance: $(sed -n 2p "$work/table")"
[ "$(wc -l <"$work/table")" = 61 ] || fail "not 60 rows: $(cat "$work/table")"
grep -q '^Gezogene Zahl||49|[0-9]*|7,43|' "$work/table" || fail "number 49: $(grep '||49|' "$work/table")"

# The focus follows the user's keys from cell to cell, to the 49 among the last rows.
/usr/bin/python3 -X utf8 "$here/canvas_focus.py" "$pid" "$top" 2 >"$work/focus" 2>&1 &
listener=$!
await grep -q listening "$work/focus" || fail "the focus is not followed"
xdotool mousemove $(history where "Verlauf als Tabelle") click 1
xdotool key ctrl+End Up Up Home Right Right
await sh -c '[ "$(tail -n 1 "$1")" = "table cell: 49" ]' - "$work/focus" || fail "the focus went to: $(cat "$work/focus")"
# A screen reader that listens to every change holds a run up: it is not needed further.
kill "$listener"

# "Datei" > "Ton ein/aus", "Schön": the signals of the big wins would hold
# the run up for a minute. "Los geht's" > "Spiel fortsetzen": "Zufall", "Eingabe" of
# ten million draws, "Schnell", with the window open at its first tab.
history press "Kontostand" || fail "no tab Kontostand"
menu $DATEI 3
answer Return
menu $LOS 2
answer Tab space
answer Tab Tab Tab Tab space
await keys_reach_canvas || fail "the keys do not reach the canvas for the draws"
type_line 10000000
answer Return
ran_long() { history charts | grep -q '^Kontostand: Kontostand nach 10\.000\.000 Ziehungen: '; }
await ran_long || fail "the long run did not end: $(history charts)"

# Each tab through AT-SPI: its charts and what they tell.
history checked "Logarithmische Zeitachse" || fail "a long game on a linear draw axis"
history charts >"$work/balance" || fail "no charts on Kontostand"
grep -q '^Auszahlung: Auszahlung in % der Einsätze nach 10\.000\.000 Ziehungen: Anna [0-9]*,[0-9][0-9] %\. Erwartung 51,47 %, ± 2 Standardfehler von [0-9]*,[0-9][0-9] % bis [0-9]*,[0-9][0-9] %\.' "$work/balance" ||
  fail "payout: $(cat "$work/balance")"
grep -q '^Kontostand: Kontostand nach 10\.000\.000 Ziehungen: Anna -[0-9.]*,[0-9][0-9] DM\. Erwartung -6\.066\.' "$work/balance" ||
  fail "balance: $(cat "$work/balance")"
save_with "Daten exportieren…" "$work/balance.csv"
await test -s "$work/balance.csv" || fail "no balance exported"
head -n 1 "$work/balance.csv" | grep -q '^Ziehung;Erwarteter Kontostand;Erwartete Auszahlung in %;Untere Grenze in %;Obere Grenze in %;Anna: Kontostand;Anna: Abweichung;Anna: Auszahlung in %' ||
  fail "balance header: $(head -n 1 "$work/balance.csv")"
tail -n 1 "$work/balance.csv" | grep -q '^10000000;' || fail "the last point: $(tail -n 1 "$work/balance.csv")"
save_with "Bild speichern…" "$work/balance.png"
await test -s "$work/balance.png" || fail "no picture saved"
[ "$(identify -format %m "$work/balance.png")" = PNG ] || fail "the picture is no PNG"

history press "Gewinnklassen" || fail "no tab Gewinnklassen"
history charts | grep -q '^Gewinnklassen: Gewinnklassen in % der Erwartung nach 10\.000\.000 Ziehungen\. Außerhalb des Zufallsbereichs von 95 %: ' ||
  fail "classes: $(history charts)"
history press "Gezogene Zahlen" || fail "no tab Gezogene Zahlen"
history charts | grep -q '^Gezogene Zahlen: Gezogene Zahlen, Abweichung von der Erwartung in Standardabweichungen\. Gleichverteilung: p = [01],[0-9]*\.' ||
  fail "numbers: $(history charts)"
history uncovered $(xdotool getdisplaygeometry) || fail "the window Lotto - Verlauf covers the canvas after the run"
expect_quiet_stderr
echo "PASS"
