# What the test scripts that start the program share, sourced by them before
# they change folder: their folder `work`, removed when the script ends,
# together with the program started last, whose process id they keep in
# `pid`; a failure that shows what the program wrote to $work/out and
# $work/err; waiting for the program.

work=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  for stream in out err; do
    [ ! -f "$work/$stream" ] || sed "s/^/  $stream: /" "$work/$stream" >&2
  done
  exit 1
}

# Waits up to 20 s until the command succeeds.
await() {
  tries=0
  until "$@" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || return 1
    sleep 0.1
  done
}

# Waits up to 20 s until the program runs on Qt's offscreen platform, which
# it has loaded by then; a failure names the start given.
await_offscreen() {
  tries=0
  until grep -qs 'libqoffscreen\.so' "/proc/$pid/maps"; do
    kill -0 "$pid" 2>/dev/null || fail "$1: the program ended"
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || fail "$1: no offscreen platform after 20 s"
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null || fail "$1: the program ended"
}

# Ends the program and waits until it has ended.
stop_program() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}
