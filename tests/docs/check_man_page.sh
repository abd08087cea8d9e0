#!/bin/sh
# A manual page renders without a warning, and names every option that the
# program's --help prints, so that the two cannot drift apart.
# usage: check_man_page.sh PAGE PROGRAM
set -eu
page=$1 program=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $page: $*" >&2; exit 1; }

# man-db's sandbox is not allowed in every container the tests run in.
MAN_DISABLE_SECCOMP=1 MANWIDTH=80 man --warnings -l "$page" >"$tmp/rendered" 2>"$tmp/warnings" ||
  fail "man -l fails: $(cat "$tmp/warnings")"
[ ! -s "$tmp/warnings" ] || fail "renders with warnings: $(cat "$tmp/warnings")"
grep -q 'NAME' "$tmp/rendered" || fail "renders to no page"
groff -ww -man -z -Tutf8 "$page" 2>"$tmp/groff" || fail "groff fails: $(cat "$tmp/groff")"
[ ! -s "$tmp/groff" ] || fail "groff warns: $(cat "$tmp/groff")"

"$program" --help >"$tmp/help" 2>&1 || fail "$program --help exits $?"
# The options of --help: every -x or --name on the lines that describe
# options (they start with blanks and a dash).
options=$(grep -E '^[[:space:]]+-' "$tmp/help" | grep -oE '(^|[[:space:],|])--?[A-Za-z][A-Za-z0-9-]*' |
  sed 's/^[[:space:],|]*//' | sort -u)
[ -n "$options" ] || fail "$program --help names no option"
# The page's source with roff's escaped hyphens and font changes undone, so
# that an option the renderer hyphenates at a line's end is still found.
sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page" >"$tmp/source"
missing=""
for option in $options; do
  grep -qE -- "(^|[^A-Za-z0-9-])$option([^A-Za-z0-9-]|\$)" "$tmp/source" ||
    missing="$missing $option"
done
[ -z "$missing" ] || fail "options of --help that the page does not name:$missing"
