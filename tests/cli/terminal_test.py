"""lotto-sim as a user meets it on a terminal: --help and --version; a wrong
command line with exit status 2 and a bad file with 1, each with one line on
stderr naming it; results into a file through --output; Ctrl-C and SIGTERM
during an endless run, which end after the last whole draw with the results
marked as stopped and exit status 130 or 143, and a second signal that ends
the program at once.

Usage: terminal_test.py LOTTO_SIM VERSION
"""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

program, version = os.path.abspath(sys.argv[1]), sys.argv[2]
failures = []

TIPS = ["--tip", "Anna:1,2,3,4,5,6,7,8,9,10,11,12,13", "--tip", "Ben:5,9,14,20,21,22,30,31,33,40,41,44,49"]
PLAYABLE = ["--system", "13"] + TIPS


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


# The level is the best the CPU runs, unless a test names one.
os.environ.pop("LOTTO_ISA", None)


def run(arguments, env=None):
    environment = dict(os.environ, **(env or {}))
    return subprocess.run([program] + arguments, capture_output=True, text=True, env=environment, timeout=60)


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


def stopped_results(arguments, signals):
    """Starts the run, sends the signals once it plays, and returns it and what it told."""
    process = subprocess.Popen([program] + arguments, stdout=subprocess.PIPE)
    time.sleep(1)  # the run has begun
    for number in signals:
        process.send_signal(number)
    out = process.stdout.read()
    process.wait(timeout=30)
    return process, out


# Ctrl-C ends an endless run after its last whole draw: the results are
# those of whole draws, seven numbers and a stake each.
for number, status in [(signal.SIGINT, 130), (signal.SIGTERM, 143)]:
    process, out = stopped_results(PLAYABLE + ["--endless", "--format", "json"], [number])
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
process, out = stopped_results(PLAYABLE + ["--endless"], [signal.SIGINT])
check(process.returncode == 130 and ", ohne Ende, abgebrochen\n" in out.decode(), "the text does not say it stopped")

# The second signal ends the program at once: the first, taken while the
# program stands stopped, gives the next one its default action.
process, out = stopped_results(PLAYABLE + ["--endless", "--format", "json"],
                               [signal.SIGSTOP, signal.SIGINT, signal.SIGTERM, signal.SIGCONT])
check(process.returncode in (-signal.SIGINT, -signal.SIGTERM), f"a second signal: exit {process.returncode}, not killed")
check(out == b"", "a second signal still told results")

print("FAIL" if failures else "PASS")
sys.exit(1 if failures else 0)
