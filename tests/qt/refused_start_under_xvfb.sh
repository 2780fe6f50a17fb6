#!/bin/sh
# A start the program refuses, made as from the desktop's menu, where nobody
# reads stderr: LOTTO_ISA naming no CPU level shows a stop box "Lotto" and no
# other window; its "OK" ends the program with exit code 2, and stderr holds
# the reason too.
# Usage: refused_start_under_xvfb.sh PROGRAM
set -eu

if [ "${1:-}" != --inside ]; then
  exec sh "$(dirname "$0")/with_xvfb.sh" sh "$0" --inside "$@"
fi
program=$(realpath "$2")
. "$(dirname "$0")/xvfb_helpers.sh"

cd "$work"
LOTTO_ISA=AVX1024 "$program" 2>"$work/err" &
pid=$!
await box_found || fail "no message box"
[ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -eq 1 ] || fail "another window beside the box"
answer Return
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 2 ] || fail "the program ends with exit code $status, not 2"
grep -qx "lotto: LOTTO_ISA=AVX1024: unbekannte Stufe, erlaubt sind avx512, avx2 und baseline" "$work/err" ||
  fail "stderr does not hold the reason"
echo "PASS"
