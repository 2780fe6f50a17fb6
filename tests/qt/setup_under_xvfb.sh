#!/bin/sh
# A newcomer's first steps in the real window: the first hint answered with
# Return, a full system of 6 numbers for two players chosen from the menu,
# both players' names and numbers typed with real key presses; the screen
# then shows the names in dark red and the numbers in dark blue in the first
# two columns only.
# Usage: setup_under_xvfb.sh PROGRAM CLOSE_WINDOW
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_xvfb.sh" sh "$0" --inside "$@"
fi
program=$(realpath "$2") close_window=$(realpath "$3")
. "$(dirname "$0")/xvfb_helpers.sh"

start_program

# "Vollsysteme" > "System wählen": the first button (6 numbers), then the second (2 players).
menu $VOLLSYSTEME 1
answer space
answer Tab space

# "Eingaben" > "Zahlen eingeben".
menu $EINGABEN 2
type_line Anna
for n in 3 14 25 36 47 49; do type_line "$n"; done
type_line Bernd
for n in 1 2 3 4 5 6; do type_line "$n"; done
settle

[ "$(count 800000 15 30 70 16)" -gt 20 ] || fail "no dark red name in column 1"
[ "$(count 800000 170 30 70 16)" -gt 20 ] || fail "no dark red name in column 2"
[ "$(count 800000 325 30 70 16)" -eq 0 ] || fail "a name in column 3"
[ "$(count 000080 13 45 120 15)" -gt 20 ] || fail "no dark blue numbers in column 1"
[ "$(count 000080 168 45 120 15)" -gt 20 ] || fail "no dark blue numbers in column 2"
[ "$(count 000080 323 45 120 15)" -eq 0 ] || fail "numbers in column 3"
[ "$(count 000000 30 401 300 16)" -gt 100 ] || fail "no status line"

close_and_expect_exit_0
echo "PASS"
