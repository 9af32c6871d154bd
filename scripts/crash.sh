#!/usr/bin/env bash
# The crash harness's full run: the real game killed with SIGKILL at random moments while it saves,
# in every money path (an eighth of the kills in each) and in the saving, purchase and stand loops,
# then started again on what each kill left. The test suite runs a short version of the same tests.
#   scripts/crash.sh          # 1,000 kills of each kind (1,875 tries in the money paths alone)
#   scripts/crash.sh 200      # fewer
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kills="${1:-1000}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
"$here/scripts/setup.sh" >/dev/null
binary="${BAKEWORKS_BUILD_DIR:-$here/build}/tests/test_crash"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
shards=$(($(nproc) < 8 ? $(nproc) : 8))
pids=()
for ((i = 0; i < shards; ++i)); do
  BAKEWORKS_CRASH_KILLS="$kills" GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
    "$binary" >"$logs/$i.log" 2>&1 &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
cat "$logs"/*.log | grep -E '^\[crash\]|^\[  FAILED  \]|Failure' || true
total=$(cat "$logs"/*.log | grep -E '^\[crash\]' | awk -F'kills=' '{split($2, n, " "); s += n[1]} END {print s + 0}')
echo "crash: $total kills in all; $( ((failed)) && echo "FAILED" || echo "no failure")"
exit "$failed"
