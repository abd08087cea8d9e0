#!/bin/sh
# The README's Install section as a user follows it, against an installed
# tree: examples/host.c built with pkg-config and with find_package(stavkoll),
# and with add_subdirectory from the sources, each run against the installed
# default dictionary; then the tree moved to another folder, where every
# installed front end still finds its own data.
# usage: check_install.sh PREFIX
set -eu
prefix=$1
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
moved=$tmp/elsewhere/tree
# The tree goes back where it was found, also when a check fails while it
# is moved.
trap 'if [ -d "$moved" ]; then mv "$moved" "$prefix"; fi; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# "hus" is known, "komer" is not and has "kommer" among its suggestions; the
# host's exit status is 1 for an unknown word.
check_run() {
  what=$1
  shift
  status=0
  "$@" hus komer > "$tmp/out" 2>&1 || status=$?
  [ "$status" -eq 1 ] || { cat "$tmp/out" >&2; fail "$what: exit status $status, not 1"; }
  grep -qx 'hus: known' "$tmp/out" || fail "$what: hus is not known"
  grep -qx 'komer: unknown' "$tmp/out" || fail "$what: komer is not unknown"
  grep -qx '  kommer' "$tmp/out" || fail "$what: no suggestion kommer"
}

# The manual pages where man looks under the prefix.
for page in stavkoll stavkoll-lsp stavkoll-mkdict; do
  [ -f "$prefix/share/man/man1/$page.1" ] || fail "no manual page $page.1 under $prefix/share/man/man1"
done

# pkg-config: the .pc file under the prefix's library folder, whatever its
# name there (lib, lib64, lib/<triplet>).
pc=$(find "$prefix" -name stavkoll.pc | head -n 1)
[ -n "$pc" ] || fail "no stavkoll.pc under $prefix"
PKG_CONFIG_PATH=$(dirname "$pc")
export PKG_CONFIG_PATH
dictionary=$(pkg-config --variable=dictionary stavkoll)
[ -f "$dictionary" ] || fail "pkg-config names the dictionary $dictionary, which is not there"
# The word frequencies travel with the notice their licence asks for.
if [ -f "$(dirname "$dictionary")/sv_SE.freq" ]; then
  [ -f "$(dirname "$dictionary")/wordfreq-NOTICE.md" ] ||
    fail "sv_SE.freq is installed without wordfreq-NOTICE.md"
fi
# shellcheck disable=SC2046
cc "$src/examples/host.c" $(pkg-config --cflags --libs stavkoll) -o "$tmp/host-pc" ||
  fail "host.c does not build with pkg-config"
# The prefix is no system library folder, so the loader is told where it is.
check_run pkg-config env LD_LIBRARY_PATH="$(pkg-config --variable=libdir stavkoll)" \
  "$tmp/host-pc" "$dictionary"

# The speller's library: its example host with pkg-config, which finds the
# installed default dictionary beside the library and knows compounds.
if [ -f "$PKG_CONFIG_PATH/stavkoll-speller.pc" ]; then
  # shellcheck disable=SC2046
  cc "$src/examples/speller_host.c" $(pkg-config --cflags --libs stavkoll-speller) \
    -o "$tmp/speller-host" || fail "speller_host.c does not build with pkg-config"
  status=0
  env LD_LIBRARY_PATH="$(pkg-config --variable=libdir stavkoll-speller)" STAVKOLL_DICTIONARY= \
    "$tmp/speller-host" > "$tmp/out" 2>&1 || status=$?
  [ "$status" -eq 1 ] && grep -qx 'datanätverk: known' "$tmp/out" &&
    grep -qx '  datanätverk' "$tmp/out" ||
    { cat "$tmp/out" >&2; fail "speller-host: exit status $status, or wrong answers"; }
  echo "install: speller_host.c built with pkg-config and run: ok"
fi

# CMake, with the lines docs/c-api.md gives.
mkdir "$tmp/cmake"
cp "$src/examples/host.c" "$tmp/cmake/"
cat > "$tmp/cmake/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(host C)
find_package(stavkoll REQUIRED)
add_executable(host host.c)
target_link_libraries(host PRIVATE stavkoll::stavkoll)
file(WRITE ${CMAKE_BINARY_DIR}/dictionary.txt "${STAVKOLL_DEFAULT_DICTIONARY}")
CMAKE
cmake -S "$tmp/cmake" -B "$tmp/cmake/build" -DCMAKE_PREFIX_PATH="$prefix" > "$tmp/cmake.log" 2>&1 ||
  { cat "$tmp/cmake.log" >&2; fail "find_package(stavkoll) fails"; }
