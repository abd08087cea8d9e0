#!/bin/sh
# Drives `stavkoll -a` (and `-l`) from Emacs in batch mode, through Emacs's own
# ispell.el and flyspell.el. Usage: emacs_test.sh STAVKOLL_BINARY
# Exits 77 (skipped) only where Emacs is not installed.
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v emacs >/dev/null 2>&1; then
  echo "SKIP: emacs is not installed (Debian: apt-get install emacs-nox)"
  exit 77
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A fresh HOME keeps the user's own Emacs set-up and dictionaries out.
HOME=$home STAVKOLL_PROGRAM=$program emacs --batch -Q -l "$here/emacs_stavkoll.el"
