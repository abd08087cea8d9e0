#!/bin/sh
# The refusals of a save that only an unprivileged process meets: a read-only
# file, and a folder the process may not write, both refused and left as they
# were (the UnwritableSave tests of each test program: the library's user
# dictionary, refused with TRV_ERR_ACCESS_DENIED, and the speller layer's
# plain-text lists, refused with a message); and the checker, which names the
# read-only list and exits non-zero. A privileged process may write anything,
# and CI runs as root, so as root the tests run as the user nobody (setpriv),
# from copies of the programs in a folder that nobody may enter. They must
# run, not skip: a skip here would prove nothing.
#
#   unprivileged_saves_test.sh [--cli STAVKOLL LIBRARY DICTIONARY] TEST_PROGRAM...
set -eu
cli=""
if [ "${1:-}" = --cli ]; then
  cli=$2 library=$3 dictionary=$4
  shift 4
fi
scratch=$(mktemp -d /tmp/stavkoll-unprivileged.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir "$scratch/tmp"
run=""
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$scratch/tmp"
  run="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
for program in "$@"; do
  name=$(basename "$program")
  cp "$program" "$scratch/$name"
  if ! output=$(cd "$scratch" && TMPDIR="$scratch/tmp" $run "./$name" \
                  --gtest_filter='UnwritableSave.*' 2>&1); then
    printf '%s\n' "$output"
    exit 1
  fi
  printf '%s\n' "$output"
  case "$output" in
    *"[  SKIPPED ]"*) echo "unprivileged_saves: $name: a test skipped although it ran unprivileged"; exit 1 ;;
    *"[  PASSED  ]"*) ;;
    *) echo "unprivileged_saves: $name: no test ran"; exit 1 ;;
  esac
done

if [ -n "$cli" ]; then
  mkdir "$scratch/bin" "$scratch/lib"
  cp "$cli" "$scratch/bin/stavkoll"
  cp "$library" "$scratch/lib/"
  cp "$dictionary" "$scratch/sv_SE.dic"
  chmod 644 "$scratch/sv_SE.dic"
  list="$scratch/tmp/egen.txt"
  printf 'hus\n' > "$list"
  if [ "$(id -u)" -eq 0 ]; then chown 65534:65534 "$list"; fi
  chmod 444 "$list"
  status=0
  printf '*Qwzyx\n' | LD_LIBRARY_PATH="$scratch/lib" STAVKOLL_DICTIONARY="$scratch/sv_SE.dic" \
    $run "$scratch/bin/stavkoll" -a -p "$list" > /dev/null 2> "$scratch/err" || status=$?
  if [ "$status" -eq 0 ] || ! grep -q "egen.txt: Permission denied" "$scratch/err" ||
     [ "$(cat "$list")" != hus ]; then
    echo "unprivileged_saves: the checker saved a read-only plain-text list (exit $status):"
    cat "$scratch/err"
    exit 1
  fi
  echo "unprivileged_saves: the checker refuses a read-only plain-text list (exit $status)"
fi
