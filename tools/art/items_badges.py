"""Machine status badges shown over a placed machine that is not working.
Told apart by shape first, colour second: a round blue badge with an
hourglass (waiting for ingredients), a warning triangle in amber with a
wrench (worn out). Each wears a thick light ring so it stands out from the
machine art behind it. 64 x 64, shown at 36 to 44 px."""

from items_food import C, L, P
from items_svg import OUTLINE, Doc, darken, el, fmt, lighten, smooth_corners

RING = "#fffaf0"


def badge_waiting():
    d = Doc(64, 64)
    d.add(C(32, 34, 27, "#3a2718", 0, opacity=0.25))
    d.add(C(32, 32, 28, RING, 3, stroke=OUTLINE))
    d.add(C(32, 32, 21.5, d.rad([(0, lighten("#4a90d9", 0.35)), (1, darken("#4a90d9", 0.1))], 0.4, 0.35, 0.7), 3))
    # the hourglass: two glass bulbs between two bars, the sand run down
    d.add(P("M23,20 L41,20 C41,27 35,29 34,32 C35,35 41,37 41,44 L23,44 C23,37 29,35 30,32 C29,29 23,27 23,20 Z",
            "#ffffff", 2.4))
    d.add(P("M25.5,42 L38.5,42 C38,38 34,36.5 32,36 C30,36.5 26,38 25.5,42 Z", "#f5c84c", 0, stroke="none"))
    d.add(P("M28,24 L36,24 C35,26.5 33,27.5 32,28.5 C31,27.5 29,26.5 28,24 Z", "#f5c84c", 0, stroke="none"))
    d.add(L("M32,30 L32,36", "#f5c84c", 1.6))
    for y in (19, 45):
        d.add(el("rect", x=20, y=y - 2.5, width=24, height=5, rx=2.5, fill="#c98f55", stroke=OUTLINE,
                 stroke_width=2.2))
    return d


def badge_worn():
    d = Doc(64, 64)
    tri = [(32, 1.5), (63, 58), (1, 58)]
    inner = [(32, 11), (55, 53), (9, 53)]
    d.add(P(smooth_corners([(x, y + 2.5) for x, y in tri], 0.16), "#3a2718", 0, stroke="none", opacity=0.25))
    d.add(P(smooth_corners(tri, 0.16), RING, 3))
    d.add(P(smooth_corners(inner, 0.14), d.lin([(0, "#ffd36a"), (1, "#f29a2e")]), 3))
    # a bold wrench across the triangle
    d.add('<g transform="rotate(-45 32 38)">')
    d.add(P("M28.5,31 L35.5,31 L35.5,50 Q35.5,54 32,54 Q28.5,54 28.5,50 Z", "#4a4652", 2.2, stroke=OUTLINE))
    d.add(P("M23,20 C23,28 26.5,32.5 32,32.5 C37.5,32.5 41,28 41,20 L36,20 L36,25.5 L28,25.5 L28,20 Z",
            "#4a4652", 2.2, stroke=OUTLINE))
    d.add(L("M30.5,34 L30.5,48", "#9aa0ab", 1.6))
    d.add("</g>")
    return d


def docs():
    yield "ui", "badge_waiting", badge_waiting()
    yield "ui", "badge_worn", badge_worn()