cmake --build "$tmp/cmake/build" > "$tmp/build.log" 2>&1 ||
  { cat "$tmp/build.log" >&2; fail "host.c does not build with find_package(stavkoll)"; }
cmake_dictionary=$(cat "$tmp/cmake/build/dictionary.txt")
[ "$cmake_dictionary" -ef "$dictionary" ] ||
  fail "STAVKOLL_DEFAULT_DICTIONARY is '$cmake_dictionary', not $dictionary"
# CMake links the imported library with its folder as the build tree's rpath.
check_run find_package "$tmp/cmake/build/host" "$cmake_dictionary"
echo "install: host.c built with pkg-config and find_package(stavkoll), both run: ok"

# A project that carries the sources: add_subdirectory gives the same
# stavkoll::stavkoll, and none of stavkoll's tests.
mkdir "$tmp/subproject"
cp "$src/examples/host.c" "$tmp/subproject/"
cat > "$tmp/subproject/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(host C)
enable_testing()
add_subdirectory("$src" stavkoll EXCLUDE_FROM_ALL)
add_executable(host host.c)
target_link_libraries(host PRIVATE stavkoll::stavkoll)
CMAKE
cmake -S "$tmp/subproject" -B "$tmp/subproject/build" > "$tmp/subproject.log" 2>&1 ||
  { cat "$tmp/subproject.log" >&2; fail "add_subdirectory(stavkoll) fails"; }
cmake --build "$tmp/subproject/build" -j "${STAVKOLL_JOBS:-4}" --target host > "$tmp/build.log" 2>&1 ||
  { cat "$tmp/build.log" >&2; fail "host.c does not build with add_subdirectory(stavkoll)"; }
(cd "$tmp/subproject/build" && ctest -N) | grep -qx 'Total Tests: 0' ||
  fail "add_subdirectory(stavkoll) registers stavkoll's tests in the including project"
check_run add_subdirectory "$tmp/subproject/build/host" "$dictionary"
echo "install: host.c built with add_subdirectory(stavkoll) and run: ok"

# The Enchant provider, where it was built: Enchant's clients load the
# installed module, which finds the installed library and dictionary.
module=$(find "$prefix" -name enchant_stavkoll.so | head -n 1)
if [ -n "$module" ]; then
  status=0
  compounds=""
  if [ -f "$prefix/share/stavkoll/sv_SE.compounds" ]; then compounds=1; fi
  env -u STAVKOLL_DICTIONARY STAVKOLL_TEST_COMPOUNDS="$compounds" \
    bash "$src/frontends/enchant/tests/enchant_clients_test.sh" "$module" \
    "$(pkg-config --variable=libdir enchant-2)/enchant-2" "$prefix/bin/stavkoll" \
    > "$tmp/enchant.log" 2>&1 || status=$?
  case $status in
    0) echo "install: the installed Enchant provider answers Enchant's clients: ok" ;;
    77) echo "install: Enchant provider not tried: $(cat "$tmp/enchant.log")" ;;
    *) cat "$tmp/enchant.log" >&2; fail "the installed Enchant provider" ;;
  esac
fi

# The tree moved: the prefix compiled into its binaries holds nothing, and
# the program, the speller's library, the Enchant module and the Python
# module each find the dictionary and the files beside it (compounds, the
# English list, Finland-Swedish) from where they lie, without
# STAVKOLL_DICTIONARY.
mkdir -p "$(dirname "$moved")"
mv "$prefix" "$moved"
data=$moved/share/stavkoll
[ ! -e "$prefix" ] || fail "$prefix is still there after the move"
unset STAVKOLL_DICTIONARY

# moved_cli WHAT TEXT EXPECTED [OPTION...]: stavkoll -l of the moved tree
# lists exactly EXPECTED (words one a line, empty for none).
moved_cli() {
  what=$1 text=$2 expected=$3
  shift 3
  status=0
  printf '%s\n' "$text" | "$moved/bin/stavkoll" -l "$@" > "$tmp/out" 2>&1 || status=$?
  [ "$status" -le 1 ] && [ "$(cat "$tmp/out")" = "$expected" ] ||
    { cat "$tmp/out" >&2; fail "moved tree, stavkoll -l $*: $what (exit status $status)"; }
}
# "datanätverk" is known only through the compound data.
compound=""
if [ -f "$data/sv_SE.compounds" ]; then compound=" datanätverk"; fi
moved_cli "the default dictionary" "hus komer$compound" komer
if [ -f "$data/english-1.dic" ]; then
  moved_cli "the English list" "hus komer, the quick brown fox jumps" komer
