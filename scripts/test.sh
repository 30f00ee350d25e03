#!/usr/bin/env bash
# Builds everything and runs every test. Used by CI as it is.
#   1. the normal build: core, program, benchmarks, all unit and GUI tests;
#   2. the fuzzers of the formula evaluator, for a bounded time;
#   3. the core and its unit tests again under AddressSanitizer and UBSan.
# Every build treats compiler warnings as errors (ODE_WERROR).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DODE_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The fuzzers of the formula evaluator (clang, libFuzzer, ASan and UBSan), 30 s
# each; scripts/fuzz.sh without arguments is the long run.
echo "== fuzz the formula evaluator"
ODE_WERROR=ON FUZZ_BUILD_DIR=build-fuzz bash scripts/fuzz.sh 0 30

echo "== core under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DODE_SANITIZE=ON -DODE_BUILD_GUI=OFF -DODE_BUILD_BENCH=OFF -DODE_WERROR=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
