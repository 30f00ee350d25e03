#!/usr/bin/env bash
# Builds the libFuzzer harnesses of the formula evaluator with clang (ASan and
# UBSan) and runs each of them.
#
#   bash scripts/fuzz.sh [RUNS] [SECONDS]
#     RUNS     inputs per harness; 0 for no bound (default 10000000)
#     SECONDS  time per harness; 0 for no bound (default 0)
#
#   bash scripts/fuzz.sh                          # the long run: 10 million inputs each
#   bash scripts/fuzz.sh 0 3600                   # or one hour each
#   FUZZ_SEED=1 bash scripts/fuzz.sh 200000 0     # as scripts/test.sh runs them
#
# FUZZ_SEED makes a run reproducible: libFuzzer's random choices start from
# that seed, the run starts from the inputs in fuzz/corpus/<harness> alone
# (those it finds go to a fresh <build>/seeded/<harness>), it reloads no
# corpus on a timer and, where the system allows it, the address space is not
# randomised; the same inputs are then tried in the same order on any machine,
# however fast. Bound such a run by RUNS, not by SECONDS.
#
# FUZZ_BUILD_DIR (default build-fuzz) is the build folder; FUZZ_HARNESSES
# (default: all of them) the harnesses to run, e.g. "compiled_formula";
# FUZZ_TIMEOUT (default 30) the seconds one input may take before it counts as
# a hang: generous, as the sanitizers and a busy machine slow every input
# many times over, while a real hang takes forever. ODE_WERROR=ON makes
# compiler warnings errors, as CI builds; JOBS (default: the number of cores)
# the parallel compile jobs. Without FUZZ_SEED each harness keeps the inputs
# it found new in <build>/corpus/<harness>, seeded from fuzz/corpus/<harness>,
# and goes on from them the next time. An input that crashes, hangs past
# FUZZ_TIMEOUT or ends in anything but a value or one of the program's errors
# is saved under <build>/artifacts/ and the script fails. To replay one such
# input:
#   <build>/fuzz/fuzz_evaluate <file>
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10000000}
[ "$runs" = 0 ] && runs=-1  # libFuzzer: -1 is no bound
seconds=${2:-0}
build=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${JOBS:-$(nproc)}
timeout=${FUZZ_TIMEOUT:-30}
seed=${FUZZ_SEED:-}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DODE_BUILD_FUZZ=ON -DODE_WERROR="${ODE_WERROR:-OFF}" \
  -DODE_BUILD_GUI=OFF -DODE_BUILD_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_evaluate fuzz_func_value fuzz_compiled_formula

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# A seeded run: libFuzzer's seed, no reloading of the corpus on a timer, and the
# same addresses from run to run when the system lets setarch turn their
# randomisation off (libFuzzer's choices follow the values the code compares,
# addresses among them).
launch=()
seeded=()
if [ -n "$seed" ]; then
  seeded=(-seed="$seed" -reload=0)
  if setarch "$(uname -m)" -R true 2>/dev/null; then
    launch=(setarch "$(uname -m)" -R)
  else
    echo "fuzz: address randomisation stays on; the run follows the seed less closely" >&2
  fi
fi

status=0
for name in ${FUZZ_HARNESSES:-evaluate func_value compiled_formula}; do
  if [ -n "$seed" ]; then
    corpus="$build/seeded/$name"
    rm -rf "$corpus"
  else
    corpus="$build/corpus/$name"
  fi
  artifacts="$build/artifacts/$name/"
  mkdir -p "$corpus" "$artifacts"
  echo "== fuzz_$name: runs=$runs seconds=$seconds seed=${seed:-none} timeout=${timeout}s"
  # -max_len caps the formula length; -timeout makes an input that takes
  # longer a finding.
  if ! "${launch[@]}" "$build/fuzz/fuzz_$name" -runs="$runs" -max_total_time="$seconds" \
      "${seeded[@]}" -max_len=4096 -timeout="$timeout" -rss_limit_mb=2048 -print_final_stats=1 \
      -dict=fuzz/formula.dict -artifact_prefix="$artifacts" \
      "$corpus" "fuzz/corpus/$name" 2>"$build/fuzz_$name.log"; then
    status=1
    tail -n 60 "$build/fuzz_$name.log" >&2
    echo "fuzz_$name: FINDING, see $artifacts and $build/fuzz_$name.log" >&2
  fi
  # The coverage at the end: a seeded run ends with the same line every time.
  grep -E '^#[0-9]+[[:space:]]+DONE|^Done [0-9]+ runs' "$build/fuzz_$name.log" || true
done
exit "$status"
