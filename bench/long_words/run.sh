#!/usr/bin/env bash
# Builds the command-line checker, the language server, the Python package,
# the Enchant provider and the default dictionary, then times words far
# longer than any word in each of them and in Hunspell and Aspell
# (long_words_bench.py). Wall time of each whole run, load included: the
# first row, one short word, is what loading costs.
#
#   bench/long_words/run.sh
#
# Environment: BUILD_DIR (default build-bench; an existing build folder is
# used as configured). Enchant (pyenchant) is timed only where
# a private mount namespace can put the provider among Enchant's modules
# (as the Enchant client test does); nothing is installed.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}

if [ "${1:-}" != --inside ]; then
  # A build folder made already (the tests' one) is taken as it is configured.
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
  fi
  cmake --build "$build" -j4 --target stavkoll_cli stavkoll_lsp stavkoll_python enchant_stavkoll \
    stavkoll_default_dictionary >/dev/null
  args=(--root "$root" --cli "$build/bin/stavkoll" --lsp "$build/bin/stavkoll-lsp"
        --python-path "$build/python" --dictionary "$build/share/stavkoll/sv_SE.dic")
  system_modules=$(pkg-config --variable=libdir enchant-2)/enchant-2
  module=$(find "$build" -name enchant_stavkoll.so | head -n 1)
  if [ -n "$module" ] && [ -d "$system_modules" ] && unshare -m true 2>/dev/null; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/modules" "$work/enchant"
    cp "$system_modules"/*.so "$work/modules/" 2>/dev/null || true
    ln -sf "$module" "$work/modules/enchant_stavkoll.so"
    printf 'sv_SE:stavkoll\n' >"$work/enchant/enchant.ordering"
    ENCHANT_CONFIG_DIR="$work/enchant" unshare -m bash "$0" --inside "$work/modules" \
      "$system_modules" "${args[@]}"
  else
    python3 "$root/bench/long_words/long_words_bench.py" "${args[@]}"
  fi
  exit
fi

shift
modules=$1 system_modules=$2
shift 2
mount --bind "$modules" "$system_modules"
python3 "$root/bench/long_words/long_words_bench.py" --enchant "$@"
