#!/bin/sh
# Runs a command on a virtual screen of its own, 1280 x 1024. The display
# number is drawn at random from a wide range, not the lowest free one: a
# server that has just ended removes its socket after another may have taken
# its number, which would leave that one unreachable. A number taken already
# makes the server fail, and another is drawn. The server ends with the command;
# it does not start over when its last client leaves, which would refuse the
# next one for a moment and forget the keyboard layout set before it.
# Qt's settings, the file dialog's history among them, stay in a folder of
# its own, never in the user's.
# Usage: with_xvfb.sh COMMAND [ARGUMENT...]
set -eu

screen=$(mktemp -d)
server=
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$screen"' EXIT

# Starts the server on display $1; true once it takes connections.
start_server() {
  Xvfb ":$1" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$screen/display" 2>"$screen/log" &
  server=$!
  tries=0
  until grep -qs '^[0-9][0-9]*$' "$screen/display"; do
    kill -0 "$server" 2>/dev/null || return 1
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || return 1
    sleep 0.1
  done
}

attempt=0
until start_server $(($(od -An -N2 -tu2 /dev/urandom) % 30000 + 100)); do
  kill "$server" 2>/dev/null || true
  attempt=$((attempt + 1))
  [ "$attempt" -lt 5 ] || { cat "$screen/log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
done

status=0
DISPLAY=:$(cat "$screen/display") XDG_CONFIG_HOME="$screen/settings" "$@" || status=$?
exit "$status"
