"""The level-up panel pictures: bakery_k shows, on a plate, the bread that
becomes selectable at level 5*k, with its three topped kinds in front."""

import math

from items_food import BREADS, C, E, L, P, draw_bread
from items_svg import OUTLINE, Doc, el, fmt, round_star_d

FLAVOURED_FROM = 13  # breads from this index on take no topping


def place(d, name, cx, bottom, s):
    # the 64 box's item rests at about y = 56
    d.add(f'<g transform="translate({fmt(cx - 32 * s)} {fmt(bottom - 56 * s)}) scale({fmt(s)})">')
    draw_bread(d, name)
    d.add("</g>")


def bakery(k):
    d = Doc(200, 200)
    d.add(C(100, 96, 92, d.rad([(0, "#fff6c8", 1), (0.6, "#ffe9a8", 0.7), (1, "#ffe9a8", 0)]), 0))
    for i in range(12):
        a = math.radians(i * 30 + 15)
        x1, y1 = 100 + 52 * math.cos(a), 96 + 52 * math.sin(a)
        x2, y2 = 100 + 88 * math.cos(a), 96 + 88 * math.sin(a)
        d.add(L(f"M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}", "#ffffff", 7, 0.55))
    # the plate
    d.add(E(100, 156, 90, 30, "#c7b9a6", 0))
    d.add(E(100, 150, 90, 30, d.lin([(0, "#ffffff"), (1, "#e9e2d6")]), 4))
    d.add(E(100, 150, 66, 19, "#f6f2ea", 2.5, stroke="#d6cbbb"))
    d.add(E(100, 150, 82, 26, "none", 2.5, stroke="#8fc1e8"))
    name = BREADS[k][0]
    if k < FLAVOURED_FROM:
        place(d, name, 100, 150, 1.75)
        for i, fl in enumerate(("StrawBerry", "Choco", "Cream")):
            place(d, fl + name, 46 + i * 54, 180, 0.78)
    else:
        place(d, name, 100, 160, 2.2)
    d.add(P(round_star_d(172, 30, 16, 7.5), "#f5c84c", 3.5))
    d.add(P(round_star_d(28, 46, 9, 4.2), "#ffffff", 2.5))
    return d


def docs():
    for k in range(1, 13):
        yield "levelup", f"bakery_{k}", bakery(k)
