#!/usr/bin/env bash
# Builds the benchmark program (with the Qt layer, for the file export) with
# release flags and runs every benchmark five times; the program prints the
# medians, the ratios against the peers and the goals at the end. Extra
# arguments go to the program, e.g.
#   bash scripts/bench.sh --benchmark_filter=Formula
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh bench

build_dir=${BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DODE_BUILD_GUI=ON -DBUILD_TESTING=OFF -DODE_BUILD_BENCH=ON
cmake --build "$build_dir" --target ode_bench -j "${JOBS:-$(nproc)}"
exec "$build_dir/bench/ode_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@"
