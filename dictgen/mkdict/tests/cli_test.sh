#!/bin/sh
# The command line of stavkoll-mkdict: every option gives a file whose dump is
# the input set; bad lines are reported with their numbers and skipped.
# usage: cli_test.sh STAVKOLL-MKDICT
set -eu
mkdict=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'bil\nbilar\nbilen\n\nb\303\245t\nK\303\266k\n\303\50\nbil\n\305\201\303\263d\305\272\n' > "$tmp/in.txt"
printf 'K\303\266k\nbil\nbilar\nbilen\nb\303\245t\n' | LC_ALL=C sort > "$tmp/expected"

for options in "" "--plain" "--plain --endings" "--no-endings" "--coding word" \
               "--byte-order WB" "--coding word --byte-order WB" "--plain --byte-order WB" \
               "--block-size 1 --case yes --label Test"; do
  # shellcheck disable=SC2086
  "$mkdict" $options "$tmp/in.txt" "$tmp/out.dic" 2> "$tmp/err" || fail "$options: exit $?"
  grep -q 'in.txt:7: skipped: not valid UTF-8' "$tmp/err" || fail "$options: line 7 not reported"
  grep -q 'in.txt:9: skipped: a character that Windows-1252 cannot hold' "$tmp/err" ||
    fail "$options: line 9 not reported"
  grep -q '2 lines skipped' "$tmp/err" || fail "$options: no summary"
  "$mkdict" --dump "$tmp/out.dic" | LC_ALL=C sort > "$tmp/dumped" || fail "$options: dump failed"
  cmp -s "$tmp/dumped" "$tmp/expected" || fail "$options: the dump differs"
done

# Header bytes: "WB", compressed, word-coded, no endings; the label.
"$mkdict" --quiet --coding word --byte-order WB --label Ord "$tmp/in.txt" "$tmp/w.dic" 2>/dev/null
[ "$(head -c 2 "$tmp/w.dic")" = WB ] || fail "no WB magic"
[ "$(od -An -tu1 -j10 -N3 "$tmp/w.dic" | tr -s ' ')" = " 1 1 0" ] || fail "header bytes 10 to 12"
[ "$(dd if="$tmp/w.dic" bs=1 skip=26 count=3 2>/dev/null)" = Ord ] || fail "label"

# --check: 0 for a sound file, 1 naming the bad block, 2 when it cannot open.
"$mkdict" --check "$tmp/w.dic" > "$tmp/check" || fail "--check of a sound file"
grep -q 'every block decodes' "$tmp/check" || fail "--check summary"
head -c 140 "$tmp/w.dic" > "$tmp/cut.dic"
status=0; "$mkdict" --check "$tmp/cut.dic" 2> "$tmp/err" || status=$?
[ "$status" -eq 1 ] || fail "--check of a cut file: exit $status"
grep -q 'cut.dic: header: the file ends before the word data its header promises' "$tmp/err" ||
  fail "--check names the missing word data"
# The same cut with a header that promises only what is there: the block that
# ends too soon is named. The word data length is big-endian at byte 18.
offset=$(od -An -tu1 -j14 -N4 "$tmp/w.dic" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
n=$((140 - offset))
# shellcheck disable=SC2059
printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((n >> 24 & 255)) $((n >> 16 & 255)) \
  $((n >> 8 & 255)) $((n & 255)))" | dd of="$tmp/cut.dic" bs=1 seek=18 conv=notrunc 2>/dev/null
status=0; "$mkdict" --check "$tmp/cut.dic" 2> "$tmp/err" || status=$?
[ "$status" -eq 1 ] || fail "--check of a cut block: exit $status"
grep -q 'cut.dic: block 1, at byte 0 of the word data: ' "$tmp/err" || fail "--check names the block"
status=0; "$mkdict" --check "$tmp/missing.dic" 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "--check of a missing file: exit $status"

# Windows-1252 input, and the errors of the command line.
printf 'k\366k\r\n' > "$tmp/cp.txt"
"$mkdict" --quiet --input-encoding windows-1252 "$tmp/cp.txt" "$tmp/cp.dic" 2>/dev/null
[ "$("$mkdict" --dump "$tmp/cp.dic")" = "$(printf 'k\303\266k')" ] || fail "Windows-1252 input"
if "$mkdict" --coding word --endings "$tmp/in.txt" "$tmp/x.dic" 2>/dev/null; then fail "word-coded endings"; fi
if "$mkdict" --dump "$tmp/in.txt" >/dev/null 2>&1; then fail "dump of a word list"; fi
if "$mkdict" "$tmp/in.txt" 2>/dev/null; then fail "missing output"; fi
# A write that fails (here a file size limit; a full disk alike) leaves the
# old dictionary whole, and nothing beside it.
mkdir "$tmp/full"
cp "$tmp/w.dic" "$tmp/full/big.dic"
awk 'BEGIN { for (i = 0; i < 3000; ++i) printf "ord%05d\n", i }' > "$tmp/many.txt"
status=0
(trap '' XFSZ; ulimit -f 8; exec "$mkdict" --quiet --plain "$tmp/many.txt" "$tmp/full/big.dic") \
  2> "$tmp/err" || status=$?
[ "$status" -ne 0 ] || fail "a write over the size limit succeeded"
grep -q 'cannot write .*big.dic: File too large' "$tmp/err" || fail "no message: $(cat "$tmp/err")"
cmp -s "$tmp/w.dic" "$tmp/full/big.dic" || fail "a failed write damaged the old dictionary"
[ "$(ls -A "$tmp/full")" = big.dic ] || fail "left beside the dictionary: $(ls -A "$tmp/full")"
"$mkdict" --quiet --plain "$tmp/many.txt" "$tmp/full/big.dic" 2>/dev/null || fail "the write without a limit"
[ "$("$mkdict" --dump "$tmp/full/big.dic" | wc -l)" -eq 3000 ] || fail "the new dictionary"
echo "stavkoll-mkdict command line: ok"
