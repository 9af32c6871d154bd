#!/usr/bin/env bash
# The display settings' walk, in Korean and English, into docs/screenshots/display_*_{kr,en}.png:
# the board, the settings and their Display page and the gacha panel at 80 %, 100 % and 150 %;
# the Display page with its status legend and the stand's drawer in each palette (the shots
# tools/colours/check_colours.py measures). Headless, software renderer. Run after a build:
#   tools/shots/display.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk.sh"

"$build/seed_save" "$seeded" 12 2_Kneader_Pink 3_Oven_Blue >/dev/null

for lang in kr en; do
  for scale in 80 100 150; do
    s="$out/display_${scale}_%s_$lang.png"
    # The number form follows the scale's walk: grouped at 80 %, short at 100 %, scientific at 150 %.
    form=$(( scale == 80 ? 0 : scale == 100 ? 1 : 2 ))
    # At 150 % the main page takes two sheets; the Display page's button is on the second.
    more=""
    [ "$scale" = 150 ] && more="tap SettingsNextBtn
wait 0.5
screenshot $(printf "$s" settings2)"
    run "$lang" <<SCRIPT
scene InGame
wait 5
call GameSettings.TryInterfaceScale $scale
call GameSettings.KeepInterfaceScale
call GameSettings.SetNumberForm $form
wait 0.5
$(for i in 1 2 3 4 5 6 7 8; do printf 'call GoalManager.CloseGoalCard\nframes 2\n'; done)
screenshot $(printf "$s" board)
tap SettingsBtn
wait 1
screenshot $(printf "$s" settings)
$more
tap DisplayPageBtn
wait 0.5
screenshot $(printf "$s" page)
call UIManager.CloseSettingUI
wait 0.5
tap GachaBtn
wait 1
screenshot $(printf "$s" gacha)
SCRIPT
  done
  for palette in normal safe; do
    on=$([ "$palette" = safe ] && echo true || echo false)
    s="$out/display_colours_${palette}_%s_$lang.png"
    run "$lang" <<SCRIPT
scene InGame
wait 5
call GameSettings.SetColourSafe $on
tap SettingsBtn
wait 1
tap DisplayPageBtn
wait 0.5
screenshot $(printf "$s" legend)
call UIManager.CloseSettingUI
wait 0.5
call SalesStandManager.OpenSalesStand
wait 20
screenshot $(printf "$s" stand)
SCRIPT
  done
done
