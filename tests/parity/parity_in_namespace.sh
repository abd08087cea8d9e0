#!/usr/bin/env bash
# Runs a command with the Enchant provider among Enchant's, installing
# nothing: in a private mount namespace a temporary folder with Enchant's
# own providers and this module is mounted over Enchant's module folder,
# and PARITY_ENCHANT is set. Where no mount namespace can be made, the
# command runs as it is, without it.
#   parity_in_namespace.sh MODULE ENCHANT_MODULE_DIR COMMAND...
set -u
if [ "${1:-}" != --inside ]; then
  module=$1 system_modules=$2
  shift 2
  if [ ! -e "$module" ] || ! unshare -m true 2>/dev/null; then exec "$@"; fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/modules"
  cp "$system_modules"/*.so "$work/modules/" 2>/dev/null
  # A link, so that the module still lies in the build tree and finds the
  # build's default dictionary beside it.
  ln -sf "$module" "$work/modules/enchant_stavkoll.so"
  chmod 755 "$work" "$work/modules"
  unshare -m bash "$0" --inside "$work/modules" "$system_modules" "$@"
  exit $?
fi
modules=$2 system_modules=$3
shift 3
mount --bind "$modules" "$system_modules" || { echo "FAIL: cannot mount over $system_modules"; exit 1; }
PARITY_ENCHANT=1 exec "$@"
