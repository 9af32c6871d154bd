#!/usr/bin/env bash
# Builds an optimised tree (build-bench/, RelWithDebInfo, tests off) and prints every figure of
# docs/benchmarks.md: the engine frame, the game's frame and sale path, start-up, the window's
# running cost in each pacing mode and its memory (under a virtual display), and memory over a long
# session (2 simulated hours and 3 minutes of the window; --full for 24 hours and 60 minutes, which
# takes over an hour).
#   scripts/bench.sh [--full | --hours H]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-bench"
hours=2
minutes=3
while (($#)); do
  case "$1" in
    --full) hours=24; minutes=60 ;;
    --hours) hours="${2:?--hours needs a number}"; shift ;;
    *) echo "usage: scripts/bench.sh [--full | --hours H]" >&2; exit 2 ;;
  esac
  shift
done

if [ -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAKEWORKS_TESTS=OFF -DBAKEWORKS_BENCH=ON >/dev/null
fi
BAKEWORKS_BUILD_DIR="$build" BAKEWORKS_BUILD_TYPE=RelWithDebInfo \
  BAKEWORKS_CMAKE_ARGS="-DBAKEWORKS_TESTS=OFF -DBAKEWORKS_BENCH=ON" "$here/scripts/setup.sh"

export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
echo
echo "== Engine frame cost (engine_bench)"
"$build/bench/engine_bench" --benchmark_min_time=0.3
echo
echo "== Game frame cost and sale path (factory_bench)"
"$build/bench/factory_bench"
echo
echo "== Start-up (startup_bench)"
"$build/bench/startup_bench" --runs 15
echo
echo "== Start-up on hostile save files (hostile_saves_bench)"
"$build/bench/hostile_saves_bench" --runs 5
echo
# The window benchmarks need a display: a virtual one, with Mesa's software renderer (no GPU).
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24")
echo "== The window's running cost in each pacing mode (window_bench)"
"${xvfb[@]}" "$build/bench/window_bench" --seconds 8 --repeats 3
echo
echo "== Memory of the window build ($minutes minutes of play)"
"${xvfb[@]}" "$build/bench/window_bench" --memory-minutes "$minutes"
echo
echo "== Memory over a long session (soak_bench, $hours simulated hours)"
"$build/bench/soak_bench" --hours "$hours"
