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

# expect NAME STATUS WANTED-STDOUT INPUT [ARGS...]: exact standard output.
. "$(dirname "$0")/cli_expect.sh"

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

# The column counts the characters of the line as written: "k&auml;nns"
# is ten, not five.
expect "-H: columns after decoded entities" 1 \
'<stdin>:1:58: unknown "komer"; suggestions: kommer, romer, komet, koder, koner
1 unknown word' '<p title="s&aring;">Det k&auml;nns in&shy;stal&shy;lerar komer</p>' -H
expect "-t: columns after accents and joins" 1 \
'<stdin>:1:35: unknown "komer"; suggestions: kommer, romer, komet, koder, koner
1 unknown word' 'Det k\"{a}nns in\-stal\-lerar $x$ komer' -t
expect "plain text: a soft hyphen joins, the column stays" 1 \
$'<stdin>:1:16: unknown "komer"; suggestions: kommer, romer, komet, koder, koner\n1 unknown word' \
$'Det kom\u00admer nu komer' --no-split-compounds
expect "--markdown: front matter skipped, footnote text read" 1 \
$'<stdin>:5:11: unknown "komer"; suggestions: kommer, romer, komet, koder, koner\n1 unknown word' \
$'---\ntitle: komer\n---\n\n[^1]: Det komer.' --markdown

# The pipe answers in offsets of the line as received.
banner=$("$stavkoll" -v)
expect "pipe: -H offsets in the line as received" 0 "$banner
+ det
*
*
& komer 9 30: kommer, romer, komet, koder, koner, kojer, khmer, koger, domer" '<p>Det k&auml;nns sj&auml;lvt komer</p>' -a -H
expect "pipe: --markdown skips code and math" 0 "$banner
+ kör
*
*
& komer 9 24: kommer, romer, komet, koder, koner, kojer, khmer, koger, domer" 'Kör `komer` och $qq$ nu komer' -a --markdown

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
