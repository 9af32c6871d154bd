#!/usr/bin/env bash
# Writes one contact sheet per art set under docs/screenshots/art/, rasterised by SDL_image at the
# sizes the game shows them (and larger), plus the two winter themes as the game draws them.
#   tools/art/sheets.sh            (needs build/art_sheet and build/bakeworks: ./scripts/test.sh --quick)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$here"
build="${BAKEWORKS_BUILD_DIR:-$here/build}"
sheet="$build/art_sheet"
out="docs/screenshots/art"
mkdir -p "$out"
[ -x "$sheet" ] || cmake --build "$build" --target art_sheet

A=assets/art
at() { # at SIZE FILE... : each file at one size
  local s="$1"
  shift
  for f in "$@"; do echo "$f@$s"; done
}

# 1. customers: at the panel size on cream, then larger
"$sheet" -o "$out/customers.png" -b '#fff4e0' -n -c 7 $(at 160 $A/customers/*.svg) / \
  $(at 120 $A/customers/*.svg)

# 2. sales stand: the three grades, the shelf cells (empty and with a bread) and the order bubble
"$sheet" -o "$out/stand.png" -b '#fffaf0' -n \
  $(at 128 $A/machines/{1,2,3}_SalesStand.svg) $(at 256 $A/machines/3_SalesStand.svg) / \
  $A/stand/stock_tile.svg@128 $A/stand/stock_tile.svg@128+$A/items/ChocoTart.svg@80:24,18 \
  $A/stand/stock_empty.svg@128 $A/stand/order_bubble.svg@176x128 \
  $A/stand/order_bubble.svg@176x128+$A/items/StrawBerryCake.svg@60:25,22 \
  $A/customers/grandpa_cap.svg@150+$A/stand/order_bubble.svg@132x96:96,0+$A/items/Croissan.svg@44:114,15

# 3. gacha: on the dimmed panel colour, at panel size and larger
"$sheet" -o "$out/gacha.png" -b '#6b5a4a' -n \
  $A/gacha/box_closed.svg@200 $A/gacha/box_open.svg@200 $A/gacha/open_burst.svg@256 \
  $A/gacha/open_burst.svg@256+$A/gacha/box_open.svg@200:28,28 $A/gacha/capsule_machine.svg@240x300 / \
  $A/gacha/box_closed.svg@120 $A/gacha/box_open.svg@120 $A/gacha/odds.svg@88 $A/gacha/odds.svg@64 \
  $A/gacha/capsule_machine.svg@160x200

# 4. shops
"$sheet" -o "$out/shop.png" -b '#fffaf0' -n \
  $A/shop/dollar_header.svg@640x180 / $A/shop/offer_row.svg@640x130+$A/machines/2_Oven_Pink.svg@92:22,14 / \
  $A/shop/secret_row.svg@640x130+$A/machines/3_Kneader_Blue.svg@92:22,14 / $A/shop/secret_header.svg@640x180 / \
  $A/shop/secret_closed.svg@112x132 $A/shop/secret_open.svg@112x132 $A/shop/secret_closed.svg@88x104 \
  $A/shop/secret_open.svg@88x104 $A/shop/secret_closed.svg@224x264 $A/shop/secret_open.svg@224x264

# 5. themes: the winter night and day sets, the snowflake
B=$A/building
"$sheet" -o "$out/themes.png" -b '#fffaf0' -n \
  $B/sky_winter_night.svg@270x480 $B/sky_winter_day.svg@270x480 \
  $A/fx/snowflake.svg@32 $A/fx/snowflake.svg@64 / \
  $B/roof_winter_night.svg@640x112 / $B/storey_winter_night.svg@630x182 / $B/ground_winter_night.svg@720x200 / \
  $B/roof_winter_day.svg@640x112 / $B/storey_winter_day.svg@630x182 / $B/ground_winter_day.svg@720x200

# 6. adverts and bonuses
"$sheet" -o "$out/ads.png" -b '#fffaf0' -n \
  $A/ads/showcase_back.svg@360x640+$A/items/StrawBerryCake.svg@160:100,245+$A/ads/showcase_front.svg@360x640 \
  $A/ads/showcase_back.svg@360x640+$A/machines/3_Oven_Pink.svg@160:100,245+$A/ads/showcase_front.svg@360x640 \
  $A/ads/offline.svg@400x300 / $A/ads/offline.svg@240x180 $(at 88 $A/ui/bonus_{speed,critical,dollar,repair}.svg)

# 7. machine status badges, alone and over machines on a storey's wall
M=$A/machines
U=$A/ui
"$sheet" -o "$out/badges.png" -b '#fff4e0' -n \
  $U/badge_waiting.svg@36 $U/badge_worn.svg@36 $U/badge_waiting.svg@44 $U/badge_worn.svg@44 \
  $U/badge_waiting.svg@128 $U/badge_worn.svg@128 / \
  $M/1_Oven_Black.svg@96+$U/badge_worn.svg@40:58,0 $M/2_Kneader_Pink.svg@96+$U/badge_waiting.svg@40:58,0 \
  $M/3_Grinder_Blue.svg@96+$U/badge_worn.svg@40:58,0 $M/1_Kneader_Yellow.svg@96+$U/badge_waiting.svg@40:58,0 \
  $M/3_Oven_Purple.svg@96+$U/badge_waiting.svg@40:58,0 $M/1_Chicken.svg@96+$U/badge_worn.svg@40:58,0

# 8. tutorial
T=$A/tutorial
"$sheet" -o "$out/tutorial.png" -b '#fffaf0' -n \
  $T/guide_talk.svg@220x270 $T/guide_point.svg@220x270 $T/guide_cheer.svg@220x270 $T/hand.svg@96 \
  $T/highlight.svg@128 / $T/guide_talk.svg@147x180 $T/guide_point.svg@147x180 $T/guide_cheer.svg@147x180 \
  $T/hand.svg@64 $U/btn_gacha.svg@96:16,16+$T/highlight.svg@128+$T/hand.svg@72:56,70

# 9. recipe book
R=$A/recipe
L=$A/levelup
"$sheet" -o "$out/recipe.png" -b '#6b5a4a' -n \
  "$R/page.svg@450x600+$L/bakery_1.svg@160:70,50+$R/locked.svg@160:240,50+$L/bakery_2.svg@160:70,240+$R/locked.svg@160:240,240+$A/fx/lock.svg@64:288,288+$A/fx/lock.svg@64:288,98" \
  $R/locked.svg@200+$A/fx/lock.svg@80:60,60 $R/locked.svg@120+$A/fx/lock.svg@48:36,36

# The winter themes as the game draws them on a new game's building (headless).
if [ -x "$build/bakeworks" ]; then
  save="$(mktemp -d)"
  cat >"$save/themes.txt" <<EOF
scene InGame
wait 4
call BuildingManager.ApplyTheme 1
call InfoMessageManager.CloseInfoMessageUI
wait 2
screenshot $here/$out/themes_night_game.png
call BuildingManager.ApplyTheme 2
call InfoMessageManager.CloseInfoMessageUI
wait 2
screenshot $here/$out/themes_day_game.png
EOF
  SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
    "$build/bakeworks" --headless --save-dir "$save" --lang en --script "$save/themes.txt" >/dev/null
  rm -rf "$save"
fi
ls -1 "$out"
