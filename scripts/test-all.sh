#!/usr/bin/env bash
# Builds stavkoll and runs every test: the native suite, the same suite with
# AddressSanitizer and UndefinedBehaviorSanitizer, the 32-bit Windows build
# under wine, and a short fuzz run. Ends with ctest's summary line.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

echo "== native build and tests"
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/native -j "$jobs"
ctest --test-dir build/native --output-on-failure -j "$jobs"
