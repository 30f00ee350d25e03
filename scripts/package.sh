#!/usr/bin/env bash
# Builds the Debian package of the program, ode-methods_<version>_amd64.deb,
# in build-package/ (or PACKAGE_BUILD_DIR): a release build with Debian's
# hardening flags, then CPack from the install rules. Install it with
#   apt-get install ./build-package/ode-methods_<version>_amd64.deb
# JOBS sets the parallel compile jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package

build=${PACKAGE_BUILD_DIR:-build-package}
# Debian's usual flags (stack protector, fortified calls, relro, ...); the
# preprocessor's go with the compiler's, as CMake reads no CPPFLAGS.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DODE_BUILD_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
rm -f "$build"/ode-methods_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/ode-methods_*_amd64.deb
