#!/bin/sh
# Drives `stavkoll -a` (and `-l`) from Emacs in batch mode, through Emacs's own
# ispell.el and flyspell.el, set up as docs/editors.md says, with the program
# found on PATH as "stavkoll". Usage: emacs_test.sh STAVKOLL_BINARY EDITORS_MD
# Exits 77 (skipped) only where Emacs is not installed.
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
doc=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v emacs >/dev/null 2>&1; then
  echo "SKIP: emacs is not installed (Debian: apt-get install emacs-nox)"
  exit 77
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A fresh HOME keeps the user's own Emacs set-up and dictionaries out.
mkdir "$home/bin"
ln -s "$program" "$home/bin/stavkoll"
HOME=$home PATH=$home/bin:$PATH STAVKOLL_EDITORS_DOC=$doc \
  emacs --batch -Q -l "$here/emacs_stavkoll.el"
