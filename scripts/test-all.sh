#!/usr/bin/env bash
# Builds stavkoll and runs every test, in this order:
#   1. the native suite (gcc), which also compiles the default dictionary
#      and builds the benchmarks;
#   2. the README's Install recipe: a Release build installed into a
#      temporary prefix, and examples/host.c built and run against it;
#   3. the same suite with AddressSanitizer and UndefinedBehaviorSanitizer;
#   4. the 32-bit Windows build (mingw-w64) with its suite run under wine;
#   5. a short fuzz run (clang, libFuzzer) of every fuzz target from its
#      seed corpus, which must find nothing.
# Every stage runs even when an earlier one failed. The last line adds up all
# ctest results and fuzz runs: "N passed, N failed". Exits nonzero on any
# failure.
#
# The native, sanitize and mingw stages must have the default dictionary: a
# stage that ends without one fails, since the tests that need it would
# otherwise be left out without a word.
#
# Environment: STAVKOLL_BUILD_ROOT (default build/, relative to the source
# tree, or an absolute path), STAVKOLL_JOBS (default: the number of cores, at
# most 8; the pip test's build uses it too), STAVKOLL_FUZZ_SECONDS (default 15
# per target), STAVKOLL_STAGES (default "native install sanitize mingw fuzz").
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
root=$(pwd)

