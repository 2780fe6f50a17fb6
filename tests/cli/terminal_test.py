"""lotto-sim as a user meets it on a terminal: --help and --version; a wrong
command line with exit status 2 and a bad file with 1, each with one line on
stderr naming it; results into a file through --output; Ctrl-C and SIGTERM
during an endless run, which end after the last whole draw with the results
marked as stopped and exit status 130 or 143, and a second signal that ends
the program at once; the progress bar on a terminal and nothing of it in a
pipe or with --quiet.

Usage: terminal_test.py LOTTO_SIM VERSION
"""
import fcntl
import json
import os
import pty
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

program, version = os.path.abspath(sys.argv[1]), sys.argv[2]
failures = []

TIPS = ["--tip", "Anna:1,2,3,4,5,6,7,8,9,10,11,12,13", "--tip", "Ben:5,9,14,20,21,22,30,31,33,40,41,44,49"]
PLAYABLE = ["--system", "13"] + TIPS


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


# A machine without pseudo-terminals (a bare chroot) cannot show a terminal.
try:
    for end in pty.openpty():
        os.close(end)
except OSError as error:
    print(f"SKIP: no pseudo-terminal: {error}")
    sys.exit(0)

# The level is the best the CPU runs, unless a test names one.
os.environ.pop("LOTTO_ISA", None)


def run(arguments, env=None):
    environment = dict(os.environ, **(env or {}))
    return subprocess.run([program] + arguments, capture_output=True, text=True, env=environment, timeout=60)


def on_terminal(arguments):
    """Starts the program with stderr on a pseudo-terminal of 120 columns; returns it and the terminal's side."""
    ours, theirs = pty.openpty()
    fcntl.ioctl(theirs, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 120, 0, 0))
    process = subprocess.Popen([program] + arguments, stdout=subprocess.PIPE, stderr=theirs)
    os.close(theirs)
    return process, ours


def read_terminal(terminal, until=None, seconds=30):
    """What the program wrote to the terminal: until `until` stands in it, or until it is closed."""
    written = b""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and (until is None or until not in written):
        ready, _, _ = select.select([terminal], [], [], 0.1)
        if not ready:
            continue
        try:
            chunk = os.read(terminal, 65536)
        except OSError:  # the program closed its side
            break
        if not chunk:
            break
        written += chunk
    return written


os.chdir(tempfile.mkdtemp(prefix="lotto_sim_terminal_"))

# --help and --version answer on stdout alone.
for option in ["--help", "-h"]:
    answer = run([option])
    check(answer.returncode == 0 and answer.stderr == "", f"{option}: exit {answer.returncode}, {answer.stderr!r}")
    check(answer.stdout.startswith("Aufruf: lotto-sim [Optionen]\n"), f"{option} shows no usage line")
    check("  --system 6..13|DATEI " in answer.stdout, f"{option} lists no --system")
answer = run(["--version"])
check(answer.stdout.splitlines()[0] == f"lotto-sim {version}", "--version names no version")
check("GPLv3+" in answer.stdout, "--version names no licence")

# A wrong command line: exit status 2, one line on stderr naming the option, nothing on stdout.
with open("bad.DAT", "wb") as tips:
    tips.write(b"Anna\xac01\xac02\xac03\xac04\xac05\xac06\xac50\r\n")
os.mkdir("folder.TSY")
refused = [
    (["--bogus"], 2, "lotto-sim: Unbekannte Option '--bogus'."),
    (PLAYABLE + ["--draws"], 2, "lotto-sim: Fehlender Wert nach '--draws'."),
    (PLAYABLE + ["--draws", "ten"],
     2, "lotto-sim: Ungültiger Wert 'ten' für '--draws': erlaubt sind 1 bis 9223372036854775806."),
    (PLAYABLE, 2, "lotto-sim: Es fehlt der Zeitraum: '--draws', '--years' oder '--endless'."),
    (["--system", "7"] + TIPS + ["--draws", "5"],
     2, "lotto-sim: Ungültiger Wert 'Anna:1,2,3,4,5,6,7,8,9,10,11,12,13' für '--tip': 13 Tipzahlen, das System hat "
        "7 Zahlen."),
    (PLAYABLE + ["--draws", "5", "--isa", "sse"],
     2, "lotto-sim: Ungültiger Wert 'sse' für '--isa': erlaubt sind avx512, avx2 und baseline."),
    # A bad file: exit status 1.
    (["--system", "7", "--tips", "bad.DAT", "--draws", "5"],
     1, "lotto-sim: bad.DAT: Fehler beim laden !!! Die Datei enthält ungültige Tipzahlen !!! Bitte neue Tipzahlen "
        "laden !!!"),
    (["--system", "folder.TSY", "--tips", "bad.DAT", "--draws", "5"],
     1, "lotto-sim: Fehler Nr. 21 beim Lesen von folder.TSY: Ist ein Verzeichnis"),
    (["--system", "7", "--tips", "missing.DAT", "--draws", "5"],
     1, "lotto-sim: Fehler Nr. 2 beim Lesen von missing.DAT: Datei oder Verzeichnis nicht gefunden"),
    (PLAYABLE + ["--draws", "5", "--output", "no/such/folder.json"],
     1, "lotto-sim: Fehler Nr. 2 beim Schreiben von no/such/folder.json: Datei oder Verzeichnis nicht gefunden"),
]
for arguments, status, message in refused:
    answer = run(arguments)
    check(answer.returncode == status, f"{arguments}: exit {answer.returncode}, not {status}")
    check(answer.stdout == "", f"{arguments} writes to stdout")
    check(answer.stderr == message + "\n", f"{arguments}: {answer.stderr!r}, not {message!r}")
