"""The building: sky, ground, storey, roof (each in a default and a winter
look), the arrival basket and the faint board-cell outline."""

import math
import random

from items_food import C, E, L, P, draw_bread, hi
from items_svg import OUTLINE, Doc, el, fmt, lighten, mix

WALL = "#fff4e0"
PLANK = "#c98f55"
PLANK_D = "#8a5a32"


# ---------------------------------------------------------------- sky

def cloud(d, x, y, s, body="#ffffff", shade="#dfeaf3", op=1.0):
    bumps = [(-40, 8, 22), (-14, -6, 30), (18, -12, 34), (46, 4, 24), (0, 6, 24), (28, 6, 20)]
    d.add(f'<g opacity="{fmt(op)}">')
    for bx, by, r in bumps:
        d.add(C(x + bx * s, y + by * s + 5 * s, r * s, shade, 0))
    for bx, by, r in bumps:
        d.add(C(x + bx * s - 2 * s, y + by * s, r * s, body, 0))
    d.add(el("rect", x=x - 62 * s, y=y + 14 * s, width=124 * s, height=22 * s, rx=11 * s, fill=shade))
    d.add(el("rect", x=x - 62 * s, y=y + 10 * s, width=122 * s, height=20 * s, rx=10 * s, fill=body))
    d.add("</g>")


def snowflake(d, x, y, r, op):
    arms = []
    for k in range(3):
        a = math.radians(k * 60 + 90)
        dx, dy = r * math.cos(a), r * math.sin(a)
        arms.append(f"M{fmt(x - dx)},{fmt(y - dy)} L{fmt(x + dx)},{fmt(y + dy)}")
    d.add(el("path", d=" ".join(arms), fill="none", stroke="#ffffff", stroke_width=max(1.5, r * 0.28),
             stroke_linecap="round", opacity=op))


def sky(winter):
    d = Doc(720, 1280)
    if winter:
        d.add(el("rect", x=0, y=0, width=720, height=1280,
                 fill=d.lin([(0, "#a9c4db"), (0.55, "#d3e1ec"), (1, "#f1f5f8")])))
        d.add(C(560, 190, 150, d.rad([(0, "#ffffff", 0.7), (1, "#ffffff", 0)]), 0))
        d.add(C(560, 190, 46, "#fbfcfd", 0, opacity=0.85))
        for x, y, s in ((150, 250, 1.3), (520, 470, 1.0), (220, 760, 1.15), (600, 980, 0.85)):
            cloud(d, x, y, s, "#f6f9fb", "#d5e0ea")
        rnd = random.Random(7)
        for _ in range(70):
            x, y = rnd.uniform(10, 710), rnd.uniform(10, 1270)
            if rnd.random() < 0.3:
                snowflake(d, x, y, rnd.uniform(6, 10), 0.8)
            else:
                d.add(C(x, y, rnd.uniform(2.5, 5), "#ffffff", 0, opacity=round(rnd.uniform(0.55, 0.9), 2)))
    else:
        d.add(el("rect", x=0, y=0, width=720, height=1280,
                 fill=d.lin([(0, "#7fc3ee"), (0.6, "#b9e0f6"), (1, "#e9f6fb")])))
        d.add(C(570, 180, 170, d.rad([(0, "#fff8d6", 0.85), (1, "#fff8d6", 0)]), 0))
        d.add(C(570, 180, 52, "#fff6c6", 0))
        d.add(C(570, 180, 52, "none", 6, stroke="#ffe89a", opacity=0.8))
        for x, y, s in ((160, 260, 1.3), (530, 480, 1.0), (230, 780, 1.15), (610, 1000, 0.85)):
            cloud(d, x, y, s)
        for x, y, s in ((420, 140, 0.5), (90, 560, 0.55), (470, 700, 0.45)):
            cloud(d, x, y, s, op=0.7)
    return d


# ---------------------------------------------------------------- ground

