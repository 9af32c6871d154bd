#!/usr/bin/env bash
# Screenshots of each first-time hint as a player meets it, in Korean and English, into
# docs/screenshots/hints_{bonus,kneader,oven,stand,worn}_{kr,en}.png (headless, software renderer):
# the bonus one on arriving, the recipe ones over the kneader's and the oven's choice, the stand's
# after a stored stand takes the oven's place, the worn machine's once the line has worn out.
# Run after a build:
#   tools/shots/hints.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk.sh"

# The seeded save marks every hint told; the walk makes them new again first.
"$build/seed_save" "$seeded" 12 1_SalesStand >/dev/null

run() {
  local lang="$1" dir
  dir="$(mktemp -d -p "$work")"
  cp -r "$seeded/." "$dir/"
  cat >"$dir/script.txt"
  "$build/bakeworks" --headless --seed 7 --save-dir "$dir" --lang "$lang" --script "$dir/script.txt" \
    >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt" >&2; exit 1; }
  if grep -q '"error"' "$dir/out.txt"; then grep '"error"' "$dir/out.txt" >&2; exit 1; fi
  # Each shot must show its hint: the walk says which one was up.
  for want in bonus kneaderRecipes ovenRecipes salesStand wornMachine; do
    grep -q "\"HintManager.shownHint\":\"$want\"" "$dir/out.txt" || { echo "no $want hint in the $lang walk" >&2; exit 1; }
  done
}

# A shot with the goal-reached card (over the top of the screen) out of the way, and the hint named.
shot() {
  printf 'call GoalManager.CloseGoalCard\nget HintManager.shownHint\nscreenshot %s\n' "$(printf "$s" "$1")"
}

for lang in kr en; do
  s="$out/hints_%s_$lang.png"
  run "$lang" <<SCRIPT
scene InGame
wait 5
call HintManager.Forget
wait 1
$(shot bonus)
tap HintGotItBtn
wait 0.5
tap slot 3
wait 1
$(shot kneader)
call UIManager.CloseSlotItemInfoUI
wait 1
tap slot 4
wait 1
$(shot oven)
call UIManager.CloseSlotItemInfoUI
wait 1
tap InventoryBtn
wait 1
tap FilterStoredBtn
wait 0.3
tap InventorySlot
wait 0.5
tap InstallBtn
wait 0.5
tap slot 4
wait 1
call InfoMessageManager.CloseInfoMessageUI
wait 1
$(shot stand)
tap HintCard
wait 1600
call LevelUpUI.CloseLevelUpUI_Ani
call InfoMessageManager.CloseInfoMessageUI
wait 1
$(shot worn)
SCRIPT
done
ls -1 "$out"/hints_*
