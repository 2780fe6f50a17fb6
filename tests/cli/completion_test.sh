#!/bin/sh
# The bash completion of lotto-sim as bash-completion loads it: the options
# its --help lists, the words that --format and --isa take, and after --tips
# and --system the files of their ending in either case, the folders, and
# the sizes of a full system.
# Usage: completion_test.sh COMPLETION LOTTO_SIM
set -eu
completion=$(realpath "$1") program=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch a.DAT b.dat c.TSY d.txt
mkdir folder
# The completion asks the command on the PATH for its options, as a shell does.
PATH=$(dirname "$program"):$PATH
failed=0

# The words offered for the command line given, the cursor at its end,
# sorted and on one line.
offered() {
  bash -c '
    . /usr/share/bash-completion/bash_completion
    . "$0"
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    read -ra COMP_WORDS <<<"$COMP_LINE"
    [ "${COMP_LINE% }" = "$COMP_LINE" ] || COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _lotto_sim lotto-sim "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd " "' "$completion" "$1"
}

expect() {
  got=$(offered "$1")
  if [ "$got" != "$2" ]; then
    echo "FAIL: '$1' offers '$got', not '$2'" >&2
    failed=1
  fi
}

expect "lotto-sim --fo" "--format"
expect "lotto-sim --tips a.DAT --" "--csv-locale --draw --draws --endless --format --help --isa --output --quiet --seed \
--system --threads --tip --tips --version --years"
expect "lotto-sim --format " "csv json text"
expect "lotto-sim --csv-locale " "C de"
expect "lotto-sim --isa avx" "avx2 avx512"
expect "lotto-sim --tips " "a.DAT b.dat folder"
expect "lotto-sim --system 1" "10 11 12 13"
expect "lotto-sim --system " "10 11 12 13 6 7 8 9 c.TSY folder"
expect "lotto-sim --draws " ""
[ "$failed" -eq 0 ] && echo PASS
exit "$failed"
