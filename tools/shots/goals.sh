#!/usr/bin/env bash
# The goals' book, the card of a goal reached and the merge panel, in Korean and English, into
# docs/screenshots/goals_*_{kr,en}.png and merge_*_{kr,en}.png (headless, software renderer).
# Run after a build:
#   tools/shots/goals.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk.sh"

# A player at level 12 with money to spare, the new game's line, three grade 1 chickens and three
# grade 2 ovens in storage (two merges on offer).
"$build/seed_save" "$seeded" 12 1_Chicken 1_Chicken 1_Chicken 2_Oven_Black 2_Oven_Black 2_Oven_Black >/dev/null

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
