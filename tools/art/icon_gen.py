#!/usr/bin/env python3
"""Writes the game's icon, assets/icons/bakeworks.svg: a little bakery tower with a loaf on its
roof, on a warm rounded tile. Bold shapes and few details, so it still reads at 32 px in a task
bar. The 256 px PNG beside it is made from this file by the icon_png tool:

    python3 tools/art/icon_gen.py
    build/tools/icon_png assets/icons/bakeworks.svg assets/icons/bakeworks-256.png 256
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from items_svg import OUTLINE, Doc, darken, el, lighten, write  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SW = 8  # the outline, about 1 px at 32 px


def icon():
    d = Doc(256, 256)
    gold = "#f5c84c"
    # the tile, with its soft shade below and one highlight
    d.add(el("rect", x=14, y=20, width=228, height=228, rx=54, fill=darken(gold, 0.45)))
    d.add(el("rect", x=14, y=12, width=228, height=228, rx=54,
             fill=d.lin([(0, lighten(gold, 0.45)), (0.6, gold), (1, "#eb9c3a")]), stroke=OUTLINE,
             stroke_width=SW))
    d.add(el("path", d="M56,26 L200,26 Q224,26 226,50 Q170,38 128,38 Q86,38 30,50 Q32,26 56,26 Z",
             fill="#ffffff", opacity=0.4))
    # the green hill the tower stands on, following the tile's rounded bottom
    d.add(el("path", d="M18,184 Q128,150 238,184 L238,186 A50,50 0 0 1 188,236 L68,236 A50,50 0 0 1 18,186 Z",
             fill=d.lin([(0, "#8fd97a"), (1, "#4e9e4c")]), stroke=OUTLINE, stroke_width=SW,
             stroke_linejoin="round"))
    # two cream storeys with wooden floors and bright windows
    x, w, sh = 74, 108, 46
    for k in range(2):
        y = 110 + k * sh
        d.add(el("rect", x=x, y=y, width=w, height=sh, fill="#fff4e0", stroke=OUTLINE, stroke_width=SW))
        d.add(el("rect", x=x + 4, y=y + sh - 13, width=w - 8, height=9, fill="#c98f55"))
        for j, col in enumerate((("#4a90d9", "#f29cb7"), ("#5dbb63", "#4a90d9"))[k]):
            cx = x + w * (0.3 + 0.4 * j)
            d.add(el("rect", x=cx - 14, y=y + 8, width=28, height=22, rx=6, fill=col, stroke=OUTLINE,
                     stroke_width=6))
    # the red roof, and on it the bakery's sign: a big golden loaf with three cuts
    d.add(el("path", d=f"M{x - 18},{114} L128,70 L{x + w + 18},{114} Z", fill="#e0745a", stroke=OUTLINE,
             stroke_width=SW, stroke_linejoin="round"))
    d.add(el("path", d="M96,103 L160,103", stroke=darken("#e0745a", 0.25), stroke_width=6,
             stroke_linecap="round", fill="none"))
    d.add(el("ellipse", cx=128, cy=56, rx=52, ry=27,
             fill=d.lin([(0, "#f7c872"), (0.55, "#e39a45"), (1, "#b8702c")]), stroke=OUTLINE,
             stroke_width=SW))
    for cx in (104, 128, 152):
        d.add(el("path", d=f"M{cx - 9},{64} Q{cx},{44} {cx + 9},{46}", fill="none", stroke="#fff1cf",
                 stroke_width=7, stroke_linecap="round"))
    d.add(el("ellipse", cx=110, cy=42, rx=16, ry=6, fill="#ffffff", opacity=0.45))
    return d


def main():
    path = os.path.join(ROOT, "assets", "icons", "bakeworks.svg")
    write(path, icon())
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