build_root=${STAVKOLL_BUILD_ROOT:-build}
case $build_root in
  /*) ;;
  *) build_root="$root/$build_root" ;;
esac
jobs=${STAVKOLL_JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ "$jobs" -gt 8 ]; then jobs=8; fi
# For the builds that the tests start themselves (the pip test's).
export STAVKOLL_JOBS=$jobs
fuzz_seconds=${STAVKOLL_FUZZ_SECONDS:-15}
stages=${STAVKOLL_STAGES:-native install sanitize mingw fuzz}

generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi

# The default dictionary is compiled once, by the native build; the other
# builds take that file (STAVKOLL_DEFAULT_DICTIONARY) instead of compiling
# their own. Without it the sanitized build compiles its own, and the
# Windows build, which cannot run the compilers it builds, fails.
dictionary="$build_root/native/share/stavkoll/sv_SE.dic"
dictionary_args=()
take_native_dictionary() {
  if [ -f "$dictionary" ]; then
    dictionary_args=(-DSTAVKOLL_BUILD_DICTIONARY=ON "-DSTAVKOLL_DEFAULT_DICTIONARY=$dictionary")
  else
    dictionary_args=(-DSTAVKOLL_BUILD_DICTIONARY=ON -DSTAVKOLL_DEFAULT_DICTIONARY=)
  fi
}

# has_dictionary STAGE DIR: 0 when the build in DIR has the default
# dictionary; else says so and remembers the configure log.
has_dictionary() {
  if [ -f "$2/share/stavkoll/sv_SE.dic" ]; then return 0; fi
  echo "== $1: FAILED: no default dictionary in $2 (hunspell-sv-se missing, or no native stage" \
       "before a cross build?); its tests would be left out"
  remember_failure "$2.configure.log"
  return 1
}

passed=0
failed=0
skipped=0
summary=()
# Logs whose end is printed again after the summary: a CI system that keeps
# only the start and the end of the output still shows why a stage failed.
failure_logs=()
remember_failure() { failure_logs+=("$1"); }

stamp() { date +%s; }
started=$(stamp)

# note STAGE PASSED FAILED [SKIPPED]
note() {
  passed=$((passed + $2))
  failed=$((failed + $3))
  skipped=$((skipped + ${4:-0}))
  summary+=("$(printf '%-9s %4d passed, %d failed, %d skipped  (%ds)' "$1" "$2" "$3" "${4:-0}" \
               "$(( $(stamp) - stage_start ))")")
}

# configure_and_build STAGE DIR CMAKE-ARGS...: 0 when the build succeeded.
configure_and_build() {
  local stage=$1 dir=$2
  shift 2
  echo "== $stage: configure $dir"
  if ! cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTAVKOLL_WERROR=ON "$@" >"$dir.configure.log" 2>&1; then
    cat "$dir.configure.log"
    echo "== $stage: configuration FAILED"
    remember_failure "$dir.configure.log"
    return 1
  fi
  echo "== $stage: build"
  if ! cmake --build "$dir" -j "$jobs" 2>&1 | tee "$dir.build.log"; then
    echo "== $stage: build FAILED"
    remember_failure "$dir.build.log"
    return 1
  fi
}

# run_ctest STAGE DIR: runs the suite and notes ctest's own counts.
run_ctest() {
  local stage=$1 dir=$2 log="$2.ctest.log"
  echo "== $stage: ctest"
  # A hung test (a wine dialog, a lost lock) fails after 15 minutes instead of
  # eating the CI's time.
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 900 2>&1 | tee "$log"
  local line total bad skip
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  if [ -z "$line" ]; then
    echo "== $stage: ctest gave no summary"
    remember_failure "$log"
    note "$stage" 0 1
    return
  fi
  bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
  # ctest counts a skipped test among the passed ones; it lists them apart.
  skip=$(grep -cE '^[[:space:]]+[0-9]+ - .* \(Skipped\)$' "$log" || true)
  if [ "$bad" -gt 0 ]; then
    bad=$(rerun_sanitizer_faults "$dir" "$log" "$bad")
    if [ "$bad" -gt 0 ]; then remember_failure "$log"; fi
  fi
  note "$stage" $((total - bad - skip)) "$bad" "$skip"
}

# LeakSanitizer sometimes fails in its own tracer at exit ("Tracer caught
# signal 11", "LeakSanitizer has encountered a fatal error") after a test
# passed, and more often on a loaded machine: that says nothing about the
# code. A test that failed only so is run once more on its own; a test with
# any other failure, a leak report or a sanitizer error among them, is not.
# rerun_sanitizer_faults DIR LOG BAD: prints how many tests still failed.
rerun_sanitizer_faults() {
  local dir=$1 log=$2 bad=$3 names
  names=$(awk '
    function finish() {
      if (name != "" && lsan_fault && !other) print name
      name = ""
    }
    /^[0-9]+\/[0-9]+ Test +#[0-9]+: / || /^ +Start +[0-9]+: / || /tests passed, / {
      finish()
      if ($0 ~ /\*\*\*Failed|Subprocess aborted|Exception:/) {
        name = $0; sub(/^[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", name); sub(/ .*/, "", name)
        lsan_fault = 0; other = 0
      }
      next
    }
    name != "" && /LeakSanitizer has encountered a fatal error/ { lsan_fault = 1; next }
    name != "" && /ERROR: |runtime error:|\[  FAILED  \]|Failure$/ { other = 1 }
    END { finish() }' "$log")
  if [ -z "$names" ]; then echo "$bad"; return; fi
  local again=0 name
  for name in $names; do
    echo "== LeakSanitizer failed in itself in $name; running it once more" >&2
    if ctest --test-dir "$dir" --output-on-failure --timeout 900 -R "^${name}\$" >>"$log.rerun" 2>&1; then
      again=$((again + 1))
    else
      cat "$log.rerun" >&2
    fi
  done
  echo $((bad - again))
}

stage_native() {
  local dir="$build_root/native"
  # The benchmarks are built (never run) so that a change of the library's
  # internals cannot leave them broken unseen.
  if configure_and_build native "$dir" -DSTAVKOLL_BUILD_DICTIONARY=ON -DSTAVKOLL_DEFAULT_DICTIONARY= \
       -DSTAVKOLL_BUILD_BENCH=ON &&
     has_dictionary native "$dir"; then
    run_ctest native "$dir"
  else
    note native 0 1
  fi
}

