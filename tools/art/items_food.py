"""Pictures of the moving items of content/items.json: ingredients, doughs and breads.

Every item lives in a 64x64 box. A bread function draws the plain bread and
returns where its topping goes, so a flavoured bread is always the same
silhouette as its plain bread with a drizzle or a cream swirl on top.
"""

import json
import math
import os
import sys

from items_svg import OUTLINE, Doc, darken, el, fmt, lighten, mix, poly_d, rot, round_star_d, shaded, smooth, \
    smooth_corners

SW = 3  # outline width in the 64 box: about 3 px at list size

CRUST = "#e0a04a"
CRUST_D = "#b36d2c"
CRUST_L = "#f6d08e"
CHOC = "#5b3220"
CHOC_D = "#3d2014"
CHOC_L = "#8d5a3b"
CREAM_W = "#fffdf8"
PINK = "#f27ea6"
BERRY = "#dc2f45"


def P(d, fill, sw=SW, stroke=OUTLINE, **kw):
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw, stroke_linejoin="round",
              stroke_linecap="round", **kw)


def E(cx, cy, rx, ry, fill, sw=SW, stroke=OUTLINE, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke if sw else "none",
              stroke_width=sw if sw else None, **kw)


def C(cx, cy, r, fill, sw=SW, stroke=OUTLINE, **kw):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke if sw else "none",
              stroke_width=sw if sw else None, **kw)


def L(d, stroke, sw, opacity=None):
    return el("path", d=d, fill="none", stroke=stroke, stroke_width=sw, stroke_linecap="round",
              stroke_linejoin="round", opacity=opacity)


def hi(cx, cy, rx, ry, angle=0, op=0.55, color="#ffffff"):
    tf = f"rotate({fmt(angle)} {fmt(cx)} {fmt(cy)})" if angle else None
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=color, opacity=op, transform=tf)


# ---------------------------------------------------------------------------
# Ingredients

GRADE_RIBBON = {1: ("#e2725b", "#b8513c"), 2: ("#d5dbe2", "#98a3ae"), 3: ("#f5c84c", "#c99522")}


def ribbon(doc, grade, y=47, x0=13, x1=51):
    """The grade tag every ingredient wears: ribbon colour and a dot per grade."""
    col, dk = GRADE_RIBBON[grade]
    h = 11
    # swallow tails behind the band
    doc.add(P(f"M{x0 + 4},{y + 2} L{x0 - 5},{y + 3} L{x0 - 1},{y + h / 2 + 1.5} L{x0 - 5},{y + h} L{x0 + 4},{y + h}Z",
              dk, 2.2))
    doc.add(P(f"M{x1 - 4},{y + 2} L{x1 + 5},{y + 3} L{x1 + 1},{y + h / 2 + 1.5} L{x1 + 5},{y + h} L{x1 - 4},{y + h}Z",
              dk, 2.2))
    doc.add(P(f"M{x0},{y} Q32,{y - 3} {x1},{y} L{x1},{y + h} Q32,{y + h - 3} {x0},{y + h} Z",
              doc.lin([(0, lighten(col, 0.35)), (1, col)]), 2.4))
    cy = y + h / 2 - 1
    for i in range(grade):
        cx = 32 + (i - (grade - 1) / 2) * 8
        doc.add(C(cx, cy, 2.6, "#ffffff", 1.4))
    if grade == 3:
        doc.add(P(round_star_d(51, 12, 8, 3.6), "#ffd75a", 2))


def egg(doc, grade):
    d = "M32,4 C45,4 53,24 53,36 C53,50 43,59 32,59 C21,59 11,50 11,36 C11,24 19,4 32,4 Z"
    doc.add(P(d, doc.lin([(0, "#fff1dc"), (0.5, "#f1cd98"), (1, "#d49a5c")], 0.2, 0, 0.7, 1)))
    doc.add(hi(23, 20, 5, 8.5, -20, 0.7))
    doc.add(hi(20.5, 31, 1.8, 2.6, -20, 0.6))
    ribbon(doc, grade, y=44)


def milk(doc, grade):
    body = ("M26,13 L38,13 L38,18 C38,22 48,24 48,33 L48,54 C48,58 45,60 41,60 L23,60 C19,60 16,58 16,54 "
            "L16,33 C16,24 26,22 26,18 Z")
    doc.add(P(body, doc.lin([(0, "#dbe9f3"), (0.3, "#ffffff"), (0.7, "#f6fafc"), (1, "#c6d8e6")], 0, 0, 1, 0)))
    # glass shoulder tint
    doc.add(P("M26,14 L38,14 L38,18 C38,21 41,22 43,24 L21,24 C23,22 26,21 26,18 Z", "#e4eef5", 0))
    doc.add(hi(21, 40, 2.2, 10, 0, 0.9))
    # cap
    doc.add(el("rect", x=23.5, y=5, width=17, height=10, rx=3.5, fill=doc.lin([(0, "#7db4e8"), (1, "#3a7cc4")]),
               stroke=OUTLINE, stroke_width=SW))
    doc.add(L("M26,11 L38,11", "#2f6aa8", 1.4, 0.8))
    ribbon(doc, grade, y=38)


def flour(doc, grade):
    sack = ("M20,16 C14,22 10,34 11,46 C12,56 20,60 32,60 C44,60 52,56 53,46 C54,34 50,22 44,16 "
            "C40,18 24,18 20,16 Z")
    doc.add(P(sack, doc.lin([(0, "#fbeed2"), (0.55, "#ecd3a4"), (1, "#cfae74")], 0.2, 0, 0.6, 1)))
    # gathered neck and ears
    doc.add(P("M21,17 C17,12 16,6 22,5 C26,7 28,9 32,9 C36,9 38,7 42,5 C48,6 47,12 43,17 Z",
              doc.lin([(0, "#fbeed2"), (1, "#dcc08a")]), SW))
    doc.add(L("M27,9 L29,16 M37,9 L35,16 M32,10 L32,16", "#c3a46c", 1.4))
    doc.add(P("M20,16 C26,20 38,20 44,16 L45,19 C38,23 26,23 19,19 Z", "#8a5a32", 2))
    # wheat ear on the front
    doc.add(L("M32,42 L32,24", "#b5813f", 1.8))
    for i, yy in enumerate((27, 31, 35)):
        doc.add(E(28.6, yy, 2.2, 3.4, "#d9a55a", 1.2, transform=f"rotate(-30 28.6 {yy})"))
        doc.add(E(35.4, yy, 2.2, 3.4, "#d9a55a", 1.2, transform=f"rotate(30 35.4 {yy})"))
    doc.add(E(32, 23, 2, 3.2, "#d9a55a", 1.2))
    doc.add(hi(19, 34, 2.5, 8, 10, 0.55))
    ribbon(doc, grade, y=45)


