#!/usr/bin/env bash
# The reasons behind a recipe choice, in Korean and English, into docs/screenshots/recipes_*_{kr,en}.png
# (headless, software renderer): the kneader's and the oven's cards with the strip for the chosen
# recipe and for a locked one pressed, the level-up card at a level that opens a bread and a dough
# and at two that open nothing (the next brings a bread and a dough, or a floor), and a page of the
# recipe book still locked. Run after a build:
#   tools/shots/recipes.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk.sh"

# A player at level 22: three doughs and five breads open, the rest still locked.
"$build/seed_save" "$seeded" 22 >/dev/null

for lang in kr en; do
  s="$out/recipes_%s_$lang.png"
  run "$lang" <<SCRIPT
scene InGame
wait 5
call InfoMessageManager.CloseInfoMessageUI
tap slot 3
wait 1
tap Dough2
wait 0.5
screenshot $(printf "$s" dough)
tap Dough5
wait 0.5
screenshot $(printf "$s" dough_locked)
call UIManager.CloseSlotItemInfoUI
wait 1
tap slot 4
wait 1
tap Croissan
wait 0.5
screenshot $(printf "$s" bread)
tap Tart
wait 0.5
screenshot $(printf "$s" bread_locked)
call UIManager.CloseSlotItemInfoUI
wait 1
call LevelUpUI.OpenLevelUpUI_Ani 30
wait 1
screenshot $(printf "$s" levelup)
call LevelUpUI.CloseLevelUpUI_Ani
wait 1
call LevelUpUI.OpenLevelUpUI_Ani 9
wait 1
screenshot $(printf "$s" levelup_next)
call LevelUpUI.CloseLevelUpUI_Ani
wait 1
call LevelUpUI.OpenLevelUpUI_Ani 26
wait 1
screenshot $(printf "$s" levelup_floor)
call LevelUpUI.CloseLevelUpUI_Ani
wait 1
tap MenuBtn
wait 1
tap MenuNextBtn
wait 0.5
screenshot $(printf "$s" book)
SCRIPT
done
ls -1 "$out"/recipes_*
