#!/bin/sh
# The Debian package as a user gets it: its dependencies found from the
# libraries the program links, Qt's Wayland platform recommended, its contents unpacked into a scratch root, its
# desktop entry and metainfo valid there, the program answering its command
# line as installed, and, started as installed from another folder on a
# virtual screen, opening with its title picture in a window of its desktop
# entry's class.
# Usage: package_test.sh PACKAGE CLOSE_WINDOW
set -eu
package=$(realpath "$1") close_window=$(realpath "$2")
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
sh "$(dirname "$0")/command_line_test.sh" "$root/usr/games/lotto" "$(dpkg-deb -f "$package" Version)"
sh "$(dirname "$0")/qt/run_under_xvfb.sh" "$root/usr/games/lotto" "$close_window" "$root"/usr/share/applications/*.desktop
