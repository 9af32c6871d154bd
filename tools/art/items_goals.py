"""The goals' book and the merge panel: a gold trophy for the book's button on the level card,
the three marks of a goal in the book (a green tick when done, a gold star for the next one, a
grey lock for a hidden one), and the merge button's picture (three small gears joining into a
big one) with the arrow of its panel. 64 x 64; the marks are shown at 56 px, the buttons at 64 to 72 px."""

from items_food import C, L, P
from items_svg import Doc, darken, lighten

RING = "#fffaf0"


def _round(d, colour):
    d.add(C(32, 34, 27, "#3a2718", 0, opacity=0.25))
    d.add(C(32, 32, 28, RING, 3))
    d.add(C(32, 32, 21.5, d.rad([(0, lighten(colour, 0.35)), (1, darken(colour, 0.1))], 0.4, 0.35, 0.7), 3))


def goal_book():
    d = Doc(64, 64)
    _round(d, "#f29a2e")
    # the cup with its two handles, on a stem and a foot
    d.add(P("M20,22 C14,22 14,31 22,32", "none", 2.6))
    d.add(P("M44,22 C50,22 50,31 42,32", "none", 2.6))
    d.add(P("M21,18 L43,18 L42,27 C41,34 37,37 32,37 C27,37 23,34 22,27 Z", "#f5c84c", 2.6))
    d.add(P("M29,37 L35,37 L35,42 L29,42 Z", "#e0a93a", 2.2))
    d.add(P("M24,42 L40,42 L41,47 L23,47 Z", "#c98f55", 2.4))
    d.add(L("M26,22 L27,28", "#ffffff", 2, opacity=0.7))
    return d


def goal_done():
    d = Doc(64, 64)
    _round(d, "#5dbb63")
    d.add(L("M21,33 L29,41 L44,24", "#ffffff", 5.5))
    return d


def goal_next():
    d = Doc(64, 64)
    _round(d, "#f5c84c")
    d.add(P("M32,17 L36.2,27 L46.5,27.8 L38.6,34.6 L41,44.8 L32,39.3 L23,44.8 L25.4,34.6 L17.5,27.8 "
            "L27.8,27 Z", "#ffffff", 2.4))
    return d


def goal_hidden():
    d = Doc(64, 64)
    _round(d, "#9a8f86")
    d.add(P("M25,30 L25,25 C25,16 39,16 39,25 L39,30", "none", 3))
    d.add(P("M21,30 L43,30 L43,45 C43,47 42,48 40,48 L24,48 C22,48 21,47 21,45 Z", "#f4f1ea", 2.6))
    d.add(C(32, 38, 2.8, "#5a3a1e", 0))
    return d


def _gear(d, cx, cy, r, colour):
    teeth = []
    import math
    for i in range(8):
        a = i * math.pi / 4
        teeth.append(f"M{cx + r * 0.8 * math.cos(a):.1f},{cy + r * 0.8 * math.sin(a):.1f} "
                     f"L{cx + r * 1.25 * math.cos(a):.1f},{cy + r * 1.25 * math.sin(a):.1f}")
    for t in teeth:
        d.add(L(t, colour, r * 0.55))
    d.add(C(cx, cy, r, colour, 2.2))
    d.add(C(cx, cy, r * 0.38, RING, 1.8))


def merge_button():
    d = Doc(64, 64)
    _round(d, "#9b6ade")
    for cx in (20, 32, 44):
        _gear(d, cx, 22, 4.2, "#dcdde3")
    d.add(L("M32,30 L32,35", "#ffffff", 3))
    d.add(P("M27,33 L37,33 L32,38 Z", "#ffffff", 0, stroke="none"))
    _gear(d, 32, 45, 6.5, "#f5c84c")
    return d


def merge_arrow():
    d = Doc(64, 64)
    d.add(P("M24,6 L40,6 L40,34 L52,34 L32,58 L12,34 L24,34 Z", d.lin([(0, "#ffd36a"), (1, "#f29a2e")]), 3))
    return d


def docs():
    yield "ui", "goal_book", goal_book()
    yield "ui", "goal_done", goal_done()
    yield "ui", "goal_next", goal_next()
    yield "ui", "goal_hidden", goal_hidden()
    yield "ui", "merge_button", merge_button()
    yield "ui", "merge_arrow", merge_arrow()
