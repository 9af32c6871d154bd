#!/usr/bin/env bash
# Runs tools/check_areas.sh on a made-up tree: a clean one passes; each fault, added alone, is
# counted and named, and a circle the document names is let through.
set -euo pipefail
check="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

tree() {  # a clean tree: board and shops call each other (a named circle), both use core and ui
  rm -rf "$tmp/r"
  mkdir -p "$tmp/r/src/"{platform,core,ui,board,shops} "$tmp/r/docs"
  printf '#define BW_INSTANCE(Class) static inline Class* instance = nullptr\n' >"$tmp/r/src/platform/Engine.h"
  printf '#include "platform/Engine.h"\nclass PlayerManager { BW_INSTANCE(PlayerManager); };\n' >"$tmp/r/src/core/PlayerManager.h"
  printf '#include "core/PlayerManager.h"\nvoid Pay() { PlayerManager::instance; }\n' >"$tmp/r/src/core/Links.cpp"
  printf '#include "platform/Engine.h"\nclass Hud { BW_INSTANCE(Hud); };\n' >"$tmp/r/src/ui/Hud.h"
  printf '#include "ui/Hud.h"\n#include "core/PlayerManager.h"\n' >"$tmp/r/src/ui/Hud.cpp"
  # the last file read includes only its own folder (the check must not stop on it)
  printf '#include "ui/Hud.h"\n' >"$tmp/r/src/ui/Zoom.cpp"
  printf '#include "platform/Engine.h"\nclass SlotManager { BW_INSTANCE(SlotManager); };\n' >"$tmp/r/src/board/SlotManager.h"
  printf '#include "shops/Inventory.h"\n#include "ui/Hud.h"\n' >"$tmp/r/src/board/SlotManager.cpp"
  printf '#include "platform/Engine.h"\nclass InventoryManager { BW_INSTANCE(InventoryManager); };\n' >"$tmp/r/src/shops/Inventory.h"
  printf '#include "board/SlotManager.h"\n#include "core/Links.h"\n' >"$tmp/r/src/shops/Inventory.cpp"
  printf '# Architecture\n- board ↔ shops: the inventory and the board hand objects to each other.\n- core ↔ ui: the HUD shows the player.\n' >"$tmp/r/docs/architecture.md"
}

expect() {  # expect NAME STATUS PATTERN...: the check's exit status and lines of its output
  local name=$1 want=$2 got=0 out
  shift 2
  out=$(cd "$tmp" && bash "$check" "${root:-$tmp/r}" 2>&1) || got=$?
  if [[ "$got" != "$want" ]]; then
    echo "FAIL $name: exit $got, wanted $want"; echo "$out"; fail=1; return
  fi
  for pattern in "$@"; do
    if ! grep -qF -- "$pattern" <<<"$out"; then
      echo "FAIL $name: no line with \"$pattern\""; echo "$out"; fail=1
    fi
  done
}

tree
expect clean 0 "hub includes of a game area: 0" "include circles not named in docs/architecture.md: 0" \
  "direct instance uses across folders: 0"

tree
printf '#include "board/SlotManager.h"\n' >>"$tmp/r/src/core/Links.cpp"
expect hub 1 "hub includes of a game area: 1" "core/Links.cpp includes board/"

tree
sed -i '/board ↔ shops/d' "$tmp/r/docs/architecture.md"
expect circle 1 "include circles not named in docs/architecture.md: 2" "board -> shops closes a circle" \
  "shops -> board closes a circle"

tree
printf 'void Use() { SlotManager::instance; SlotManager::instance; }\n' >>"$tmp/r/src/shops/Inventory.cpp"
expect instance 1 "direct instance uses across folders: 2" "shops/Inventory.cpp: 2 x SlotManager::instance (board/)"

tree
printf 'void Own() { SlotManager::instance; }\n' >>"$tmp/r/src/board/SlotManager.cpp"
expect own-folder 0 "direct instance uses across folders: 0"

# The root given as a relative path names the same tree.
tree
root=r expect relative-root 0 "direct instance uses across folders: 0"
tree
root=missing expect no-root 2 "check_areas: no folder missing"

exit $fail
