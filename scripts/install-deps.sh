#!/usr/bin/env bash
# Installs the Debian packages of the named groups, when any is missing (after
# apt-get update, which runs only then). Run as root on Debian 12. Safe to run
# again: it does nothing when all are present.
#   bash scripts/install-deps.sh run        # build and run the program (scripts/run.sh)
#   bash scripts/install-deps.sh            # what scripts/test.sh needs: run test package windows fuzz
#   bash scripts/install-deps.sh bench      # the benchmarks (scripts/bench.sh)
# The groups; every one of them takes in `run`, since all of them build with it:
#   run      the compiler, CMake, Ninja, Qt's development packages and a font
#   test     the unit and GUI tests (ctest), and Xvfb for the program without a display
#   package  the Debian package and its checks (scripts/package.sh, scripts/check-package.sh)
#   windows  the core and its tests built for Windows and run under Wine (scripts/test-windows.sh)
#   fuzz     the fuzzers of the formula evaluator (scripts/fuzz.sh)
#   bench    the benchmarks and the peers they measure against (scripts/bench.sh)
#   screens  a display of their own and the tools for looking at the windows and drawing the icons
set -euo pipefail

packages=()
add_group() {
  case "$1" in
    run) packages+=(
      build-essential cmake ninja-build
      # Widgets, Charts, Svg and Test; Qt Charts' CMake package asks for Qt's
      # OpenGL modules, whose CMake files are in libqt6opengl6-dev
      qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
      # Qt's lupdate and lrelease: the build compiles the English translation
      qt6-tools-dev qt6-l10n-tools
      # Qt's own texts (file dialogs, standard buttons) in the Russian windows
      qt6-translations-l10n
      # a font for the windows on a machine that has none
      fonts-dejavu-core) ;;
    test) packages+=(
      libgtest-dev
      # pdftotext and friends for the reports, ru_RU's sources for localedef,
      # appstreamcli for the AppStream file, desktop-file-validate and
      # update-mime-database for the desktop entry and the problem files' type
      poppler-utils locales appstream desktop-file-utils shared-mime-info
      # xvfb-run: the program on a virtual X server, where there is no display
      xvfb xauth) ;;
    # CPack's dpkg-shlibdeps and file, lintian, dpkg-buildflags, appstreamcli,
    # desktop-file-validate
    package) packages+=(lintian appstream dpkg-dev file desktop-file-utils) ;;
    # MinGW-w64, Wine and GoogleTest's sources to build with MinGW
    windows) packages+=(g++-mingw-w64-x86-64-posix wine64 googletest) ;;
    # clang with libFuzzer and the sanitizers' runtimes
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    # Google Benchmark and the peers the benchmarks measure against (bench/CMakeLists.txt)
    bench) packages+=(libbenchmark-dev libmuparser-dev libboost-dev pkg-config) ;;
    # Xvfb and a window manager to run the program and the screenshot tools on a
    # display of their own, xdotool to drive them, ImageMagick for screenshots
    # and data/icons/make-icons.sh
    screens) packages+=(xvfb xauth openbox xdotool imagemagick) ;;
    *)
      echo "unknown group: $1 (run, test, package, windows, fuzz, bench, screens)" >&2
      exit 2
      ;;
  esac
}

groups=("$@")
[ "${#groups[@]}" -gt 0 ] || groups=(test package windows fuzz)
add_group run
for group in "${groups[@]}"; do
  [ "$group" = run ] || add_group "$group"
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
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
# apt waits up to ten minutes for another apt or dpkg to let go of its lock.
apt-get -o DPkg::Lock::Timeout=600 update
apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