def ground(winter):
    d = Doc(720, 200)
    top = "M0,26 " + " ".join(f"Q{x + 30},{14 if (x // 60) % 2 == 0 else 20} {x + 60},24" for x in range(0, 720, 60))
    body = top + " L720,200 L0,200 Z"
    if winter:
        d.add(el("rect", x=0, y=40, width=720, height=160, fill=d.lin([(0, "#9a8778"), (1, "#6f5d52")])))
        rnd = random.Random(3)
        for _ in range(26):
            x, y = rnd.uniform(10, 710), rnd.uniform(120, 190)
            d.add(E(x, y, rnd.uniform(6, 12), rnd.uniform(3, 6), "#867366", 0))
        d.add(el("path", d=top + " L720,92 Q540,110 360,96 Q180,84 0,100 Z",
                 fill=d.lin([(0, "#ffffff"), (0.7, "#eef4f9"), (1, "#d3e1ec")]), stroke="#9fb5c8", stroke_width=3))
        d.add(L("M0,100 Q180,84 360,96 Q540,110 720,92", "#b9cad9", 4, 0.7))
        for x in range(40, 720, 110):
            d.add(E(x, 44, 26, 6, "#ffffff", 0, opacity=0.8))
        for x, y in ((90, 70), (300, 60), (520, 72), (650, 58)):
            d.add(C(x, y, 2.5, "#ffffff", 0))
            d.add(C(x + 14, y + 8, 1.8, "#ffffff", 0))
    else:
        d.add(el("path", d=body, fill=d.lin([(0, "#b98356"), (1, "#8a5a32")])))
        rnd = random.Random(5)
        for _ in range(30):
            x, y = rnd.uniform(10, 710), rnd.uniform(90, 190)
            d.add(E(x, y, rnd.uniform(5, 11), rnd.uniform(3, 5.5), "#a0704a", 0))
        d.add(el("path", d=top + " L720,74 Q540,88 360,76 Q180,66 0,80 Z",
                 fill=d.lin([(0, "#9be07a"), (0.6, "#6cc55e"), (1, "#4e9e4c")]), stroke="#3f7f3d", stroke_width=3))
        for x in range(14, 720, 36):
            h = 8 + (x * 7) % 6
            d.add(L(f"M{x},{30} L{x - 3},{30 - h} M{x + 6},{29} L{x + 8},{29 - h + 2}", "#4e9e4c", 3))
        for x, y, c in ((80, 46, "#ffffff"), (250, 54, "#f5c84c"), (410, 44, "#f29cb7"), (560, 52, "#ffffff"),
                        (680, 46, "#f5c84c")):
            for k in range(5):
                a = math.radians(k * 72)
                d.add(C(x + 4.5 * math.cos(a), y + 4.5 * math.sin(a), 3.4, c, 1.2, stroke="#8a6a3a"))
            d.add(C(x, y, 2.4, "#f5a623", 0))
    return d


# ---------------------------------------------------------------- storey

def storey(winter):
    W, H = 680, 260
    d = Doc(W, H)
    wall = "#edf3f8" if winter else WALL
    stripe = "#dde8f1" if winter else "#f9e8c8"
    motif = "#c9d9e8" if winter else "#f2d6ab"
    d.add(el("rect", x=0, y=0, width=W, height=H, fill=wall))
    for x in range(12, 668, 40):
        d.add(el("rect", x=x + 14, y=0, width=12, height=236, fill=stripe))
    for row, y in enumerate((40, 112, 184)):
        for x in range(32 + (20 if row % 2 else 0), 660, 40):
            if winter:
                snowflake_motif(d, x, y, motif)
            else:
                d.add(P(f"M{x},{y - 5} L{x + 4},{y} L{x},{y + 5} L{x - 4},{y} Z", motif, 0))
    # shade under the floor above, so stacked storeys read as separate levels
    d.add(el("rect", x=0, y=0, width=W, height=18,
             fill=d.lin([(0, "#5a3a1e", 0.16), (1, "#5a3a1e", 0)])))
    # skirting board
    base = "#e4ecf3" if winter else "#f3dcb6"
    d.add(el("rect", x=0, y=222, width=W, height=14, fill=base))
    d.add(L("M0,222.5 L680,222.5", "#c9d6e2" if winter else "#d8b488", 2))
    # floor planks
    pl, pld = ("#b99878", "#7a5c46") if winter else (PLANK, PLANK_D)
    d.add(el("rect", x=0, y=236, width=W, height=24, fill=d.lin([(0, lighten(pl, 0.15)), (0.7, pl), (1, pld)])))
    d.add(L("M0,237 L680,237", lighten(pl, 0.45), 2))
    d.add(L("M0,248 L680,248", pld, 1.5, 0.6))
    for i, x in enumerate(range(60, 680, 96)):
        d.add(L(f"M{x},237 L{x},248", pld, 2))
        d.add(L(f"M{x + 48},248 L{x + 48},258", pld, 2))
    d.add(el("rect", x=0, y=256, width=W, height=4, fill=pld))
    # side walls of the cut-away
    side, side_d = ("#c8d6e4", "#8ea3b8") if winter else ("#e3a86f", "#a8693a")
    for x in (0, 668):
        d.add(el("rect", x=x, y=0, width=12, height=H, fill=side))
        d.add(el("rect", x=x + (8 if x == 0 else 0), y=0, width=4, height=H, fill=side_d))
        d.add(el("rect", x=x + (0 if x == 0 else 8), y=0, width=2.5, height=H, fill=lighten(side, 0.4)))
    return d


