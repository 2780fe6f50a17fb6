"""Reads the menu that is open in the program with process id PID as a screen
reader does, through AT-SPI: waits up to 20 s until a menu is shown whose
entries are the names given, in order, and which has the entry given with
"*" before its name focused (highlighted); prints the menus shown if that never holds.

Usage: open_menu.py PID [*]NAME...
"""
import sys

from atspi_program import Atspi, application, read_until


def shown_menus(node):
    """The entries of every menu shown, as (name, focused) pairs."""
    role = node.get_role()
    if role in (Atspi.Role.POPUP_MENU, Atspi.Role.MENU) and node.get_state_set().contains(Atspi.StateType.SHOWING):
        entries = []
        for i in range(node.get_child_count()):
            entry = node.get_child_at_index(i)
            if entry is not None and entry.get_role() == Atspi.Role.MENU_ITEM:
                states = entry.get_state_set()
                entries.append((entry.get_name(), states.contains(Atspi.StateType.FOCUSED)))
        if entries:
            yield entries
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from shown_menus(child)


def main():
    pid = int(sys.argv[1])
    wanted = [(given.lstrip("*"), given.startswith("*")) for given in sys.argv[2:]]
    names = [name for name, _ in wanted]

    def read():
        app = application(pid)
        return list(shown_menus(app)) if app is not None else []

    def holds(found):
        return any(
            [name for name, _ in entries] == names
            and all(focused for (_, focused), (_, wanted_focused) in zip(entries, wanted) if wanted_focused)
            for entries in found
        )

    held, found = read_until(read, holds, [])
    if held:
        return 0
    for entries in found:
        print("shown: " + " | ".join(("*" if focused else "") + name for name, focused in entries), file=sys.stderr)
    print("wanted: " + " | ".join(sys.argv[2:]), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
