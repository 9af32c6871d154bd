#!/usr/bin/env bash
# Screenshots of the inventory sorted by durability and filtered to what is stored, and of build mode
# with a stored machine that may take a placed one's place, in Korean and English, into
# docs/screenshots/inventory_*_{kr,en}.png (headless,
# software renderer). Run after a build:
#   tools/shots/inventory.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk.sh"

"$build/seed_save" "$seeded" 12 2_Oven_Blue 2_Kneader_Pink 1_Chicken 3_Rail 2_RotatingRail >/dev/null

for lang in kr en; do
  s="$out/inventory_%s_$lang.png"
  run "$lang" <<SCRIPT
scene InGame
wait 5
tap InventoryBtn
wait 1
tap SortDurabilityBtn
wait 0.3
screenshot $(printf "$s" sort)
tap FilterStoredBtn
wait 0.3
screenshot $(printf "$s" stored)
tap InventorySlot
wait 0.5
tap InstallBtn
wait 0.5
screenshot $(printf "$s" swap)
tap slot 4
wait 0.5
screenshot $(printf "$s" swapped)
SCRIPT
done
