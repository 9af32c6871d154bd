#!/usr/bin/env bash
# Counts what breaks the layering of src/ (docs/architecture.md, "Layers and includes"):
#   1. includes from a lower floor (platform, content, save, ui, core) into a game area;
#   2. includes between folders that close a circle, other than the circles the architecture
#      document names (its lines "- a ↔ b: why");
#   3. direct `Class::instance` uses of a manager from another folder (calls across areas go
#      through the facade, core/Links.h, or an operation the area registered).
# Prints each finding and the three counts; exits 1 when any count is above its limit (0 unless
# given: --at-most HUB CIRCLES INSTANCES).
# Usage: tools/check_areas.sh [--at-most H C I] [repository root]
set -euo pipefail
max_hub=0 max_circle=0 max_instance=0
if [[ "${1:-}" == "--at-most" ]]; then
  max_hub=$2 max_circle=$3 max_instance=$4
  shift 4
fi
given="${1:-$(dirname "${BASH_SOURCE[0]}")/..}"
# Absolute, so a relative root still names the same folder after the cd below.
root="$(cd "$given" 2>/dev/null && pwd)" || { echo "check_areas: no folder $given" >&2; exit 2; }
src="$root/src"
doc="$root/docs/architecture.md"
[[ -d "$src" ]] || { echo "check_areas: no src/ folder under $root" >&2; exit 2; }
[[ -f "$doc" ]] || { echo "check_areas: $doc is missing (it names the allowed circles)" >&2; exit 2; }

hubs="platform content save ui core"
areas="board shops machines flow selling tutorial ads goals hints"

cd "$src"
files=$(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort)

# "folder file included-folder" for every include of another folder's header.
edges=$(for f in $files; do
  from=${f%%/*}
  { grep -o '^#include "[a-z]*/' "$f" || true; } | sed 's/#include "//; s|/$||' | while read -r to; do
    if [[ -d "$to" && "$to" != "$from" ]]; then echo "$from $f $to"; fi
  done
done | sort -u)

status=0

# 1. A hub that includes a game area.
hub_hits=$(echo "$edges" | awk -v hubs="$hubs" -v areas="$areas" '
  BEGIN { split(hubs, h, " "); for (i in h) hub[h[i]] = 1; split(areas, a, " "); for (i in a) area[a[i]] = 1 }
  NF == 3 && ($1 in hub) && ($3 in area) { print "  " $2 " includes " $3 "/" }')
hub_count=$(echo -n "$hub_hits" | grep -c . || true)
echo "hub includes of a game area: $hub_count"
[[ -n "$hub_hits" ]] && echo "$hub_hits"

# 2. Circles: an include from a to b where b's folder reaches a's again, unless the document names
#    the pair.
allowed=$(grep -oE '^- [a-z]+ ↔ [a-z]+:' "$doc" | sed 's/^- //; s/ ↔ / /; s/:$//' || true)
circle_hits=$( (echo "$allowed" | sed 's/^/allow /'; echo "$edges" | sed 's/^/edge /') | awk '
  $1 == "allow" && NF == 3 { ok[$2 " " $3] = 1; ok[$3 " " $2] = 1; next }
  $1 == "edge" && NF == 4 { e[$2 " " $4] = 1; by[$2 " " $4] = by[$2 " " $4] " " $3; n[$2] = 1; n[$4] = 1 }
  END {
    for (a in n) for (b in n) r[a " " b] = ((a " " b) in e)
    for (k in n) for (a in n) if (r[a " " k]) for (b in n) if (r[k " " b]) r[a " " b] = 1
    for (p in e) {
      split(p, ab, " ")
      if (r[ab[2] " " ab[1]] && !(p in ok)) print "  " ab[1] " -> " ab[2] " closes a circle (" substr(by[p], 2) ")"
    }
  }' | sort)
circle_count=$(echo -n "$circle_hits" | grep -c . || true)
echo "include circles not named in docs/architecture.md: $circle_count"
[[ -n "$circle_hits" ]] && echo "$circle_hits"

# 3. Managers reached through another folder's `instance`.
managers=$(grep -HoE 'BW_INSTANCE\([A-Za-z_]+\)' $(echo "$files" | grep '\.h$') | grep -v '#define' |
  sed -E 's|^([a-z]+)/[^:]*:BW_INSTANCE\(([A-Za-z_]+)\)|\2 \1|' | sort -u)
instance_hits=$(echo "$managers" | while read -r cls home; do
  [[ -n "$cls" ]] || continue
  { grep -lw "$cls::instance" $files 2>/dev/null || true; } | while read -r f; do
    [[ "${f%%/*}" == "$home" || "$f" == "core/Links.cpp" ]] && continue
    echo "  $f: $(grep -ow "$cls::instance" "$f" | wc -l) x $cls::instance ($home/)"
  done
done | sort)
instance_count=$(echo "$instance_hits" | awk '/ x / { n += $2 } END { print n + 0 }')
echo "direct instance uses across folders: $instance_count"
[[ -n "$instance_hits" ]] && echo "$instance_hits"

((hub_count <= max_hub && circle_count <= max_circle && instance_count <= max_instance)) || status=1
exit $status
