"""Reads the game screen during a run as a screen reader does, through
AT-SPI: it hears what the canvas of the program with process id PID tells,
asks for the name of each text it hears of, and every 0.2 s asks the canvas
for its first text, the draw counter. Once the counter has been renamed, it
measures for SECONDS: prints how long the questions took, from when each
was due to its answer, and how often the counter was renamed a second, then
"measured". It fails if the questions took longer than LIMIT seconds in
the median, or one of them four times as long, which a run that holds the
questions back until it ends takes, but not a moment the machine was busy
elsewhere; and if the counter was renamed more than RATE times a second.
It then listens on until a text is renamed to END, and fails unless the
counter it last heard of reads as the canvas's first text does then.

Usage: reader_during_run.py PID SECONDS LIMIT RATE END
"""
import re
import statistics
import sys
import time

from atspi_program import Atspi, GLib, application, canvases, listen

COUNTER = re.compile(r"[0-9]+ Ziehung")
INTERVAL = 0.2


def first_text(canvas):
    canvas.clear_cache()  # the question goes to the program, not to a cache
    if canvas.get_child_count() == 0:
        return None
    return canvas.get_child_at_index(0).get_name()


def main():
    pid, end = int(sys.argv[1]), sys.argv[5]
    seconds, limit, rate = (float(argument) for argument in sys.argv[2:5])
    canvas = next(canvases(application(pid)), None)
    state = {"heard": None, "renames": 0, "start": None, "measured": False, "failed": False, "over": False}
    answers = []

    def on_event(event):
        try:
            source = event.source
            if source is None or source.get_process_id() != pid:
                return
            name = source.get_name()
        except GLib.Error:
            return  # gone before it could be asked
        if event.type != "object:property-change:accessible-name":
            return
        if COUNTER.fullmatch(name or ""):
            state["heard"] = name
            if state["start"] is None:
                state["start"] = time.monotonic()
                GLib.timeout_add(int(INTERVAL * 1000), ask, state["start"] + INTERVAL)
            elif not state["measured"]:
                state["renames"] += 1
        elif (name or "").strip() == end:
            last = first_text(canvas)
            if last != state["heard"]:
                print(f"FAIL: the counter was last heard as [{state['heard']}], but reads [{last}]", file=sys.stderr)
                state["failed"] = True
            state["over"] = True
            Atspi.event_quit()

    def ask(due):
        try:
            first_text(canvas)
        except GLib.Error:
            pass  # the text was taken away while it was asked
        now = time.monotonic()
        answers.append(now - due)
        if now - state["start"] < seconds:
            GLib.timeout_add(max(0, int((due + INTERVAL - now) * 1000)), ask, due + INTERVAL)
            return False
        state["measured"] = True
        per_second = state["renames"] / (now - state["start"])
        print(f"{len(answers)} questions answered in {statistics.median(answers):.3f} s (median),"
              f" {max(answers):.3f} s at most; the counter was renamed {per_second:.1f} times a second", flush=True)
        if statistics.median(answers) > limit or max(answers) > 4 * limit:
            print(f"FAIL: the questions took longer than {limit} s (median) or {4 * limit} s", file=sys.stderr)
            state["failed"] = True
        if per_second > rate:
            print(f"FAIL: the counter was renamed more than {rate} times a second", file=sys.stderr)
            state["failed"] = True
        print("measured", flush=True)
        return False

    listen(on_event, ("object:property-change:accessible-name", "object:children-changed", "object:state-changed"), 60)
    if not state["measured"] or not state["over"]:
        print("FAIL: the run was not measured, or its end was not heard", file=sys.stderr)
        return 1
    return 1 if state["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
