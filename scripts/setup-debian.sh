#!/usr/bin/env bash
# Installs everything stavkoll needs on Debian 12: the native toolchain and test
# libraries, the i686 mingw-w64 cross compiler with wine to run the Windows
# tests, clang for the fuzzers (with llvm's dlltool, which writes import
# libraries for Microsoft's linker, and lld, which links a host against them
# as that linker does), the Swedish Hunspell word list that
# the default dictionary is compiled from (with Finland-Swedish and the English list that
# finds English passages), the peers the benchmarks compare against
# and Debian's Swedish documentation they check,
# Emacs (with eglot) and Neovim for the editor end-to-end tests, nlohmann/json for the
# language server, Python with what the Python package and the LibreOffice
# extension need, and Enchant with the clients that the provider's tests
# load it into (enchant-2, pyenchant, gspell). Safe to run again: it
# installs only what is missing.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

packages=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev lld llvm
  mingw-w64 g++-mingw-w64-i686 binutils-mingw-w64-i686
  wine wine32:i386
  hunspell-sv-se hunspell-sv hunspell-en-us cfi-sv
  libhunspell-dev libaspell-dev aspell aspell-sv libnuspell-dev nuspell
  gettext
  man-db groff-base bsdextrautils
  emacs-nox elpa-eglot
  libenchant-2-dev enchant-2 python3-enchant python3-gi gir1.2-gspell-1
  python3 python3-dev python3-pybind11 python3-pytest python3-setuptools python3-venv
  python3-distributed
  libreoffice-writer-nogui python3-uno xvfb x11-apps
  nlohmann-json3-dev neovim
  xz-utils zlib1g-dev
  hunspell manpages-sv
  util-linux
)

# apt may be busy (unattended upgrades on a fresh machine) or a mirror may
# fail once: wait for the lock and try a few times.
apt_get() {
  local try
  for try in 1 2 3; do
    if $SUDO apt-get -o DPkg::Lock::Timeout=300 -o Acquire::Retries=3 "$@"; then return 0; fi
    echo "setup: apt-get $1 failed (try $try), retrying" >&2
    sleep 10
  done
  return 1
}

# wine32 is an i386 package.
added_i386=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
  added_i386=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ] || [ "$added_i386" -eq 1 ]; then
  apt_get update -qq
fi
if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tools the build and the tests call, so that a broken install shows here
# and not as a puzzling build failure.
for tool in cmake ninja g++ clang++ i686-w64-mingw32-g++-posix i686-w64-mingw32-windres \
            i686-w64-mingw32-objdump wine wineboot wineserver iconv \
            enchant-2 enchant-lsmod-2 unshare; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "setup: $tool is missing after the install" >&2
    exit 1
  fi
done

echo "setup: all packages present"
