#!/usr/bin/env bash
# Builds stavkoll-bench and the default dictionary, makes the Swedish
# benchmark text from the installed message catalogs, runs stavkoll, Aspell
# and Hunspell side by side, prints the figures and rewrites the results
# table of bench/README.md.
#
#   bench/run.sh [stavkoll-bench flags, e.g. --misspellings=200]
#
# Environment: BUILD_DIR (default build-bench), DICTIONARY (default: the one
# the build compiles), CATALOG_DIR (default /usr/share/locale/sv/LC_MESSAGES),
# UPDATE_README=0 to leave the README alone.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
catalogs=${CATALOG_DIR:-/usr/share/locale/sv/LC_MESSAGES}
readme=$root/bench/README.md
out=$build/bench
min_catalogs=20

for tool in cmake msgunfmt msgconv xz iconv; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (scripts/setup-debian.sh)" >&2; exit 1; }
done

# The build type of the project's default build: -O2, as Debian builds the peers.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTAVKOLL_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j8 >/dev/null

dictionary=${DICTIONARY:-$(sed -n 's/^STAVKOLL_BENCH_DICTIONARY_PATH=//p' "$out/bench_paths.txt")}
mkdict=$(sed -n 's/^STAVKOLL_MKDICT=//p' "$out/bench_paths.txt")
[ -f "$dictionary" ] || { echo "run.sh: the default dictionary $dictionary was not built" >&2; exit 1; }
[ -x "$mkdict" ] || { echo "run.sh: stavkoll-mkdict was not built" >&2; exit 1; }

# The text: every translation of every Swedish catalog, in UTF-8. Made anew
# each run, never committed.
# A catalog installed under two names (iso_639_3.mo -> iso_639-3.mo) counts once.
mapfile -t mo_files < <(find "$catalogs" -maxdepth 1 -name '*.mo' -exec realpath {} + 2>/dev/null | sort -u)
if [ "${#mo_files[@]}" -lt "$min_catalogs" ]; then
  echo "run.sh: only ${#mo_files[@]} Swedish catalogs in $catalogs; install packages with" \
       "Swedish translations (see bench/README.md)" >&2
  exit 1
fi
text=$out/sv_messages.po
: >"$text"
for mo in "${mo_files[@]}"; do
  msgunfmt "$mo" 2>/dev/null | msgconv --to-code=UTF-8 2>/dev/null >>"$text" || true
done

# The plain word list the dictionary is compiled from (or, for another
# dictionary, what it holds), and xz -9e of it in Windows-1252, for scale.
words=$(sed -n 's/^STAVKOLL_WORD_LIST=//p' "$out/bench_paths.txt")
if [ -n "${DICTIONARY:-}" ] || [ ! -f "$words" ]; then
  words=$out/sv_words.txt
  "$mkdict" --dump "$dictionary" >"$words"
fi
words_xz=$out/sv_words.cp1252.xz
if [ ! -f "$words_xz" ] || [ "$words" -nt "$words_xz" ]; then
  iconv -f UTF-8 -t WINDOWS-1252 "$words" | xz -9e -c >"$words_xz"
fi

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
compiler=$(c++ --version | head -1)
load=$(cut -d' ' -f1 /proc/loadavg)
machine="$cpu, $(nproc) cores, $(uname -sr), $compiler, RelWithDebInfo (-O2); load average $load at the start"

table=$out/results.md
"$build/bin/stavkoll-bench" --text="$text" --dictionary="$dictionary" \
  --word-list="$words" --word-list-xz="$words_xz" --machine="$machine" \
  --table="$table" --benchmark_enable_random_interleaving=true "$@"

if [ "${UPDATE_README:-1}" = 1 ]; then
  # Replace what stands between the two markers by the new table.
  awk -v table="$table" '
    /<!-- results:begin -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
    /<!-- results:end -->/ { skip = 0 }
    !skip { print }
  ' "$readme" >"$readme.new"
  mv "$readme.new" "$readme"
  echo "run.sh: results table written to $readme"
fi
