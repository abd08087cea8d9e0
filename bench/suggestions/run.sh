#!/usr/bin/env bash
# Builds stavkoll-suggestion-bench, the default dictionary with its
# compound data and the command-line checker, makes the Swedish text the
# one-edit misspellings are drawn from (the translations of the installed
# message catalogs and the Swedish manual pages), asks stavkoll, Hunspell,
# Aspell and Nuspell for suggestions, prints the figures and rewrites the
# suggestion table of bench/README.md.
#
#   bench/suggestions/run.sh [--quick] [--failures=FILE] [--set=FILE.tsv] ...
#
# --quick asks stavkoll only and leaves the README alone. Environment:
# BUILD_DIR (default build-bench), DICTIONARY (default: the one the build
# makes), UPDATE_README=0 to leave the README alone, NEW_TEXT=1 to make the
# text again (it is kept between runs, so that the one-edit set stays the
# same until the installed packages change).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
readme=$root/bench/README.md
out=$build/bench/suggestions

for tool in cmake msgunfmt msgconv man col aspell; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (scripts/setup-debian.sh)" >&2; exit 1; }
done

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTAVKOLL_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j6 --target stavkoll-suggestion-bench stavkoll_cli stavkoll_default_dictionary \
  stavkoll_default_compounds stavkoll_default_frequencies >/dev/null
dictionary=${DICTIONARY:-$build/share/stavkoll/sv_SE.dic}
[ -f "$dictionary" ] || { echo "run.sh: the default dictionary $dictionary was not built" >&2; exit 1; }
[ -f "$(dirname "$dictionary")/sv_SE.compounds" ] ||
  { echo "run.sh: no sv_SE.compounds beside $dictionary" >&2; exit 1; }
mkdir -p "$out"

# The translations of every Swedish catalog, one message a line (msgstr
# only: the msgid lines are English), and the Swedish manual pages as man
# shows them.
messages=$out/messages_sv.txt
manuals=$out/man_sv.txt
. "$root/bench/swedish_texts.sh"
if [ "${NEW_TEXT:-0}" = 1 ] || [ ! -s "$messages" ] || [ ! -s "$manuals" ]; then
  swedish_messages "$messages"
  swedish_manuals "$manuals"
fi

quick=0
for arg in "$@"; do [ "$arg" = --quick ] && quick=1; done
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
machine="Latest run: $(date -u '+%Y-%m-%d %H:%M UTC'); $cpu, $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg) at the start."

results=$out/results.md
"$build/bin/stavkoll-suggestion-bench" --dictionary="$dictionary" \
  --text="$messages" --text="$manuals" --save-one-edit="$out/one_edit.tsv" \
  --machine="$machine" "$@" >"$results"
cat "$results"

if [ "$quick" = 0 ] && [ "${UPDATE_README:-1}" != 0 ]; then
  awk -v section="$results" '
    /<!-- suggestions:begin -->/ { print; while ((getline line < section) > 0) print line; skip = 1; next }
    /<!-- suggestions:end -->/ { skip = 0 }
    !skip { print }' "$readme" >"$readme.new" && mv "$readme.new" "$readme"
  echo "run.sh: suggestion table written to $readme"
fi
