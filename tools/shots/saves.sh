#!/usr/bin/env bash
# The Saves card in Korean and English: the save in play, backups of the ring taken an hour apart,
# the ".bak" set and a damaged copy set aside; then the restore's question and the import chooser,
# into docs/screenshots/saves_*_{kr,en}.png (headless, software renderer). Run after a build:
#   tools/shots/saves.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk.sh"
export TZ=UTC
"$build/seed_save" "$seeded" 12 2_Kneader_Pink 3_Oven_Blue >/dev/null

for lang in kr en; do
  dir="$work/$lang"
  cp -r "$seeded" "$dir"
  # Exports go to ~/Documents: a home of its own, with one export in it.
  export HOME="$work/home-$lang"
  mkdir -p "$HOME/Documents"
  cat >"$dir/script.txt" <<SCRIPT
scene InGame
wait 5
snapshot
clock +3600
call PlayerManager.SetNextExp 4000
wait 12
snapshot
export "$HOME/Documents/bakeworks-2027-01-04-0930.bwsave"
clock +1800
call StoreManager.BuyItem "1_Rail"
wait 12
call InfoMessageManager.CloseInfoMessageUI
wait 0.3
call UIManager.OpenSettingUI
wait 0.5
tap SavesBtn
wait 0.5
screenshot $out/saves_list_$lang.png
tap SaveRestoreBtn1
wait 0.3
screenshot $out/saves_confirm_$lang.png
tap SavesNoBtn
tap SavesImportBtn
wait 0.3
screenshot $out/saves_import_$lang.png
SCRIPT
  # A copy the start-up set aside: it does not read.
  printf '<?xml version="1.0"?>\n<currentSlotData>\n  <SlotData SlotNumber="%%%%" />\n' >"$dir/Slot.xml.damaged-1"
  touch -d "2027-01-03 18:20:00" "$dir/Slot.xml.damaged-1"
  "$build/bakeworks" --headless --seed 7 --save-dir "$dir" --lang "$lang" --clock "2027-01-04 08:30:00" \
    --script "$dir/script.txt" >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt" >&2; exit 1; }
  if grep -q '"error"' "$dir/out.txt"; then grep '"error"' "$dir/out.txt" >&2; exit 1; fi
done
