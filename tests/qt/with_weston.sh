#!/bin/sh
# Runs a command as a client of a Wayland compositor of its own, and of no X
# server: weston on its headless backend, 1280 x 1024, drawn by the CPU so
# that weston-screenshooter can take the screen, which weston allows only
# with its debug protocol. The compositor's socket lies in a runtime folder
# of its own, Qt's settings in a folder inside it; the compositor ends with
# the command.
# Usage: with_weston.sh COMMAND [ARGUMENT...]
set -eu

runtime=$(mktemp -d)
server=
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$runtime"' EXIT

export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=lotto XDG_CONFIG_HOME="$runtime/settings"
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --socket=lotto --debug \
  --no-config >"$runtime/log" 2>&1 &
server=$!
tries=0
until [ -S "$runtime/lotto" ]; do
  tries=$((tries + 1))
  if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 200 ]; then
    cat "$runtime/log" >&2
    echo "FAIL: weston did not start" >&2
    exit 1
  fi
  sleep 0.1
done

status=0
"$@" || status=$?
exit "$status"
