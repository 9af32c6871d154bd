#!/usr/bin/env bash
# Writes the screenshots of the screens that carry the game's texts, in Korean and English, to
# docs/screenshots/texts_*_{kr,en}.png (headless, software renderer). Run after a build:
#   tools/shots/texts.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
out="$here/docs/screenshots"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_RENDER_DRIVER=software
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs a console script in a fresh copy of a save folder: run SAVE LANG <<script
run() {
  local save="$1" lang="$2" dir
  dir="$(mktemp -d -p "$work")"
  [ -d "$save" ] && cp -r "$save/." "$dir/"
  cat >"$dir/script.txt"
  "$build/bakeworks" --headless --seed 7 --save-dir "$dir" --lang "$lang" --script "$dir/script.txt" >"$dir/out.txt" || { cat "$dir/out.txt" >&2; exit 1; }
}

# A player at level 6 with the new game's line and one of each kind whose name needs a second line.
stocked="$work/stocked"
"$build/seed_save" "$stocked" 6 3_Aircon\(L\) 2_Circulator\(R\) 1_Fan\(L\) 1_ChickenCow 2_ChocoCreamFountain \
  1_StrawBerryCreamFountain 3_WhippingCreamFountain 2_Kneader_Pink 3_Oven_Blue 1_DownRail 2_RotatingRail \
  3_SalesStand

for lang in kr en; do
  s="$out/texts_%s_$lang.png"
  # The loading tip of a new game (the tutorial's screens: tools/shots/tutorial.sh).
  run "$work/none" "$lang" <<SCRIPT
frames 3
screenshot $(printf "$s" tip)
SCRIPT
  # The play scene and its panels.
  run "$stocked" "$lang" <<SCRIPT
scene InGame
wait 4
call UIManager.SwitchItemView
wait 0.5
screenshot $(printf "$s" hud)
call UIManager.SwitchItemView
call UIManager.SwitchItemView
call UIManager.SwitchItemView
tap InventoryBtn
wait 1
screenshot $(printf "$s" inventory)
tap NextPageBtn
wait 0.5
screenshot $(printf "$s" inventory2)
tap InventorySlot
wait 1
screenshot $(printf "$s" detail)
call UIManager.CloseSelectItemUI
tap ExpandBtn
wait 1
screenshot $(printf "$s" expand)
call InventoryManager.CloseInvenExpansionUI
call UIManager.CloseInventoryUI
wait 1
tap slot 4
wait 1
screenshot $(printf "$s" machine)
tap RepairBtn
wait 1
screenshot $(printf "$s" repair)
call UIManager.CloseRepairUI
tap SellMachineBtn
wait 1
screenshot $(printf "$s" sell)
call UIManager.CloseYesOrNo_Machine
call UIManager.CloseSlotItemInfoUI
wait 1
tap slot 3
wait 1
screenshot $(printf "$s" dough)
SCRIPT
  run "$stocked" "$lang" <<SCRIPT
scene InGame
wait 4
tap slot 4
wait 1
screenshot $(printf "$s" bread)
SCRIPT
  run "$stocked" "$lang" <<SCRIPT
scene InGame
wait 4
tap SettingsBtn
wait 1
screenshot $(printf "$s" settings)
call UIManager.CloseSettingUI
tap FloorsBtn
wait 1
screenshot $(printf "$s" floor)
call BuildingManager.CloseExtensionBuildingUI
call LevelUpUI.OpenLevelUpUI_Ani 7
wait 1.5
screenshot $(printf "$s" levelup)
SCRIPT
done
ls -1 "$out"/texts_*
