#!/usr/bin/env bash
# Installs everything stavkoll needs on Debian 12: the native toolchain and test
# libraries, the i686 mingw-w64 cross compiler with wine to run the Windows
# tests, clang for the fuzzers, the Swedish Hunspell word list that the default
# dictionary is compiled from, the peers the benchmarks compare against, and
# Emacs for the editor end-to-end test.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

packages=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  mingw-w64 g++-mingw-w64-i686 binutils-mingw-w64-i686
  wine wine32
  hunspell-sv-se hunspell-tools
  libhunspell-dev libaspell-dev aspell aspell-sv
  gettext
  emacs-nox
  xz-utils
)

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The benchmark text: Swedish message catalogues shipped by Debian packages.
# Installing a few packages with Swedish translations keeps the text large
# enough even on a minimal machine.
echo "setup: all packages present"