# ---------------------------------------------------------------------------
# Doughs

FOLD_ROWS = {1: [1], 2: [2], 3: [1, 2], 4: [2, 2], 5: [2, 3], 6: [3, 3], 7: [3, 4], 8: [2, 3, 3], 9: [3, 3, 3],
             10: [3, 4, 3]}


def fold_rows(n):
    """A fold for every unit: the drawn rows, else three rows with the widest in the middle."""
    if n in FOLD_ROWS:
        return FOLD_ROWS[n]
    side = n // 3
    return [side, n - 2 * side, side]


def dough(doc, n):
    # The dough grows with its units up to ten, then keeps that size and gains folds.
    t = min((n - 1) / 9, 1)
    w = 34 + 23 * t
    h = 24 + 17 * t
    cx, cy = 32, 35 + 2 * (1 - t)
    l, r, top, bot = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    d = (f"M{fmt(l)},{fmt(bot - h * 0.28)} C{fmt(l)},{fmt(top + h * 0.12)} {fmt(cx - w * 0.3)},{fmt(top)} "
         f"{fmt(cx)},{fmt(top)} C{fmt(cx + w * 0.3)},{fmt(top)} {fmt(r)},{fmt(top + h * 0.12)} {fmt(r)},"
         f"{fmt(bot - h * 0.28)} C{fmt(r)},{fmt(bot + h * 0.04)} {fmt(cx + w * 0.3)},{fmt(bot)} {fmt(cx)},{fmt(bot)} "
         f"C{fmt(cx - w * 0.3)},{fmt(bot)} {fmt(l)},{fmt(bot + h * 0.04)} {fmt(l)},{fmt(bot - h * 0.28)} Z")
    base = mix("#f6e2bc", "#eecb8e", t)
    doc.add(P(d, doc.lin([(0, lighten(base, 0.45)), (0.5, base), (1, mix(base, "#c98f55", 0.4))], 0.3, 0, 0.6, 1)))
    # soft floury shine, then the folds
    doc.add(hi(cx - w * 0.22, top + h * 0.24, w * 0.14, h * 0.1, -15, 0.75))
    rows = fold_rows(n)
    crease = mix(base, "#a86c34", 0.5)
    for k in range(3 + n):
        # a dusting of flour
        fx = cx + ((k * 37) % 17 / 16 - 0.5) * w * 0.7
        fy = top + h * (0.15 + ((k * 23) % 11) / 10 * 0.25)
        doc.add(C(fx, fy, 0.9, "#ffffff", 0, opacity=0.9))
    fl = 4 + 2.2 * t
    for ri, cnt in enumerate(rows):
        ry = top + h * (0.36 + 0.4 * (ri + 0.5) / len(rows)) - (0.04 * h if len(rows) == 1 else 0)
        span = w * (0.2 + 0.16 * cnt)
        for k in range(cnt):
            fx = cx + (0 if cnt == 1 else (k / (cnt - 1) - 0.5) * span * 0.8)
            doc.add(L(f"M{fmt(fx - fl)},{fmt(ry - 1)} Q{fmt(fx)},{fmt(ry + fl * 0.7)} {fmt(fx + fl)},{fmt(ry - 1)}",
                      crease, 2))


# ---------------------------------------------------------------------------
# Breads. Each returns its topping layout: drizzle points (in the frame
# given by "tf"), and cream swirl spots (x, y, scale) in the box frame.

def baguette(doc):
    tf = "rotate(-35 32 32)"
    doc.add(f'<g transform="{tf}">')
    doc.add(P("M4,32 C4,24 12,21 32,21 C52,21 60,24 60,32 C60,40 52,43 32,43 C12,43 4,40 4,32 Z",
              doc.lin([(0, CRUST_L), (0.45, CRUST), (1, CRUST_D)])))
    for x in (-17, -6, 5, 16):
        doc.add(E(32 + x, 30, 6, 2.3, "#f9e0a8", 1.5, stroke=CRUST_D, transform=f"rotate(-22 {32 + x} 30)"))
    doc.add(hi(20, 25.5, 9, 1.6, 0, 0.5))
    doc.add("</g>")
    pts = [(32 + x, 32 + (-6 if i % 2 == 0 else 5)) for i, x in enumerate(range(-22, 23, 6))]
    return dict(tf=tf, drizzle=pts, cream=[(30, 26, 0.9)])


def stick(doc):
    tf = "rotate(35 32 32)"
    doc.add(f'<g transform="{tf}">')
    for y in (24, 40):
        doc.add(el("rect", x=2, y=y - 6.5, width=60, height=13, rx=6.5,
                   fill=doc.lin([(0, "#f8d592"), (0.5, "#e9b15c"), (1, "#c07a34")]), stroke=OUTLINE,
                   stroke_width=SW))
        for x in range(10, 58, 8):
            doc.add(L(f"M{x - 2},{y - 5.5} Q{x + 3},{y} {x - 1},{y + 5.5}", CRUST_D, 1.6))
        doc.add(hi(20, y - 3, 8, 1.3, 0, 0.5))
    doc.add("</g>")
    pts = [(x, 32 + (-13 if i % 2 == 0 else 13)) for i, x in enumerate(range(12, 53, 8))]
    return dict(tf=tf, drizzle=pts, cream=[(32, 28, 0.95)])


