#!/usr/bin/env bash
# Installs the Debian packages this project builds and tests with, when any is missing.
# Run as root on Debian 12. Safe to run again: it does nothing when all are present.
#   bash scripts/install-deps.sh          # what scripts/test.sh needs: build, tests, package, Windows, fuzz
#   bash scripts/install-deps.sh bench    # and what the benchmarks need (scripts/bench.sh)
#   bash scripts/install-deps.sh screens  # and the tools for looking at the windows and drawing the icons
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  libgtest-dev
  # Qt Charts' CMake package asks for Qt's OpenGL modules
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
  qt6-translations-l10n  # Qt's own texts (file dialogs, standard buttons) in the Russian windows
  # Qt's lupdate and lrelease for the English translation (translations/)
  qt6-tools-dev qt6-l10n-tools
  # the fuzzers (scripts/fuzz.sh)
  clang libclang-rt-14-dev
  # the tests: a font for the offscreen windows, pdftotext for the reports, ru_RU for localedef
  fonts-dejavu-core poppler-utils locales
  # the Debian package (scripts/check-package.sh): CPack's dpkg-shlibdeps and file, lintian, appstreamcli
  lintian appstream dpkg-dev file desktop-file-utils
  # the core on Windows (scripts/test-windows.sh)
  g++-mingw-w64-x86-64-posix wine64 googletest
)

for group in "$@"; do
  case "$group" in
    # Google Benchmark and the peers the benchmarks measure against (bench/CMakeLists.txt)
    bench) packages+=(libbenchmark-dev libmuparser-dev libboost-dev pkg-config) ;;
    # Xvfb and a window manager to run the program and the screenshot tools on a display of
    # their own, xdotool to drive them, ImageMagick for screenshots and data/icons/make-icons.sh
    screens) packages+=(xvfb xauth openbox xdotool imagemagick) ;;
    *) echo "unknown group: $group (bench, screens)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run this script as root (or with sudo) to install them." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
