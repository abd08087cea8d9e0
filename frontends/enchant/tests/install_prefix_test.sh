#!/bin/sh
# cmake --install --prefix DIR puts the module under DIR and nowhere else,
# whatever prefix the build was configured for: a test's or a packager's
# install must never write into the system's Enchant folder. Only the
# provider's own install rules run, under a DESTDIR, so nothing can escape.
# usage: install_prefix_test.sh CMAKE INSTALL_SCRIPT
set -eu
cmake=$1 script=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$tmp/root" "$cmake" -DCMAKE_INSTALL_PREFIX="$tmp/prefix" -P "$script" >"$tmp/log" 2>&1 ||
  fail "the install fails: $(cat "$tmp/log")"
found=$(find "$tmp/root" -name enchant_stavkoll.so)
[ -n "$found" ] || fail "no module installed: $(cat "$tmp/log")"
for module in $found; do
  case $(cd "$(dirname "$module")" && pwd -P) in
    "$tmp/root$tmp/prefix"/*) ;;
    *) fail "the module is installed outside the prefix: $module" ;;
  esac
done
