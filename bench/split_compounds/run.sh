#!/usr/bin/env bash
# Builds stavkoll-split-bench and the default dictionary with its compound
# data, makes three proofread Swedish texts (the translations of the
# installed message catalogs, the Swedish manual pages, and the book of
# Debian's cfi-sv), and runs the finder of compounds written apart over the
# sample bench/data/misspellings/split_dev.tsv and over the texts. Prints
# the figures; every pair reported in the texts is listed in
# $BUILD_DIR/bench/split_compounds/reports.tsv (count, kind, words, joined
# form), to be judged by hand for bench/README.md.
#
#   bench/split_compounds/run.sh
#
# Environment: BUILD_DIR (default build-bench).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
out=$build/bench/split_compounds
book=/usr/share/doc/cfi-sv/cfi.html

for tool in cmake msgunfmt msgconv man col python3; do
  command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (scripts/setup-debian.sh)" >&2; exit 1; }
done
[ -f "$book" ] || { echo "run.sh: $book is missing (apt-get install cfi-sv)" >&2; exit 1; }

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTAVKOLL_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j6 >/dev/null
dictionary=$build/share/stavkoll/sv_SE.dic
mkdir -p "$out"

# The catalogs' translations and the Swedish manual pages.
. "$root/bench/swedish_texts.sh"
messages=$out/messages_sv.txt
manuals=$out/man_sv.txt
swedish_messages "$messages"
swedish_manuals "$manuals"
# The book, its markup taken out; a paragraph is one line.
python3 - "$book" "$out/cfi_sv.txt" <<'PY'
import html, re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
text = re.sub(r"(?is)<(script|style).*?</\1>", "", text)
text = re.sub(r"(?i)</?(p|br|h\d|li|div|tr|td|title)\b[^>]*>", "\n", text)
text = html.unescape(re.sub(r"(?s)<[^>]+>", "", text))
paragraphs = [" ".join(p.split()) for p in re.split(r"\n\s*\n|\n", text)]
open(sys.argv[2], "w", encoding="utf-8").write("\n".join(p for p in paragraphs if p) + "\n")
PY

"$build/bin/stavkoll-split-bench" --dictionary="$dictionary" \
  --dev="$root/bench/data/misspellings/split_dev.tsv" --reports="$out/reports.tsv" \
  --aff=/usr/share/hunspell/sv_SE.aff --dic=/usr/share/hunspell/sv_SE.dic \
  "$messages" "$manuals" "$out/cfi_sv.txt"
echo "(every pair reported: $out/reports.tsv)"

# The command-line checker's report, as a user runs it (the suggestions for
# unknown words included), with and without the finder, taken in turn, each
# the best of three.
echo
echo "| Text | stavkoll FILE | with --no-split-compounds | Added |"
echo "|---|---:|---:|---:|"
for text in "$messages" "$manuals" "$out/cfi_sv.txt"; do
  best_with=999999 best_without=999999
  for _ in 1 2 3; do
    for mode in with without; do
      args=()
      [ "$mode" = without ] && args=(--no-split-compounds)
      start=$(date +%s%N)
      STAVKOLL_DICTIONARY=$dictionary "$build/bin/stavkoll" "${args[@]}" "$text" >/dev/null || true
      took=$(( ($(date +%s%N) - start) / 1000000 ))
      if [ "$mode" = with ]; then
        [ "$took" -lt "$best_with" ] && best_with=$took
      else
        [ "$took" -lt "$best_without" ] && best_without=$took
      fi
    done
  done
  awk -v name="$(basename "$text")" -v w="$best_with" -v wo="$best_without" \
    'BEGIN { printf "| %s | %.2f s | %.2f s | %+.1f %% |\n", name, w / 1000, wo / 1000, 100 * (w - wo) / wo }'
done
