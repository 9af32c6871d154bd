#!/usr/bin/env python3
"""Writes the item, effect, building, interface and level-up pictures.

Run from anywhere: python3 tools/art/items_gen.py
The SVG files under assets/art/ are what the game loads; this script is how
they are made, so edit here and re-run rather than editing the SVGs.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from items_svg import write  # noqa: E402
import items_food  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")


def main():
    count = 0
    for name, doc in items_food.item_docs():
        write(os.path.join(ART, "items", name + ".svg"), doc)
        count += 1
    for mod in ("items_fx", "items_building", "items_ui", "items_levelup", "items_customers", "items_stand", "items_gacha", "items_shop", "items_winter", "items_ads", "items_badges", "items_tutorial", "items_recipe", "items_goals", "items_hints"):
        try:
            m = __import__(mod)
        except ModuleNotFoundError:
            continue
        for folder, name, doc in m.docs():
            write(os.path.join(ART, folder, name + ".svg"), doc)
            count += 1
    print(f"wrote {count} pictures")


if __name__ == "__main__":
    main()
