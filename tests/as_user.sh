#!/bin/sh
# Runs a test program as the user nobody when started as root, for the tests
# of what a user may not read or write: root may read and write any file.
# Its files go to a folder of its own, which that user may use.
set -eu
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
folder=$(mktemp -d /tmp/lotto_as_user.XXXXXX)
trap 'rm -rf "$folder"' EXIT
chown 65534:65534 "$folder"
status=0
TMPDIR=$folder setpriv --reuid=65534 --regid=65534 --clear-groups "$@" || status=$?
exit "$status"
