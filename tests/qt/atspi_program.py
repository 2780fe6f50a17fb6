"""The program as the scripts that read it through AT-SPI reach it, as a
screen reader does: its application by process id, its canvases, a reading
repeated until it holds, and its events listened to."""
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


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


def read_until(read, holds, nothing):
    """Reads with `read` every 0.2 s for up to 20 s until what it reads holds;
    gives whether it held and the last reading, `nothing` where the tree
    changed while it was read."""
    deadline = time.monotonic() + 20
    while True:
        try:
            reading = read()
        except GLib.Error:
            reading = nothing  # the tree changed while it was read
        if holds(reading):
            return True, reading
        if time.monotonic() >= deadline:
            return False, reading
        time.sleep(0.2)


def listen(on_event, kinds, seconds=None):
    """Hands the events of the kinds given to on_event until it calls
    Atspi.event_quit(), or for `seconds` at most; prints "listening" once it
    listens."""
    listener = Atspi.EventListener.new(on_event)
    for kind in kinds:
        listener.register(kind)
    if seconds is not None:
        GLib.timeout_add_seconds(seconds, lambda: Atspi.event_quit() or False)
    print("listening", flush=True)
    Atspi.event_main()
