#!/bin/sh
# A run as a new user starts it, with the sound on: 13 numbers for four
# players whose big wins sound every few draws, random draws, "Unendlich",
# "Schnell". The draw count on the screen moves every second, and each of
# three right clicks is answered by the stop question within a few seconds.
# Usage: live_run_under_xvfb.sh PROGRAM CLOSE_WINDOW
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_xvfb.sh" sh "$0" --inside "$@"
fi
program=$(realpath "$2") close_window=$(realpath "$3")
. "$(dirname "$0")/xvfb_helpers.sh"

# A signal lasts at most 1.2 s; the answer waits for the draw being booked.
longest_answer_ms=5000

start_program
thirteen_for_four

# "Los geht's" > "Neues Spiel": "Zufall", "Unendlich", "Schnell".
endless_random_run 1
shot
keep_count before_run
answer Return

# The draw count, at (20, 8), is another one every second once the run goes.
await count_moved before_run || fail "the run did not start"
cp "$work/now_count.ppm" "$work/count0.ppm"
for second in 1 2 3; do
  sleep 1
  shot
  keep_count "count$second"
  [ "$(compare -metric AE "$work/count$((second - 1)).ppm" "$work/count$second.ppm" null: 2>&1)" != 0 ] ||
    fail "the draw count stood still in second $second"
done

# Three right clicks: "Nein", "Nein", "Ja". After "Nein" the run goes on,
# and the next click is another one; after "Ja" the screen comes to rest.
for click in 1 2 3; do
  before=$(date +%s%3N)
  click_canvas 300 200 3
  await box_found || fail "right click $click was not answered"
  waited=$(($(date +%s%3N) - before))
  echo "right click $click answered after $waited ms"
  [ "$waited" -le "$longest_answer_ms" ] || fail "right click $click answered after $waited ms"
  if [ "$click" -lt 3 ]; then
    shot
    keep_count stopped
    answer Return
    await count_moved stopped || fail "the run did not go on after right click $click"
  else
    answer Tab space
    settle
  fi
done
await box_closed || fail "a message after the run"

expect_quiet_stderr
close_and_expect_exit_0
echo "PASS"
