#!/usr/bin/env bash
# Screenshots of the inventory sorted by durability and filtered to what is stored, and of build mode
# with a stored machine that may take a placed one's place, in Korean and English, into
# docs/screenshots/inventory_*_{kr,en}.png (headless,
# software renderer). Run after a build:
#   tools/shots/inventory.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/docs/screenshots}"
mkdir -p "$out"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_RENDER_DRIVER=software
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

seeded="$work/seeded"
"$build/seed_save" "$seeded" 12 2_Oven_Blue 2_Kneader_Pink 1_Chicken 3_Rail 2_RotatingRail >/dev/null

run() {
  local lang="$1" dir
  dir="$(mktemp -d -p "$work")"
  cp -r "$seeded/." "$dir/"
  cat >"$dir/script.txt"
  "$build/bakeworks" --headless --seed 7 --save-dir "$dir" --lang "$lang" --script "$dir/script.txt" \
    >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt" >&2; exit 1; }
  if grep -q '"error"' "$dir/out.txt"; then grep '"error"' "$dir/out.txt" >&2; exit 1; fi
}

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