def macaroon(doc):
    col = "#c7a6ec"
    doc.add(P("M9,38 L55,38 C56,48 49,52 32,52 C15,52 8,48 9,38 Z", shaded(doc, col)))
    doc.add(el("rect", x=10, y=32.5, width=44, height=7, rx=3.5, fill="#fff5e4", stroke=OUTLINE, stroke_width=2.4))
    # ruffled foot under the top shell
    doc.add(P("M9,30 L55,30 L55,33 Q52.5,35 50,33 Q47.5,35 45,33 Q42.5,35 40,33 Q37.5,35 35,33 Q32.5,35 30,33 "
              "Q27.5,35 25,33 Q22.5,35 20,33 Q17.5,35 15,33 Q12.5,35 10,33 L9,33 Z", darken(col, 0.12), 2))
    doc.add(P("M8,30 C8,12 56,12 56,30 C56,33 8,33 8,30 Z", shaded(doc, col)))
    doc.add(hi(22, 20, 7, 2.6, -12, 0.6))
    pts = [(12, 26), (18, 18), (24, 28), (30, 16), (36, 28), (42, 17), (48, 27), (53, 22)]
    return dict(drizzle=pts, cream=[(32, 18, 0.95)])


def cookie(doc):
    doc.add(C(32, 33, 25, doc.rad([(0, "#f1c784"), (0.7, "#e2aa5e"), (1, "#c98c44")], 0.42, 0.38, 0.62)))
    doc.add(L("M14,26 Q18,23 22,25 M40,46 Q44,48 48,44 M24,46 Q27,44 29,47", "#c0843f", 1.6))
    for x, y, r in ((22, 32, 3.2), (33, 22, 3), (42, 31, 3.4), (30, 40, 3), (45, 40, 2.4), (20, 42, 2.3),
                    (38, 17, 1.8)):
        doc.add(E(x, y, r, r * 0.85, "#5b3220", 1.2, stroke=CHOC_D))
    doc.add(hi(22, 17, 7, 3, -25, 0.45))
    pts = [(12, 26), (18, 42), (24, 18), (31, 46), (37, 16), (44, 44), (50, 22), (54, 36)]
    return dict(drizzle=pts, cream=[(32, 30, 1.05)])


def croissan(doc):
    segs = [(-97, 5.2, 6.6), (97, 5.2, 6.6), (-66, 7, 9.4), (66, 7, 9.4), (-34, 9, 12.2), (34, 9, 12.2),
            (0, 10.5, 14)]
    g = doc.lin([(0, CRUST_L), (0.5, CRUST), (1, CRUST_D)])
    for ang, rx, ry in segs:
        a = math.radians(ang)
        R = 19 if abs(ang) < 90 else 16.5
        x, y = 32 + R * math.sin(a), 49 - R * math.cos(a)
        doc.add(E(x, y, rx, ry, g, SW, transform=f"rotate({fmt(float(ang))} {fmt(x)} {fmt(y)})"))
        hx, hy = 32 + (R + ry * 0.45) * math.sin(a), 49 - (R + ry * 0.45) * math.cos(a)
        doc.add(hi(hx - 1.5, hy, rx * 0.45, ry * 0.18, ang, 0.45))
    pts = []
    for i, ang in enumerate(range(-84, 85, 21)):
        a = math.radians(ang)
        R = 13 if i % 2 == 0 else 27
        pts.append((32 + R * math.sin(a), 49 - R * math.cos(a)))
    return dict(drizzle=pts, cream=[(32, 27, 1.0)])


def dacquois(doc):
    # an oval almond sandwich seen from above, heavily dusted with sugar
    tf = "rotate(-18 32 32)"
    sh = "#edc58a"
    doc.add(f'<g transform="{tf}">')
    doc.add(E(32, 38, 27, 12.5, doc.lin([(0, "#e2b16f"), (1, "#b98243")])))
    doc.add(E(32, 34.5, 27.5, 12.5, "#fffaf0", 2.4))
    doc.add(E(32, 30, 27, 12.5, doc.rad([(0, lighten(sh, 0.55)), (0.65, sh), (1, darken(sh, 0.12))], 0.4, 0.35, 0.75)))
    for x, y, r in ((14, 29, 1.5), (19, 24, 1.3), (25, 30, 1.6), (31, 23, 1.4), (37, 29, 1.5), (43, 24, 1.3),
                    (49, 30, 1.5), (22, 35, 1.2), (41, 35, 1.3), (29, 27, 1.1), (45, 19.5, 1.1), (35, 20, 1.2),
                    (52, 25, 1.1), (17, 34, 1.1), (32, 36, 1.3), (25, 21, 1.1), (11, 27, 1), (39, 32.5, 1)):
        doc.add(C(x, y, r, "#ffffff", 0))
    doc.add(hi(21, 23, 8, 2.4, 0, 0.5))
    doc.add("</g>")
    pts = [(10, 30), (15, 21), (21, 37), (27, 19), (33, 39), (39, 19), (45, 37), (51, 21), (55, 31)]
    return dict(tf=tf, drizzle=pts, cream=[(33, 26, 1.0)])


def mochabread(doc):
    doc.add(P("M7,46 C7,22 19,11 32,11 C45,11 57,22 57,46 C57,54 7,54 7,46 Z",
              doc.lin([(0, CRUST_L), (0.6, CRUST), (1, CRUST_D)])))
    cap = ("M8.5,37 C9,20 20,12 32,12 C44,12 55,20 55.5,37 Q52,42 48.5,37 Q45,43 40.5,37.5 Q36.5,43 32,38 "
           "Q27.5,43 23.5,37.5 Q19,43 15.5,37 Q12,42 8.5,37 Z")
    doc.add(P(cap, doc.lin([(0, "#d7a77a"), (0.5, "#b98252"), (1, "#93603a")]), 2.4))
    doc.add(L("M14,28 L20,24 L26,28 L32,22 L38,27 L44,23 L50,29 M20,24 L21,17 M32,22 L31,15 M44,23 L43,17 "
              "M26,28 L25,35 M38,27 L39,34 M14,28 L13,33 M50,29 L51,34", "#ecc9a0", 1.3, 0.9))
    doc.add(hi(22, 18, 6, 2.4, -20, 0.45))
    pts = [(11, 30), (16, 20), (22, 32), (28, 15), (34, 32), (40, 15), (46, 31), (51, 21), (54, 31)]
    return dict(drizzle=pts, cream=[(32, 14, 0.95)])


