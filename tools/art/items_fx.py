"""Effect and currency pictures: smoke, coins, stars, touch ring, lock."""

import math

from items_food import C, E, L, P, hi
from items_svg import OUTLINE, Doc, el, fmt, poly_d, round_star_d, smooth_corners

GOLD = "#f5c84c"
GOLD_D = "#d9982a"
GOLD_L = "#fff0a8"


def gold_fill(doc):
    return doc.rad([(0, GOLD_L), (0.55, GOLD), (1, GOLD_D)], 0.38, 0.32, 0.75)


def smoke():
    d = Doc(64, 64)
    puffs = [(20, 40, 13), (40, 42, 12), (31, 27, 14), (47, 28, 9), (16, 26, 8), (31, 48, 10)]
    # outline, shade and body as three stacked layers so the puffs read as one cloud
    for x, y, r in puffs:
        d.add(C(x, y, r + 1.4, "#8f8780", 0))
    for x, y, r in puffs:
        d.add(C(x, y, r, "#c9c3bc", 0))
    for x, y, r in puffs:
        d.add(C(x - 1.2, y - 1.6, r - 1.8, "#eeebe7", 0))
    d.add(hi(25, 20, 6, 3.5, -20, 0.9))
    d.add(hi(14, 34, 3, 2, -20, 0.7))
    return d


def coin_art(d, x, y, r):
    d.add(C(x, y + 1.5, r, GOLD_D, 3))
    d.add(C(x, y, r, gold_fill(d), 3))
    d.add(C(x, y, r * 0.7, "none", 2.2, stroke="#c98a1e"))
    d.add(P(round_star_d(x, y, r * 0.42, r * 0.2), "#ffe27a", 1.8, stroke="#c98a1e"))
    d.add(L(f"M{fmt(x - r * 0.62)},{fmt(y - r * 0.25)} A{fmt(r * 0.66)},{fmt(r * 0.66)} 0 0 1 {fmt(x - r * 0.15)},"
            f"{fmt(y - r * 0.64)}", "#ffffff", 3, 0.85))


def coin():
    d = Doc(64, 64)
    coin_art(d, 32, 31, 26)
    return d


def gold():
    # a gold bar in three-quarter view with a glint
    d = Doc(64, 64)
    top = [(17, 20), (47, 20), (55, 33), (9, 33)]
    d.add(P("M9,33 L55,33 L57,46 Q57,50 53,50 L11,50 Q7,50 7,46 Z", d.lin([(0, GOLD), (1, GOLD_D)])))
    d.add(P(smooth_corners(top, 0.12), d.lin([(0, GOLD_L), (1, GOLD)], 0, 0, 1, 1)))
    d.add(el("rect", x=22, y=37, width=20, height=8, rx=3, fill="#e8ad34", stroke="#c98a1e", stroke_width=1.6))
    d.add(L("M20,23.5 L31,23.5", "#ffffff", 2.6, 0.85))
    d.add(P("M49,8 Q50,14 55,15 Q50,16 49,22 Q48,16 43,15 Q48,14 49,8 Z", "#ffffff", 1.8, stroke=OUTLINE))
    d.add(C(12, 14, 2, "#ffffff", 1.4))
    return d


def dollar_sign(d, x, y, s, color, sw):
    d.add(L(f"M{fmt(x + 5 * s)},{fmt(y - 6 * s)} C{fmt(x + 3 * s)},{fmt(y - 9 * s)} {fmt(x - 6 * s)},{fmt(y - 9 * s)} "
            f"{fmt(x - 6 * s)},{fmt(y - 4 * s)} C{fmt(x - 6 * s)},{fmt(y + 1 * s)} {fmt(x + 6 * s)},{fmt(y - 1 * s)} "
            f"{fmt(x + 6 * s)},{fmt(y + 4 * s)} C{fmt(x + 6 * s)},{fmt(y + 9 * s)} {fmt(x - 3 * s)},{fmt(y + 9 * s)} "
            f"{fmt(x - 5.5 * s)},{fmt(y + 6 * s)} M{fmt(x)},{fmt(y - 12 * s)} L{fmt(x)},{fmt(y + 12 * s)}", color, sw))


def dollar():
    d = Doc(64, 64)
    d.add('<g transform="rotate(-12 32 32)">')
    d.add(el("rect", x=5, y=16, width=54, height=32, rx=5, fill=d.lin([(0, "#9fdfa3"), (1, "#4a9d52")], 0, 0, 1, 1),
             stroke=OUTLINE, stroke_width=3))
    d.add(el("rect", x=10, y=21, width=44, height=22, rx=3, fill="none", stroke="#3f8a46", stroke_width=1.6))
    d.add(C(14.5, 25.5, 2, "#3f8a46", 0))
    d.add(C(49.5, 38.5, 2, "#3f8a46", 0))
    d.add("</g>")
    d.add(C(32, 32, 13, "#e8f7e6", 2.6))
    dollar_sign(d, 32, 32, 0.72, "#2f7a38", 3.2)
    return d


