"""The sales stand's panel pieces: the stock shelf cell, the empty filler of
that cell, and the order bubble a customer's bread and quantity sit in."""

from items_food import C, E, L, P, hi
from items_svg import OUTLINE, Doc, darken, el, fmt, lighten

WOOD = "#c98f55"
WOOD_D = "#8a5a32"
WOOD_L = "#e9b77f"
BACK = "#fff4e0"


def shelf_cell(d):
    """A cubby of the bakery shelf: wooden frame, cream back, a plank to stand on."""
    d.add(el("rect", x=4, y=6, width=120, height=120, rx=16, fill=darken(WOOD, 0.3)))
    d.add(el("rect", x=4, y=2, width=120, height=120, rx=16, fill=d.lin([(0, WOOD_L), (1, WOOD)]), stroke=OUTLINE,
             stroke_width=3.5))
    d.add(el("rect", x=14, y=12, width=100, height=92, rx=9, fill=d.lin([(0, "#f6e2c0"), (0.3, BACK), (1, BACK)]),
             stroke=OUTLINE, stroke_width=2.6))
    # shade under the top board, so the back reads as recessed
    d.add(el("rect", x=15.5, y=13.5, width=97, height=10, rx=6, fill="#5a3a1e", opacity=0.12))
    # the shelf plank the bread stands on
    d.add(el("rect", x=10, y=98, width=108, height=14, rx=5, fill=d.lin([(0, WOOD_L), (0.6, WOOD), (1, WOOD_D)]),
             stroke=OUTLINE, stroke_width=3))
    d.add(L("M18,102 L62,102", "#ffffff", 2.4, 0.5))
    for x in (12, 116):
        d.add(C(x, 10, 0.01, "none", 0))
    d.add(L("M12,10 Q12,6 16,6 L40,6", "#ffffff", 2.6, 0.45))


def stock_tile():
    d = Doc(128, 128)
    shelf_cell(d)
    return d


def stock_empty():
    """The filler cell: the same cubby with an empty basket and its cloth folded."""
    d = Doc(128, 128)
    shelf_cell(d)
    # soft shadow of the basket on the plank
    d.add(E(64, 99, 40, 5, "#5a3a1e", 0, opacity=0.2))
    # the basket's back rim (inside, seen empty)
    d.add(E(64, 64, 40, 11, "#b07a3a", 3))
    d.add(E(64, 66, 34, 7.5, "#8f5c2a", 0))
    # handle
    d.add(P("M30,64 C30,30 98,30 98,64", "none", 7.5, stroke=OUTLINE))
    d.add(P("M30,64 C30,30 98,30 98,64", "none", 4, stroke="#e2b36b"))
    # basket body with weave
    body = "M24,64 L104,64 L96,92 Q95,97 89,97 L39,97 Q33,97 32,92 Z"
    d.add(P(body, d.lin([(0, "#f0c985"), (1, "#c0883f")]), 3.2))
    for x in range(32, 100, 9):
        d.add(L(f"M{x},66 L{x + (64 - x) * 0.12},95", "#a8702f", 2, 0.7))
    for y in (74, 84):
        d.add(L(f"M{27 + (y - 64) * 0.25},{y} L{101 - (y - 64) * 0.25},{y}", "#a8702f", 2, 0.7))
    d.add(el("rect", x=20, y=59, width=88, height=10, rx=5, fill=d.lin([(0, "#edc27c"), (1, "#b98346")]),
             stroke=OUTLINE, stroke_width=3))
    d.add(L("M28,62 L60,62", "#ffffff", 2, 0.5))
    # a folded checked cloth hanging over the front: no bread here yet
    d.add(P("M70,62 L94,62 L90,82 Q84,86 78,80 Z", "#f4f1ea", 2.4))
    for x, y in ((76, 66), (85, 66), (80, 72), (88, 72), (83, 78)):
        d.add(el("rect", x=x - 2.5, y=y - 2, width=5, height=4, rx=1, fill="#e2725b", opacity=0.85))
    # the whole filler is a touch faded, so it never reads as a bread on offer
    d.add(el("rect", x=14, y=12, width=100, height=92, rx=9, fill="#fff4e0", opacity=0.2))
    return d


def order_bubble():
    """A round-cornered speech bubble with its tail at the lower left, towards
    the customer; the bread picture sits in the left well, the quantity at right."""
    d = Doc(176, 128)
    body = ("M22,6 L154,6 Q170,6 170,22 L170,88 Q170,104 154,104 L56,104 L34,122 Q30,125 30,120 L32,104 L22,104 "
            "Q6,104 6,88 L6,22 Q6,6 22,6 Z")
    d.add(P(body, "#5a3a1e", 0, stroke="none", transform="translate(0 3)", opacity=0.25))
    d.add(P(body, d.lin([(0, "#ffffff"), (1, "#fbf1df")]), 3.5))
    # the bread's well: a soft round plate
    d.add(C(55, 55, 38, d.rad([(0, "#fff8ea"), (1, "#f3dfbc")], 0.45, 0.4, 0.6), 2.6, stroke="#d9b98a"))
    d.add(E(55, 80, 26, 5, "#d9b98a", 0, opacity=0.45))
    # the quantity's place: a tinted pill where "x3" is written
    d.add(el("rect", x=100, y=34, width=60, height=42, rx=21, fill="#fff0c4", stroke="#e8c26a", stroke_width=2.6))
    d.add(L("M20,16 L70,16", "#ffffff", 3, 0.9))
    return d


def docs():
    yield "stand", "stock_tile", stock_tile()
    yield "stand", "stock_empty", stock_empty()
    yield "stand", "order_bubble", order_bubble()
