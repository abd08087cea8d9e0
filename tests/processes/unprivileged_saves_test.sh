#!/bin/sh
# The refusals of a save that only an unprivileged process meets: a read-only
# user dictionary, and a folder the process may not write, both refused with
# TRV_ERR_ACCESS_DENIED and left as they were (the UnwritableSave tests of
# the unit test program). A privileged process may write anything, and CI
# runs as root, so as root the tests run as the user nobody (setpriv), from a
# copy of the program in a folder that nobody may enter. They must run, not
# skip: a skip here would prove nothing.
#
#   unprivileged_saves_test.sh UNIT_TEST_PROGRAM
set -eu
program=$1
scratch=$(mktemp -d /tmp/stavkoll-unprivileged.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
cp "$program" "$scratch/unit_tests"
mkdir "$scratch/tmp"
run=""
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$scratch/tmp"
  run="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
if ! output=$(cd "$scratch" && TMPDIR="$scratch/tmp" $run ./unit_tests \
                --gtest_filter='UnwritableSave.*' 2>&1); then
  printf '%s\n' "$output"
  exit 1
fi
printf '%s\n' "$output"
case "$output" in
  *"[  SKIPPED ]"*) echo "unprivileged_saves: a test skipped although it ran unprivileged"; exit 1 ;;
  *"[  PASSED  ]"*) exit 0 ;;
esac
echo "unprivileged_saves: no test ran"
exit 1
