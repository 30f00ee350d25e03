#!/usr/bin/env bash
# Builds the screenshot tool and writes a PNG of every window, with the default
# problem, into screenshots/ (or the folder given), for a person to look at;
# the main window, the dialogs and the about box in English too, into en/ there.
#   BUILD_DIR  the build folder to use (default: build)
#   JOBS       parallel compile jobs (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
out=${1:-screenshots}

# The tools are built with the tests (scripts/run.sh builds the same folder without them).
bash scripts/install-deps.sh test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target ode-screenshots result_screenshots
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# The main window, the dialogs and the about box; then the result windows, the
# comparison, a plot, the diagram and the two lab reports (PDF).
"$build/tests/ui/forms/ode-screenshots" "$out"
# The same windows in English, in a folder of their own.
"$build/tests/ui/forms/ode-screenshots" "$out/en" en
"$build/tests/ui/results/result_screenshots" "$out"
