#!/bin/sh
# Adds stavkoll.oxt to the user's LibreOffice, after making sure that
# LibreOffice can run it: the extension is Python, and without the office's
# Python support (Debian's python3-uno) unopkg fails with a message about
# com.sun.star.loader.Python that does not say what is missing.
#   install-extension.sh [STAVKOLL.OXT]   (default: stavkoll.oxt beside this script)
set -u
oxt=${1:-$(dirname "$0")/stavkoll.oxt}
if [ ! -f "$oxt" ]; then
  echo "install-extension.sh: $oxt: no such file" >&2
  exit 2
fi
unopkg=$(command -v unopkg || true)
if [ -z "$unopkg" ]; then
  echo "install-extension.sh: LibreOffice's unopkg is not on the PATH; install LibreOffice first" >&2
  exit 2
fi
program=$(dirname "$(readlink -f "$unopkg")")
missing_python() {
  echo "install-extension.sh: LibreOffice's Python support is missing, and stavkoll's" >&2
  echo "extension is written in Python. Install it, then run this again:" >&2
  echo "  Debian, Ubuntu: sudo apt-get install python3-uno" >&2
  echo "  Fedora: sudo dnf install libreoffice-pyuno" >&2
  exit 2
}
if [ ! -e "$program/libpythonloaderlo.so" ] && [ ! -e "$program/pythonloader.py" ]; then
  missing_python
fi
out=$("$unopkg" add "$oxt" 2>&1)
status=$?
printf '%s\n' "$out"
if [ $status -ne 0 ] && printf '%s' "$out" | grep -q 'loader.Python'; then missing_python; fi
if [ $status -eq 0 ]; then
  echo "Added. Restart LibreOffice, then choose stavkoll for Swedish under Verktyg > Alternativ >"
  echo "Språkinställningar > Stavning och grammatik > Redigera... (Tools > Options > Language"
  echo "Settings > Writing Aids > Edit...)."
fi
exit $status
