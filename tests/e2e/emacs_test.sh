#!/bin/sh
# Drives `stavkoll -a` (and `-l`) from Emacs in batch mode, through Emacs's own
# ispell.el and flyspell.el, set up as docs/editors.md says, with the program
# found on PATH as "stavkoll". Usage: emacs_test.sh STAVKOLL_BINARY EDITORS_MD
# Exits 77 (skipped) only where Emacs is not installed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/editor_test.sh"
program=$(editor_test_absolute "$1")
doc=$(editor_test_absolute "$2")
editor_test_require emacs "apt-get install emacs-nox"
editor_test_scratch_home
# A fresh HOME keeps the user's own Emacs set-up and dictionaries out.
mkdir "$home/bin"
ln -s "$program" "$home/bin/stavkoll"
editor_test_in_home PATH="$home/bin:$PATH" STAVKOLL_EDITORS_DOC="$doc" \
  emacs --batch -Q -l "$here/emacs_stavkoll.el"
