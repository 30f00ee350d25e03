#!/usr/bin/env bash
# Builds the program and starts it; arguments go to the program. Installs only
# what building and running it needs (scripts/install-deps.sh run) and builds
# the program alone, no tests. JOBS sets the parallel compile jobs (default:
# the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run

# The same build folder as scripts/test.sh's, with the tests switched off
# (test.sh switches them on again), so that `cmake --install build` installs
# what was built here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build -j "${JOBS:-$(nproc)}"
exec ./build/src/app/ode-methods "$@"
