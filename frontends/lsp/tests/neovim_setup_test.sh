#!/bin/sh
# The Neovim set-up of docs/editors.md, as written: its Lua block is the
# init.lua of a headless Neovim, stavkoll-lsp is found on PATH as a user
# has it, and two Swedish files (text and Markdown) opened one after the
# other must both get their diagnostics from the one server.
# Usage: neovim_setup_test.sh STAVKOLL_LSP_BINARY EDITORS_MD. Exits 77
# (skipped) only where Neovim is not installed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../../tests/support/editor_test.sh"
program=$(editor_test_absolute "$1")
doc=$2
editor_test_require nvim "apt-get install neovim"
editor_test_scratch_home
# The first Lua block after the Neovim heading.
awk '/^\*\*Neovim\*\*/ { found = 1 } found && /^```lua$/ { on = 1; next }
     on && /^```$/ { exit } on { print }' "$doc" >"$home/init.lua"
if ! grep -q stavkoll-lsp "$home/init.lua"; then
  echo "FAIL: no Neovim set-up in $doc"
  exit 1
fi
mkdir -p "$home/bin" "$home/texts"
ln -s "$program" "$home/bin/stavkoll-lsp"
printf '%s\n' "Jag komer hem i morgon." "Det är vakert väder." >"$home/texts/brev.txt"
printf '%s\n' "# Rubrik" "" "Vi ses på fredag, hälsningar från Grzegorzewski." >"$home/texts/notes.md"
cd "$home/texts"
editor_test_in_home PATH="$home/bin:$PATH" \
  timeout 120 nvim --headless -u "$home/init.lua" -i NONE \
  -c "luafile $here/neovim_setup_test.lua" </dev/null
