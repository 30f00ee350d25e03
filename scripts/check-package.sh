#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it: lintian finds
# no error; it installs with apt-get; the installed program answers --version
# with the project's version, with no display; its AppStream file and desktop
# entry are valid and the desktop opens its problem files with it; and
# apt-get remove leaves none of its files behind, nor the file type.
# Installing needs root; as another user only the build and lintian run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${PACKAGE_BUILD_DIR:-build-package}
bash scripts/package.sh >/dev/null
deb=$(ls "$PWD/$build"/ode-methods_*_amd64.deb)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
echo "package: $deb"

# Warnings and notes are printed for a person to judge; an error fails.
status=0
report=$(lintian --fail-on error --info "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || { echo "lintian found errors" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the package is not installed and removed here" >&2
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
# apt waits up to ten minutes for another apt or dpkg to let go of its lock.
apt=(apt-get -o DPkg::Lock::Timeout=600)
installed() { dpkg-query -W -f='${Status}' ode-methods 2>/dev/null | grep -q 'install ok installed'; }
# A run that stopped half-way may have left it installed.
if installed; then "${apt[@]}" remove -y ode-methods >/dev/null; fi

"${apt[@]}" install -y "$deb" >/dev/null
installed || { echo "ode-methods is not installed" >&2; exit 1; }
files=$(dpkg -L ode-methods)

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen /usr/bin/ode-methods --version)
if [ "$answer" != "ode-methods $version" ]; then
  echo "ode-methods --version said '$answer', not 'ode-methods $version'" >&2
  exit 1
fi
echo "installed: $answer"
appstreamcli validate --no-net /usr/share/metainfo/org.odemethods.OdeMethods.metainfo.xml >/dev/null
desktop-file-validate /usr/share/applications/org.odemethods.OdeMethods.desktop
# The triggers of shared-mime-info and desktop-file-utils have taken the type
# of the problem files and the entry that opens them (a double click).
known() {
  grep -qs ':application/x-odeproblem:\*\.odeproblem$' /usr/share/mime/globs2 &&
    grep -qs '^application/x-odeproblem=org\.odemethods\.OdeMethods\.desktop;' \
      /usr/share/applications/mimeinfo.cache
}
known || { echo "the desktop does not open .odeproblem files" >&2; exit 1; }
echo "desktop: .odeproblem files open with the program"

"${apt[@]}" remove -y ode-methods >/dev/null
! installed || { echo "ode-methods is still installed" >&2; exit 1; }
left=0
while IFS= read -r path; do
  # Folders such as /usr/share/icons are shared with other packages; every
  # file, and the package's own documentation folder, must be gone.
  if [ -e "$path" ] && { [ ! -d "$path" ] || [ "$path" = /usr/share/doc/ode-methods ]; }; then
    echo "left behind: $path" >&2
    left=1
  fi
done <<<"$files"
[ "$left" -eq 0 ] || exit 1
! known || { echo "the desktop still opens .odeproblem files" >&2; exit 1; }
echo "removed: no file of the package is left, nor its file type"