def tart(doc):
    doc.add(P("M5,27 L11,46 C12,53 52,53 53,46 L59,27 Z", doc.lin([(0, CRUST), (1, CRUST_D)], 0, 0, 1, 0)))
    for x in range(14, 52, 5):
        doc.add(L(f"M{x},{33 if abs(x - 32) > 14 else 35} L{x + (x - 32) * 0.08},{48 if abs(x - 32) > 14 else 51}",
                  "#9a5a22", 1.5, 0.8))
    doc.add(E(32, 27, 27, 10, CRUST))
    doc.add(el("ellipse", cx=32, cy=27, rx=27, ry=10, fill="none", stroke=CRUST_L, stroke_width=2.2,
               stroke_dasharray="3 2.5"))
    doc.add(E(32, 27, 21.5, 6.8, doc.rad([(0, "#fff0a8"), (0.7, "#f6cf55"), (1, "#e1a93a")], 0.45, 0.4, 0.6), 2))
    for x, y, r in ((24, 26, 2.4), (37, 24, 2), (41, 29, 1.6), (30, 30, 1.5)):
        doc.add(C(x, y, r, "#d48a31", 0, opacity=0.75))
    doc.add(hi(22, 24.5, 5, 1.6, -8, 0.65))
    pts = [(13, 27), (18, 22), (23, 31), (28, 21), (34, 32), (39, 21), (45, 31), (50, 24)]
    return dict(drizzle=pts, cream=[(32, 24, 0.9)])


def _chord(cx, cy, rx, ry, nx, ny, c):
    """End points of the line n.(p - centre) = c inside an ellipse (for lattice strips)."""
    # parametrise along the direction perpendicular to n
    dx, dy = -ny, nx
    px, py = cx + nx * c, cy + ny * c
    a = (dx / rx) ** 2 + (dy / ry) ** 2
    b = 2 * ((px - cx) * dx / rx ** 2 + (py - cy) * dy / ry ** 2)
    cc = ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 - 1
    disc = b * b - 4 * a * cc
    if disc <= 0:
        return None
    t1, t2 = (-b - math.sqrt(disc)) / (2 * a), (-b + math.sqrt(disc)) / (2 * a)
    return (px + dx * t1, py + dy * t1), (px + dx * t2, py + dy * t2)


def pie(doc):
    doc.add(P("M3,31 L8,46 C9,54 55,54 56,46 L61,31 Z", doc.lin([(0, "#d99a52"), (1, "#a8662a")], 0, 0, 1, 0)))
    doc.add(L("M8,44 Q32,52 56,44", "#8f5522", 1.5, 0.7))
    doc.add(E(32, 31, 29, 13.5, "#c0582f"))
    doc.add(E(32, 31, 25, 10.5, doc.rad([(0, "#e57a44"), (1, "#b04a25")], 0.5, 0.45, 0.6), 0))
    for ang in (30, -30):
        a = math.radians(ang)
        nx, ny = math.cos(a), math.sin(a)
        for c in (-10, 0, 10):
            ch = _chord(32, 31, 25, 10.5, nx, ny * 0.42 / 0.42, c * 0.9)
            if not ch:
                continue
            (x1, y1), (x2, y2) = ch
            doc.add(L(f"M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}", OUTLINE, 6.2))
            doc.add(L(f"M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}", "#f0bd6e", 3.6))
    doc.add(el("ellipse", cx=32, cy=31, rx=27, ry=12, fill="none", stroke=OUTLINE, stroke_width=7))
    doc.add(el("ellipse", cx=32, cy=31, rx=27, ry=12, fill="none", stroke="#eeb463", stroke_width=4.2))
    doc.add(el("ellipse", cx=32, cy=31, rx=27, ry=12, fill="none", stroke="#b8742f", stroke_width=4.2,
               stroke_dasharray="1.6 3.2"))
    doc.add(hi(20, 24, 6, 1.6, -12, 0.55))
    pts = [(10, 31), (16, 24), (21, 38), (27, 22), (33, 40), (39, 22), (45, 38), (50, 25), (55, 32)]
    return dict(drizzle=pts, cream=[(32, 27, 1.0)])


PRETZEL = ("M21,52 C25,45 33,39 42,35 C53,30 53,13 42,13 C36,13 33,18 32,23 C31,18 28,13 22,13 "
           "C11,13 11,30 22,35 C31,39 39,45 43,52")


def bretzel(doc):
    doc.add(L(PRETZEL, OUTLINE, 13.5))
    doc.add(L(PRETZEL, "#b3612a", 8.4))
    doc.add(el("path", d=PRETZEL, fill="none", stroke="#df9650", stroke_width=2.6, stroke_linecap="round",
               transform="translate(-1 -1.6)", opacity=0.8))
    # the crossing: one arm in front of the other
    doc.add(L("M24,47 C28,43 33,39 40,36", OUTLINE, 13.5))
    doc.add(L("M24,47 C28,43 33,39 40,36", "#b3612a", 8.4))
    doc.add(el("path", d="M25,46 C28,43 33,39 39,36", fill="none", stroke="#df9650", stroke_width=2.6,
               stroke_linecap="round", transform="translate(-1 -1.6)", opacity=0.8))
    for x, y in ((15, 22), (22, 15), (43, 15), (49, 23), (38, 38), (27, 37), (45, 30), (19, 30), (33, 21)):
        doc.add(el("rect", x=x - 1.2, y=y - 1, width=2.4, height=2, rx=0.6, fill="#ffffff",
                   transform=f"rotate({(x * 37) % 60 - 30} {x} {y})"))
    pts = [(12, 22), (19, 34), (24, 14), (31, 40), (36, 14), (43, 38), (48, 16), (53, 28)]
    return dict(drizzle=pts, cream=[(32, 23, 0.85)])


