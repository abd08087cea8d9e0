#!/usr/bin/env bash
# Builds the command-line checker with the default dictionary and the
# English list, makes the text of Debian's Swedish documentation
# (make_corpus.py), measures how many flags English passages cost and what
# leaving them alone costs (measure.py), prints the figures and rewrites
# the foreign-passage table of bench/README.md.
#
#   bench/foreign/run.sh [--misspellings=N]
#
# Needs libreoffice-help-sv, gimp-help-sv and manpages-sv (the text),
# hunspell-en-us (the English list), man and col, and heaptrack for the
# heap figures. Environment: BUILD_DIR (default build-bench),
# UPDATE_README=0 to leave the README alone, NEW_TEXT=1 to make the text
# again (it is kept between runs).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
readme=$root/bench/README.md
out=$build/bench/foreign

for tool in cmake python3 man col; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (scripts/setup-debian.sh)" >&2; exit 1; }
done

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTAVKOLL_BUILD_BENCH=ON -DSTAVKOLL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j6 --target stavkoll_cli stavkoll_default_dictionary \
  stavkoll_default_compounds stavkoll_english_words >/dev/null
[ -f "$build/share/stavkoll/english-1.dic" ] ||
  { echo "run.sh: the English list was not built (hunspell-en-us)" >&2; exit 1; }
mkdir -p "$out"

corpus=$out/documentation_sv.txt
if [ "${NEW_TEXT:-0}" = 1 ] || [ ! -s "$corpus" ]; then
  python3 "$root/bench/foreign/make_corpus.py" "$corpus"
fi
cat "$build"/wordlists/en_US.words-*.txt >"$out/english_words.txt"

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
machine="Latest run: $(date -u '+%Y-%m-%d %H:%M UTC'); $cpu, $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg) at the start."
results=$out/results.md
python3 "$root/bench/foreign/measure.py" "$build/bin/stavkoll" "$out/english_words.txt" "$corpus" "$out" \
  --table="$results" --machine="$machine" "$@"
cat "$results"

if [ "${UPDATE_README:-1}" != 0 ]; then
  awk -v section="$results" '
    /<!-- foreign:begin -->/ { print; while ((getline line < section) > 0) print line; skip = 1; next }
    /<!-- foreign:end -->/ { skip = 0 }
    !skip { print }' "$readme" >"$readme.new" && mv "$readme.new" "$readme"
  echo "run.sh: foreign-passage table written to $readme"
fi
