#!/bin/sh
# stavkoll-mkcompounds writes its output whole or not at all: a run leaves
# the compact file and nothing beside it, and a run whose write fails (here
# a file size limit; a full disk alike) leaves the old file as it was, with
# no part of the new one next to it.
# usage: cli_test.sh STAVKOLL-MKCOMPOUNDS
set -eu
mkcompounds=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Forms of random letters, so that the compact file is larger than the limit
# below (forms sharing their beginnings would pack into a few bytes).
awk 'BEGIN {
  srand(7); print "option\tCOMPOUNDMIN\t1"
  for (i = 0; i < 3000; ++i) {
    w = ""
    for (j = 0; j < 8; ++j) w = w substr("abcdefghijklmnopqrstuvwxyz", int(rand() * 26) + 1, 1)
    printf "form\t%s\tbme\t\n", w
  }
}' > "$tmp/big.txt"
printf 'option\tCOMPOUNDMIN\t1\nform\thus\tbme\t\n' > "$tmp/small.txt"

mkdir "$tmp/out"
"$mkcompounds" "$tmp/small.txt" "$tmp/out/sv.compounds" || fail "a run: exit $?"
[ "$(ls -A "$tmp/out")" = sv.compounds ] || fail "left beside the output: $(ls -A "$tmp/out")"
cp "$tmp/out/sv.compounds" "$tmp/before"

status=0
(trap '' XFSZ; ulimit -f 8; exec "$mkcompounds" "$tmp/big.txt" "$tmp/out/sv.compounds") \
  2> "$tmp/err" || status=$?
[ "$status" -eq 2 ] || fail "a write over the size limit: exit $status"
grep -q 'sv.compounds: cannot write the compound data: File too large' "$tmp/err" ||
  fail "no message: $(cat "$tmp/err")"
cmp -s "$tmp/before" "$tmp/out/sv.compounds" || fail "a failed write changed the old file"
[ "$(ls -A "$tmp/out")" = sv.compounds ] || fail "left beside the output: $(ls -A "$tmp/out")"

"$mkcompounds" "$tmp/big.txt" "$tmp/out/sv.compounds" || fail "the run without a limit"
[ "$(ls -A "$tmp/out")" = sv.compounds ] || fail "left beside the output: $(ls -A "$tmp/out")"
[ "$(wc -c < "$tmp/out/sv.compounds")" -gt 8192 ] || fail "the big file fits the limit"

# A folder that is not there is named, and nothing is made.
status=0
"$mkcompounds" "$tmp/small.txt" "$tmp/missing/sv.compounds" 2> "$tmp/err" || status=$?
[ "$status" -eq 2 ] || fail "a missing folder: exit $status"
grep -q 'missing/sv.compounds: cannot write the compound data: No such file or directory' \
  "$tmp/err" || fail "no message for a missing folder: $(cat "$tmp/err")"
# With the dictionary's word list the file is marked (option bit 16 of the
# header) when every word is a form; a word that is none is named, and the
# file is written without the mark.
options() { od -An -tu1 -j12 -N1 "$1" | tr -d ' '; }
printf 'hus\nhus och hem\n' > "$tmp/held.txt"
"$mkcompounds" "$tmp/small.txt" "$tmp/out/sv.compounds" "$tmp/held.txt" 2> "$tmp/err" ||
  fail "a run with a word list: exit $?"
[ "$(options "$tmp/out/sv.compounds")" = 16 ] || fail "no mark: $(options "$tmp/out/sv.compounds")"
[ ! -s "$tmp/err" ] || fail "a message for a held list: $(cat "$tmp/err")"
printf 'hus\nbil\n' > "$tmp/unheld.txt"
"$mkcompounds" "$tmp/small.txt" "$tmp/out/sv.compounds" "$tmp/unheld.txt" 2> "$tmp/err" ||
  fail "a run with a word list the forms lack: exit $?"
[ "$(options "$tmp/out/sv.compounds")" = 0 ] || fail "marked: $(options "$tmp/out/sv.compounds")"
grep -q '"bil" is no form' "$tmp/err" || fail "the missing word is not named: $(cat "$tmp/err")"
status=0
"$mkcompounds" "$tmp/small.txt" "$tmp/out/sv.compounds" "$tmp/missing.txt" 2> "$tmp/err" || status=$?
[ "$status" -eq 2 ] || fail "a missing word list: exit $status"
grep -q 'missing.txt: cannot open the word list' "$tmp/err" || fail "no message: $(cat "$tmp/err")"
echo "stavkoll-mkcompounds command line: ok"
