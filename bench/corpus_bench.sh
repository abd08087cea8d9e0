#!/usr/bin/env bash
# The corpus command over an archive of many small files: Debian's Swedish
# texts (the translations of every Swedish catalog and the Swedish manual
# pages) repeated and cut into FILES files of a few kilobytes, in folders of
# 1,000. Times `python3 -m stavkoll.corpus` on a local cluster of 1, 2, 4
# and 8 worker processes (one thread each; cluster start included, whole
# commands timed) next to one `stavkoll -l` process and one `hunspell -l`
# process over the same files, and the client's peak memory (the resident
# set of the process that walks the files, submits the tasks and holds the
# scheduler). Prints the table for bench/README.md.
#
#   bench/corpus_bench.sh        (after bench/run.sh has built build-bench/)
#
# Environment: BUILD_DIR (default build-bench), FILES (default 90000),
# FILE_BYTES (default 2300, about the archive's mean), WORKERS (default
# "1 2 4 8"), HUNSPELL=0 to leave Hunspell out (it takes minutes).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
files=${FILES:-90000}
file_bytes=${FILE_BYTES:-2300}
workers_list=${WORKERS:-1 2 4 8}
python=$(sed -n 's/^STAVKOLL_PYTHON:FILEPATH=//p' "$build/CMakeCache.txt")
[ -n "$python" ] || { echo "corpus_bench.sh: the build has no Python package" >&2; exit 1; }
cmake --build "$build" --target stavkoll_python stavkoll_cli >/dev/null

. "$root/bench/swedish_texts.sh"
work=$build/bench/corpus
corpus=$work/files
mkdir -p "$work"
# The same archive for every run of the same size: made once.
stamp="$files files of $file_bytes bytes"
if [ "$(cat "$work/stamp" 2>/dev/null)" != "$stamp" ]; then
  rm -rf "$corpus" "$work/stamp"
  swedish_messages "$work/messages.txt"
  swedish_manuals "$work/manuals.txt"
  cat "$work/messages.txt" "$work/manuals.txt" >"$work/base.txt"
  "$python" - "$work/base.txt" "$corpus" "$files" "$file_bytes" <<'PY'
import os, sys
base, out, count, size = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
lines = open(base, encoding="utf-8").read().splitlines(keepends=True)
at = 0
for i in range(count):
    folder = os.path.join(out, f"{i // 1000:03}")
    if i % 1000 == 0:
        os.makedirs(folder)
    chunk, n = [], 0
    while n < size:  # whole lines, about size bytes, the text going round
        chunk.append(lines[at]); n += len(lines[at].encode("utf-8")); at = (at + 1) % len(lines)
    with open(os.path.join(folder, f"{i % 1000:03}.txt"), "w", encoding="utf-8") as f:
        f.writelines(chunk)
PY
  echo "$stamp" >"$work/stamp"
fi
bytes=$(du -sb --apparent-size "$corpus" | cut -f1)

export STAVKOLL_DICTIONARY=$build/share/stavkoll/sv_SE.dic PYTHONPATH=$build/python
cd "$corpus"  # short relative names: all 90,000 fit on one command line
list=$(find . -type f -name '*.txt' | sort)
# shellcheck disable=SC2086
total_words=$("$python" - $list <<'PY'
import sys
from stavkoll import Speller
with Speller() as s:
    print(sum(s._native.scan_text(open(p, encoding="utf-8").read())[1] for p in sys.argv[1:]))
PY
)
echo "corpus: $(echo "$list" | wc -l) files, $((bytes / 1024 / 1024)) MB, $total_words words," \
     "$(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg) at the start"

seconds() { local start end; start=$(date +%s.%N); "$@" >/dev/null 2>&1 || true; end=$(date +%s.%N); echo "$end - $start" | bc; }
rate() { echo "scale=0; $total_words / $1" | bc; }
row() { printf '| %s | %.1f s | %s |\n' "$1" "$2" "$(rate "$2")"; }

echo "| Run | Time | Words/s |"
echo "|---|---:|---:|"
# shellcheck disable=SC2086
row "\`stavkoll -l\`, one process" "$(seconds "$build/bin/stavkoll" -l $list)"
if [ "${HUNSPELL:-1}" != 0 ] && command -v hunspell >/dev/null; then
  # shellcheck disable=SC2086
  row "\`hunspell -d sv_SE -l\`, one process" "$(seconds hunspell -d sv_SE -l $list)"
fi
for workers in $workers_list; do
  row "\`stavkoll.corpus\`, $workers worker$([ "$workers" = 1 ] || echo s)" \
      "$(seconds "$python" -m stavkoll.corpus --workers "$workers" .)"
done

# The client's peak: the process that runs main(), with the scheduler and
# the nannies in it; the workers are processes of their own.
# (-c, not a script on standard input: the workers' processes start by
# importing the main script's file.)
peak=$("$python" -c '
import contextlib, io, resource
from stavkoll import corpus
with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
    corpus.main(["--workers", "4", "."])
print(resource.getrusage(resource.RUSAGE_SELF).ru_maxrss // 1024)
')
echo "client's peak resident set, 4 workers: $peak MB"
