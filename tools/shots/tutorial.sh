#!/usr/bin/env bash
# Writes a screenshot of every tutorial step, in Korean and English, to
# docs/screenshots/tutorial_NN_<step>_{kr,en}.png (headless, software renderer): a first launch
# walked through by tapping what each step points at, each shot taken once the text is typed out.
# Run after a build:
#   tools/shots/tutorial.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
out="$here/docs/screenshots"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_RENDER_DRIVER=software
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each step's name and what it waits for: its button, or a tap on its bubble.
steps="$work/steps.txt"
awk '/"name":/ { n++; match($0, /"name": "[^"]*"/); name[n] = substr($0, RSTART + 9, RLENGTH - 10) }
     /"press":/ { match($0, /"press": "[^"]*"/); press[n] = substr($0, RSTART + 10, RLENGTH - 11) }
     END { for (i = 1; i <= n; i++) print name[i], (i in press) ? press[i] : "SpeechBubble" }' \
  "$here/content/tutorial.json" >"$steps"

rm -f "$out"/tutorial_*.png
for lang in kr en; do
  dir="$work/$lang"
  mkdir -p "$dir/save"
  {
    echo "wait 3"
    i=0
    while read -r name target; do
      i=$((i + 1))
      # Long enough for the longest text to type itself out and the panels to settle.
      echo "wait 4"
      printf 'screenshot %s/tutorial_%02d_%s_%s.png\n' "$out" "$i" "$name" "$lang"
      echo "tap $target"
      echo "wait 0.3"
    done <"$steps"
    echo "wait 1.5"
    echo "scene"
  } >"$dir/script.txt"
  "$build/bakeworks" --headless --seed 7 --save-dir "$dir/save" --lang "$lang" --script "$dir/script.txt" \
    >"$dir/out.txt" || { cat "$dir/out.txt" >&2; exit 1; }
  grep -q '{"scene":"InGame"}' "$dir/out.txt" || { echo "the $lang walk did not reach the play scene" >&2; exit 1; }
done
echo "screenshots in $out"