def snowflake_motif(d, x, y, c):
    arms = []
    for k in range(3):
        a = math.radians(k * 60 + 90)
        dx, dy = 6 * math.cos(a), 6 * math.sin(a)
        arms.append(f"M{fmt(x - dx)},{fmt(y - dy)} L{fmt(x + dx)},{fmt(y + dy)}")
    d.add(el("path", d=" ".join(arms), fill="none", stroke=c, stroke_width=2, stroke_linecap="round"))


# ---------------------------------------------------------------- roof

def roof(winter):
    W, H = 680, 160
    d = Doc(W, H)
    # chimney behind the roof
    d.add(el("rect", x=500, y=16, width=52, height=80, rx=4, fill=d.lin([(0, "#d0795a"), (1, "#a4533a")], 0, 0, 1, 0),
             stroke=OUTLINE, stroke_width=4))
    for y in (30, 44):
        d.add(L(f"M502,{y} L550,{y}", "#8a4028", 2, 0.6))
    d.add(L("M526,20 L526,30 M514,30 L514,44 M538,30 L538,44 M526,44 L526,56", "#8a4028", 2, 0.6))
    d.add(el("rect", x=492, y=6, width=68, height=14, rx=5, fill="#8d5a3b", stroke=OUTLINE, stroke_width=4))
    # roof body: rows of round tiles
    body = "M76,56 Q76,50 82,50 L598,50 Q604,50 604,56 L676,140 L4,140 Z"
    d.add(P(body, d.lin([(0, "#e0745a"), (1, "#b8503a")]), 4))
    for r, y in enumerate(range(66, 140, 16)):
        t = (y - 50) / 90
        x0, x1 = 76 - 72 * t, 604 + 72 * t
        step = 34
        path = f"M{fmt(x0 + 4)},{y}"
        x = x0 + 4 + (step / 2 if r % 2 else 0)
        while x < x1 - 4:
            nx = min(x + step, x1 - 4)
            path += f" Q{fmt((x + nx) / 2)},{y + 9} {fmt(nx)},{y}"
            x = nx
        d.add(L(path, "#9c3f2c", 2.5, 0.75))
    d.add(L("M84,56 L596,56", "#f4a58a", 3, 0.8))
    # eaves and gutter
    d.add(el("rect", x=0, y=136, width=W, height=16, rx=6, fill=d.lin([(0, "#a06a42"), (1, "#7a4c2c")]),
             stroke=OUTLINE, stroke_width=4))
    d.add(el("rect", x=12, y=150, width=656, height=10, fill="#6f4428"))
    # the sign: a rounded board with a croissant, hung from the ridge
    d.add(L("M270,50 L270,62 M410,50 L410,62", OUTLINE, 4))
    d.add(el("rect", x=224, y=58, width=232, height=74, rx=22, fill=d.lin([(0, "#fff8ea"), (1, "#f3dcb4")]),
             stroke=OUTLINE, stroke_width=5))
    d.add(el("rect", x=234, y=68, width=212, height=54, rx=16, fill="none", stroke="#d9a35e", stroke_width=3))
    d.add('<g transform="translate(306 59) scale(1.1)">')
    draw_bread(d, "Croissan")
    d.add("</g>")
    for x in (252, 428):
        d.add(P(f"M{x},85 L{x + 4},95 L{x},105 L{x - 4},95 Z", "#f5c84c", 2))
    if winter:
        snow = ("M72,58 C66,46 86,40 106,44 C166,36 236,46 306,40 C386,34 466,46 526,40 C576,36 616,42 608,58 "
                "C594,64 584,54 564,62 C534,68 514,56 484,64 C444,70 414,58 374,64 C334,68 294,58 254,64 "
                "C214,70 174,58 134,66 C104,70 94,60 72,58 Z")
        d.add(P(snow, d.lin([(0, "#ffffff"), (1, "#e3edf5")]), 4, stroke="#8ea3b8"))
        d.add(P("M489,10 C488,1 510,-1 526,3 C544,-1 566,1 563,10 C560,16 492,16 489,10 Z", "#ffffff", 3,
                stroke="#8ea3b8"))
        d.add(P("M226,64 C226,52 250,50 270,53 C320,48 380,50 420,52 C440,50 456,54 454,64 C430,70 250,70 226,64 Z",
                "#ffffff", 3, stroke="#8ea3b8"))
        d.add(P("M2,140 C20,130 60,132 120,134 C240,130 440,132 560,134 C620,130 662,132 678,140 L678,146 "
                "L2,146 Z", "#ffffff", 3, stroke="#8ea3b8"))
        for x in range(30, 660, 46):
            ln = 10 + (x * 13) % 12
            d.add(P(f"M{x - 5},152 L{x + 5},152 L{x},{152 + ln} Z", "#e6f3fb", 2, stroke="#8ea3b8"))
    return d


