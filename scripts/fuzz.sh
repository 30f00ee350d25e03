#!/usr/bin/env bash
# Builds the libFuzzer harnesses of the formula evaluator with clang (ASan and
# UBSan) and runs each of them.
#
#   bash scripts/fuzz.sh [RUNS] [SECONDS]
#     RUNS     inputs per harness; 0 for no bound (default 10000000)
#     SECONDS  time per harness; 0 for no bound (default 0)
#
#   bash scripts/fuzz.sh                 # the long run: 10 million inputs each
#   bash scripts/fuzz.sh 0 30            # 30 s each, as CI runs them
#
# FUZZ_BUILD_DIR (default build-fuzz) is the build folder; FUZZ_HARNESSES
# (default: all of them) the harnesses to run, e.g. "compiled_formula";
# ODE_WERROR=ON makes compiler warnings errors, as CI builds. Each harness
# keeps the inputs it found new in <build>/corpus/<harness>, seeded from
# fuzz/corpus/<harness>; an input that crashes, hangs past a second or ends in
# anything but a value or one of the program's errors is saved under
# <build>/artifacts/ and the script fails. To replay one such input:
#   <build>/fuzz/fuzz_evaluate <file>
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10000000}
[ "$runs" = 0 ] && runs=-1  # libFuzzer: -1 is no bound
seconds=${2:-0}
build=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=$(nproc)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DODE_BUILD_FUZZ=ON -DODE_WERROR="${ODE_WERROR:-OFF}" \
  -DODE_BUILD_GUI=OFF -DODE_BUILD_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_evaluate fuzz_func_value fuzz_compiled_formula

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

status=0
for name in ${FUZZ_HARNESSES:-evaluate func_value compiled_formula}; do
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts/$name/"
  mkdir -p "$corpus" "$artifacts"
  echo "== fuzz_$name: runs=$runs seconds=$seconds"
  # -max_len caps the formula length; -timeout=1 makes any input that takes
  # longer than a second a finding.
  if ! "$build/fuzz/fuzz_$name" -runs="$runs" -max_total_time="$seconds" \
      -max_len=4096 -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
      -dict=fuzz/formula.dict -artifact_prefix="$artifacts" \
      "$corpus" "fuzz/corpus/$name" 2>"$build/fuzz_$name.log"; then
    status=1
    tail -n 60 "$build/fuzz_$name.log" >&2
    echo "fuzz_$name: FINDING, see $artifacts and $build/fuzz_$name.log" >&2
  fi
  grep -E '^Done [0-9]+ runs|stat::number_of_executed_units' "$build/fuzz_$name.log" || true
done
exit "$status"
