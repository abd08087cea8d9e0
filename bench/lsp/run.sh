#!/usr/bin/env bash
# The language server under an editor's load: a scripted client (burst.py)
# and Neovim's own client (neovim_burst.lua) type bursts of 30 keystrokes
# into a 5.3 MB Markdown document with 100,000 unknown words. Prints the
# figures; they go into bench/README.md by hand.
#
#   bench/lsp/run.sh                 builds stavkoll-lsp in BUILD_DIR first
#   OTHER_SERVER=path bench/lsp/run.sh   the same runs with another build
#                                        of the server beside it
#
# Environment: BUILD_DIR (default build-bench), OTHER_SERVER (none),
# INTERVALS (default "30 100": milliseconds between keystrokes).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
intervals=${INTERVALS:-30 100}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j4 --target stavkoll_lsp stavkoll_default_dictionary >/dev/null
server=$build/bin/stavkoll-lsp
# Both servers check with this build's dictionary.
export STAVKOLL_DICTIONARY=$build/share/stavkoll/sv_SE.dic

. "$root/tests/support/editor_test.sh"
editor_test_scratch_home
work=$home
document=$work/stor.md
python3 "$here/burst.py" --write "$document" "$server"

echo "machine: $(nproc) cores, $(uname -sr); load average $(cut -d' ' -f1 /proc/loadavg)"
for program in "$server" ${OTHER_SERVER:+"$OTHER_SERVER"}; do
  echo "== $program"
  # shellcheck disable=SC2086
  python3 "$here/burst.py" "$program" --interval-ms $intervals
  if command -v nvim >/dev/null; then
    for interval in $intervals; do
      editor_test_in_home STAVKOLL_LSP="$program" STAVKOLL_BENCH_FILE="$document" \
        STAVKOLL_INTERVAL_MS="$interval" timeout 600 \
        nvim --headless --clean -c "luafile $here/neovim_burst.lua" </dev/null
    done
  else
    echo "no nvim: the Neovim figures need it (scripts/setup-debian.sh installs it)"
  fi
done
