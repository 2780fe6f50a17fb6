#!/bin/sh
# The program started as a careless or hostile caller starts it, without a
# display: an answer to --help or --version that cannot be written exits
# with 1 and says why on stderr; descriptors 0, 1 and 2 that were closed are
# held on /dev/null, so that nothing the program opens takes their numbers;
# a style sheet that is no regular file, or longer than a style sheet, is
# refused with exit code 2 before Qt reads it; a broken DejaVu Sans Mono
# gives way to another monospaced font, which stderr names, and without any
# the program says so in German and exits with 1 (as root only, which may
# hide the fonts in a mount namespace of its own).
# Usage: start_conditions_test.sh PROGRAM
set -eu
program=$(realpath "$1")
. "$(dirname "$0")/script_helpers.sh"
cd "$work"

# Runs the program with no display for 3 s at most, which a style sheet
# read without end would fill with gigabytes; sets `status`. The
# redirections of the caller apply.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$program" "$@" 2>"$work/err" || status=$?
}

# An answer whose writing fails: exit code 1 and the reason on stderr.
for option in --help --version; do
  run "$option" >/dev/full
  [ "$status" -eq 1 ] || fail "$option >/dev/full exits with $status, not 1"
  grep -qx 'lotto: Die Ausgabe ist fehlgeschlagen: Auf dem Gerät ist kein Speicherplatz mehr verfügbar' "$work/err" ||
    fail "$option >/dev/full does not say that the device is full"
  run "$option" >&-
  [ "$status" -eq 1 ] || fail "$option with stdout closed exits with $status, not 1"
  grep -qx 'lotto: Die Ausgabe ist fehlgeschlagen: Ungültiger Dateideskriptor' "$work/err" ||
    fail "$option with stdout closed does not say that it had no output"
done

# Started with its descriptors closed, the program runs with them on
# /dev/null, read only, until it is ended.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform offscreen <&- >&- 2>&- &
pid=$!
await_offscreen "with closed descriptors"
for fd in 0 1 2; do
  [ "$(readlink "/proc/$pid/fd/$fd")" = /dev/null ] || fail "descriptor $fd is $(readlink "/proc/$pid/fd/$fd")"
  grep -q '^flags:[[:space:]]*0*100000$' "/proc/$pid/fdinfo/$fd" || fail "descriptor $fd is not read only"
done
stop_program

# Style sheets that are no file of a style sheet's size are refused.
truncate -s 1048577 long.qss
printf 'QWidget { color: black; }\n' >short.qss
mkdir folder.qss
for sheet in /dev/zero long.qss folder.qss missing.qss; do
  run -platform offscreen -stylesheet "$sheet"
  [ "$status" -eq 2 ] || fail "-stylesheet $sheet exits with $status, not 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "-stylesheet $sheet says more than one line"
done
grep -qx 'lotto: -stylesheet missing.qss: Datei oder Verzeichnis nicht gefunden' "$work/err" ||
  fail "a missing style sheet is not named as missing"
run -platform offscreen -stylesheet=/dev/zero
grep -qx 'lotto: -stylesheet /dev/zero: Ist keine reguläre Datei' "$work/err" || fail "-stylesheet=/dev/zero is not refused"
run -platform offscreen -stylesheet long.qss
grep -qx 'lotto: -stylesheet long.qss: Die Datei ist größer als 1 MB' "$work/err" || fail "a long style sheet is not refused"

# A style sheet of its size starts the program.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform offscreen -stylesheet short.qss \
  >/dev/null 2>"$work/err" &
pid=$!
await_offscreen "-stylesheet short.qss"
stop_program

if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
  echo "PASS (the fonts untried: they need root)"
  exit 0
fi
font=/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
# Runs the program for at most 3 s with the fonts as the command given
# leaves them in a mount namespace of its own; sets `status`.
run_with_fonts() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM unshare -m sh -c \
    "$1 && exec timeout 3 '$program' -platform offscreen" >/dev/null 2>"$work/err" || status=$?
}
# An empty file in the place of the font: another monospaced one is taken,
# and the program runs until it is ended.
run_with_fonts "mount --bind /dev/null $font"
[ "$status" -eq 124 ] || fail "with a broken font the program ended with $status"
grep -q "^lotto: Die Schrift $font fehlt oder ist beschädigt; der Bildschirm zeigt stattdessen /" "$work/err" ||
  fail "a broken font is not named with the one in its place"
# No font at all.
run_with_fonts "mount -t tmpfs none /usr/share/fonts"
[ "$status" -eq 1 ] || fail "without fonts the program ends with $status, not 1"
grep -qx "lotto: Die Schrift $font (Paket fonts-dejavu-core) fehlt oder ist beschädigt, und keine andere Schrift fester Breite lässt sich laden" \
  "$work/err" || fail "without fonts the program does not say so"
echo "PASS"
