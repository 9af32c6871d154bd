#!/usr/bin/env bash
# Builds the Debian package in one command (Debian 12): installs what is missing, builds an optimised
# tree (-O2; cpack strips the debug information) in build-deb/ that links Debian's shared libraries,
# makes the .deb with cpack and checks it (scripts/check_package.sh). Prints where the package is.
# Install it with
#   sudo apt install ./build-deb/package/bakeworks_*_amd64.deb
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BAKEWORKS_DEB_BUILD_DIR:-$here/build-deb}"
BAKEWORKS_BUILD_DIR="$build" BAKEWORKS_BUILD_TYPE=RelWithDebInfo \
  BAKEWORKS_CMAKE_ARGS="-DBAKEWORKS_SYSTEM_LIBRARIES=ON -DBAKEWORKS_TESTS=OFF -DBAKEWORKS_BENCH=OFF ${BAKEWORKS_CMAKE_ARGS:-}" \
  "$here/scripts/setup.sh"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/package/bakeworks_*.deb)"
"$here/scripts/check_package.sh" "$deb"
echo "$deb"
