# What the journeys read through AT-SPI share, sourced after xvfb_helpers.sh
# by their scripts, which run on a session bus of their own and keep their
# folder in `here`: Qt's accessibility offered from the start, the
# accessibility bus, and the canvas read as a screen reader reads it.

# Under AddressSanitizer, allocations are traced through Qt's own frames, so
# that the key events Qt's AT-SPI bridge loses are known by the frame that
# scripts/lsan-suppressions.txt names.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

# Qt offers its accessibility to AT-SPI clients only while a screen reader
# runs, unless told otherwise.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The readers share a module of this folder, which is not compiled into it.
export PYTHONDONTWRITEBYTECODE=1

# Starts the accessibility bus, which runs before the program starts, as in
# a desktop session.
start_accessibility_bus() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "no accessibility bus"
}

# Each argument "x y text" stands on the canvas with its top-left corner at
# canvas pixel (x, y), "!x y text" does not; waits until that holds.
canvas_texts() {
  /usr/bin/python3 -X utf8 "$here/canvas_texts.py" "$pid" "$top" 2 "$@" || fail "the canvas does not read as expected"
}
