#!/bin/sh
# The program's command line as a terminal user meets it, with no display at
# all: --help and --version answer on stdout with exit code 0; a wrong option
# or argument gives its error and the usage on stderr and exit code 2, before
# Qt would look for a display; Qt's own options reach Qt, so -platform
# offscreen starts the program without a display; without it the program
# names the display it misses; LOTTO_ISA must name a CPU level.
# Usage: command_line_test.sh PROGRAM VERSION
set -eu
program=$(realpath "$1") version=$2
. "$(dirname "$0")/script_helpers.sh"
cd "$work"

# No display at all: neither X11 nor a Wayland compositor, nor a platform named.
no_display="-u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM"

# Runs the program with the arguments given and no display; sets `status`.
run() {
  status=0
  env $no_display "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
}

# The command line given answers on stdout with exit code 0 and says nothing on stderr.
answers() {
  run "$@"
  [ "$status" -eq 0 ] || fail "$* exits with $status"
  [ ! -s "$work/err" ] || fail "$* writes to stderr"
}

# The command line given after the exit code $1 ends with that code and
# writes nothing on stdout.
ends_with() {
  code=$1
  shift
  run "$@"
  [ "$status" -eq "$code" ] || fail "$* exits with $status, not $code"
  [ ! -s "$work/out" ] || fail "$* writes to stdout"
}

# The command line given is refused with exit code 2, the error naming $1
# and the usage on stderr, and nothing on stdout.
refused() {
  named=$1
  shift
  ends_with 2 "$@"
  head -n 1 "$work/err" | grep -q "^lotto: .*'$named'" || fail "$* names no '$named' in its first line"
  grep -q -- '-h, --help' "$work/err" || fail "$* shows no usage"
}

for option in --help -h; do
  answers "$option"
  head -n 1 "$work/out" | grep -q "^Aufruf: $program \[Optionen\]$" || fail "$option shows no usage line"
  grep -q -- '^  -h, --help  ' "$work/out" || fail "$option lists no --help"
  grep -q -- '^  -v, --version  ' "$work/out" || fail "$option lists no --version"
  sed -n '/^Umgebung:$/,$p' "$work/out" | grep -q '^  LOTTO_ISA=avx512|avx2|baseline  ' ||
    fail "$option names no LOTTO_ISA in its environment"
done

for option in --version -v; do
  answers "$option"
  [ "$(head -n 1 "$work/out")" = "lotto $version" ] || fail "$option does not start with 'lotto $version'"
  grep -q 'GPLv3+: GNU GPL Version 3 oder neuer' "$work/out" || fail "$option names no licence"
done

# Qt's options and their values are no error of the program's own.
answers -platform offscreen -style Fusion --version
[ "$(head -n 1 "$work/out")" = "lotto $version" ] || fail "Qt's options change the answer to --version"

refused bogus --bogus
refused x -x
refused extra extra
refused -platform -platform
refused bogus --help --bogus

# Without a display the program names it in one line and ends with exit
# code 1, as an error does; Qt's platform would abort it with a core dump
# (a signal, not an exit code).
display_missing() {
  missing=$1
  shift
  ends_with 1 "$@"
  [ "$(cat "$work/err")" = "lotto: keine Anzeige gefunden: $missing" ] || fail "$* does not name the missing display alone"
}
display_missing "DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt"
display_missing "die X-Anzeige :65000 lässt sich nicht öffnen" -platform xcb -display :65000
# A platform that Qt cannot start is told in one line too, with those there are.
run -platform junk
[ "$status" -eq 1 ] || fail "-platform junk exits with $status, not 1"
[ "$(wc -l <"$work/err")" -eq 1 ] &&
  grep -q '^lotto: die Anzeige lässt sich nicht öffnen: Qt startet keine Plattform (vorhanden: .*xcb' "$work/err" ||
  fail "-platform junk does not say in one line that no platform starts"

# LOTTO_ISA names the CPU level of the draws; any other value is refused
# before a window opens, on stderr alone where nobody would see a box.
# --help does not look at it.
LOTTO_ISA=avx1024 run -platform offscreen
[ "$status" -eq 2 ] || fail "LOTTO_ISA=avx1024 exits with $status, not 2"
grep -q '^lotto: LOTTO_ISA=avx1024: unbekannte Stufe' "$work/err" || fail "LOTTO_ISA=avx1024 gives no error"
LOTTO_ISA=avx1024 answers --help

# Without a display the program starts only on the platform the command line
# names: it loads Qt's offscreen platform and goes on running, waiting for a
# click, at the baseline level that every amd64 CPU runs, named in any case.
for isa in baseline BaseLine; do
  env $no_display LOTTO_ISA=$isa "$program" -platform offscreen -style Fusion >"$work/out" 2>"$work/err" &
  pid=$!
  await_offscreen "LOTTO_ISA=$isa -platform offscreen"
  stop_program
done
echo "PASS"
