#!/bin/sh
# Runs neovim_test.lua in a headless Neovim with a private HOME and XDG
# folders, so that neither the user's set-up nor ours leaks in.
# Usage: neovim_test.sh STAVKOLL_LSP_BINARY. Exits 77 (skipped) only where
# Neovim is not installed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../../tests/support/editor_test.sh"
program=$(editor_test_absolute "$1")
editor_test_require nvim "apt-get install neovim"
editor_test_scratch_home
printf '%s\n' "Jag komer hem i morgon." "Det är vakert väder i Göteborg." \
  "Hälsningar från Grzegorzewski" >"$home/brev.txt"
editor_test_in_home STAVKOLL_LSP="$program" STAVKOLL_TEST_FILE="$home/brev.txt" \
  STAVKOLL_TEST_PERSONAL="$home/egen.dic" \
  timeout 120 nvim --headless --clean -c "luafile $here/neovim_test.lua" </dev/null
