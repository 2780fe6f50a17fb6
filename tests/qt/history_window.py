"""Works the window "Lotto - Verlauf" of the program with process id PID
through AT-SPI, as a keyboard or screen-reader user does. It is a frame of
its own, docked in the game's window or floating beside it:

  history_window.py PID role          prints its role, as "frame"
  history_window.py PID tabs          prints the names of its tabs, one a line
  history_window.py PID press NAME    presses its tab or button of that name
  history_window.py PID table         prints its table: the column headers,
                                      then each row, cells joined by "|"
  history_window.py PID charts        prints each chart of the shown tab, its
                                      name and what it tells, one a line
  history_window.py PID checked NAME  exits with 1 unless the check box is checked
  history_window.py PID where NAME    prints the middle of the part of that
                                      name on the screen, "X Y"
  history_window.py PID uncovered W H exits with 1 if it covers the canvas of
                                      the game screen or leaves the screen of
                                      W x H pixels

Waits up to 20 s for the window; exits with 1 if it or the name is not there.
The table is read cell by cell as a screen reader reads it: each cell at its
index among the table's children, asked for its row and column, its extents
and its place in the table in every way AT-SPI has; it exits with 1 if they
disagree.
"""
import sys

from atspi_program import Atspi, application, read_until

TITLE = "Lotto - Verlauf"


# Parts whose many children a search passes by: each question to the
# program holds up a run.
CROWDED = (Atspi.Role.TABLE, Atspi.Role.CANVAS)


def descendants(node, role):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        if child.get_role() == role:
            yield child
        if child.get_role() not in CROWDED:
            yield from descendants(child, role)


def children(node):
    return (child for child in (node.get_child_at_index(i) for i in range(node.get_child_count())) if child is not None)


def window(pid):
    """The frame of that title: floating a window of the program, docked one of its game window."""
    app = application(pid)
    if app is None:
        return None
    for frame in children(app):
        if frame.get_name() == TITLE:
            return frame
        for part in children(frame):
            if part.get_role() == Atspi.Role.FRAME and part.get_name() == TITLE:
                return part
    return None


def extents(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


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


def named(frame, name):
    for role in (Atspi.Role.PAGE_TAB, Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.TABLE):
        for node in descendants(frame, role):
            if node.get_name() == name:
                return node
    return None


def uncovered(pid, frame, screen):
    """True when the window stands on the screen beside the canvas, not over it."""
    x, y, width, height = extents(frame)
    canvases = [c for frame in children(application(pid)) for c in descendants(frame, Atspi.Role.CANVAS) if showing(c)]
    if not canvases:
        print("no canvas", file=sys.stderr)
        return False
    cx, cy, cwidth, cheight = extents(canvases[0])
    apart = x >= cx + cwidth or cx >= x + width or y >= cy + cheight or cy >= y + height
    inside = x >= 0 and y >= 0 and x + width <= screen[0] and y + height <= screen[1]
    if not (apart and inside):
        print(f"the window at {(x, y, width, height)}, the canvas at {(cx, cy, cwidth, cheight)}, the screen {screen}", file=sys.stderr)
    return apart and inside


def main():
    pid, what = int(sys.argv[1]), sys.argv[2]
    held, frame = read_until(lambda: window(pid), lambda frame: frame is not None, None)
    if not held:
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
    if what == "tabs":
        for tab in descendants(frame, Atspi.Role.PAGE_TAB):
            print(tab.get_name())
        return 0
    if what == "charts":
        for chart in descendants(frame, Atspi.Role.CHART):
            if showing(chart):
                print(f"{chart.get_name()}: {chart.get_description()}")
        return 0
    if what == "uncovered":
        return 0 if uncovered(pid, frame, (int(sys.argv[3]), int(sys.argv[4]))) else 1
    name = sys.argv[3]
    node = named(frame, name)
    if node is None:
        print(f"no part {name}", file=sys.stderr)
        return 1
    if what == "checked":
        return 0 if node.get_state_set().contains(Atspi.StateType.CHECKED) else 1
    if what == "where":
        x, y, width, height = extents(node)
        print(x + width // 2, y + height // 2)
        return 0
    node.do_action(0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
