"""The shops: the dollar store's awning header and its offer row, the secret
shop's door for the HUD (closed and open) and the secret shop panel's header."""

import math

from items_food import C, E, L, P, hi
from items_fx import coin_art
from items_gacha import sparkle4
from items_svg import OUTLINE, Doc, darken, el, fmt, lighten, round_star_d

SW = 4
GREEN = "#5dbb63"
CREAM = "#fffaf0"
NIGHT = "#4a3a7a"
VIOLET = "#7b56b8"


def gold_fill(d):
    return d.lin([(0, "#fff0a8"), (0.5, "#f5c84c"), (1, "#d9982a")])


# ---------------------------------------------------------------- dollar store

def scallop_awning(d, x0, x1, top, bottom, n, cols, bar=None):
    """A striped awning from x0 to x1 with round scallops along its lower edge."""
    w = (x1 - x0) / n
    for k in range(n):
        a = x0 + k * w
        d.add(P(f"M{fmt(a)},{top} L{fmt(a + w)},{top} L{fmt(a + w)},{bottom} A{fmt(w / 2)},{fmt(w * 0.42)} 0 0 1 "
                f"{fmt(a)},{bottom} Z", cols[k % len(cols)], 0, stroke="none"))
    edge = "".join(f" A{fmt(w / 2)},{fmt(w * 0.42)} 0 0 1 {fmt(x1 - (k + 1) * w)},{bottom}" for k in range(n))
    d.add(P(f"M{x0},{top} L{x1},{top} L{x1},{bottom}{edge} Z", "none", SW))
    # shade in the folds and one highlight along the top
    for k in range(n):
        a = x0 + k * w
        d.add(el("rect", x=a + w - 6, y=top + 2, width=5, height=bottom - top - 2, fill="#3a1c0c", opacity=0.08))
    d.add(el("rect", x=x0 + 6, y=top + 4, width=(x1 - x0) * 0.4, height=5, rx=2.5, fill="#ffffff", opacity=0.35))


def dollar_header():
    d = Doc(640, 180)
    # the rail the awning hangs from
    d.add(el("rect", x=6, y=8, width=628, height=20, rx=8, fill=d.lin([(0, "#b98356"), (1, "#8a5a32")]),
             stroke=OUTLINE, stroke_width=SW))
    d.add(L("M18,14 L300,14", "#ffffff", 3, 0.35))
    scallop_awning(d, 10, 630, 26, 78, 14, (GREEN, CREAM))
    # the sign board where the store's name is written
    for x in (226, 414):
        d.add(L(f"M{x},80 L{x},96", OUTLINE, 4))
    d.add(el("rect", x=166, y=92, width=308, height=78, rx=24, fill=darken("#c98f55", 0.3)))
    d.add(el("rect", x=166, y=88, width=308, height=78, rx=24, fill=d.lin([(0, "#fffaf0"), (1, "#f3dcb4")]),
             stroke=OUTLINE, stroke_width=SW))
    d.add(el("rect", x=176, y=98, width=288, height=58, rx=17, fill="none", stroke="#e8c26a", stroke_width=3))
    # coins and a note at both sides of the sign
    for x, y, r in ((118, 128, 22), (84, 146, 16), (522, 128, 22), (556, 146, 16)):
        coin_art(d, x, y, r)
    for x, y in ((146, 102), (494, 102)):
        sparkle4(d, x, y, 8)
    return d


def row_frame(d, trim, well, well_edge, notch):
    d.add(el("rect", x=4, y=9, width=632, height=122, rx=24, fill="#5a3a1e", opacity=0.18))
    d.add(el("rect", x=4, y=4, width=632, height=122, rx=24, fill=d.lin([(0, "#ffffff"), (1, "#fbf1df")]),
             stroke=OUTLINE, stroke_width=3.5))
    d.add(el("rect", x=12, y=12, width=616, height=106, rx=18, fill="none", stroke=trim, stroke_width=2.6))
    # the picture's well at the left
    d.add(el("rect", x=20, y=17, width=96, height=96, rx=18, fill=d.rad([(0, "#ffffff"), (1, well)], 0.45, 0.4, 0.7),
             stroke=well_edge, stroke_width=3))
    d.add(E(68, 100, 34, 6, well_edge, 0, opacity=0.35))
    # a coupon's tear line before the price
    x = notch
    d.add(L(f"M{x},22 L{x},108", trim, 3))
    d.add(el("path", d=f"M{x},24 L{x},106", fill="none", stroke="#ffffff", stroke_width=3.2, stroke_dasharray="2 8"))
    for y in (4, 126):
        d.add(C(x, y, 9, "#fffaf0", 3.5))
    d.add(L("M36,20 L100,20", "#ffffff", 3, 0.8))


