#!/usr/bin/env bash
# Screenshots of a floor that has stopped (its toast and flag) and of the slot panel saying what a
# kneader waits for, in Korean and English, into docs/screenshots/lines_*_{kr,en}.png (headless,
# software renderer). Run after a build:
#   tools/shots/lines.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/walk.sh"

"$build/seed_save" "$seeded" 12 >/dev/null

for lang in kr en; do
  s="$out/lines_%s_$lang.png"
  # The chicken goes back into the inventory: the kneader runs out of eggs, and a minute after
  # the last one the floor has stopped.
  run "$lang" <<SCRIPT
scene InGame
wait 5
tap slot 1
wait 0.5
tap RetrieveMachineBtn
wait 1
call InfoMessageManager.CloseInfoMessageUI
wait 20
tap slot 3
wait 0.5
screenshot $(printf "$s" waiting)
call UIManager.CloseSlotItemInfoUI
wait 42
screenshot $(printf "$s" stopped)
SCRIPT
done
