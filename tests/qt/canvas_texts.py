"""Reads the game screen as a screen reader does, through AT-SPI: the texts
that the canvas of the program with process id PID holds as its children,
each with its place on the screen. Waits up to 20 s until every text given
as "x y text" (canvas pixels of its top-left corner) stands there and none
given as "!x y text" does, the canvas shown at SCALE with its top at screen
row TOP and its left edge at column 0; prints what stands if that never holds.

Usage: canvas_texts.py PID TOP SCALE "[!]X Y TEXT"...
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

CELL_WIDTH, CELL_HEIGHT = 7, 16


def application(pid):
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()  # what was read before may have changed
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def canvases(node):
    if node.get_role() == Atspi.Role.CANVAS:
        yield node
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from canvases(child)


def standing(pid):
    """The texts on the canvas as (x, y, width, height, name) on the screen."""
    app = application(pid)
    if app is None:
        return set()
    texts = set()
    for canvas in canvases(app):
        for i in range(canvas.get_child_count()):
            text = canvas.get_child_at_index(i)
            if text is None or text.get_role() != Atspi.Role.LABEL:
                continue
            box = text.get_extents(Atspi.CoordType.SCREEN)
            texts.add((box.x, box.y, box.width, box.height, text.get_name()))
    return texts


def expected(top, scale, given):
    x, y, text = given.split(" ", 2)
    return (int(x) * scale, top + int(y) * scale, len(text) * CELL_WIDTH * scale, CELL_HEIGHT * scale, text)


def main():
    pid, top, scale = (int(argument) for argument in sys.argv[1:4])
    wanted = {expected(top, scale, given) for given in sys.argv[4:] if not given.startswith("!")}
    unwanted = {expected(top, scale, given[1:]) for given in sys.argv[4:] if given.startswith("!")}
    found = set()
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        try:
            found = standing(pid)
        except GLib.Error:
            found = set()  # the tree changed while it was read
        if wanted <= found and not unwanted & found:
            return 0
        time.sleep(0.2)
    for x, y, width, height, name in sorted(found, key=lambda text: (text[1], text[0])):
        print(f"  {x} {y} {width}x{height} [{name}]", file=sys.stderr)
    for x, y, width, height, name in sorted(wanted - found):
        print(f"missing: {x} {y} {width}x{height} [{name}]", file=sys.stderr)
    for x, y, width, height, name in sorted(unwanted & found):
        print(f"painted over, still there: {x} {y} {width}x{height} [{name}]", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
