"""Works the window "Lotto - Verlauf" of the program with process id PID
through AT-SPI, as a keyboard or screen-reader user does:

  history_window.py PID role          prints its role, as "frame"
  history_window.py PID tabs          prints the names of its tabs, one a line
  history_window.py PID press NAME    presses its tab or button of that name
  history_window.py PID table         prints its table: the column headers,
                                      then each row, cells joined by "|"

Waits up to 20 s for the window; exits with 1 if it or the name is not there.
The table is read cell by cell as a screen reader reads it: each cell at its
index among the table's children, asked for its row and column, its extents
and its place in the table in every way AT-SPI has; it exits with 1 if they
disagree.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TITLE = "Lotto - Verlauf"


def window(pid):
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_process_id() != pid:
            continue
        for j in range(app.get_child_count()):
            frame = app.get_child_at_index(j)
            if frame is not None and frame.get_name() == TITLE:
                return frame
    return None


def descendants(node, role):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        if child.get_role() == role:
            yield child
        yield from descendants(child, role)


def read_table(table):
    """The rows of the table, headers first, or None if its cells' places disagree."""
    columns = Atspi.Table.get_n_columns(table)
    rows = [[Atspi.Table.get_column_header(table, c).get_name() for c in range(columns)]]
    for index in range(table.get_child_count()):
        cell = table.get_child_at_index(index)
        row, column = divmod(index, columns)
        extents = Atspi.Table.get_row_column_extents_at_index(table, index)
        places = {
            (row, column),
            (Atspi.Table.get_row_at_index(table, index), Atspi.Table.get_column_at_index(table, index)),
            (extents.row, extents.col),
        }
        at = Atspi.Table.get_accessible_at(table, row, column)
        if not extents[0] or len(places) > 1 or index != cell.get_index_in_parent() or index != at.get_index_in_parent():
            print(f"cell {index} [{cell.get_name()}] stands at {places}", file=sys.stderr)
            return None
        if column == 0:
            rows.append([])
        rows[-1].append(cell.get_name())
    if len(rows) != Atspi.Table.get_n_rows(table) + 1:
        print(f"{len(rows) - 1} rows of {Atspi.Table.get_n_rows(table)}", file=sys.stderr)
        return None
    return rows


def main():
    pid, what = int(sys.argv[1]), sys.argv[2]
    deadline = time.monotonic() + 20
    frame = None
    while frame is None and time.monotonic() < deadline:
        try:
            frame = window(pid)
        except GLib.Error:
            frame = None
        if frame is None:
            time.sleep(0.2)
    if frame is None:
        print(f"no window {TITLE}", file=sys.stderr)
        return 1
    if what == "role":
        print(frame.get_role_name())
        return 0
    if what == "table":
        rows = read_table(next(descendants(frame, Atspi.Role.TABLE)))
        if rows is None:
            return 1
        for cells in rows:
            print("|".join(cells))
        return 0
    tabs = list(descendants(frame, Atspi.Role.PAGE_TAB))
    if what == "tabs":
        for tab in tabs:
            print(tab.get_name())
        return 0
    name = sys.argv[3]
    for node in tabs + list(descendants(frame, Atspi.Role.PUSH_BUTTON)):
        if node.get_name() == name:
            node.do_action(0)
            return 0
    print(f"no tab or button {name}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
