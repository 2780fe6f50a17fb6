"""Reads the game screen as a screen reader does, through AT-SPI: the texts
that the canvas of the program with process id PID holds as its children,
each with its place on the screen. Waits up to 20 s until every text given
as "x y text" (canvas pixels of its top-left corner) stands there and none
given as "!x y text" does, the canvas shown at SCALE with its top at screen
row TOP and its left edge at column 0; prints what stands if that never holds.

Usage: canvas_texts.py PID TOP SCALE "[!]X Y TEXT"...
"""
import sys

from atspi_program import Atspi, application, canvases, read_until

CELL_WIDTH, CELL_HEIGHT = 7, 16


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
    held, found = read_until(lambda: standing(pid), lambda texts: wanted <= texts and not unwanted & texts, set())
    if held:
        return 0
    for x, y, width, height, name in sorted(found, key=lambda text: (text[1], text[0])):
        print(f"  {x} {y} {width}x{height} [{name}]", file=sys.stderr)
    for x, y, width, height, name in sorted(wanted - found):
        print(f"missing: {x} {y} {width}x{height} [{name}]", file=sys.stderr)
    for x, y, width, height, name in sorted(unwanted & found):
        print(f"painted over, still there: {x} {y} {width}x{height} [{name}]", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
