#!/usr/bin/env bash
# Writes the advert rewards' screenshots into docs/screenshots/ (or the folder given), in Korean and
# English: the offline revenue panel after 50 minutes away at level 8, the advert-information panel,
# the advert card, and the HUD with the bonuses running. Needs a built build/bakeworks.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${BAKEWORKS_BUILD_DIR:-$here/build}/bakeworks"
out="$(cd "${1:-$here/docs/screenshots}" && pwd)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
for lang in en kr; do
  save="$(mktemp -d)"
  # First play: level 8, then left at 09:00.
  printf '%s\n' "wait 3" "call TutorialManager.TutorialComplete" "wait 4" "set PlayerManager.level 8" \
    "call GameSettings.SetReducedHints true" \
    "call PlayerManager.Save" "quit" > "$save/first.txt"
  "$game" --headless --save-dir "$save" --lang "$lang" --seed 5 --clock "2026-06-01 09:00:00" \
    --script "$save/first.txt" > /dev/null
  # Back at 09:50.
  printf '%s\n' "wait 6" "screenshot $out/ads_offline_$lang.png" "tap RevenueBtn" "wait 1" \
    "call GameManager.OnClickOpenAdInfoCanvas 0" "frames 3" "screenshot $out/ads_info_$lang.png" \
    "tap AdInfoAdBtn" "wait 2.2" "screenshot $out/ads_card_$lang.png" "wait 3" "tap AdvertCloseBtn" \
    "frames 2" "call InfoMessageManager.CloseInfoMessageUI" "call ADBonusManager.DoubleSpeedBtn" \
    "call InfoMessageManager.CloseInfoMessageUI" "call ADBonusManager.DollarBtn" \
    "call InfoMessageManager.CloseInfoMessageUI" "wait 95" "call LevelUpUI.CloseLevelUpUI_Ani" "wait 1" \
    "screenshot $out/ads_hud_$lang.png" > "$save/second.txt"
  "$game" --headless --save-dir "$save" --lang "$lang" --seed 5 --clock "2026-06-01 09:50:00" \
    --script "$save/second.txt" > /dev/null 2>&1
  rm -rf "$save"
done
echo "screenshots in $out"
