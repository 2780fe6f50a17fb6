"""Follows the focus through AT-SPI, as a screen reader does, in the program
with process id PID: prints "listening" once it listens, then a line for
each object that gets the focus, until it is ended. A text of the canvas
(shown at SCALE with its top at screen row TOP, its left edge at column 0)
is printed as "x y text" in canvas pixels of its top-left corner; any other
object as "role: name". It ends with the program.

Usage: canvas_focus.py PID TOP SCALE
"""
import os
import sys

from atspi_program import Atspi, GLib, listen


def main():
    pid, top, scale = (int(argument) for argument in sys.argv[1:4])

    def on_event(event):
        try:
            source = event.source
            if event.detail1 != 1 or source is None or source.get_process_id() != pid:
                return
            name = source.get_name()
            if source.get_role() == Atspi.Role.LABEL:
                box = source.get_extents(Atspi.CoordType.SCREEN)
                print(f"{box.x // scale} {(box.y - top) // scale} {name}", flush=True)
            else:
                print(f"{source.get_role_name()}: {name}", flush=True)
        except GLib.Error:
            return  # gone before it could be asked

    def while_the_program_runs():
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            Atspi.event_quit()
            return False
        return True

    GLib.timeout_add_seconds(1, while_the_program_runs)
    listen(on_event, ("object:state-changed:focused",))


if __name__ == "__main__":
    sys.exit(main())
