#!/bin/sh
# The command line of stavkoll-expand: it writes both files from the fixture,
# names the file and line of bad input, and leaves no output behind a failure.
# usage: cli_test.sh STAVKOLL-EXPAND FIXTURE-DIR
set -eu
expand=$1
fixtures=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$expand" "$fixtures/fixture.aff" "$fixtures/fixture.dic" "$tmp/list.txt" "$tmp/compound.txt" \
  2> "$tmp/err" || fail "expansion: exit $?"
grep -q '33 stems, 43 forms in the word list, 28 compound parts, 2 forbidden words; 1 forms that only compound rules use, left out' "$tmp/err" ||
  fail "summary: $(cat "$tmp/err")"
grep -qx 'gick' "$tmp/list.txt" || fail "word list"
grep -qx "$(printf 'form\tgats\tbe\t')" "$tmp/compound.txt" || fail "compound text"
[ ! -e "$tmp/list.txt.tmp" ] || fail "temporary file left"
"$expand" --quiet "$fixtures/fixture.aff" "$fixtures/fixture.dic" "$tmp/q.txt" "$tmp/qc.txt" \
  2> "$tmp/err"
[ ! -s "$tmp/err" ] || fail "--quiet printed: $(cat "$tmp/err")"
grep -q "$(printf '^form\tmotor\t')" "$tmp/qc.txt" && fail "a rule-only form written"
"$expand" --quiet --rule-only-forms "$fixtures/fixture.aff" "$fixtures/fixture.dic" "$tmp/q.txt" \
  "$tmp/qc.txt"
grep -qx "$(printf 'form\tmotor\tr\t4')" "$tmp/qc.txt" || fail "--rule-only-forms"

# Bad input: the file and line are named, the exit status is 2 and the
# outputs are not made.
printf 'SET UTF-8\nREP 2\nREP a b\n' > "$tmp/bad.aff"
status=0
"$expand" "$tmp/bad.aff" "$fixtures/fixture.dic" "$tmp/o.txt" "$tmp/oc.txt" 2> "$tmp/err" || status=$?
[ "$status" = 2 ] || fail "bad .aff: exit $status"
grep -q 'bad.aff:2: REP table has 1 lines fewer than its count' "$tmp/err" || fail "bad .aff: $(cat "$tmp/err")"
[ ! -e "$tmp/o.txt" ] && [ ! -e "$tmp/oc.txt" ] || fail "output after a bad .aff"
status=0
"$expand" "$tmp/missing.aff" "$fixtures/fixture.dic" "$tmp/o.txt" "$tmp/oc.txt" 2> "$tmp/err" || status=$?
[ "$status" = 2 ] && grep -q 'missing.aff: cannot be opened' "$tmp/err" || fail "missing .aff"
status=0
"$expand" "$fixtures/fixture.aff" "$fixtures/fixture.dic" "$tmp/no/dir/o.txt" "$tmp/oc.txt" 2> "$tmp/err" ||
  status=$?
[ "$status" = 2 ] && grep -q 'o.txt: cannot be written' "$tmp/err" || fail "unwritable output"
status=0
"$expand" "$fixtures/fixture.aff" 2> /dev/null || status=$?
[ "$status" = 2 ] || fail "usage: exit $status"
echo "stavkoll-expand command line: ok"