def star(filled):
    d = Doc(64, 64)
    sd = round_star_d(32, 34, 29, 13.5)
    if filled:
        d.add(P(sd, d.rad([(0, GOLD_L), (0.5, GOLD), (1, GOLD_D)], 0.42, 0.4, 0.7), 3.2))
        d.add(P("M22,27 Q27,22 30,15", "none", 3, stroke="#ffffff", opacity=0.8))
    else:
        d.add(P(sd, d.rad([(0, "#e7e3dd"), (1, "#b9b2aa")], 0.42, 0.4, 0.7), 3.2, stroke="#8c847c"))
        d.add(P("M22,27 Q27,22 30,15", "none", 3, stroke="#ffffff", opacity=0.6))
    return d


def touch():
    d = Doc(64, 64)
    d.add(C(32, 32, 22, "none", 7, stroke="#ffffff", opacity=0.35))
    d.add(C(32, 32, 22, "none", 3, stroke="#ffffff", opacity=0.95))
    d.add(C(32, 32, 15, "#ffffff", 0, opacity=0.25))
    d.add(C(32, 32, 22, "none", 1.2, stroke=GOLD, opacity=0.9))
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        x1, y1 = 32 + 26 * math.cos(a), 32 + 26 * math.sin(a)
        x2, y2 = 32 + 30.5 * math.cos(a), 32 + 30.5 * math.sin(a)
        d.add(L(f"M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}", "#ffffff", 3, 0.9))
    return d


def sparkle():
    d = Doc(32, 32)
    d.add(C(16, 16, 9, "#fff6c8", 0, opacity=0.35))
    d.add(P("M16,1.5 Q17.6,14.4 30.5,16 Q17.6,17.6 16,30.5 Q14.4,17.6 1.5,16 Q14.4,14.4 16,1.5 Z", "#ffffff", 1.6,
            stroke="#e0a82e"))
    d.add(C(16, 16, 2.2, "#fff3a0", 0))
    return d


def exp():
    d = Doc(64, 64)
    d.add(C(32, 33.5, 27, "#4f9fd6", 0))
    d.add(C(32, 32, 27, d.rad([(0, "#e6f6ff"), (0.55, "#9fd8f7"), (1, "#5aaee3")], 0.38, 0.32, 0.75), 3))
    d.add(C(32, 32, 20, "none", 2, stroke="#ffffff", opacity=0.6))
    # a rising arrow with a small star: experience goes up
    d.add(P("M32,13 L45,27 L37.5,27 L37.5,46 L26.5,46 L26.5,27 L19,27 Z", "#ffffff", 2.6, stroke="#2f77b0"))
    d.add(L("M14,24 A19,19 0 0 1 22,15", "#ffffff", 3, 0.8))
    return d


def lock():
    d = Doc(64, 64)
    d.add(P("M19,30 L19,21 C19,12 25,6 32,6 C39,6 45,12 45,21 L45,30", "none", 10, stroke=OUTLINE))
    d.add(P("M19,30 L19,21 C19,12 25,6 32,6 C39,6 45,12 45,21 L45,30", "none", 5.2, stroke="#b9c1c9"))
    d.add(L("M21,20 C21.5,14 25,10 29,9", "#ffffff", 1.6, 0.8))
    d.add(el("rect", x=10, y=28, width=44, height=31, rx=7, fill=d.lin([(0, "#ffe27a"), (0.5, GOLD), (1, GOLD_D)]),
             stroke=OUTLINE, stroke_width=3))
    d.add(L("M15,33 L27,33", "#ffffff", 2.4, 0.8))
    d.add(P("M32,37 C35.5,37 37,40 35,43 L36.5,51 L27.5,51 L29,43 C27,40 28.5,37 32,37 Z", OUTLINE, 0))
    return d


def docs():
    yield "fx", "smoke", smoke()
    yield "fx", "coin", coin()
    yield "fx", "gold", gold()
    yield "fx", "dollar", dollar()
    yield "fx", "star", star(True)
    yield "fx", "star_empty", star(False)
    yield "fx", "touch", touch()
    yield "fx", "sparkle", sparkle()
    yield "fx", "exp", exp()
    yield "fx", "lock", lock()
