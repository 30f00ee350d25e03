#!/usr/bin/env bash
# Builds everything and runs every test. Used by CI as it is. The stages:
#   install     the packages of every stage (scripts/install-deps.sh);
#   tests       the normal build: core, program, all unit and GUI tests (the
#               benchmarks are scripts/bench.sh's: no test runs them);
#   package     the Debian package: built, checked by lintian, installed, run, removed;
#   windows     the core and its tests built for Windows (MinGW-w64) and run under Wine;
#   fuzz        the fuzzers of the formula evaluator, a fixed number of inputs from a fixed seed;
#   sanitizers  the core and its unit tests again under AddressSanitizer and UBSan.
# Every stage runs, whether or not the ones before it passed; a stage stops at
# its first failing command. At the end a table gives each stage's result and
# time, and a last line the counts, "N passed, N failed"; the script fails when
# any stage did. The normal, fuzz and sanitizer builds treat compiler warnings
# as errors (ODE_WERROR).
#   JOBS  parallel compile and test jobs of every stage (default: the number of cores)
set -uo pipefail
cd "$(dirname "$0")/.."

export JOBS=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

stage_install() {
  bash scripts/install-deps.sh run test package windows fuzz
}

stage_tests() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DODE_WERROR=ON -DBUILD_TESTING=ON
  cmake --build build -j "$JOBS"
  ctest --test-dir build --output-on-failure -j "$JOBS"
}

stage_package() {
  bash scripts/check-package.sh
}

stage_windows() {
  bash scripts/test-windows.sh
}

# 200,000 inputs per fuzzer, from seed 1: the same inputs on every machine,
# however fast, so a finding comes back on the next run. scripts/fuzz.sh
# without arguments is the long run.
stage_fuzz() {
  ODE_WERROR=ON FUZZ_BUILD_DIR=build-fuzz FUZZ_SEED=1 bash scripts/fuzz.sh 200000 0
}

stage_sanitizers() {
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DODE_SANITIZE=ON -DODE_BUILD_GUI=OFF -DODE_BUILD_BENCH=OFF -DODE_WERROR=ON
  cmake --build build-asan -j "$JOBS"
  ctest --test-dir build-asan --output-on-failure -j "$JOBS"
}

names=()
results=()
seconds=()
run_stage() {
  local name=$1 start=$SECONDS status
  echo "== $name"
  # A subshell of its own with -e: the stage ends at its first failing
  # command, and the script goes on with the next stage.
  (
    set -e
    "stage_$name"
  )
  status=$?
  names+=("$name")
  seconds+=($((SECONDS - start)))
  if [ "$status" -eq 0 ]; then
    results+=(passed)
  else
    results+=(failed)
    echo "== $name: FAILED (exit status $status)" >&2
  fi
}

for stage in install tests package windows fuzz sanitizers; do
  run_stage "$stage"
done

passed=0
failed=0
echo
echo "== summary"
printf '%-12s %-8s %8s\n' stage result seconds
for i in "${!names[@]}"; do
  printf '%-12s %-8s %8d\n' "${names[$i]}" "${results[$i]}" "${seconds[$i]}"
  if [ "${results[$i]}" = passed ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