fi
if [ -f "$data/sv_FI.dic" ]; then
  moved_cli "Finland-Swedish" "Vi for till Esbo" "" -d sv_FI
fi
echo "install: stavkoll of a moved tree finds its data: ok"

if [ -x "$tmp/speller-host" ]; then
  status=0
  env LD_LIBRARY_PATH="$(dirname "$(find "$moved" -name 'libstavkoll-speller.so*' | head -n 1)")" \
    "$tmp/speller-host" > "$tmp/out" 2>&1 || status=$?
  [ "$status" -eq 1 ] && grep -qx 'datanätverk: known' "$tmp/out" ||
    { cat "$tmp/out" >&2; fail "moved tree: speller-host, exit status $status, or wrong answers"; }
  echo "install: the speller's library of a moved tree finds its data: ok"
fi

# The Enchant module: loaded by its own path, it finds the library and the
# data of its tree; then by enchant-2 through a link in Enchant's own folder
# (a folder holding it alone, mounted over Enchant's in a private mount
# namespace, so that no other provider answers for sv_SE in its stead), the
# way a private tree's module is shown to Enchant. Through a link the loader
# looks for the library beside the link, so it is named outright; the
# module still finds its data beside where it really lies.
module=$(find "$moved" -name enchant_stavkoll.so | head -n 1)
if [ -n "$module" ]; then
  # shellcheck disable=SC2046
  cc "$src/tests/install/enchant_loader.c" $(pkg-config --cflags enchant-2) -ldl \
    -o "$tmp/enchant-loader" || fail "enchant_loader.c does not build"
  # shellcheck disable=SC2086
  "$tmp/enchant-loader" "$module" sv_SE hus komer $compound > "$tmp/out" 2>&1 &&
    [ "$(cat "$tmp/out")" = komer ] ||
    { cat "$tmp/out" >&2; fail "moved tree: the Enchant module loaded by its path"; }
  echo "install: the Enchant module of a moved tree finds its data: ok"
  if unshare -m true 2>/dev/null && command -v enchant-2 > /dev/null; then
    system_modules="$(pkg-config --variable=libdir enchant-2)/enchant-2"
    mkdir -p "$tmp/modules" "$tmp/enchant"
    ln -s "$module" "$tmp/modules/enchant_stavkoll.so"
    printf 'sv_SE:stavkoll\n' > "$tmp/enchant/enchant.ordering"
    status=0
    # shellcheck disable=SC2016
    printf 'hus komer%s\n' "$compound" |
      env ENCHANT_CONFIG_DIR="$tmp/enchant" HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" \
        XDG_DATA_HOME="$tmp/data" LD_LIBRARY_PATH="$(dirname "$(dirname "$module")")" \
        unshare -m sh -c 'mount --bind "$1" "$2" && exec enchant-2 -l -d sv_SE' sh \
        "$tmp/modules" "$system_modules" > "$tmp/out" 2>&1 || status=$?
    [ "$status" -eq 0 ] && [ "$(cat "$tmp/out")" = komer ] ||
      { cat "$tmp/out" >&2; fail "moved tree: enchant-2 -l -d sv_SE (exit status $status)"; }
    echo "install: enchant-2 with the Enchant module of a moved tree linked in finds its data: ok"
  else
    echo "install: enchant-2 not tried on the moved tree: no private mount namespace or no enchant-2"
  fi
fi

# The Python package, with the interpreter it was built for (the first that
# imports it).
python_module=$(find "$moved" -name '_stavkoll*.so' | head -n 1)
if [ -n "$python_module" ]; then
  packages=$(dirname "$(dirname "$python_module")")
  found=""
  for python in python3 /usr/bin/python3; do
    if found=$(PYTHONPATH="$packages" "$python" -c \
        'import stavkoll; print(stavkoll.default_dictionary())' 2>/dev/null); then
      break
    fi
  done
  [ -n "$found" ] || fail "moved tree: no python3 imports the package in $packages"
  [ "$found" -ef "$data/sv_SE.dic" ] ||
    fail "moved tree: the Python package finds '$found', not $data/sv_SE.dic"
  echo "install: the Python package of a moved tree finds its data: ok"
fi
mv "$moved" "$prefix"
