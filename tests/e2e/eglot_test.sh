#!/bin/sh
# eglot drives stavkoll-lsp as docs/editors.md sets it up: the documented
# forms evaluated as written, stavkoll-lsp found on PATH, a Swedish text
# file opened in text-mode. Emacs 28 has eglot from Debian's elpa-eglot,
# later Emacs built in. Usage: eglot_test.sh STAVKOLL_LSP_BINARY EDITORS_MD
# Exits 77 (skipped) only where Emacs or eglot is not installed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/editor_test.sh"
program=$(editor_test_absolute "$1")
doc=$(editor_test_absolute "$2")
editor_test_require emacs "apt-get install emacs-nox elpa-eglot"
editor_test_scratch_home
mkdir "$home/bin" "$home/texts"
ln -s "$program" "$home/bin/stavkoll-lsp"
printf '%s\n' "Jag komer hem i morgon." "Det är vakert väder i Göteborg." >"$home/texts/brev.txt"
# A fresh HOME keeps the user's own Emacs set-up out; -q, not -Q: the
# site's start-up is what activates Debian's elpa packages, as it does for
# every user.
editor_test_in_home PATH="$home/bin:$PATH" STAVKOLL_EDITORS_DOC="$doc" \
  STAVKOLL_TEST_FILE="$home/texts/brev.txt" timeout 120 emacs --batch -q -l "$here/eglot_stavkoll.el"
