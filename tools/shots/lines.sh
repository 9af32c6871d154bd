#!/usr/bin/env bash
# Screenshots of a floor that has stopped (its toast and flag) and of the slot panel saying what a
# kneader waits for, in Korean and English, into docs/screenshots/lines_*_{kr,en}.png (headless,
# software renderer). Run after a build:
#   tools/shots/lines.sh [BUILD_DIR] [OUT_DIR]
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
"$build/seed_save" "$seeded" 12 >/dev/null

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
