#!/bin/sh
# The game screen read as a screen reader reads it, through AT-SPI, on a
# session bus of the test's own: a full system of 13 numbers for four
# players chosen from the menu and their tip numbers loaded from a file,
# then one year of a typed draw, the odds view and back, and two endless
# runs stopped by the user, one "Schnell" on every core and one "Alles".
# After each step the canvas holds the texts standing on it, each at its
# place on the screen, and none that was painted over; a listening client
# hears texts added, taken away and renamed, and the focus goes to each
# field of a typed input and to the message at the end of a run. During the
# runs a screen reader's questions are answered at once, and it hears of the
# changes a few times a second, the last of them at the end.
# Usage: screen_reader_under_xvfb.sh PROGRAM CLOSE_WINDOW LONGEST_ANSWER (seconds)
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_xvfb.sh" dbus-run-session -- sh "$0" --inside "$@"
fi
program=$(realpath "$2") close_window=$(realpath "$3") longest_answer=$4
here=$(dirname "$(realpath "$0")")
. "$here/xvfb_helpers.sh"
. "$here/atspi_helpers.sh"

start_accessibility_bus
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

full_system 13 4
canvas_texts "30 401 Voll - System:  13 Zahlen   /   4 Spieler      "

# "Datei" > "Tipzahlen laden": the names in dark red, the numbers below them.
load_tips "$work/tips.DAT"
canvas_texts "15 30 Anna" "170 30 Bernd" "325 30 Carla" "480 30 Dieter" "13 45 1" "108 60 13" "168 45 20" \
  "30 401 Voll - System:  13 Zahlen   /   4 Spieler      "

# The focus as a screen reader follows it, from here to the end.
/usr/bin/python3 -X utf8 "$here/canvas_focus.py" "$pid" "$top" 2 >"$work/focus" 2>&1 &
await grep -q listening "$work/focus" || fail "the focus is not followed"

# Waits until the focus has gone to each canvas text given as "x y text",
# or, given as "x y", to the text standing there, since the first
# `focus_seen` lines of the focus log.
focus_seen=0
focused() {
  for given in "$@"; do
    await sh -c 'tail -n +"$1" "$2" | grep -q "^$3"' - $((focus_seen + 1)) "$work/focus" "$given" ||
      fail "the focus did not go to [$given]: $(cat "$work/focus")"
  done
}

# "Los geht's" > "Neues Spiel": "Eingabe", the draw 1..6, Zusatzzahl 7,
# Superzahl 1; "1 Jahr"; "Schnell" (the default). The focus goes to each
# field as it waits behind its "? ".
new_game_typed 1 2 3 4 5 6 7 1
focused "189 160" "189 176" "189 192" "189 208" "189 224" "189 240" "217 256" "245 288"
answer Tab space
answer Return
settle
# The top line, labels, and the counters of the classes 3 er to 6 er m. Sz
# as "###,###" in the column of each player's cells: Anna's draws are all
# sixes with Superzahl, Bernd has no hit, Carla three and Dieter four.
set -- "20 8 52 Ziehung" "200 8 1 Jahre" "20 292 Gewinn:" "175 324 Kosten:"
for player in "14 0 0 0 0 0 0 52" "36 0 0 0 0 0 0 0" "58 52 0 0 0 0 0 0" "80 0 0 52 0 0 0 0"; do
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
await shows 800000 340 8 250 16 50 || fail "no dark red 'Info: Name anklicken' before Anna's name"
click_canvas 60 37
settle
canvas_texts "170 40 Information für Anna" "170 240 6 er mit Superzahl      1 zu 1" "!15 30 Anna" \
  "!252 176       0" "!175 324 Kosten:"
click_canvas 300 200
settle
canvas_texts "!170 40 Information für Anna" "15 30 Anna" "252 176       0" "175 324 Kosten:"

# "Los geht's" > "Spiel fortsetzen": "Zufall", "Unendlich", and the display
# that the keys given choose; the draw count changes until the right button
# stops the run with "Ja". A screen reader's questions are answered within
# the longest answer (0.5 s, more in a build that the sanitizers slow down)
# in the median and four times that at most on a loaded machine, and it
# hears the draw counter renamed at most 5 times a second, at the end as it
# stands.
endless_run() {
  /usr/bin/python3 -X utf8 "$here/reader_during_run.py" "$pid" 4 "$longest_answer" 5 "Bitte im Menü auswählen !" \
    >"$work/reader" 2>&1 &
  reader=$!
  await grep -q listening "$work/reader" || fail "the reader did not start"
  focus_seen=$(wc -l <"$work/focus")
  endless_random_run 2
  answer "$@"
  focused "370 8   Info links / Abbruch rechts !"
  await grep -q measured "$work/reader" || fail "the run was not measured: $(cat "$work/reader")"
}
stop_run() {
  click_canvas 300 200 3
  answer Tab space
  wait "$reader" || fail "the screen reader fell behind the run: $(cat "$work/reader")"
  echo "$1: $(grep questions "$work/reader")"
  await sh -c '[ "$(tail -n 1 "$1")" = "370 8  Bitte im Menü auswählen !         " ]' - "$work/focus" ||
    fail "the focus did not end on the run's last message: $(cat "$work/focus")"
}

endless_run Return
wait "$listener" || fail "the canvas did not announce its changes: $(cat "$work/heard")"
stop_run "Schnell on every core"
endless_run shift+Tab space
stop_run "Alles"

expect_quiet_stderr
close_and_expect_exit_0
echo "PASS"
