#!/usr/bin/env bash
# Installs what the build needs (Debian 12) and builds. Safe to re-run: skips what is present.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BAKEWORKS_BUILD_DIR:-$here/build}"
build_type="${BAKEWORKS_BUILD_TYPE:-RelWithDebInfo}"

packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-nanum libfontconfig-dev libbox2d-dev libpugixml-dev libssl-dev
  nlohmann-json3-dev libsqlite3-dev libzstd-dev libgtest-dev libgmock-dev libbenchmark-dev
  openssl xvfb xauth desktop-file-utils clang clang-format libclang-rt-14-dev
  dpkg-dev lintian appstream)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

extra=()
[ "${CI:-}" = "true" ] && extra+=(-DBAKEWORKS_WERROR=ON)
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "${extra[@]}" ${BAKEWORKS_CMAKE_ARGS:-}
elif ((${#extra[@]})); then
  cmake "$build_dir" "${extra[@]}" >/dev/null
fi
cmake --build "$build_dir" --parallel "${BAKEWORKS_JOBS:-$(nproc)}"