# The Install section of the README as written (a Release build, default
# options: no warnings as errors), into a temporary prefix; then the host
# example against the installed tree. It counts as one test. The native
# build's dictionary is reused when there is one, as the slowest step.
stage_install() {
  local dir="$build_root/release" prefix ok=0
  local args=()
  if [ -f "$dictionary" ]; then args=("-DSTAVKOLL_DEFAULT_DICTIONARY=$dictionary"); fi
  prefix=$(mktemp -d)
  echo "== install: configure $dir (Release), install into $prefix"
  if cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
       "${args[@]}" >"$dir.configure.log" 2>&1; then
    if ! cmake --build "$dir" -j "$jobs" 2>&1 | tee "$dir.build.log"; then
      remember_failure "$dir.build.log"
    elif ! cmake --install "$dir" >"$dir.install.log" 2>&1; then
      cat "$dir.install.log"
      remember_failure "$dir.install.log"
    elif sh tests/install/check_install.sh "$prefix" 2>&1 | tee "$dir.check.log"; then
      ok=1
    else
      remember_failure "$dir.check.log"
    fi
  else
    cat "$dir.configure.log"
    remember_failure "$dir.configure.log"
  fi
  rm -rf "$prefix"
  if [ "$ok" -eq 1 ]; then note install 1 0; else echo "== install: FAILED"; note install 0 1; fi
}

stage_sanitize() {
  local dir="$build_root/sanitize"
  take_native_dictionary
  if configure_and_build sanitize "$dir" -DSTAVKOLL_SANITIZE=ON "${dictionary_args[@]}" &&
     has_dictionary sanitize "$dir"; then
    local -x ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
    run_ctest sanitize "$dir"
  else
    note sanitize 0 1
  fi
}

stage_mingw() {
  local dir="$build_root/mingw"
  take_native_dictionary
  if configure_and_build mingw "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-mingw.cmake" \
       "${dictionary_args[@]}" && has_dictionary mingw "$dir"; then
    run_ctest mingw "$dir"
    # Leave no wine server of this build's prefix behind.
    WINEPREFIX="$dir/wineprefix" wineserver -k >/dev/null 2>&1 || true
  else
    note mingw 0 1
  fi
}

# Each fuzz target runs for fuzz_seconds from a scratch copy of its seed
# corpus (new inputs go there, not into the repository) and must end
# cleanly: a crash, a sanitizer report, a leak or a slow input fails it.
stage_fuzz() {
  local dir="$build_root/fuzz"
  if ! configure_and_build fuzz "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
       -DSTAVKOLL_BUILD_FUZZERS=ON \
       -DBUILD_TESTING=OFF -DSTAVKOLL_BUILD_FRONTENDS=OFF -DSTAVKOLL_BUILD_DICTIONARY=OFF; then
    note fuzz 0 1
    return
  fi
  local ok=0 bad=0 fuzzer name seeds work tmp=""
  # The targets write their dictionary files under TMPDIR: a tmpfs makes the
  # saving targets many times faster.
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then tmp=$(mktemp -d /dev/shm/stavkoll-fuzz.XXXXXX); fi
  for fuzzer in "$dir"/bin/*_fuzzer; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer" _fuzzer)
    seeds="fuzz/corpus/$name"
    work="$dir/corpus/$name"
    rm -rf "$work" "$dir/artifacts/$name"
    mkdir -p "$work" "$dir/artifacts/$name"
    echo "== fuzz: $name for ${fuzz_seconds}s"
    if TMPDIR=${tmp:-${TMPDIR:-/tmp}} "$fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
         -artifact_prefix="$dir/artifacts/$name/" "$work" "$seeds" >"$dir/$name.log" 2>&1; then
      tail -n 12 "$dir/$name.log"
      ok=$((ok + 1))
    else
      tail -n 60 "$dir/$name.log"
      echo "== fuzz: $name FAILED; the input is in $dir/artifacts/$name/"
      remember_failure "$dir/$name.log"
      bad=$((bad + 1))
    fi
  done
  if [ -n "$tmp" ]; then rm -rf "$tmp"; fi
  if [ $((ok + bad)) -eq 0 ]; then
    echo "== fuzz: no fuzz targets were built"
    bad=1
  fi
  note fuzz "$ok" "$bad"
}

mkdir -p "$build_root"
for stage in $stages; do
  stage_start=$(stamp)
  "stage_$stage"
done

for log in "${failure_logs[@]}"; do
  echo
  echo "== the end of $log"
  tail -n 40 "$log"
done
echo
echo "== summary ($(( $(stamp) - started ))s)"
for line in "${summary[@]}"; do echo "   $line"; done
if [ "$skipped" -gt 0 ]; then
  echo "$passed passed, $failed failed, $skipped skipped"
else
  echo "$passed passed, $failed failed"
fi
[ "$failed" -eq 0 ]
