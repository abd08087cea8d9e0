#!/bin/sh
# eglot drives stavkoll-lsp as docs/editors.md sets it up: the documented
# forms evaluated as written, stavkoll-lsp found on PATH, a Swedish text
# file opened in text-mode. Emacs 28 has eglot from Debian's elpa-eglot,
# later Emacs built in. Usage: eglot_test.sh STAVKOLL_LSP_BINARY EDITORS_MD
# Exits 77 (skipped) only where Emacs or eglot is not installed.
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
doc=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v emacs >/dev/null 2>&1; then
  echo "SKIP: emacs is not installed (Debian: apt-get install emacs-nox elpa-eglot)"
  exit 77
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir "$home/bin" "$home/texts"
ln -s "$program" "$home/bin/stavkoll-lsp"
printf '%s\n' "Jag komer hem i morgon." "Det är vakert väder i Göteborg." >"$home/texts/brev.txt"
# A fresh HOME keeps the user's own Emacs set-up out; -q, not -Q: the
# site's start-up is what activates Debian's elpa packages, as it does for
# every user.
HOME=$home PATH=$home/bin:$PATH STAVKOLL_EDITORS_DOC=$doc STAVKOLL_TEST_FILE=$home/texts/brev.txt \
  timeout 120 emacs --batch -q -l "$here/eglot_stavkoll.el"
