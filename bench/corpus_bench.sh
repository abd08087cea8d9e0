#!/usr/bin/env bash
# The corpus command on a local Dask cluster with 1, 2 and 4 worker
# processes, next to `stavkoll -l` in one process, over the bench's Swedish
# text repeated to about 50 MB and cut into files of about 1 MB. Prints words
# per second for each; the figures go into bench/README.md by hand.
#
#   bench/corpus_bench.sh        (after bench/run.sh has built build-bench/)
#
# Environment: BUILD_DIR (default build-bench), SIZE_MB (default 50).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
size_mb=${SIZE_MB:-50}
text=$build/bench/sv_messages.po
python=$(sed -n 's/^STAVKOLL_PYTHON:FILEPATH=//p' "$build/CMakeCache.txt")
[ -f "$text" ] || { echo "corpus_bench.sh: run bench/run.sh first (no $text)" >&2; exit 1; }
[ -n "$python" ] || { echo "corpus_bench.sh: the build has no Python package" >&2; exit 1; }
cmake --build "$build" --target stavkoll_python stavkoll_cli >/dev/null

corpus=$build/bench/corpus
rm -rf "$corpus"
mkdir -p "$corpus"
# Only the translations: the msgstr lines, their quotes and escapes dropped.
sed -n 's/^msgstr[^"]*"\(.*\)"$/\1/p; s/^"\(.*\)"$/\1/p' "$text" | sed 's/\\n/ /g; s/\\"/"/g' \
  >"$corpus/base.txt"
base_bytes=$(stat -c %s "$corpus/base.txt")
copies=$(( (size_mb * 1024 * 1024 + base_bytes - 1) / base_bytes ))
for i in $(seq 1 "$copies"); do cat "$corpus/base.txt"; done | split -C 1M -d -a 4 - "$corpus/part-"
rm "$corpus/base.txt"
files=$(ls "$corpus" | wc -l)
bytes=$(du -sb "$corpus" | cut -f1)

export STAVKOLL_DICTIONARY=$build/share/stavkoll/sv_SE.dic PYTHONPATH=$build/python
total_words=$("$python" - "$corpus" <<'PY'
import sys, os
sys.path.insert(0, os.environ["PYTHONPATH"])
import stavkoll
n = 0
with stavkoll.Speller() as s:
    for f in sorted(os.listdir(sys.argv[1])):
        n += s._native.scan_text(open(os.path.join(sys.argv[1], f), encoding="utf-8").read())[1]
print(n)
PY
)
echo "corpus: $files files, $((bytes / 1024 / 1024)) MB, $total_words words ($(nproc) cores)"

seconds() { local start end; start=$(date +%s.%N); "$@" >/dev/null 2>&1 || true; end=$(date +%s.%N); echo "$end - $start" | bc; }
rate() { echo "scale=0; $total_words / $1" | bc; }

t=$(seconds "$build/bin/stavkoll" -l "$corpus"/part-*)
printf '%-34s %8.1f s %12s words/s\n' "stavkoll -l, one process" "$t" "$(rate "$t")"
for workers in 1 2 4; do
  t=$(seconds "$python" -m stavkoll.corpus --workers "$workers" "$corpus")
  printf '%-34s %8.1f s %12s words/s\n' "stavkoll.corpus, $workers workers" "$t" "$(rate "$t")"
done
