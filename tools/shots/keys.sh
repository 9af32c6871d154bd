#!/usr/bin/env bash
# The keys card in Korean and English (its pages, and a key waiting to be changed) and the Undo
# button after a sale, into docs/screenshots/keys_*_{kr,en}.png and undo_{kr,en}.png (headless,
# software renderer). Run after a build:
#   tools/shots/keys.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/docs/screenshots}"
mkdir -p "$out"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_RENDER_DRIVER=software
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/seed_save" "$work/seeded" 12 2_Kneader_Pink 3_Oven_Blue >/dev/null

for lang in kr en; do
  dir="$work/$lang"
  cp -r "$work/seeded" "$dir"
  cat >"$dir/script.txt" <<SCRIPT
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
  "$build/bakeworks" --headless --seed 7 --save-dir "$dir" --lang "$lang" --script "$dir/script.txt" \
    >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt" >&2; exit 1; }
  if grep -q '"error"' "$dir/out.txt"; then grep '"error"' "$dir/out.txt" >&2; exit 1; fi
done
