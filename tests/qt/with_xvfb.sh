#!/bin/sh
# Runs a command on a virtual screen of its own, 1280 x 1024: the X server
# picks a free display number itself, so that tests started at the same
# moment never share a screen or fail on one taken in between, as with
# xvfb-run's own choice. The server ends with the command.
# Usage: with_xvfb.sh COMMAND [ARGUMENT...]
set -eu

screen=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$screen/display" 2>"$screen/log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$screen"' EXIT

# The server writes its display number once it takes connections.
tries=0
until grep -q '^[0-9][0-9]*$' "$screen/display"; do
  kill -0 "$server" 2>/dev/null || { cat "$screen/log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
  tries=$((tries + 1))
  [ "$tries" -lt 200 ] || { echo "FAIL: Xvfb gave no display within 20 s" >&2; exit 1; }
  sleep 0.1
done

status=0
DISPLAY=:$(cat "$screen/display") "$@" || status=$?
exit "$status"