def offer_row():
    d = Doc(640, 130)
    row_frame(d, "#b8e6b4", "#eaf6e6", "#9fd09a", 452)
    return d


def secret_row():
    d = Doc(640, 130)
    row_frame(d, "#d7c6f2", "#f1ebfb", "#b9a0e6", 452)
    for x, y, r in ((600, 24, 7), (616, 44, 4.5), (584, 108, 5)):
        d.add(P(round_star_d(x, y, r, r * 0.45), "#f5c84c", 2))
    return d


# ---------------------------------------------------------------- secret shop door

def door_frame(d):
    # a stone arch around the doorway
    arch = "M14,104 L14,44 C14,18 32,4 56,4 C80,4 98,18 98,44 L98,104 Z"
    d.add(P(arch, d.lin([(0, "#c9c0d6"), (1, "#948ab0")]), SW))
    for x, y, a in ((20, 60, 0), (92, 60, 0), (20, 84, 0), (92, 84, 0)):
        d.add(L(f"M{x - 5},{y} L{x + 5},{y}", "#6f6690", 2, 0.8))
    for k in range(7):
        a = math.radians(180 + k * 30)
        d.add(L(f"M{fmt(56 + 36 * math.cos(a))},{fmt(44 + 36 * math.sin(a))} "
                f"L{fmt(56 + 42 * math.cos(a))},{fmt(44 + 42 * math.sin(a))}", "#6f6690", 2, 0.8))
    d.add(L("M22,40 C22,22 36,12 50,10", "#ffffff", 3, 0.5))


DOORWAY = "M24,104 L24,46 C24,26 38,14 56,14 C74,14 88,26 88,46 L88,104 Z"


def door_leaf(d):
    d.add(P(DOORWAY, d.lin([(0, lighten(VIOLET, 0.2)), (0.6, VIOLET), (1, darken(VIOLET, 0.2))], 0, 0, 1, 0.3), 3.5))
    for x in (40, 56, 72):
        d.add(L(f"M{x},{24 if x == 56 else 28} L{x},102", darken(VIOLET, 0.3), 2.2, 0.7))
    # iron bands and a round window with a crescent moon
    for y in (56, 88):
        d.add(el("rect", x=24, y=y - 3, width=64, height=6, rx=2, fill="#5f5578", stroke=OUTLINE, stroke_width=2))
    d.add(C(56, 34, 9, "#2f2a4a", 2.6))
    d.add(P("M59,27 C53,28 51,36 55,40 C58,43 62,42 64,39 C58,40 55,33 59,27 Z", "#f5c84c", 1.4))


def plaque(d, fill, edge):
    # the countdown's place under the door
    d.add(el("rect", x=8, y=104, width=96, height=26, rx=13, fill=fill, stroke=OUTLINE, stroke_width=3.5))
    d.add(el("rect", x=14, y=108, width=84, height=18, rx=9, fill="none", stroke=edge, stroke_width=1.6, opacity=0.8))


def secret_closed():
    d = Doc(112, 132)
    door_frame(d)
    door_leaf(d)
    # door handle with a padlock hanging on it: shut for now
    d.add(C(78, 74, 3.6, "#f5c84c", 2.2))
    d.add(P("M70,74 L70,70 C70,64 78,64 78,70 L78,74", "none", 5.5, stroke=OUTLINE))
    d.add(P("M70,74 L70,70 C70,64 78,64 78,70 L78,74", "none", 2.6, stroke="#b9c1c9"))
    d.add(el("rect", x=65, y=73, width=18, height=15, rx=4, fill=gold_fill(d), stroke=OUTLINE, stroke_width=2.6))
    d.add(C(74, 79, 1.8, OUTLINE, 0))
    d.add(L("M74,80 L74,84", OUTLINE, 1.8))
    # a little board hung from a nail, turned to its blank side: closed
    d.add(L("M44,60 L40,66 M44,60 L48,66", OUTLINE, 1.8))
    d.add(el("rect", x=32, y=65, width=24, height=14, rx=4, fill="#c98f55", stroke=OUTLINE, stroke_width=2.4))
    d.add(L("M37,72 L51,72", OUTLINE, 2.4))
    plaque(d, "#4a3a6a", "#8f7cc0")
    return d


