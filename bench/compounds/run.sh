#!/usr/bin/env bash
# Builds stavkoll-compound-bench and the default dictionary with its
# compound data, makes two Swedish texts (the translations of the installed
# message catalogs, and the Swedish manual pages Debian ships), runs the
# speller layer against Hunspell and Aspell over them, prints the figures
# and rewrites the compound table of bench/README.md.
#
#   bench/compounds/run.sh [--edits=N] [--requests=N] [--no-compounds]
#
# Environment: BUILD_DIR (default build-bench), DICTIONARY (default: the one
# the build makes; its sv_SE.compounds must be beside it), UPDATE_README=0
# to leave the README alone.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
readme=$root/bench/README.md
out=$build/bench/compounds

for tool in cmake msgunfmt msgconv man col; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (scripts/setup-debian.sh)" >&2; exit 1; }
done

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTAVKOLL_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j6 --target stavkoll-compound-bench >/dev/null
cmake --build "$build" -j6 >/dev/null
dictionary=${DICTIONARY:-$build/share/stavkoll/sv_SE.dic}
[ -f "$dictionary" ] || { echo "run.sh: the default dictionary $dictionary was not built" >&2; exit 1; }
[ -f "$(dirname "$dictionary")/sv_SE.compounds" ] ||
  { echo "run.sh: no sv_SE.compounds beside $dictionary" >&2; exit 1; }
mkdir -p "$out"

# The catalogs' translations and the Swedish manual pages.
. "$root/bench/swedish_texts.sh"
messages=$out/messages_sv.txt
manuals=$out/man_sv.txt
swedish_messages "$messages"
swedish_manuals "$manuals"

results=$out/results.md
"$build/bin/stavkoll-compound-bench" --dictionary="$dictionary" \
  --aff=/usr/share/hunspell/sv_SE.aff --dic=/usr/share/hunspell/sv_SE.dic "$@" \
  "$messages" "$manuals" >"$results" 2>"$out/differences.txt"
cat "$results"
echo "(tokens where stavkoll and Hunspell differ: $out/differences.txt)"

if [ "${UPDATE_README:-1}" != 0 ]; then
  {
    echo "Latest run: $(date -u '+%Y-%m-%d %H:%M UTC'); $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg) at the start."
    echo
    cat "$results"
  } >"$out/section.md"
  awk -v section="$out/section.md" '
    /<!-- compounds:begin -->/ { print; while ((getline line < section) > 0) print line; skip = 1; next }
    /<!-- compounds:end -->/ { skip = 0 }
    !skip { print }' "$readme" >"$readme.new" && mv "$readme.new" "$readme"
fi