# LOTTO_ISA is read as the window reads it, where --isa is not given.
answer = run(PLAYABLE + ["--draws", "5"], env={"LOTTO_ISA": "avx1024"})
check(answer.returncode == 2, f"LOTTO_ISA=avx1024: exit {answer.returncode}")
check(answer.stderr == "lotto-sim: LOTTO_ISA=avx1024: unbekannte Stufe, erlaubt sind avx512, avx2 und baseline\n",
      f"LOTTO_ISA=avx1024: {answer.stderr!r}")
answer = run(PLAYABLE + ["--draws", "5", "--format", "json"], env={"LOTTO_ISA": "Baseline"})
check(answer.returncode == 0 and json.loads(answer.stdout)["isa"] == "baseline", "LOTTO_ISA=Baseline is not played")

# --output writes the results through the safe save, and nothing to stdout.
answer = run(PLAYABLE + ["--years", "10", "--seed", "7", "--format", "csv", "--output", "results.csv"])
check(answer.returncode == 0 and answer.stdout == "" and answer.stderr == "", f"--output: {answer}")
with open("results.csv", "rb") as results:
    check(results.read().startswith(b"Programm;Version;"), "--output wrote no CSV")


def stopped_results(process, terminal, signals):
    """Waits for the run to show progress, sends the signals, and returns what it told."""
    read_terminal(terminal, until=b"Ziehungen")
    for number in signals:
        process.send_signal(number)
    out = process.stdout.read()
    process.wait(timeout=30)
    os.close(terminal)
    return out


# Ctrl-C ends an endless run after its last whole draw: the results are
# those of whole draws, seven numbers and a stake each.
for number, status in [(signal.SIGINT, 130), (signal.SIGTERM, 143)]:
    process, terminal = on_terminal(PLAYABLE + ["--endless", "--format", "json"])
    out = stopped_results(process, terminal, [number])
    check(process.returncode == status, f"{number.name}: exit {process.returncode}, not {status}")
    results = json.loads(out)
    check(results["stopped"] is True and results["period"] is None, f"{number.name}: not marked as stopped")
    draws = results["draws"]
    check(draws > 0, f"{number.name}: no draws told")
    check(sum(results["frequencies"]) == 7 * draws, f"{number.name}: the numbers are not those of {draws} draws")
    for player in results["players"]:
        check(player["stakes"] == draws * results["system"]["stake_per_draw"],
              f"{number.name}: the stakes are not those of {draws} draws")

# The text marks them too.
process, terminal = on_terminal(PLAYABLE + ["--endless"])
out = stopped_results(process, terminal, [signal.SIGINT]).decode()
check(process.returncode == 130 and ", ohne Ende, abgebrochen\n" in out, "the text does not say it stopped")

# The second signal ends the program at once: the first, taken while the
# program stands stopped, gives the next one its default action.
process, terminal = on_terminal(PLAYABLE + ["--endless", "--format", "json"])
read_terminal(terminal, until=b"Ziehungen")
process.send_signal(signal.SIGSTOP)
process.send_signal(signal.SIGINT)
process.send_signal(signal.SIGTERM)
process.send_signal(signal.SIGCONT)
out = process.stdout.read()
process.wait(timeout=30)
os.close(terminal)
check(process.returncode in (-signal.SIGINT, -signal.SIGTERM), f"a second signal: exit {process.returncode}, not killed")
check(out == b"", "a second signal still told results")

# The progress bar on a terminal: the draws done of the period, the draws a
# second and the time left, redrawn in place, and wiped when the run ends.
process, terminal = on_terminal(PLAYABLE + ["--draws", "1000000000000000", "--seed", "1"])
written = read_terminal(terminal, until=b"/s  noch ")
written += read_terminal(terminal, until=b"\r", seconds=5)
process.send_signal(signal.SIGINT)
written += read_terminal(terminal)
process.stdout.read()
process.wait(timeout=60)
os.close(terminal)
check(process.returncode == 130, f"on a terminal: exit {process.returncode}")
check(b"] 0 %  " in written and b" von 1.000.000.000.000.000 Ziehungen  " in written and b"/s  noch " in written,
      f"no bar: {written[:300]!r}")
check(all(len(line.decode()) < 120 for line in written.split(b"\r")), "the bar is wider than the terminal")
lines = written.split(b"\r")
check(len(lines) > 3 and lines[-1] == b"" and lines[-2].strip() == b"", f"the bar is not wiped: {lines[-3:]!r}")
check(b"\n" not in written, "the bar takes more than one line")

# Nothing of it in a pipe or with --quiet.
answer = run(PLAYABLE + ["--draws", "3000000", "--threads", "1", "--seed", "1"])
check(answer.returncode == 0 and answer.stderr == "", f"in a pipe: {answer.stderr[:200]!r}")
process, terminal = on_terminal(PLAYABLE + ["--draws", "3000000", "--threads", "1", "--seed", "1", "--quiet"])
written = read_terminal(terminal)
process.wait(timeout=60)
os.close(terminal)
check(process.returncode == 0 and written == b"", f"--quiet: {written[:200]!r}")

print("FAIL" if failures else "PASS")
sys.exit(1 if failures else 0)
