#!/usr/bin/env bash
# The goals' book, the card of a goal reached and the merge panel, in Korean and English, into
# docs/screenshots/goals_*_{kr,en}.png and merge_*_{kr,en}.png (headless, software renderer).
# Run after a build:
#   tools/shots/goals.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/docs/screenshots}"
mkdir -p "$out"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_RENDER_DRIVER=software
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A player at level 12 with money to spare, the new game's line, three grade 1 chickens and three
# grade 2 ovens in storage (two merges on offer).
seeded="$work/seeded"
"$build/seed_save" "$seeded" 12 1_Chicken 1_Chicken 1_Chicken 2_Oven_Black 2_Oven_Black 2_Oven_Black >/dev/null

run() {
  local lang="$1" dir
  dir="$(mktemp -d -p "$work")"
  cp -r "$seeded/." "$dir/"
  cat >"$dir/script.txt"
  "$build/bakeworks" --headless --seed 7 --save-dir "$dir" --lang "$lang" --script "$dir/script.txt" \
    >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt" >&2; exit 1; }
  if grep -q '"error"' "$dir/out.txt"; then grep '"error"' "$dir/out.txt" >&2; exit 1; fi
}

for lang in kr en; do
  run "$lang" <<SCRIPT
scene InGame
wait 7
call InfoMessageManager.CloseInfoMessageUI
wait 1.5
screenshot $out/goals_card_$lang.png
tap GoalBookBtn
wait 1
screenshot $out/goals_book_$lang.png
tap GoalNextBtn
tap GoalNextBtn
tap GoalNextBtn
tap GoalNextBtn
tap GoalNextBtn
tap GoalNextBtn
wait 0.5
screenshot $out/goals_book_last_$lang.png
tap GoalBookCloseBtn
wait 1
tap InventoryBtn
wait 1
screenshot $out/merge_inventory_$lang.png
tap MergeBtn
wait 1
screenshot $out/merge_panel_$lang.png
tap MergeNextBtn
wait 0.5
screenshot $out/merge_panel_grade3_$lang.png
tap MergeConfirmBtn
wait 0.5
call InfoMessageManager.CloseInfoMessageUI
tap MergeConfirmBtn
wait 0.5
call InfoMessageManager.CloseInfoMessageUI
wait 0.5
screenshot $out/merge_nothing_$lang.png
SCRIPT
done
ls -1 "$out"/goals_* "$out"/merge_*
