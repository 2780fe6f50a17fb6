#!/bin/sh
# Runs the program as a native Wayland client, as on a Wayland desktop with
# qt6-wayland installed: it shows its title picture in a maximised window
# and writes nothing on stderr, where Qt would warn of what Wayland refuses
# a client.
# Usage: run_under_weston.sh PROGRAM TITLE_PICTURE
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_weston.sh" sh "$0" --inside "$@"
fi
program=$(realpath "$2") picture=$(realpath "$3")
. "$(dirname "$0")/../script_helpers.sh"
mkdir "$work/shots"

# The screen, uncompressed; weston-screenshooter names its picture by the time.
shot() {
  rm -f "$work"/shots/*
  (cd "$work/shots" && weston-screenshooter) && convert "$work"/shots/*.png -depth 8 "$work/screen.ppm"
}

# The title picture stands on the screen pixel for pixel, enlarged by a whole
# factor: the box around its dark blue border holds it and nothing else.
title_shown() {
  shot || return 1
  box=$(convert "$work/screen.ppm" -fill white +opaque '#000080' -fill black -opaque '#000080' -format %@ info:)
  factor=$((${box%%x*} / $(identify -format %w "$picture")))
  [ "$factor" -ge 1 ] || return 1
  convert "$picture" -sample "$((factor * 100))%" -depth 8 "$work/title.ppm"
  convert "$work/screen.ppm" -crop "$box" +repage "$work/shown.ppm"
  [ "$(compare -metric AE "$work/title.ppm" "$work/shown.ppm" null: 2>&1)" = 0 ]
}

# The colour at "x,y" of the last shot, as RRGGBB.
colour_at() { convert "$work/screen.ppm" -format "%[hex:p{$1}]" info:; }

cd "$work"
QT_QPA_PLATFORM=wayland "$program" 2>"$work/err" &
pid=$!
await title_shown || fail "no title picture on the screen"
# The window fills the screen below the compositor's panel: its black view
# reaches close to the screen's left, right and bottom edges.
for point in 8,512 1271,512 640,1015; do
  [ "$(colour_at "$point")" = 000000 ] || fail "not black at ($point): the window is not maximised"
done
kill -0 "$pid" 2>/dev/null || fail "the program ended"
[ ! -s "$work/err" ] || fail "the program wrote to stderr"
echo "PASS"
