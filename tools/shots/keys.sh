#!/usr/bin/env bash
# The keys card in Korean and English (its pages, and a key waiting to be changed) and the Undo
# button after a sale, into docs/screenshots/keys_*_{kr,en}.png and undo_{kr,en}.png (headless,
# software renderer). Run after a build:
#   tools/shots/keys.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk.sh"
"$build/seed_save" "$seeded" 12 2_Kneader_Pink 3_Oven_Blue >/dev/null

for lang in kr en; do
  run "$lang" <<SCRIPT
scene InGame
wait 5
key F1
wait 1
screenshot $out/keys_card_$lang.png
tap KeysNextBtn
wait 0.3
screenshot $out/keys_card2_$lang.png
tap KeysNextBtn
wait 0.3
screenshot $out/keys_card3_$lang.png
tap KeysNextBtn
tap KeyBtn2
wait 0.3
screenshot $out/keys_wait_$lang.png
key Escape
key Escape
wait 0.5
tap slot 3
wait 0.5
call UIManager.OpenYesOrNo_Machine
wait 0.5
tap YesBtn
wait 1
screenshot $out/undo_$lang.png
SCRIPT
done
