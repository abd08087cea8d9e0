#!/usr/bin/env bash
# Times the command-line checker as a whole process against Aspell's: `stavkoll
# -l` (compounds on, the build's default dictionary, its data and the English
# list, as installed) and `aspell -d sv list` over the same Swedish text (the
# translations of the installed message catalogs and the Swedish manual
# pages), each reading the text from standard input, the runs taken in turn;
# prints the medians and rewrites the list table of bench/README.md.
#
#   bench/list/run.sh
#
# Environment: BUILD_DIR (default build-bench), RUNS (default 7),
# UPDATE_README=0 to leave the README alone, NEW_TEXT=1 to make the text
# again (it is kept between runs).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${RUNS:-7}
readme=$root/bench/README.md
out=$build/bench/list

for tool in cmake msgunfmt msgconv man col aspell; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (scripts/setup-debian.sh)" >&2; exit 1; }
done
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTAVKOLL_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j4 --target stavkoll_cli stavkoll_default_dictionary \
  stavkoll_default_compounds stavkoll_default_frequencies stavkoll_english_words >/dev/null
dictionary=$build/share/stavkoll/sv_SE.dic
[ -f "$(dirname "$dictionary")/sv_SE.compounds" ] ||
  { echo "run.sh: no sv_SE.compounds beside $dictionary" >&2; exit 1; }
# The English list as installed beside the dictionary: without it no
# passage is told English, and the run would skip the lookups a user's
# checker makes of the unknown words.
[ -f "$(dirname "$dictionary")/english-1.dic" ] ||
  { echo "run.sh: no English word list beside $dictionary" >&2; exit 1; }
mkdir -p "$out"

text=$out/swedish.txt
if [ "${NEW_TEXT:-0}" = 1 ] || [ ! -s "$text" ]; then
  . "$root/bench/swedish_texts.sh"
  swedish_messages "$out/messages_sv.txt"
  swedish_manuals "$out/man_sv.txt"
  cat "$out/messages_sv.txt" "$out/man_sv.txt" >"$text"
  rm "$out/messages_sv.txt" "$out/man_sv.txt"
fi
export STAVKOLL_DICTIONARY=$dictionary

# Wall time of one run in seconds, output thrown away; status 1 (unknown
# words) is the expected one.
seconds() {
  local start=$EPOCHREALTIME status=0
  "$@" <"$text" >/dev/null 2>&1 || status=$?
  local end=$EPOCHREALTIME
  [ "$status" -le 1 ] || { echo "run.sh: $1 failed with status $status" >&2; exit 1; }
  echo "$end - $start" | bc -l
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

ours=() theirs=()
for ((i = 0; i < runs; i++)); do
  ours+=("$(seconds "$build/bin/stavkoll" -l)")
  theirs+=("$(seconds aspell -d sv list)")
done
ours_median=$(printf '%s\n' "${ours[@]}" | median)
theirs_median=$(printf '%s\n' "${theirs[@]}" | median)
ratio=$(echo "$theirs_median / $ours_median" | bc -l)
words=$(wc -w <"$text")
flagged_ours=$("$build/bin/stavkoll" -l <"$text" | wc -l || true)
flagged_theirs=$(aspell -d sv list <"$text" | wc -l)
verdict=$(echo "$ratio >= 1.5" | bc -l | sed 's/1/met/; s/0/missed/')

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
table=$out/results.md
{
  echo "Latest run: $(date -u '+%Y-%m-%d %H:%M UTC'); $cpu, $(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg) at the end."
  echo
  printf 'Text: %s words (blank-separated, `wc -w`), %s bytes; median of %s runs each, taken in turn.\n' \
    "$words" "$(wc -c <"$text")" "$runs"
  echo
  echo "| Figure | stavkoll -l | aspell -d sv list | Target | Verdict |"
  echo "|---|---:|---:|---|---|"
  printf '| Whole process, median (s) | %.3f | %.3f | Aspell ÷ stavkoll ≥ 1.5 | %s (%.2f×) |\n' \
    "$ours_median" "$theirs_median" "$verdict" "$ratio"
  printf '| Runs (s) | %s | %s | | |\n' "$(printf '%.3f ' "${ours[@]}")" "$(printf '%.3f ' "${theirs[@]}")"
  printf '| Words listed | %s | %s | reported | |\n' "$flagged_ours" "$flagged_theirs"
} >"$table"
cat "$table"

if [ "${UPDATE_README:-1}" != 0 ]; then
  awk -v section="$table" '
    /<!-- list:begin -->/ { print; while ((getline line < section) > 0) print line; skip = 1; next }
    /<!-- list:end -->/ { skip = 0 }
    !skip { print }' "$readme" >"$readme.new" && mv "$readme.new" "$readme"
  echo "run.sh: list table written to $readme"
fi