def secret_open():
    d = Doc(112, 132)
    # light pouring out across the ground
    d.add(P("M24,104 L88,104 L110,132 L2,132 Z", d.lin([(0, "#fff3a0", 0.9), (1, "#fff3a0", 0)]), 0, stroke="none"))
    door_frame(d)
    # the lit doorway
    d.add(P(DOORWAY, d.rad([(0, "#ffffff"), (0.5, "#fff3a0"), (1, "#f5b54a")], 0.5, 0.6, 0.7), 3.5))
    # the door swung inwards: a narrow leaf against the left jamb
    d.add(P("M24,104 L24,46 C24,30 28,20 34,16 L38,22 L38,100 Z",
            d.lin([(0, darken(VIOLET, 0.1)), (1, VIOLET)], 0, 0, 1, 0), 3))
    d.add(C(34, 68, 2.4, "#f5c84c", 1.6))
    # a star sign over the door and sparkles coming out
    d.add(P(round_star_d(56, 12, 11, 5), gold_fill(d), 3))
    for x, y, r in ((62, 50, 7), (74, 74, 5), (48, 82, 4.5), (98, 24, 5.5), (12, 30, 4.5)):
        sparkle4(d, x, y, r)
    plaque(d, gold_fill(d), "#fff3a0")
    return d


# ---------------------------------------------------------------- secret shop header

def secret_header():
    d = Doc(640, 180)
    # the night-sky band
    band = "M30,20 L610,20 Q630,20 630,40 L630,146 Q630,166 610,166 L30,166 Q10,166 10,146 L10,40 Q10,20 30,20 Z"
    d.add(P(band, "#5a3a1e", 0, stroke="none", transform="translate(0 5)", opacity=0.25))
    d.add(P(band, d.lin([(0, "#3c2f6e"), (1, "#6a4fa3")]), SW))
    for x, y, r in ((60, 120, 2.4), (110, 50, 2), (150, 140, 1.8), (200, 40, 2.4), (460, 40, 2), (500, 140, 2.4),
                    (540, 60, 1.8), (590, 130, 2.2), (250, 148, 1.6), (400, 150, 1.8)):
        d.add(C(x, y, r, "#ffffff", 0, opacity=0.9))
    for x, y, r in ((92, 86, 8), (560, 98, 9), (180, 92, 5), (470, 96, 5)):
        d.add(P(round_star_d(x, y, r, r * 0.45), "#f5c84c", 2.2))
    # a crescent moon at the left
    d.add(P("M60,34 C40,40 34,66 48,80 C58,90 74,88 82,80 C64,82 48,62 60,34 Z", "#fff3a0", 3))
    # curtains drawn aside at both ends, with gold tassels
    for s in (1, -1):
        x = 10 if s == 1 else 630
        drape = (f"M{x},20 L{x + s * 70},20 C{x + s * 60},60 {x + s * 34},90 {x + s * 14},108 "
                 f"C{x + s * 20},130 {x + s * 24},150 {x + s * 20},166 L{x},166 Z")
        d.add(P(drape, d.lin([(0, "#d9534a"), (1, "#a8352a")], 0, 0, 1, 0), SW))
        d.add(L(f"M{x + s * 40},24 C{x + s * 34},56 {x + s * 22},84 {x + s * 10},100", "#ffffff", 3, 0.3))
        d.add(C(x + s * 16, 108, 7, "#f5c84c", 3))
        d.add(P(f"M{x + s * 12},114 L{x + s * 20},114 L{x + s * 23},132 L{x + s * 9},132 Z", "#f5c84c", 2.6))
    # the valance along the top, hung from a gold rod
    scallop_awning(d, 8, 632, 12, 38, 16, ("#8a66c8", "#6a4fa3"))
    d.add(el("rect", x=2, y=4, width=636, height=14, rx=7, fill=gold_fill(d), stroke=OUTLINE, stroke_width=3.5))
    d.add(L("M14,9 L240,9", "#ffffff", 2.6, 0.6))
    # the name plaque in the middle with a keyhole emblem above it
    d.add(el("rect", x=170, y=70, width=300, height=80, rx=24, fill=d.lin([(0, "#fffaf0"), (1, "#efe4fb")]),
             stroke=OUTLINE, stroke_width=SW))
    d.add(el("rect", x=180, y=80, width=280, height=60, rx=17, fill="none", stroke="#c8a8f0", stroke_width=3))
    d.add(C(320, 60, 20, gold_fill(d), SW))
    d.add(P("M320,48 C326,48 329,54 325,58 L327,70 L313,70 L315,58 C311,54 314,48 320,48 Z", "#3c2f6e", 0,
            stroke="none"))
    return d


def docs():
    yield "shop", "dollar_header", dollar_header()
    yield "shop", "offer_row", offer_row()
    yield "shop", "secret_row", secret_row()
    yield "shop", "secret_closed", secret_closed()
    yield "shop", "secret_open", secret_open()
    yield "shop", "secret_header", secret_header()
