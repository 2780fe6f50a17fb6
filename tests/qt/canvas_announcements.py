"""Listens through AT-SPI, as a screen reader does, to what the canvas of the
program with process id PID announces: a text added to it, a text taken
from it, and a text renamed to one that matches PATTERN. Prints "listening"
once it listens; exits 0 as soon as it has heard all three, 1 if it has not
within 60 s, printing what it heard.

Usage: canvas_announcements.py PID PATTERN
"""
import re
import sys

from atspi_program import Atspi, GLib, listen

WANTED = {"add", "remove", "renamed"}


def main():
    pid, pattern = int(sys.argv[1]), re.compile(sys.argv[2])
    heard = set()

    def on_event(event):
        try:
            source = event.source
            if source is None or source.get_process_id() != pid:
                return
            if event.type.startswith("object:children-changed:") and source.get_role() == Atspi.Role.CANVAS:
                heard.add(event.type.split(":")[2])
            elif event.type == "object:property-change:accessible-name" and source.get_role() == Atspi.Role.LABEL:
                if pattern.fullmatch(source.get_name() or ""):
                    heard.add("renamed")
        except GLib.Error:
            return  # the text was gone before it could be asked
        if WANTED <= heard:
            Atspi.event_quit()

    # Screen readers follow states as well; Qt 6.4 tells of a child taken
    # away only to clients that do.
    listen(on_event, ("object:children-changed", "object:property-change:accessible-name", "object:state-changed"), 60)
    if WANTED <= heard:
        return 0
    print(f"heard only {sorted(heard)} of {sorted(WANTED)}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
