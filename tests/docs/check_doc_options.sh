#!/bin/sh
# A Markdown page that documents a program names every option that the
# program's --help prints, in code (`-x`, `--name`), so that the page cannot
# fall behind the program as its manual page cannot.
# usage: check_doc_options.sh DOC PROGRAM
set -eu
doc=$1 program=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $doc: $*" >&2; exit 1; }

"$program" --help >"$tmp/help" 2>&1 || fail "$program --help exits $?"
options=$(grep -E '^[[:space:]]+-' "$tmp/help" | grep -oE '(^|[[:space:],|])--?[A-Za-z][A-Za-z0-9-]*' |
  sed 's/^[[:space:],|]*//' | sort -u)
[ -n "$options" ] || fail "$program --help names no option"
missing=""
for option in $options; do
  grep -qE -- "\`([^\`]* )?$option([^A-Za-z0-9-][^\`]*)?\`" "$doc" || missing="$missing $option"
done
[ -z "$missing" ] || fail "options of --help that the page does not name:$missing"
