#!/usr/bin/env bash
# Compares how stavkoll, Hunspell and Aspell read markup, on the same
# inputs in one run:
#  - the small fixtures of the command-line test (tests/e2e/markup/): HTML,
#    LaTeX, Markdown and plain text with soft hyphens, each with the words
#    that are really misspelled in it; counted are false alarms (words
#    reported that are no misspelling of the text) and misses;
#  - the Swedish book cfi.html of Debian's cfi-sv, as HTML and written as a
#    LaTeX document (make_latex.py): each checker's unknown words of the
#    marked-up file against its unknown words of the text the markup shows
#    (decode_html.py, make_latex.py); false alarms are words of the markup
#    or words cut wrongly, misses words of the text the markup hid.
# stavkoll runs with --no-foreign, as the peers leave no English alone.
#
#   bench/markup/run.sh
#
# Needs hunspell with hunspell-sv-se, aspell with aspell-sv, cfi-sv and
# python3 (scripts/setup-debian.sh). Environment: BUILD_DIR (default
# build-bench), STAVKOLL to use a stavkoll already built.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
fixtures=$root/tests/e2e/markup
book=/usr/share/doc/cfi-sv/cfi.html

for tool in hunspell aspell python3; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (scripts/setup-debian.sh)" >&2; exit 1; }
done
[ -f "$book" ] || { echo "run.sh: $book is missing (cfi-sv)" >&2; exit 1; }

stavkoll=${STAVKOLL:-}
if [ -z "$stavkoll" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTAVKOLL_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" -j4 --target stavkoll_cli stavkoll_default_dictionary \
    stavkoll_default_compounds >/dev/null
  stavkoll=$build/bin/stavkoll
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The unknown words of checker on file in format (html, tex, markdown,
# text), one a line. Hunspell -l writes a word with the period behind it
# when it took the period for part of it ("komer."); the word is the same.
unknown() {
  local checker=$1 format=$2 file=$3
  case $checker:$format in
    stavkoll:html) "$stavkoll" -l --no-foreign -H "$file" ;;
    stavkoll:tex) "$stavkoll" -l --no-foreign -t "$file" ;;
    stavkoll:markdown) "$stavkoll" -l --no-foreign --markdown "$file" ;;
    stavkoll:text) "$stavkoll" -l --no-foreign "$file" ;;
    hunspell:html) hunspell -d sv_SE -l -H <"$file" ;;
    hunspell:tex) hunspell -d sv_SE -l -t <"$file" ;;
    # Hunspell has no Markdown mode.
    hunspell:markdown | hunspell:text) hunspell -d sv_SE -l <"$file" ;;
    aspell:html) aspell -d sv --encoding=utf-8 --mode=html list <"$file" ;;
    aspell:tex) aspell -d sv --encoding=utf-8 --mode=tex list <"$file" ;;
    aspell:markdown) aspell -d sv --encoding=utf-8 --mode=markdown list <"$file" ;;
    aspell:text) aspell -d sv --encoding=utf-8 --mode=none list <"$file" ;;
  esac | sed 's/\.$//' || true
}

# "false alarms/misses" of reported (a file) against wanted (a file), each
# word counted as often as it stands.
score() {
  local reported=$1 wanted=$2
  local alarms misses
  alarms=$(sort "$reported" | comm -23 - <(sort "$wanted") | grep -c . || true)
  misses=$(sort "$wanted" | comm -23 - <(sort "$reported") | grep -c . || true)
  echo "$alarms / $misses"
}

echo "Fixtures: false alarms / misses (the words the fixture really misspells: wanted)"
echo
echo "| input | wanted | stavkoll | Hunspell | Aspell |"
echo "|---|---|---|---|---|"
for entry in skipped.html:html:-H skipped.tex:tex:-t skipped.md:markdown:--markdown \
             soft_hyphens.txt:text:plain; do
  IFS=: read -r name format option <<<"$entry"
  wanted=$fixtures/$name.expected
  row="| \`$name\` ($option) | $(grep -c . "$wanted")"
  for checker in stavkoll hunspell aspell; do
    unknown "$checker" "$format" "$fixtures/$name" >"$work/reported"
    row="$row | $(score "$work/reported" "$wanted")"
  done
  echo "$row |"
done

python3 "$root/bench/markup/decode_html.py" "$book" "$work/cfi.txt"
python3 "$root/bench/markup/make_latex.py" "$book" "$work/cfi.tex" "$work/cfi_tex.txt"
echo
echo "cfi.html as HTML and as LaTeX: unknown words, and false alarms / misses against"
echo "the same checker's unknown words of the text the markup shows"
echo
echo "| input | checker | unknown | of the text | false alarms / misses |"
echo "|---|---|---|---|---|"
for entry in html:"$book":"$work/cfi.txt" tex:"$work/cfi.tex":"$work/cfi_tex.txt"; do
  IFS=: read -r format marked text <<<"$entry"
  for checker in stavkoll hunspell aspell; do
    unknown "$checker" "$format" "$marked" >"$work/marked"
    unknown "$checker" text "$text" >"$work/text"
    echo "| cfi ($format) | $checker | $(grep -c . "$work/marked" || true)" \
         "| $(grep -c . "$work/text" || true) | $(score "$work/marked" "$work/text") |"
  done
done
