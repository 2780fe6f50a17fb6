#!/bin/sh
# The Debian package as a user gets it: its dependencies found from the
# libraries the program links, Qt's Wayland platform recommended, its contents unpacked into a scratch root, its
# desktop entry and metainfo valid there, the program answering its command
# line as installed, and, started as installed from another folder on a
# virtual screen, opening with its title picture in a window of its desktop
# entry's class; lotto-sim as installed playing the window's game on a tip
# number file and a system file in each format, and meeting a user on a
# terminal, with its manual page and the bash completion where
# bash-completion finds it.
# Usage: package_test.sh PACKAGE CLOSE_WINDOW LOTTO_SIM_TESTS
set -eu
package=$(realpath "$1") close_window=$(realpath "$2") lotto_sim_tests=$(realpath "$3")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6charts6 libqt6svg6 libfreetype6 libasound2 fonts-dejavu-core; do
  echo "$depends" | grep -q "$needed" || { echo "FAIL: the package does not depend on $needed" >&2; exit 1; }
done
dpkg-deb -f "$package" Recommends | grep -qw qt6-wayland || { echo "FAIL: the package does not recommend qt6-wayland" >&2; exit 1; }

dpkg -x "$package" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate-tree --no-net "$root"
version=$(dpkg-deb -f "$package" Version)
sh "$(dirname "$0")/command_line_test.sh" "$root/usr/games/lotto" "$version"
sh "$(dirname "$0")/qt/run_under_xvfb.sh" "$root/usr/games/lotto" "$close_window" "$root"/usr/share/applications/*.desktop
[ -f "$root/usr/share/man/man6/lotto-sim.6.gz" ] || { echo "FAIL: the package has no manual page of lotto-sim" >&2; exit 1; }
LOTTO_SIM="$root/usr/games/lotto-sim" "$lotto_sim_tests" --gtest_filter='Cases/SameGame.*'
/usr/bin/python3 -X utf8 "$(dirname "$0")/cli/terminal_test.py" "$root/usr/games/lotto-sim" "$version"
sh "$(dirname "$0")/cli/completion_test.sh" "$root/usr/share/bash-completion/completions/lotto-sim" \
  "$root/usr/games/lotto-sim"