def donut(doc):
    ring = ("M32,8 A25,25 0 1 1 31.99,8 Z M32,24.5 A8.5,8.5 0 1 0 32.01,24.5 Z")
    doc.add(el("path", d=ring, fill=doc.rad([(0, "#f2c07c"), (0.55, "#e3a356"), (1, "#b9722f")], 0.42, 0.4, 0.62),
               fill_rule="evenodd", stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round"))
    doc.add(L("M15,24 A19,19 0 0 1 27,14.5", "#ffffff", 3, 0.55))
    doc.add(L("M40,47 A16,16 0 0 0 47,40", "#a5652a", 2, 0.5))
    pts = []
    for i, ang in enumerate(range(-200, 21, 22)):
        a = math.radians(ang)
        R = 13 if i % 2 == 0 else 22
        pts.append((32 + R * math.cos(a), 33 + R * math.sin(a)))
    return dict(drizzle=pts, cream=[(32, 17, 0.9)])


def heart_d(cx, cy, s):
    return (f"M{fmt(cx)},{fmt(cy + 0.75 * s)} C{fmt(cx - 1.3 * s)},{fmt(cy - 0.05 * s)} {fmt(cx - 0.9 * s)},"
            f"{fmt(cy - 0.95 * s)} {fmt(cx - 0.45 * s)},{fmt(cy - 0.95 * s)} C{fmt(cx - 0.15 * s)},{fmt(cy - 0.95 * s)} "
            f"{fmt(cx)},{fmt(cy - 0.7 * s)} {fmt(cx)},{fmt(cy - 0.5 * s)} C{fmt(cx)},{fmt(cy - 0.7 * s)} "
            f"{fmt(cx + 0.15 * s)},{fmt(cy - 0.95 * s)} {fmt(cx + 0.45 * s)},{fmt(cy - 0.95 * s)} C{fmt(cx + 0.9 * s)},"
            f"{fmt(cy - 0.95 * s)} {fmt(cx + 1.3 * s)},{fmt(cy - 0.05 * s)} {fmt(cx)},{fmt(cy + 0.75 * s)} Z")


def cookieset(doc):
    doc.add(C(20, 25, 14, doc.rad([(0, "#f0c47f"), (1, "#cf9149")], 0.4, 0.35, 0.65)))
    for x, y in ((15, 22), (23, 19), (25, 29), (16, 31)):
        doc.add(C(x, y, 2, CHOC, 1, stroke=CHOC_D))
    doc.add(P(round_star_d(44, 24, 17, 8.5, 5, -80), doc.rad([(0, "#f7d89a"), (1, "#dea55a")], 0.45, 0.4, 0.6)))
    doc.add(C(44, 24, 3.6, "#f29cb7", 1.6))
    doc.add(P(heart_d(31, 43, 17), doc.rad([(0, "#e8a868"), (1, "#b8703a")], 0.4, 0.3, 0.7)))
    doc.add(P(heart_d(31, 43.5, 11.5), "none", 1.4, stroke="#f6d3a0"))
    doc.add(hi(13, 19, 4, 1.6, -30, 0.5))
    doc.add(hi(24, 33.5, 4, 1.4, -25, 0.5))
    pts = [(8, 26), (14, 36), (20, 20), (27, 42), (33, 20), (40, 40), (46, 18), (52, 32), (57, 22)]
    return dict(drizzle=pts, cream=[(31, 37, 0.95)])


def scone(doc):
    doc.add(P("M9,30 L10,48 C10,56 54,56 54,48 L55,30 Z", doc.lin([(0, "#f3d7a0"), (0.6, "#e6bf7f"), (1, "#c28f4f")],
                                                                     0, 0, 1, 0)))
    # the rough split around the middle that a good scone opens along
    doc.add(P("M9.5,38 Q14,41 18,38.5 Q22,42 27,39 Q31,42.5 36,39 Q41,42 45,38.5 Q50,41.5 54.5,38 L54.5,41 "
              "Q50,44.5 45,41.5 Q41,45 36,42 Q31,45.5 27,42 Q22,45 18,41.5 Q14,44 9.5,41 Z", "#fbecc8", 1.4))
    top = ("M8,31 C6,22 14,15 22,16 C25,12 32,11 36,14 C42,11 51,15 53,21 C58,24 58,31 55,33 "
           "C48,37 16,37 8,31 Z")
    doc.add(P(top, doc.lin([(0, "#f6cf86"), (0.5, "#dc9c48"), (1, "#b66e2b")], 0, 0, 0.6, 1)))
    for x, y in ((19, 26), (31, 22), (42, 27), (27, 31), (47, 22), (15, 48), (36, 49), (48, 46)):
        doc.add(E(x, y, 2, 1.6, "#7b3f2a", 1, stroke=CHOC_D))
    doc.add(L("M21,20 Q24,18 27,20 M37,18 Q40,17 43,19", "#f8dca0", 1.5, 0.9))
    doc.add(hi(18, 21, 5, 2, -25, 0.55))
    pts = [(11, 28), (16, 19), (22, 32), (28, 16), (34, 33), (40, 16), (46, 32), (51, 20), (55, 28)]
    return dict(drizzle=pts, cream=[(32, 19, 1.0)])


def choco_cup(doc, x, y, s=1.0):
    rx, h = 14 * s, 15 * s
    wall = (f"M{fmt(x - rx)},{fmt(y)} L{fmt(x - rx * 0.72)},{fmt(y + h)} Q{fmt(x)},{fmt(y + h + 4 * s)} "
            f"{fmt(x + rx * 0.72)},{fmt(y + h)} L{fmt(x + rx)},{fmt(y)} Z")
    doc.add(P(wall, doc.lin([(0, "#edb86e"), (1, "#b8733a")], 0, 0, 1, 0)))
    for k in range(-3, 4):
        fx = x + k * rx * 0.27
        doc.add(L(f"M{fmt(fx)},{fmt(y + 4 * s)} L{fmt(x + k * rx * 0.2)},{fmt(y + h - 1)}", "#9a5a2a", 1.3, 0.7))
    doc.add(E(x, y, rx, 5 * s, "#e8ad62", 2.6))
    doc.add(E(x, y + 0.3, rx * 0.78, 3.4 * s, doc.rad([(0, CHOC_L), (0.6, CHOC), (1, CHOC_D)], 0.4, 0.35, 0.7), 1.4))
    doc.add(hi(x - rx * 0.3, y - 0.6, rx * 0.25, 1.1 * s, -6, 0.55))


def chococupcookies(doc):
    choco_cup(doc, 41, 24, 0.95)
    choco_cup(doc, 24, 37, 1.05)
    return dict(drizzle=[], cream=[])


def liner(doc, top, col, stripe):
    d = f"M13,{top} L19,57 Q32,60 45,57 L51,{top} Z"
    doc.add(P(d, doc.lin([(0, lighten(col, 0.3)), (0.6, col), (1, darken(col, 0.2))], 0, 0, 1, 0)))
    for x in (19, 25.5, 32, 38.5, 45):
        bx = 32 + (x - 32) * 0.75
        doc.add(L(f"M{x},{top + 2} L{fmt(bx)},56.5", stripe, 1.5, 0.9))


def strawberry(doc, x, y, s=1.0, angle=0):
    tf = f"rotate({angle} {fmt(x)} {fmt(y)})" if angle else None
    if tf:
        doc.add(f'<g transform="{tf}">')
    d = (f"M{fmt(x)},{fmt(y + 8 * s)} C{fmt(x - 7 * s)},{fmt(y + 4 * s)} {fmt(x - 7.5 * s)},{fmt(y - 4 * s)} "
         f"{fmt(x - 4 * s)},{fmt(y - 5 * s)} Q{fmt(x)},{fmt(y - 6.5 * s)} {fmt(x + 4 * s)},{fmt(y - 5 * s)} "
         f"C{fmt(x + 7.5 * s)},{fmt(y - 4 * s)} {fmt(x + 7 * s)},{fmt(y + 4 * s)} {fmt(x)},{fmt(y + 8 * s)} Z")
    doc.add(P(d, "#e2374b", 2.2 if s > 0.7 else 1.6))
    for dx, dy in ((-3, -1), (1, -2), (3.5, 1.5), (-1.5, 3), (0.5, 5.5), (-4, 2.2)):
        doc.add(el("ellipse", cx=x + dx * s, cy=y + dy * s, rx=0.7 * s, ry=1 * s, fill="#ffe37a"))
    doc.add(P(f"M{fmt(x - 5 * s)},{fmt(y - 5 * s)} L{fmt(x - 1.5 * s)},{fmt(y - 4 * s)} L{fmt(x)},{fmt(y - 8 * s)} "
              f"L{fmt(x + 1.5 * s)},{fmt(y - 4 * s)} L{fmt(x + 5 * s)},{fmt(y - 5 * s)} L{fmt(x + 1.5 * s)},"
              f"{fmt(y - 2.8 * s)} L{fmt(x - 1.5 * s)},{fmt(y - 2.8 * s)} Z", "#5dbb63", 1.4 if s > 0.7 else 1.1))
    if tf:
        doc.add("</g>")


def cherry(doc, x, y, r=4.5):
    doc.add(L(f"M{fmt(x)},{fmt(y - r + 1)} Q{fmt(x + 1)},{fmt(y - r - 5)} {fmt(x + 5)},{fmt(y - r - 7)}", OUTLINE, 1.8))
    doc.add(C(x, y, r, doc.rad([(0, "#ff6a6a"), (1, "#c0182b")], 0.35, 0.35, 0.7), 2))
    doc.add(hi(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.22, -30, 0.8))


def chococupcake(doc):
    liner(doc, 38, "#f0d7a6", "#c79a5c")
    tiers = [(32, 38, 20, 7.5), (32, 29, 15.5, 6.5), (32, 21, 10.5, 5.5)]
    for i, (x, y, rx, ry) in enumerate(tiers):
        d = (f"M{fmt(x - rx)},{fmt(y + 1)} C{fmt(x - rx - 1)},{fmt(y - ry)} {fmt(x - rx * 0.3)},{fmt(y - ry - 1)} "
             f"{fmt(x)},{fmt(y - ry - 0.5)} C{fmt(x + rx * 0.3)},{fmt(y - ry - 1)} {fmt(x + rx + 1)},{fmt(y - ry)} "
             f"{fmt(x + rx)},{fmt(y + 1)} C{fmt(x + rx * 0.6)},{fmt(y + ry * 0.75)} {fmt(x - rx * 0.6)},"
             f"{fmt(y + ry * 0.75)} {fmt(x - rx)},{fmt(y + 1)} Z")
        doc.add(P(d, doc.lin([(0, "#a26a44"), (0.5, "#7a4a2c"), (1, "#55301c")], 0, 0, 0.3, 1)))
        doc.add(hi(x - rx * 0.45, y - ry * 0.35, rx * 0.28, 1.5, -10, 0.45))
    doc.add(P("M28,14 Q32,4 36,14 Q32,16 28,14 Z", "#4a2818", 2))
    for x, y, c in ((22, 36, "#f5c84c"), (41, 33, "#f29cb7"), (30, 26, "#4a90d9"), (38, 24, "#f5c84c"),
                    (27, 40, "#5dbb63")):
        doc.add(el("rect", x=x - 2, y=y - 0.8, width=4, height=1.6, rx=0.8, fill=c, transform=f"rotate({x * 13 % 90 - 45} {x} {y})"))
    return dict(drizzle=[], cream=[])


def strawberrycupcake(doc):
    liner(doc, 38, "#f7c6d6", "#e48aa8")
    d = "M10,40 C6,24 20,16 32,16 C44,16 58,24 54,40 C50,44 46,39 42,43 C38,39 35,44 32,41 C29,44 26,39 22,43 C18,39 14,44 10,40 Z"
    doc.add(P(d, doc.lin([(0, "#ffd1df"), (0.5, "#f6a3bd"), (1, "#e07f9f")], 0, 0, 0.3, 1)))
    doc.add(hi(21, 23, 5.5, 2.2, -25, 0.55))
    strawberry(doc, 33, 13, 1.15, 8)
    return dict(drizzle=[], cream=[])


def creamcupcake(doc):
    liner(doc, 39, "#a9d3f2", "#6aa6d8")
    d = ("M9,40 C3,38 4,30 10,29 C8,22 16,18 21,21 C22,14 30,12 33,16 C37,12 45,14 45,21 C51,19 58,24 54,30 "
         "C60,32 60,40 54,41 C50,43 14,43 9,40 Z")
    doc.add(P(d, doc.lin([(0, "#ffffff"), (0.6, "#fbf6ee"), (1, "#e6dccb")], 0, 0, 0.3, 1)))
    doc.add(L("M15,33 Q20,30 25,33 M31,27 Q36,24 41,27 M40,36 Q45,33 50,36", "#e3d6c2", 1.5))
    for x, y, c in ((17, 26, "#f29cb7"), (26, 22, "#4a90d9"), (46, 26, "#5dbb63"), (22, 36, "#f5c84c"),
                    (49, 33, "#9b6ade"), (36, 34, "#f29cb7"), (12, 35, "#4a90d9")):
        doc.add(el("rect", x=x - 2, y=y - 0.8, width=4, height=1.6, rx=0.8, fill=c, transform=f"rotate({x * 17 % 90 - 45} {x} {y})"))
    cherry(doc, 33, 14, 5)
    return dict(drizzle=[], cream=[])


def caramelcake(doc):
    A, B, Cc = (5, 32), (47, 26), (59, 13)
    h = 21
    # curved back crust on the right
    doc.add(P(f"M{B[0]},{B[1]} Q55,21 {Cc[0]},{Cc[1]} L{Cc[0]},{Cc[1] + h} Q57,45 {B[0]},{B[1] + h} Z",
              doc.lin([(0, "#f0d49a"), (1, "#c99a55")], 0, 0, 1, 0)))
    doc.add(P(f"M{A[0]},{A[1]} L{B[0]},{B[1]} L{B[0]},{B[1] + h} L{A[0]},{A[1] + h - 3} Z", "#f5dca2"))
    for t, col in ((0.32, "#c9782c"), (0.62, "#c9782c")):
        y0, y1 = A[1] + (h - 3) * t, B[1] + h * t
        doc.add(L(f"M{A[0] + 2},{fmt(y0)} L{B[0] - 1},{fmt(y1)}", col, 3.4))
        doc.add(L(f"M{A[0] + 2},{fmt(y0 + 1.8)} L{B[0] - 1},{fmt(y1 + 1.8)}", "#fff2d2", 1.1, 0.8))
    # caramel top with drips over the cut face
    doc.add(P(f"M{A[0] - 1},{A[1]} L{Cc[0] - 6},{Cc[1] - 4} Q{Cc[0] + 2},{Cc[1] - 3} {Cc[0]},{Cc[1] + 1} "
              f"L{B[0] + 1},{B[1] + 1} Q{B[0] - 1},{B[1] + 7} {B[0] - 4},{B[1] + 3} Q38,{B[1] + 10} 35,{B[1] + 3} "
              f"Q30,{B[1] + 5} 27,{B[1] + 3.6} Q23,{B[1] + 12} 19,{B[1] + 5.6} Q12,{B[1] + 9} {A[0] - 1},{A[1]} Z",
              doc.lin([(0, "#f3b45a"), (0.5, "#d5832c"), (1, "#a85a1c")], 0, 0, 1, 1)))
    doc.add(hi(30, 21, 9, 1.6, -20, 0.6))
    doc.add(C(48, 13, 3.4, "#f7e1b4", 1.8))
    return dict(drizzle=[], cream=[])


def round_cake(doc, top, bottom, rx, ry, side, topc, drip=None):
    doc.add(P(f"M{32 - rx},{top} L{32 - rx},{bottom} C{32 - rx},{bottom + ry * 1.2} {32 + rx},{bottom + ry * 1.2} "
              f"{32 + rx},{bottom} L{32 + rx},{top} Z", doc.lin([(0, lighten(side, 0.2)), (0.55, side),
                                                               (1, darken(side, 0.25))], 0, 0, 1, 0)))
    if drip:
        n = 7
        d = f"M{32 - rx},{top}"
        for i in range(n):
            x0 = 32 - rx + 2 * rx * i / n
            x1 = 32 - rx + 2 * rx * (i + 1) / n
            ln = (5, 9, 6, 10, 5, 8, 6)[i]
            curve = ry * math.sin(math.pi * (i + 0.5) / n) * 0.95
            d += (f" Q{fmt((x0 + x1) / 2)},{fmt(top + curve + ln)} {fmt(x1)},{fmt(top + ry * math.sin(math.pi * (i + 1) / n) * 0.9)}")
        d += f" L{32 + rx},{top} Z"
        doc.add(P(d, drip, 2.2))
    doc.add(E(32, top, rx, ry, topc))


def strawberrycake(doc):
    round_cake(doc, 28, 46, 27, 9, "#fdf0e2", "#fffaf5")
    doc.add(L("M6,41 C14,49 50,49 58,41", "#f29cb7", 4.2))
    for k in range(11):
        x = 7 + k * 5
        y = 46 + 8 * math.sqrt(max(0.0, 1 - ((x - 32) / 27.5) ** 2))
        doc.add(C(x, y, 3.1, "#fffaf5", 1.5))
    for x, y, s, a in ((15, 24, 0.8, -15), (32, 19, 0.95, 0), (49, 24, 0.8, 15), (24, 31, 0.8, -8), (41, 31, 0.8, 8)):
        strawberry(doc, x, y, s, a)
    return dict(drizzle=[], cream=[])


def chococake(doc):
    round_cake(doc, 24, 46, 26, 9, "#93603e", "#4a2818", drip="#4a2818")
    doc.add(E(32, 24, 26, 9, doc.rad([(0, "#7a4a30"), (0.7, "#4a2818"), (1, "#3a1f12")], 0.4, 0.35, 0.7)))
    doc.add(hi(22, 21, 7, 1.8, -6, 0.35))
    for k in range(9):
        a = math.pi * (0.08 + 0.84 * k / 8)
        doc.add(C(32 - 21 * math.cos(a), 24 + 6.5 * math.sin(a), 2.3, CREAM_W, 1.3))
    cherry(doc, 32, 21, 5)
    doc.add(L("M9,48 C18,53 46,53 55,48", "#8d5a3b", 1.8, 0.8))
    return dict(drizzle=[], cream=[])


def twotieredchococake(doc):
    round_cake(doc, 36, 50, 28, 7, "#a06c48", "#5b3220", drip="#4a2818")
    doc.add(E(32, 36, 28, 7, doc.rad([(0, "#8d5a3b"), (1, "#4a2818")], 0.4, 0.4, 0.7)))
    round_cake(doc, 17, 33, 17, 5.5, "#7a4a2c", "#3d2014", drip="#3d2014")
    doc.add(E(32, 17, 17, 5.5, doc.rad([(0, "#7a4a30"), (1, "#3a1f12")], 0.4, 0.4, 0.7)))
    for x in range(8, 57, 6):
        y = 36 + 7 * math.sqrt(max(0, 1 - ((x - 32) / 28) ** 2)) - 0.5
        if abs(x - 32) > 15:
            doc.add(C(x, y, 2.2, CREAM_W, 1.3))
    for x in (20, 26, 32, 38, 44):
        y = 17 + 5.5 * math.sqrt(max(0, 1 - ((x - 32) / 17) ** 2)) - 0.5
        doc.add(C(x, y, 1.9, CREAM_W, 1.2))
    cherry(doc, 32, 13, 4.2)
    return dict(drizzle=[], cream=[])


BREADS = [
    ("Baguette", baguette), ("Stick", stick), ("Macaroon", macaroon), ("Cookie", cookie), ("Croissan", croissan),
    ("Dacquois", dacquois), ("MochaBread", mochabread), ("Tart", tart), ("Pie", pie), ("Bretzel", bretzel),
    ("Donut", donut), ("CookieSet", cookieset), ("Scone", scone), ("ChocoCupCookies", chococupcookies),
    ("ChocoCupCake", chococupcake), ("StrawBerryCupCake", strawberrycupcake), ("CreamCupCake", creamcupcake),
    ("CaramelCake", caramelcake), ("StrawBerryCake", strawberrycake), ("ChocoCake", chococake),
    ("TwoTieredChocoCake", twotieredchococake),
]
FLAVOURED = [n for n, _ in BREADS[:13]]
FLAVOURS = ["StrawBerry", "Choco", "Cream"]


# ---------------------------------------------------------------------------
# Toppings

def drizzle(doc, pts, tf, main, shine):
    d = smooth(pts)
    if tf:
        doc.add(f'<g transform="{tf}">')
    doc.add(L(d, OUTLINE, 7.6))
    doc.add(L(d, main, 4.8))
    doc.add(el("path", d=d, fill="none", stroke=shine, stroke_width=1.4, stroke_linecap="round",
               transform="translate(-0.8 -1)", opacity=0.9))
    if tf:
        doc.add("</g>")


def berry_dots(doc, pts, tf):
    if tf:
        doc.add(f'<g transform="{tf}">')
    for i in range(1, len(pts) - 1):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        mx, my = (x0 * 0.55 + x1 * 0.45), (y0 * 0.55 + y1 * 0.45)
        doc.add(C(mx, my, 2.3, BERRY, 1.2, stroke="#8a1424"))
    if tf:
        doc.add("</g>")


def cream_swirl(doc, x, y, s):
    """Soft-serve swirl sitting with its base at (x, y)."""
    tiers = [(0, 11, 5.5), (-6, 8, 4.6), (-11.5, 5, 3.8)]
    for dy, rx, ry in tiers:
        cy = y + dy * s
        d = (f"M{fmt(x - rx * s)},{fmt(cy)} C{fmt(x - rx * s)},{fmt(cy - ry * 1.6 * s)} {fmt(x + rx * s)},"
             f"{fmt(cy - ry * 1.6 * s)} {fmt(x + rx * s)},{fmt(cy)} C{fmt(x + rx * 0.7 * s)},{fmt(cy + ry * 0.9 * s)} "
             f"{fmt(x - rx * 0.7 * s)},{fmt(cy + ry * 0.9 * s)} {fmt(x - rx * s)},{fmt(cy)} Z")
        doc.add(P(d, doc.lin([(0, "#ffffff"), (0.6, "#fdf8f0"), (1, "#e8ddcc")]), 2.4))
    doc.add(P(f"M{fmt(x - 2.6 * s)},{fmt(y - 14 * s)} Q{fmt(x)},{fmt(y - 21 * s)} {fmt(x + 2.2 * s)},{fmt(y - 20 * s)} "
              f"Q{fmt(x + 0.5 * s)},{fmt(y - 17 * s)} {fmt(x + 2.8 * s)},{fmt(y - 14 * s)} Z", "#ffffff", 2.2))
    doc.add(hi(x - 5 * s, y - 3 * s, 2.6 * s, 1.2 * s, -15, 0.9))


def topping(doc, flavour, spec):
    pts, tf = spec.get("drizzle", []), spec.get("tf")
    if flavour == "StrawBerry":
        drizzle(doc, pts, tf, PINK, "#ffd0e0")
        berry_dots(doc, pts, tf)
    elif flavour == "Choco":
        drizzle(doc, pts, tf, "#4e2816", "#b27d5a")
    else:
        for x, y, s in spec["cream"]:
            cream_swirl(doc, x, y + 7 * s, s * 1.25)


# ---------------------------------------------------------------------------

CONTENT_ITEMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "items.json")
INGREDIENTS = {"egg": egg, "flour": flour, "milk": milk}
FLAVOUR_OF = {"strawberry": "StrawBerry", "choco": "Choco", "cream": "Cream"}


def item_docs(path=CONTENT_ITEMS):
    """Yields (item name, Doc) for every item of the content: each ingredient by its units, each
    dough by its units, each plain bread by its drawing and each fountain kind as its plain bread
    with the topping. A bread with no drawing here is told and left to its own picture."""
    with open(path, encoding="utf-8") as f:
        items = json.load(f)["items"]
    drawings = dict(BREADS)
    for item in items:
        name, kind, family = item["name"], item["kind"], item["family"]
        d = Doc(64, 64)
        if kind == "ingredient" and family in INGREDIENTS:
            INGREDIENTS[family](d, item["units"])
        elif kind == "dough":
            dough(d, item["units"])
        elif kind == "bread" and family in drawings:
            spec = drawings[family](d)
            if item["flavour"] in FLAVOUR_OF:
                topping(d, FLAVOUR_OF[item["flavour"]], spec)
        else:
            print(f"no drawing for {name}: its picture is drawn by hand", file=sys.stderr)
            continue
        yield name, d


def draw_bread(doc, name):
    """Draws any bread (plain or flavoured) into doc, in the 64 box frame."""
    for fl in FLAVOURS:
        if name.startswith(fl) and name[len(fl):] in FLAVOURED:
            spec = dict(BREADS)[name[len(fl):]](doc)
            topping(doc, fl, spec)
            return
    dict(BREADS)[name](doc)
