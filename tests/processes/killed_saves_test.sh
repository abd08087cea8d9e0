#!/bin/sh
# A process killed at any moment of its saves loses none of the words whose
# save had returned, and never leaves a user dictionary that does not load:
# the file at the dictionary's name is always a complete one, the old or the
# new. Ten sessions, each killed (SIGKILL) after another short while, save
# into one file; every word a session reported saved must be in it.
#
#   killed_saves_test.sh SAVER
set -eu
saver=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/stavkoll-killed.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
dictionary="$scratch/egen.dic"
: > "$scratch/saved"
for run in 1 2 3 4 5 6 7 8 9 10; do
  "$saver" report "$dictionary" "$run" 100000 >> "$scratch/saved" &
  pid=$!
  # 10 to 90 ms: a few saves, or many, and the kill anywhere inside one.
  sleep "0.0$(( (run * 7) % 9 + 1 ))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # shellcheck disable=SC2046
  if ! "$saver" check "$dictionary" $(cat "$scratch/saved"); then
    echo "killed_saves: run $run lost a saved word or left a file that does not load"
    exit 1
  fi
done
echo "killed_saves: $(wc -l < "$scratch/saved") words saved by killed sessions, all kept"
