#!/usr/bin/env bash
# Sets up, builds and runs every test with ctest. Needs no display and no sound card.
#   1. the suite in the normal build (build/)
#   2. the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)
#   3. the fuzz targets over their corpora and regressions (build-fuzz/, clang); with CI=true
#      also a short fuzzing run of each
# --quick runs stage 1 only. Extra arguments go to ctest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
quick=0
if [ "${1:-}" = "--quick" ]; then
  quick=1
  shift
fi
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
jobs="${BAKEWORKS_JOBS:-$(nproc)}"

echo "== tests"
"$here/scripts/setup.sh"
echo "== formatting"
(cd "$here" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror)
(cd "${BAKEWORKS_BUILD_DIR:-$here/build}" && ctest --output-on-failure --parallel "$jobs" "$@")
((quick)) && exit 0

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
BAKEWORKS_BUILD_DIR="$here/build-asan" BAKEWORKS_BUILD_TYPE=RelWithDebInfo \
  BAKEWORKS_CMAKE_ARGS="-DBAKEWORKS_SANITIZE=ON -DBAKEWORKS_BENCH=OFF" "$here/scripts/setup.sh"
(cd "$here/build-asan" && ctest --output-on-failure --parallel "$jobs" "$@")

if [ -x "$here/scripts/fuzz.sh" ]; then
  echo "== fuzz corpora"
  "$here/scripts/fuzz.sh" --replay
fi
