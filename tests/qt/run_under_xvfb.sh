#!/bin/sh
# Runs the program, built or installed, on a virtual screen as a user would:
# started from a folder of its own, it finds its title picture in its data
# folder, shows it maximised, takes a click, shows the first hint, takes
# Return, and ends with exit code 0 when its window is closed. Its window's
# class is the StartupWMClass of its desktop entry, so that the desktop shows
# the window under the entry's name and icon.
# Usage: run_under_xvfb.sh PROGRAM CLOSE_WINDOW DESKTOP_ENTRY
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_xvfb.sh" sh "$0" --inside "$@"
fi
program=$(realpath "$2") close_window=$(realpath "$3") entry=$(realpath "$4")
. "$(dirname "$0")/xvfb_helpers.sh"

cd "$work"
"$program" 2>"$work/err" &
pid=$!

# The colour at (x, y) of the whole screen, as RRGGBB.
colour_at() {
  shot
  convert "$work/screen.ppm" -format "%[hex:p{$1,$2}]" info:
}

await main_window_found || fail "no main window"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 1280x1024 ] || fail "the window is $geometry, not maximised"
# WM_CLASS holds the instance name, then the class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || fail "$entry has no StartupWMClass"
[ "$class" = "$wanted" ] || fail "the window's class is '$class', not the entry's StartupWMClass '$wanted'"

# The title picture, twice enlarged: its dark blue left border, and black below the canvas.
title_shown() { [ "$(colour_at 20 200)" = 000080 ]; }
await title_shown || fail "no title picture at (20, 200)"
[ "$(colour_at 640 1015)" = 000000 ] || fail "not black below the canvas"

# A click on the title goes on to the first hint once the title's pause is over.
xdotool mousemove 640 600 click 1
await box_found || fail "no first hint after the click"
answer Return

expect_quiet_stderr
close_and_expect_exit_0
echo "PASS"
