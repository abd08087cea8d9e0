#!/usr/bin/env bash
# Runs stavkoll's report on compounds written apart with the default
# dictionary and its compound data: the report's lines and counts, -l,
# --no-split-compounds, markup and the user's own words.
# Usage: written_apart_cli_test.sh STAVKOLL_BINARY
set -u
stavkoll=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME STATUS WANTED-STDOUT INPUT [ARGS...]: exact standard output.
. "$(dirname "$0")/cli_expect.sh"

text='Läs käll koden och skol gården.
Det var allt för mycket, men vi gör allt för att hjälpa.
På 1800 talet drack de kaffe.'

expect "pairs reported in place of their unknown words, counted apart" 1 \
'<stdin>:1:5: written apart "käll koden"; as one word: "källkoden"
<stdin>:1:20: written apart "skol gården"; as one word: "skolgården"
<stdin>:2:9: written apart "allt för"; as one word: "alltför"
<stdin>:3:4: written apart "1800 talet"; as one word: "1800-talet"
4 compounds written apart' "$text"

expect "-l lists unknown words only" 1 $'käll\nskol' "$text" -l

expect "--no-split-compounds reports the unknown words alone" 0 "" \
  'Det var allt för mycket på 1800 talet.' --no-split-compounds

# The suggestions' order is the ranking's, so only their start is fixed.
out=$(printf 'käll koden husx\n' | "$stavkoll")
if [[ $out == '<stdin>:1:1: written apart "käll koden"; as one word: "källkoden"'$'\n''<stdin>:1:12: unknown "husx"; suggestions: '*$'\n''1 unknown word'$'\n''1 compound written apart' ]]; then
  echo "ok: an unknown word beside a pair is reported too"; else
  failures=$((failures + 1)); echo "FAIL: an unknown word beside a pair is reported too"; printf '%s\n' "$out"; fi

expect "no pair across a comma, a line or a tag" 1 $'käll\nskol\nkäll' \
  $'käll, koden\nskol\ngården <b>käll</b> koden' -H -l
out=$(printf '<b>käll</b> koden\n' | "$stavkoll" -H)
if [[ $out == '<stdin>:1:4: unknown "käll"; suggestions: '*$'\n''1 unknown word' ]]; then
  echo "ok: no pair across a tag in the report"; else
  failures=$((failures + 1)); echo "FAIL: no pair across a tag in the report"; printf '%s\n' "$out"; fi

printf 'käll\n' > "$work/own.txt"
expect "the user's word pairs with nothing" 0 "" 'Läs käll koden.' -p "$work/own.txt"

if [[ $failures -gt 0 ]]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