# ---------------------------------------------------------------- arrival, slot

def arrival():
    d = Doc(128, 128)
    d.add(E(64, 114, 52, 6, "#5a3a1e", 0, opacity=0.18))
    # a pennant on the counter: the line ends here
    d.add(L("M108,70 L108,12", OUTLINE, 5))
    d.add(L("M108,70 L108,12", "#b9c1c9", 2.4))
    d.add(P("M109,14 L126,21 L109,29 Z", "#f5c84c", 3))
    # counter
    d.add(el("rect", x=14, y=74, width=100, height=40, rx=6, fill=d.lin([(0, "#d9a26a"), (1, "#a8693a")]),
             stroke=OUTLINE, stroke_width=4))
    d.add(L("M27,84 L27,106 M47,84 L47,106 M81,84 L81,106 M101,84 L101,106", "#8a5a32", 2.5, 0.7))
    d.add(C(64, 95, 9, "#f5c84c", 3))
    d.add(C(64, 95, 5, "none", 1.8, stroke="#c98a1e"))
    d.add(el("rect", x=8, y=66, width=112, height=12, rx=5, fill=d.lin([(0, "#f0c48e"), (1, "#c98f55")]),
             stroke=OUTLINE, stroke_width=4))
    # basket with its handle, breads waiting inside, a checked cloth over the front
    d.add(P("M30,46 C30,12 86,12 86,46", "none", 7, stroke=OUTLINE))
    d.add(P("M30,46 C30,12 86,12 86,46", "none", 3.6, stroke="#e2b36b"))
    d.add('<g transform="translate(18 14) scale(0.72)">')
    draw_bread(d, "Baguette")
    d.add("</g>")
    d.add('<g transform="translate(48 20) scale(0.6)">')
    draw_bread(d, "Croissan")
    d.add("</g>")
    d.add(P("M18,46 L98,46 L91,70 Q90,74 85,74 L31,74 Q26,74 25,70 Z", d.lin([(0, "#f3cf8a"), (1, "#c99046")]), 4))
    for x in range(26, 96, 9):
        d.add(L(f"M{x},48 L{x + (58 - x) * 0.1},72", "#b07a3a", 2, 0.8))
    d.add(L("M22,57 L94,57 M24,65 L92,65", "#b07a3a", 2, 0.8))
    d.add(el("rect", x=14, y=41, width=88, height=9, rx=4.5, fill=d.lin([(0, "#e9bc74"), (1, "#b98346")]),
             stroke=OUTLINE, stroke_width=3.5))
    d.add(P("M22,43 L56,43 L46,62 Q40,66 34,60 Z", "#f4f1ea", 3))
    for x, y in ((29, 47), (41, 47), (35, 54), (46, 52)):
        d.add(el("rect", x=x - 3, y=y - 2.5, width=6, height=5, rx=1.2, fill="#e2725b"))
    return d


def slot():
    d = Doc(128, 128)
    d.add(el("rect", x=6, y=6, width=116, height=116, rx=18, fill="#ffffff", opacity=0.14))
    d.add(el("rect", x=6, y=6, width=116, height=116, rx=18, fill="none", stroke=OUTLINE, stroke_width=3,
             stroke_dasharray="10 8", opacity=0.3))
    for c in ("M14,30 Q14,14 30,14", "M98,14 Q114,14 114,30", "M114,98 Q114,114 98,114", "M30,114 Q14,114 14,98"):
        d.add(el("path", d=c, fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.6))
    return d


def docs():
    yield "building", "sky", sky(False)
    yield "building", "sky_winter", sky(True)
    yield "building", "ground", ground(False)
    yield "building", "ground_winter", ground(True)
    yield "building", "storey", storey(False)
    yield "building", "storey_winter", storey(True)
    yield "building", "roof", roof(False)
    yield "building", "roof_winter", roof(True)
    yield "building", "arrival", arrival()
    yield "building", "slot", slot()
