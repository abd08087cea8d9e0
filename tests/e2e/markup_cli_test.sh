#!/usr/bin/env bash
# Runs stavkoll on markup with the default dictionary: each mode (-H, -t,
# --markdown, plain text) over a fixture that holds what the mode must skip
# or read whole, with the fixture's real misspellings as the only words
# reported; and the columns and pipe offsets of words after decoded
# entities and joined soft hyphens, which must be those of the text as
# written.
# Usage: markup_cli_test.sh STAVKOLL_BINARY
set -u
stavkoll=$1
fixtures=$(dirname "$0")/markup
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

for entry in skipped.html:-H skipped.tex:-t skipped.md:--markdown soft_hyphens.txt:; do
  name=${entry%%:*}
  option=${entry#*:}
  out=$("$stavkoll" -l --no-foreign $option "$fixtures/$name" 2>"$work/stderr")
  if [[ $out == "$(cat "$fixtures/$name.expected")" ]]; then
    echo "ok: $name ${option:-(plain)}"
  else
    failures=$((failures + 1))
    printf 'FAIL: %s %s\n--- got:\n%s\n--- wanted:\n' "$name" "$option" "$out"
    cat "$fixtures/$name.expected" "$work/stderr"
  fi
done

# where NAME WANTED INPUT [ARGS...]: the report's places and words, or the
# pipe's answers with their words and offsets; the suggestions are not the point.
where() {
  local name=$1 wanted=$2 input=$3
  shift 3
  local out
  out=$(printf '%s\n' "$input" | "$stavkoll" "$@" 2>"$work/stderr" |
        sed -e 's/; suggestions: .*//' -e 's/^\(& [^ ]*\) [0-9]* \([0-9]*\):.*/\1 \2/')
  if [[ $out == "$wanted" ]]; then
    echo "ok: $name"
  else
    failures=$((failures + 1))
    printf 'FAIL: %s\n--- got:\n%s\n--- wanted:\n%s\n--- stderr:\n' "$name" "$out" "$wanted"
    cat "$work/stderr"
  fi
}

# The column counts the characters of the line as written: "k&auml;nns"
# is ten, not five.
where "-H: columns after decoded entities" \
'<stdin>:1:58: unknown "komer"
1 unknown word' '<p title="s&aring;">Det k&auml;nns in&shy;stal&shy;lerar komer</p>' -H
where "-t: columns after accents and joins" \
'<stdin>:1:35: unknown "komer"
1 unknown word' 'Det k\"{a}nns in\-stal\-lerar $x$ komer' -t
where "plain text: a soft hyphen joins, the column stays" \
$'<stdin>:1:16: unknown "komer"\n1 unknown word' $'Det kom\u00admer nu komer' --no-split-compounds
where "--markdown: front matter skipped, footnote text read" \
$'<stdin>:5:11: unknown "komer"\n1 unknown word' $'---\ntitle: komer\n---\n\n[^1]: Det komer.' --markdown

# The pipe answers in offsets of the line as received.
banner=$("$stavkoll" -v)
where "pipe: -H offsets in the line as received" "$banner
*
*
*
& komer 30" '<p>Det k&auml;nns sj&auml;lvt komer</p>' -a -H
where "pipe: --markdown skips code and math" "$banner
*
*
*
& komer 24" 'Kör `komer` och $qq$ nu komer' -a --markdown

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
