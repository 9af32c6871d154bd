#!/usr/bin/env bash
# The screenshot walk through every panel of the play scene, in Korean and English, into
# docs/screenshots/hud_*_{kr,en}.png (headless, software renderer). Run after a build:
#   tools/shots/hud.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk.sh"

# A player at level 12 with money to spare and the new game's line.
"$build/seed_save" "$seeded" 12 2_Kneader_Pink 3_Oven_Blue >/dev/null

# A shot with the goal-reached card out of the way: the game tells each goal reached on a card over
# the top of the screen for a few seconds, and the walk's seeded player reaches several at once.
# Closed in the same batch as the shot, so no later goal's card comes between.
shot() {
  printf 'call GoalManager.CloseGoalCard\nscreenshot %s\n' "$(printf "$s" "$1")"
}

for lang in kr en; do
  s="$out/hud_%s_$lang.png"
  run "$lang" <<SCRIPT
scene InGame
wait 5
$(shot board)
tap MenuBtn
wait 1
$(shot menu)
tap MenuNextBtn
wait 0.5
$(shot menu2)
tap CloseBtn
wait 1
tap SettingsBtn
wait 1
$(shot settings)
tap ThemeBtn
wait 1
$(shot themes)
call UIManager.CloseThemeUI
tap GachaBtn
wait 1
$(shot gacha)
tap OddsBtn
wait 1
$(shot odds)
tap OddsCloseBtn
call GachaManager.OpenGachaBG_UI 0
wait 1
$(shot boxes)
tap SelectBtn0
wait 1
$(shot result)
tap ResultOkBtn
wait 1
call GachaManager.CloseGachaBG_UI
call UIManager.CloseGachaUI
wait 1
tap ShopBtn
wait 1
$(shot store)
tap StoreCloseBtn
wait 1
tap slot 3
wait 1
$(shot kneader)
call UIManager.CloseSlotItemInfoUI
wait 1
tap slot 4
wait 1
$(shot oven)
tap RailTabBtn
wait 0.5
$(shot rail)
call UIManager.CloseSlotItemInfoUI
wait 1
call UIManager.SwitchItemView
wait 0.5
$(shot view)
call UIManager.SwitchItemView
call UIManager.SwitchItemView
call UIManager.SwitchItemView
tap StandBtn
wait 1
$(shot stand)
tap SalesStandCloseBtn
wait 1
tap FloorsBtn
wait 1
$(shot floors)
call BuildingManager.CloseExtensionBuildingUI
tap InventoryBtn
wait 1
$(shot inventory)
call UIManager.CloseInventoryUI
wait 1
tap SpeedBonusBtn
wait 1
$(shot bonus)
SCRIPT
  # The secret shop once its door opens, and a placed machine worn out (its badge).
  run "$lang" <<SCRIPT
scene InGame
wait 5
set SecretShopManager.shopCnt 0.1
wait 1
tap SecretShopBtn
wait 1
$(shot secret)
call SecretShopManager.CloseShopBtn
wait 1600
call LevelUpUI.CloseLevelUpUI_Ani
call InfoMessageManager.CloseInfoMessageUI
wait 1
$(shot badges)
SCRIPT
done
ls -1 "$out"/hud_*
