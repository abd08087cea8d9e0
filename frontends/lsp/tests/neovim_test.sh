#!/bin/sh
# Runs neovim_test.lua in a headless Neovim with a private HOME and XDG
# folders, so that neither the user's set-up nor ours leaks in.
# Usage: neovim_test.sh STAVKOLL_LSP_BINARY. Exits 77 (skipped) only where
# Neovim is not installed.
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v nvim >/dev/null 2>&1; then
  echo "SKIP: nvim is not installed (Debian: apt-get install neovim)"
  exit 77
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
printf '%s\n' "Jag komer hem i morgon." "Det är vakert väder i Göteborg." \
  "Hälsningar från Grzegorzewski" >"$home/brev.txt"
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state \
  XDG_CACHE_HOME=$home/cache STAVKOLL_LSP=$program STAVKOLL_TEST_FILE=$home/brev.txt \
  STAVKOLL_TEST_PERSONAL=$home/egen.dic \
  timeout 120 nvim --headless --clean -c "luafile $here/neovim_test.lua" </dev/null
