"""The recipe book: a page of paper for the menu's pages and the cover laid
over a recipe that is still locked (the lock, fx/lock, is drawn on it)."""

import math
import random

from items_food import C, E, L, P, hi
from items_svg import OUTLINE, Doc, darken, el, fmt, lighten

PAPER = "#fff8ea"
PAPER_D = "#f1dfbf"
INK = "#d9bf94"


def wheat(d, x, y, ang, s=1.0, col=INK):
    d.add(f'<g transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(ang)}) scale({fmt(s)})">')
    d.add(L("M0,0 L0,-40", col, 2.4))
    for k in range(4):
        yy = -12 - k * 8
        for sx in (-1, 1):
            d.add(E(sx * 4, yy, 3, 5.5, col, 0, transform=f"rotate({sx * 30} {sx * 4} {yy})"))
    d.add(E(0, -46, 2.6, 5, col, 0))
    d.add("</g>")


def page():
    """600 x 800 paper page, the spine at the left; content sits inside
    x 56 to 560, y 48 to 752."""
    d = Doc(600, 800)
    d.add(el("rect", x=8, y=12, width=588, height=784, rx=24, fill="#5a3a1e", opacity=0.18))
    d.add(el("rect", x=4, y=4, width=588, height=784, rx=24, fill=d.lin([(0, PAPER_D), (0.06, PAPER), (1, PAPER)],
                                                                        0, 0, 1, 0), stroke=OUTLINE,
             stroke_width=4))
    # the fold of the spine: a soft shade and a row of stitches
    d.add(el("rect", x=6, y=6, width=34, height=780, rx=18, fill=d.lin([(0, "#c9a06b", 0.45), (1, "#c9a06b", 0)],
                                                                      0, 0, 1, 0)))
    for y in range(40, 770, 36):
        d.add(L(f"M24,{y} L24,{y + 16}", "#c9a06b", 2.6, 0.8))
    # a faint paper grain
    rnd = random.Random(9)
    for _ in range(70):
        x, y = rnd.uniform(50, 580), rnd.uniform(20, 770)
        w = rnd.uniform(6, 18)
        d.add(L(f"M{fmt(x)},{fmt(y)} L{fmt(x + w)},{fmt(y + rnd.uniform(-1.5, 1.5))}", "#ead6b2", 1.4, 0.6))
    # a double rule round the page and wheat in the corners
    d.add(el("rect", x=48, y=28, width=526, height=736, rx=14, fill="none", stroke=INK, stroke_width=3))
    d.add(el("rect", x=56, y=36, width=510, height=720, rx=10, fill="none", stroke=INK, stroke_width=1.4,
             opacity=0.8))
    for x, y, a in ((70, 62, 135), (552, 62, -135), (70, 734, 45), (552, 734, -45)):
        wheat(d, x, y, a, 0.7)
    # a folded corner at the lower right
    d.add(P("M592,740 L592,764 Q592,788 568,788 L544,788 Z", "#e9d3ad", 3))
    d.add(P("M592,740 L548,744 L544,788 Z", "#fff3dc", 3))
    return d


def locked():
    """200 x 200, the box of a recipe picture: a parcel of brown paper tied
    with string over the recipe. Draw fx/lock at the centre, 80 x 80 (its
    box from 60 to 140), on the round plate."""
    d = Doc(200, 200)
    d.add(el("rect", x=10, y=14, width=184, height=184, rx=28, fill="#5a3a1e", opacity=0.2))
    d.add(el("rect", x=8, y=8, width=184, height=184, rx=28, fill=d.lin([(0, "#e3c08c"), (0.5, "#d4a96c"),
                                                                          (1, "#b98a4e")], 0, 0, 1, 1),
             stroke=OUTLINE, stroke_width=4.5))
    # creases of the paper
    d.add(L("M20,52 Q70,62 112,40 M120,168 Q150,150 184,160 M24,140 Q50,128 66,150", "#c49458", 2.4, 0.8))
    d.add(L("M22,26 L80,22", "#ffffff", 4, 0.35))
    # the string, tied crosswise
    for dd in ("M8,100 L192,100", "M100,8 L100,192"):
        d.add(L(dd, OUTLINE, 8))
        d.add(L(dd, "#f4e9d6", 4.4))
    # a wax-red tag on the string with a dotted edge
    d.add(P("M146,26 L176,26 L176,54 L161,64 L146,54 Z", "#e2594b", 3.5))
    d.add(C(161, 36, 3.5, "#fff4e0", 2))
    for y in (46, 52):
        d.add(L(f"M151,{y} L171,{y}", "#f6a79a", 2, 0.9))
    # the plate in the middle where the lock sits
    d.add(C(100, 100, 48, "#5a3a1e", 0, opacity=0.2, transform="translate(0 3)"))
    d.add(C(100, 100, 48, d.rad([(0, "#fffaf0"), (1, "#f1dfbf")], 0.45, 0.4, 0.7), 4))
    d.add(C(100, 100, 40, "none", 2.4, stroke=INK))
    return d


def docs():
    yield "recipe", "page", page()
    yield "recipe", "locked", locked()
