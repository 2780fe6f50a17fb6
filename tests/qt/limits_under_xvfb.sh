#!/bin/sh
# The run of live_run_under_xvfb.sh, 13 numbers for four players, random
# draws, "Unendlich", "Schnell", under a limit set before it: "pids", a pids
# cgroup of its own that lets one thread more start than the program has,
# or "memory", 256 MB of address space more than it has. It plays on with
# the sound on and off; all the box it may show is the one telling that the
# workers did not start. Skipped where no pids cgroup can be made.
# Usage: limits_under_xvfb.sh pids|memory PROGRAM CLOSE_WINDOW
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_xvfb.sh" sh "$0" --inside "$@"
fi
limit=$2 program=$(realpath "$3") close_window=$(realpath "$4")

group=
if [ "$limit" = pids ]; then
  # The pids controller of cgroup v1, or of v2 where the root group hands it on.
  pids=
  if [ -w /sys/fs/cgroup/pids ]; then
    pids=/sys/fs/cgroup/pids
  elif grep -qw pids /sys/fs/cgroup/cgroup.subtree_control 2>/dev/null && [ -w /sys/fs/cgroup ]; then
    pids=/sys/fs/cgroup
  fi
  [ -n "$pids" ] || { echo "SKIP: no pids cgroup to make"; exit 0; }
  group=$pids/lotto_limits.$$
  mkdir "$group"
fi
. "$(dirname "$0")/xvfb_helpers.sh"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; [ -z "$group" ] || rmdir "$group"; rm -rf "$work"' EXIT

start_program
[ -z "$group" ] || echo "$pid" >"$group/cgroup.procs"
thirteen_for_four

# The threads the program has by now and one more, or its memory and 256 MB.
if [ -n "$group" ]; then
  echo $(($(cat "$group/pids.current") + 1)) >"$group/pids.max"
  echo "pids.max: $(cat "$group/pids.max")"
else
  bytes=$(($(awk '/^VmSize:/ { print $2 }' "/proc/$pid/status") * 1024 + 256 * 1024 * 1024))
  prlimit --pid "$pid" --as="$bytes"
  echo "address space: $bytes bytes"
fi

# A run of "Los geht's" entry $1 whose draw count moves in three seconds
# in a row; the box telling that the workers did not start may come first.
# It ends with a right click and "Ja".
run_under_the_limit() {
  echo "run: entry $1 of \"Los geht's\""
  endless_random_run "$1"
  shot
  keep_count last
  answer Return
  boxes=0 moving=0 seconds=0
  while [ "$moving" -lt 3 ]; do
    seconds=$((seconds + 1))
    [ "$seconds" -le 30 ] || fail "the run did not go on for three seconds in 30 s"
    sleep 1
    if box_found; then
      boxes=$((boxes + 1))
      [ "$boxes" -eq 1 ] || fail "a second message during the run"
      answer Return
      moving=0
    elif count_moved last; then
      moving=$((moving + 1))
    else
      moving=0
    fi
    shot
    keep_count last
  done
  click_canvas 300 200 3
  await box_found || fail "the right click was not answered"
  answer Tab space
  settle
  await box_closed || fail "a message after the run"
}

# "Neues Spiel" with the sound on.
run_under_the_limit 1
# "Datei" > "Ton ein/aus": "Ton ist aus !".
menu $DATEI 3
answer Return
# "Spiel fortsetzen" with the sound off.
run_under_the_limit 2

close_and_expect_exit_0
echo "PASS"
