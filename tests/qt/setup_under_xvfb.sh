#!/bin/sh
# A newcomer's first steps in the real window: the first hint answered with
# Return, a full system of 6 numbers for two players chosen from the menu,
# both players' names and numbers typed with real key presses; the screen
# then shows the names in dark red and the numbers in dark blue in the first
# two columns only.
# Usage: setup_under_xvfb.sh PROGRAM CLOSE_WINDOW
set -eu

if [ "${1:-}" != --inside ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" sh "$0" --inside "$@"
fi
program=$(realpath "$2") close_window=$(realpath "$3")

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
"$program" 2>"$work/stderr" &
pid=$!

fail() {
  echo "FAIL: $*" >&2
  cat "$work/stderr" >&2
  exit 1
}

# Waits up to 15 s until the command succeeds.
await() {
  tries=0
  until "$@" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 150 ] || return 1
    sleep 0.1
  done
}

box_open() { xdotool search --onlyvisible --name '^Lotto$'; }
box_closed() { ! box_open; }

type_line() {
  xdotool type --delay 20 "$1"
  xdotool key Return
}

title='^Lotto - Simulation - Teilsysteme - Version 3\.1$'
await xdotool search --onlyvisible --name "$title" || fail "no main window"
await box_open || fail "no first hint"
sleep 0.3
xdotool key Return
await box_closed || fail "the hint took no Return"

# "Vollsysteme" > "System wählen": the first button (6 numbers), then the second (2 players).
xdotool mousemove 272 8 click 1
sleep 0.5
xdotool key Down Return
await box_open || fail "no question for the system"
sleep 0.3
xdotool key space
sleep 0.5
await box_open || fail "no question for the players"
xdotool key Tab space
await box_closed || fail "the players' question stayed"

# "Eingaben" > "Zahlen eingeben".
xdotool mousemove 95 8 click 1
sleep 0.5
xdotool key Down Down Return
sleep 0.5
type_line Anna
for n in 3 14 25 36 47 49; do type_line "$n"; done
type_line Bernd
for n in 1 2 3 4 5 6; do type_line "$n"; done
sleep 1

import -window root "$work/screen.png"
# The canvas is shown twice enlarged and centred: its top row is the first
# white one in the middle column below the menu bar.
top=$(convert "$work/screen.png" -crop 1x1024+640+0 +repage txt:- |
  awk -F'[ ,:]+' '/#FFFFFF/ && $2 > 20 { print $2; exit }')
[ -n "$top" ] || fail "no canvas on the screen"

# How many pixels of colour RRGGBB lie in the canvas rectangle x, y, w, h.
count() {
  convert "$work/screen.png" -crop "$(($4 * 2))x$(($5 * 2))+$(($2 * 2))+$((top + $3 * 2))" +repage \
    -format %c histogram:info:- | awk -v c="#$1" 'index($0, c) { sum += $1 } END { print sum + 0 }'
}

[ "$(count 800000 15 30 70 16)" -gt 20 ] || fail "no dark red name in column 1"
[ "$(count 800000 170 30 70 16)" -gt 20 ] || fail "no dark red name in column 2"
[ "$(count 800000 325 30 70 16)" -eq 0 ] || fail "a name in column 3"
[ "$(count 000080 13 45 120 15)" -gt 20 ] || fail "no dark blue numbers in column 1"
[ "$(count 000080 168 45 120 15)" -gt 20 ] || fail "no dark blue numbers in column 2"
[ "$(count 000080 323 45 120 15)" -eq 0 ] || fail "numbers in column 3"
[ "$(count 000000 30 401 300 16)" -gt 100 ] || fail "no status line"

# Looked up only now: the window may have been made anew while it opened.
window=$(xdotool search --onlyvisible --name "$title" | head -n 1)
"$close_window" "$window"
tries=0
while kill -0 "$pid" 2>/dev/null; do
  tries=$((tries + 1))
  [ "$tries" -lt 300 ] || fail "the program did not end when its window was closed"
  sleep 0.1
done
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "PASS"
