#!/bin/sh
# scripts/package builds what is committed: in a clone of this checkout's
# HEAD with the manual page changed but not committed and a file that git
# does not track in debian/, which would add a link to the package, the
# package holds the committed manual page and no such link. The clone runs
# this checkout's scripts, committed or not.
# Usage: package_from_commit.sh
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
clone=$(mktemp -d)
trap 'rm -rf "$clone"' EXIT
git clone -q "$top" "$clone/lotto"
cp "$top"/scripts/* "$clone/lotto/scripts/"
cd "$clone/lotto"

printf ".SH STRAY\nNot committed.\n" >>dist/lotto.6
echo "usr/games/lotto usr/games/stray-lotto" >debian/lotto.links
scripts/package

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
package=$(ls build-package/lotto_*.deb)
dpkg-deb -x "$package" "$clone/root"
[ ! -e "$clone/root/usr/games/stray-lotto" ] && [ ! -L "$clone/root/usr/games/stray-lotto" ] ||
  fail "a file that git does not track got into the package"
git show HEAD:dist/lotto.6 >"$clone/committed.6"
zcat "$clone/root/usr/share/man/man6/lotto.6.gz" | cmp -s - "$clone/committed.6" ||
  fail "the package's manual page is not the committed one"
echo "PASS"
