#!/usr/bin/env bash
# The statistics panel after a simulated day of play (a three-storey tower whose machines are
# repaired every 40 minutes), and the welcome back after three hours away at level 8, in Korean and
# English, into docs/screenshots/stats_*_{kr,en}.png (headless, software renderer). Run after a build:
#   tools/shots/stats.sh [BUILD_DIR] [OUT_DIR]
# The day takes a few minutes of one core; it is played once and shown in both languages.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/docs/screenshots}"
mkdir -p "$out"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_RENDER_DRIVER=software
# The day's thousands of saves: in memory where there is room for it.
work="$(mktemp -d -p "$( [ -d /dev/shm ] && echo /dev/shm || echo /tmp )")"
trap 'rm -rf "$work"' EXIT

# Runs a console script on a save folder: run DIR LANG <<script
run() {
  local dir="$1" lang="$2"
  cat >"$dir/script.txt"
  "$build/bakeworks" --headless --seed 7 --save-dir "$dir" --lang "$lang" --clock "2026-03-02 09:00:00" \
    --script "$dir/script.txt" >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt" >&2; exit 1; }
  if grep -q '"error"' "$dir/out.txt"; then grep '"error"' "$dir/out.txt" >&2; exit 1; fi
}

# ---- a day of play ----
day="$work/day"
"$build/seed_save" --storeys 3 "$day" 16 >/dev/null
{
  echo "scene InGame"
  echo "wait 5"
  for _ in $(seq 36); do
    echo "wait 2400"
    echo "call SlotManager.AllRepairMachine"
  done
} | run "$day" en

for lang in kr en; do
  dir="$work/day_$lang"
  cp -r "$day" "$dir"
  run "$dir" "$lang" <<SCRIPT
scene InGame
wait 3
call SlotManager.AllRepairMachine
wait 8
tap EarningsBtn
wait 1
tap StatsSpanTab1
wait 0.5
screenshot $out/stats_day_$lang.png
tap StatsPageTab1
wait 0.5
screenshot $out/stats_floors_$lang.png
tap StatsPageTab0
tap StatsSpanTab0
wait 0.5
screenshot $out/stats_hour_$lang.png
SCRIPT
done

# ---- the welcome back after three hours away at level 8 ----
# A game left with its line worn out and a double-speed bonus running, started again 3 h 12 min
# later (past the stopped-line notice the worn line brings).
away="$work/away"
"$build/seed_save" "$away" 8 >/dev/null
run "$away" en <<SCRIPT
scene InGame
wait 3
set PlayerManager.level 8
call PlayerManager.Save
wait 1500
call ADBonusManager.DoubleSpeedBtn
wait 60
quit
SCRIPT
for lang in kr en; do
  dir="$work/away_$lang"
  cp -r "$away" "$dir"
  cat >"$dir/script.txt" <<SCRIPT
scene InGame
wait 8
screenshot $out/stats_welcome_$lang.png
SCRIPT
  "$build/bakeworks" --headless --seed 7 --save-dir "$dir" --lang "$lang" --clock "2026-03-02 12:12:00" \
    --script "$dir/script.txt" >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt" >&2; exit 1; }
done
