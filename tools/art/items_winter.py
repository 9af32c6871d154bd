"""The two winter themes, each with its own sky, roof, ground and storey:

- winter night: a deep blue sky with a moon and stars, moonlit snow, warm
  lamp-lit rooms with little windows onto the falling snow, fairy lights
  along the eaves;
- winter day: pale blue daylight with a low sun, bright snow, cool daylit
  rooms with frosted windows and a pine garland.

Picture boxes are those of the default set (sky 720 x 1280, roof 680 x 160,
ground 720 x 200, storey 680 x 260) so the theme table can swap them. The
ground's lowest row is the soil colour the game fills below it (#8a5a32).
Also the falling-snow particle, fx/snowflake.
"""

import math
import random

from items_building import cloud, draw_bread
from items_food import C, E, L, P
from items_gacha import sparkle4
from items_svg import OUTLINE, Doc, darken, el, fmt, lighten, mix

SOIL = "#8a5a32"

NIGHT = dict(
    tile="#a8574a", tile_d="#7c3b33", tile_line="#6a2e28", tile_hi="#c98878",
    chimney=("#a8634f", "#7a4030"), eave=("#7a5440", "#5a3a28"), gutter="#4f3322",
    sign=("#fff1d2", "#f0cf96"), sign_edge="#d9a35e",
    snow=("#f1f5fd", "#c5d2ec"), snow_edge="#7f8fb8", ice="#d9e6fa",
)
DAY = dict(
    tile="#e0745a", tile_d="#b8503a", tile_line="#9c3f2c", tile_hi="#f4a58a",
    chimney=("#d0795a", "#a4533a"), eave=("#a06a42", "#7a4c2c"), gutter="#6f4428",
    sign=("#fff8ea", "#f3dcb4"), sign_edge="#d9a35e",
    snow=("#ffffff", "#e1ecf6"), snow_edge="#8ea3b8", ice="#e6f3fb",
)


def flake(d, x, y, r, col="#ffffff", op=1.0, sw=None):
    """A six-armed snowflake with small forks near each tip."""
    sw = sw or max(1.4, r * 0.22)
    arms = []
    for k in range(6):
        a = math.radians(k * 60 - 90)
        ex, ey = x + r * math.cos(a), y + r * math.sin(a)
        arms.append(f"M{fmt(x)},{fmt(y)} L{fmt(ex)},{fmt(ey)}")
        mx, my = x + r * 0.58 * math.cos(a), y + r * 0.58 * math.sin(a)
        for s in (-1, 1):
            b = a + s * math.radians(45)
            arms.append(f"M{fmt(mx)},{fmt(my)} L{fmt(mx + r * 0.3 * math.cos(b))},{fmt(my + r * 0.3 * math.sin(b))}")
    d.add(el("path", d=" ".join(arms), fill="none", stroke=col, stroke_width=sw, stroke_linecap="round",
             opacity=op if op != 1 else None))


# ---------------------------------------------------------------- skies

def sky_night():
    d = Doc(720, 1280)
    d.add(el("rect", x=0, y=0, width=720, height=1280,
             fill=d.lin([(0, "#141d3d"), (0.45, "#27376a"), (0.8, "#41558c"), (1, "#5d72a8")])))
    rnd = random.Random(11)
    # stars: many small points, a few twinkles
    for _ in range(110):
        x, y = rnd.uniform(8, 712), rnd.uniform(8, 1000)
        d.add(C(x, y, round(rnd.uniform(1.2, 2.8), 1), "#ffffff", 0, opacity=round(rnd.uniform(0.45, 0.95), 2)))
    for x, y, r in ((110, 120, 12), (300, 70, 9), (640, 420, 10), (70, 520, 9), (420, 300, 8), (250, 640, 8),
                    (600, 760, 9), (160, 880, 7)):
        sparkle4(d, x, y, r, "#fffbe6", "#fffbe6", 0.8, 0.9)
    # the moon with its glow and soft craters
    mx, my = 560, 350
    d.add(C(mx, my, 190, d.rad([(0, "#fff6d6", 0.45), (0.4, "#fff6d6", 0.15), (1, "#fff6d6", 0)]), 0))
    d.add(C(mx, my, 62, d.rad([(0, "#fffdf0"), (0.7, "#fff3c8"), (1, "#f2dea0")], 0.4, 0.35, 0.75), 0))
    for x, y, r in ((-20, -14, 11), (18, 10, 14), (-8, 26, 7), (24, -24, 6)):
        d.add(C(mx + x, my + y, r, "#efdca6", 0, opacity=0.7))
    # thin night clouds drifting across
    for x, y, s in ((170, 300, 1.1), (560, 520, 0.9), (250, 830, 1.0), (620, 1040, 0.8)):
        cloud(d, x, y, s, "#4e6196", "#3d4f82", 0.55)
    # falling snow drawn into the sky (the snow particle falls in front)
    for _ in range(60):
        x, y = rnd.uniform(10, 710), rnd.uniform(10, 1270)
        if rnd.random() < 0.3:
            flake(d, x, y, rnd.uniform(5, 8), "#ffffff", 0.7)
        else:
            d.add(C(x, y, rnd.uniform(2, 4), "#ffffff", 0, opacity=round(rnd.uniform(0.4, 0.8), 2)))
    return d


def sky_day():
    d = Doc(720, 1280)
    d.add(el("rect", x=0, y=0, width=720, height=1280,
             fill=d.lin([(0, "#86bfe8"), (0.5, "#bcdcf2"), (1, "#eef6fb")])))
    # a pale low sun with a wide soft halo
    sx, sy = 560, 340
    d.add(C(sx, sy, 200, d.rad([(0, "#ffffff", 0.75), (0.35, "#fffbe8", 0.35), (1, "#fffbe8", 0)]), 0))
    d.add(C(sx, sy, 48, "#fffdf2", 0))
    d.add(C(sx, sy, 48, "none", 5, stroke="#fff1b8", opacity=0.8))
    for x, y, s in ((150, 260, 1.3), (520, 480, 1.0), (220, 770, 1.15), (600, 990, 0.85)):
        cloud(d, x, y, s, "#ffffff", "#d6e4ef")
    for x, y, s in ((410, 120, 0.5), (80, 560, 0.55), (470, 690, 0.45)):
        cloud(d, x, y, s, "#ffffff", "#d6e4ef", 0.75)
    # a light fall of snow, sparser than at night
    rnd = random.Random(5)
    for _ in range(36):
        x, y = rnd.uniform(10, 710), rnd.uniform(10, 1270)
        if rnd.random() < 0.35:
            flake(d, x, y, rnd.uniform(5, 8), "#ffffff", 0.85)
        else:
            d.add(C(x, y, rnd.uniform(2.2, 4), "#ffffff", 0, opacity=0.85))
    return d


# ---------------------------------------------------------------- roofs

def roof(pal, night):
    W, H = 680, 160
    d = Doc(W, H)
    # chimney behind the roof, a curl of warm smoke at night
    if night:
        for x, y, r, op in ((530, -2, 9, 0.35), (546, -10, 7, 0.25)):
            d.add(C(x, y + 10, r, "#d9dff0", 0, opacity=op))
    d.add(el("rect", x=500, y=16, width=52, height=80, rx=4, fill=d.lin([(0, pal["chimney"][0]), (1, pal["chimney"][1])],
                                                                       0, 0, 1, 0), stroke=OUTLINE, stroke_width=4))
    for y in (30, 44):
        d.add(L(f"M502,{y} L550,{y}", darken(pal["chimney"][1], 0.2), 2, 0.6))
    d.add(L("M526,20 L526,30 M514,30 L514,44 M538,30 L538,44 M526,44 L526,56", darken(pal["chimney"][1], 0.2), 2, 0.6))
    d.add(el("rect", x=492, y=6, width=68, height=14, rx=5, fill=darken(pal["chimney"][1], 0.15), stroke=OUTLINE,
             stroke_width=4))
    # roof body and its rows of round tiles
    body = "M76,56 Q76,50 82,50 L598,50 Q604,50 604,56 L676,140 L4,140 Z"
    d.add(P(body, d.lin([(0, pal["tile"]), (1, pal["tile_d"])]), 4))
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
        d.add(L(path, pal["tile_line"], 2.5, 0.75))
    d.add(L("M84,56 L596,56", pal["tile_hi"], 3, 0.8))
    # eaves and gutter
    d.add(el("rect", x=0, y=136, width=W, height=16, rx=6, fill=d.lin([(0, pal["eave"][0]), (1, pal["eave"][1])]),
             stroke=OUTLINE, stroke_width=4))
    d.add(el("rect", x=12, y=150, width=656, height=10, fill=pal["gutter"]))
    # the sign with the croissant; at night a warm glow behind it
    if night:
        d.add(E(340, 96, 150, 54, d.rad([(0, "#ffd98a", 0.55), (1, "#ffd98a", 0)]), 0))
    d.add(L("M270,50 L270,62 M410,50 L410,62", OUTLINE, 4))
    d.add(el("rect", x=224, y=58, width=232, height=74, rx=22, fill=d.lin([(0, pal["sign"][0]), (1, pal["sign"][1])]),
             stroke=OUTLINE, stroke_width=5))
    d.add(el("rect", x=234, y=68, width=212, height=54, rx=16, fill="none", stroke=pal["sign_edge"], stroke_width=3))
    d.add('<g transform="translate(306 59) scale(1.1)">')
    draw_bread(d, "Croissan")
    d.add("</g>")
    for x in (252, 428):
        d.add(P(f"M{x},85 L{x + 4},95 L{x},105 L{x - 4},95 Z", "#f5c84c", 2))
    # snow: along the ridge, on the chimney, on the sign, along the eaves, then icicles
    snow = d.lin([(0, pal["snow"][0]), (1, pal["snow"][1])])
    ridge = ("M72,58 C66,46 86,40 106,44 C166,36 236,46 306,40 C386,34 466,46 526,40 C576,36 616,42 608,58 "
             "C594,64 584,54 564,62 C534,68 514,56 484,64 C444,70 414,58 374,64 C334,68 294,58 254,64 "
             "C214,70 174,58 134,66 C104,70 94,60 72,58 Z")
    d.add(P(ridge, snow, 4, stroke=pal["snow_edge"]))
    d.add(P("M489,10 C488,1 510,-1 526,3 C544,-1 566,1 563,10 C560,16 492,16 489,10 Z", pal["snow"][0], 3,
            stroke=pal["snow_edge"]))
    d.add(P("M226,64 C226,52 250,50 270,53 C320,48 380,50 420,52 C440,50 456,54 454,64 C430,70 250,70 226,64 Z",
            pal["snow"][0], 3, stroke=pal["snow_edge"]))
    # drifts lying on the slope
    for x, y, w in ((130, 104, 46), (560, 112, 40)):
        d.add(P(f"M{x - w},{y + 6} C{x - w * 0.6},{y - 6} {x + w * 0.6},{y - 6} {x + w},{y + 6} Z", snow, 3,
                stroke=pal["snow_edge"]))
    d.add(P("M2,140 C20,130 60,132 120,134 C240,130 440,132 560,134 C620,130 662,132 678,140 L678,146 "
            "L2,146 Z", pal["snow"][0], 3, stroke=pal["snow_edge"]))
    for x in range(30, 660, 46):
        ln = 10 + (x * 13) % 12
        d.add(P(f"M{x - 5},152 L{x + 5},152 L{x},{152 + ln} Z", pal["ice"], 2, stroke=pal["snow_edge"]))
    if night:
        # fairy lights strung along the eaves
        path = "M4,142"
        xs = list(range(4, 680, 48))
        for a, b in zip(xs, xs[1:] + [676]):
            path += f" Q{(a + b) / 2},154 {b},142"
        d.add(L(path, "#3a2a22", 2))
        cols = ("#ffd23f", "#ff9a6a", "#8fe0a0", "#ffd23f", "#9fd0ff")
        for k, (a, b) in enumerate(zip(xs, xs[1:] + [676])):
            x, y = (a + b) / 2, 148
            c = cols[k % len(cols)]
            d.add(C(x, y + 2, 10, c, 0, opacity=0.3))
            d.add(E(x, y + 3, 3.6, 5, c, 1.6))
    else:
        # sunlit sparkle on the snow
        for x, y in ((180, 46), (420, 42), (590, 50), (300, 136)):
            sparkle4(d, x, y, 6, "#ffffff", "#b7cbe0", 1.2)
    return d


# ---------------------------------------------------------------- grounds

def ground(night):
    d = Doc(720, 200)
    top = "M0,26 " + " ".join(f"Q{x + 30},{14 if (x // 60) % 2 == 0 else 20} {x + 60},24" for x in range(0, 720, 60))
    # soil: in the shade of the snow at the top, the game's soil colour at the bottom
    d.add(el("rect", x=0, y=60, width=720, height=140,
             fill=d.lin([(0, "#5e3f2a" if night else "#6f4a30"), (0.55, mix(SOIL, "#5e3f2a", 0.3)), (1, SOIL)])))
    rnd = random.Random(3)
    for _ in range(24):
        x, y = rnd.uniform(10, 710), rnd.uniform(124, 188)
        d.add(E(x, y, rnd.uniform(5, 11), rnd.uniform(3, 5.5), "#a0704a" if not night else "#7e5a40", 0,
                opacity=0.8))
    if night:
        snow = d.lin([(0, "#eef3fc"), (0.6, "#d3ddf1"), (1, "#a8b8da")])
        edge, under = "#7f8fb8", "#93a4cc"
    else:
        snow = d.lin([(0, "#ffffff"), (0.65, "#eef4f9"), (1, "#cddcea")])
        edge, under = "#9fb5c8", "#b9cad9"
    d.add(el("path", d=top + " L720,112 Q600,124 480,112 Q360,100 240,114 Q120,126 0,110 Z", fill=snow,
             stroke=edge, stroke_width=3))
    d.add(L("M0,110 Q120,126 240,114 Q360,100 480,112 Q600,124 720,112", under, 4, 0.7))
    # soft drifts and their shadows
    for x, y, w in ((90, 78, 70), (330, 86, 60), (560, 80, 80)):
        d.add(E(x, y + 6, w, 9, under, 0, opacity=0.35))
        d.add(E(x, y, w, 10, "#ffffff" if not night else "#e9effb", 0, opacity=0.9))
    if night:
        # warm light from the rooms lying on the snow
        for x in (140, 360, 580):
            d.add(E(x, 40, 90, 16, d.rad([(0, "#ffd98a", 0.55), (1, "#ffd98a", 0)]), 0))
        for x, y in ((60, 66), (250, 58), (470, 70), (660, 60), (400, 92), (160, 96)):
            sparkle4(d, x, y, 4.5, "#ffffff", "#ffffff", 0.6, 0.85)
    else:
        # a snowman by the door and a few footprints
        sm = 112
        d.add(E(sm, 100, 20, 5, under, 0, opacity=0.5))
        d.add(C(sm, 86, 16, "#ffffff", 3, stroke=edge))
        d.add(C(sm, 62, 11, "#ffffff", 3, stroke=edge))
        d.add(P(f"M{sm + 2},62 L{sm + 14},65 L{sm + 2},66 Z", "#f08c3a", 1.6))
        d.add(C(sm - 4, 59, 1.6, OUTLINE, 0))
        d.add(C(sm + 4, 59, 1.6, OUTLINE, 0))
        d.add(el("rect", x=sm - 12, y=70, width=24, height=6, rx=3, fill="#e2594b", stroke=OUTLINE, stroke_width=2))
        d.add(P(f"M{sm + 6},74 L{sm + 12},88 L{sm + 4},88 Z", "#e2594b", 2))
        for y in (82, 92):
            d.add(C(sm, y, 1.8, OUTLINE, 0))
        for k, x in enumerate(range(120, 300, 34)):
            y = 66 + (k % 2) * 8
            d.add(E(x, y, 5, 3, under, 0, opacity=0.7))
        for x, y in ((240, 52), (520, 58), (680, 70)):
            sparkle4(d, x, y, 5, "#ffffff", "#b7cbe0", 1.2)
    return d


# ---------------------------------------------------------------- storeys

def window(d, x, y, w, h, night):
    """A small arched window high on the wall, looking out on the weather."""
    glass = (d.lin([(0, "#1f2c58"), (1, "#3d548e")]) if night else d.lin([(0, "#7fbbe8"), (1, "#cfe8f8")]))
    arch = f"M{x},{y + h} L{x},{y + w / 2} A{w / 2},{w / 2} 0 0 1 {x + w},{y + w / 2} L{x + w},{y + h} Z"
    frame = "#a8693a" if night else "#d9b48a"
    d.add(P(arch, frame, 3))
    ix, iy, iw, ih = x + 5, y + 5, w - 10, h - 8
    inner = f"M{ix},{iy + ih} L{ix},{iy + iw / 2} A{iw / 2},{iw / 2} 0 0 1 {ix + iw},{iy + iw / 2} L{ix + iw},{iy + ih} Z"
    d.add(P(inner, glass, 2))
    cx = x + w / 2
    if night:
        for px, py, r in ((cx - 6, iy + 12, 1.6), (cx + 7, iy + 20, 1.3), (cx - 2, iy + 30, 1.5), (cx + 5, iy + 8, 1.1)):
            d.add(C(px, py, r, "#ffffff", 0, opacity=0.9))
    else:
        # snowy hills outside and frost in the lower corners
        d.add(P(f"M{ix},{iy + ih} L{ix},{iy + ih - 10} Q{cx},{iy + ih - 20} {ix + iw},{iy + ih - 8} L{ix + iw},{iy + ih} Z",
                "#ffffff", 0, stroke="none"))
        d.add(P(f"M{ix},{iy + ih} L{ix},{iy + ih - 7} Q{ix + 4},{iy + ih - 3} {ix + 8},{iy + ih} Z", "#ffffff", 0,
                stroke="none", opacity=0.9))
        d.add(L(f"M{ix + 4},{iy + 10} L{ix + 8},{iy + 5}", "#ffffff", 2, 0.9))
    # glazing bars and the sill
    d.add(L(f"M{cx},{iy + 1} L{cx},{iy + ih} M{ix},{iy + ih * 0.55} L{ix + iw},{iy + ih * 0.55}",
            frame, 2.4))
    d.add(el("rect", x=x - 4, y=y + h - 2, width=w + 8, height=6, rx=3,
             fill="#c98f55" if night else "#ffffff", stroke=OUTLINE, stroke_width=2.2))
    if not night:
        d.add(el("rect", x=x - 3, y=y + h - 4, width=w + 6, height=3.5, rx=1.75, fill="#ffffff"))


def storey(night):
    W, H = 680, 260
    d = Doc(W, H)
    if night:
        wall, stripe = "#fbe4c2", "#f5d5a8"
    else:
        wall, stripe = "#eef4f9", "#dfe9f2"
    d.add(el("rect", x=0, y=0, width=W, height=H, fill=wall))
    for x in range(12, 668, 40):
        d.add(el("rect", x=x + 14, y=0, width=12, height=236, fill=stripe))
    if night:
        # lamplight: warm pools on the wall under each lamp
        for x in (120, 340, 560):
            d.add(E(x, 110, 120, 110, d.rad([(0, "#ffd98a", 0.45), (1, "#ffd98a", 0)]), 0))
    # shade under the floor above
    d.add(el("rect", x=0, y=0, width=W, height=18, fill=d.lin([(0, "#5a3a1e", 0.18), (1, "#5a3a1e", 0)])))
    # a row of small windows high on the wall, above the machines
    for x in (40, 230, 450, 606):
        window(d, x, 16, 34, 50, night)
    if night:
        # wall lamps between the windows
        for x in (120, 340, 560):
            d.add(L(f"M{x},18 L{x},30", OUTLINE, 3))
            d.add(P(f"M{x - 11},42 Q{x - 10},30 {x},30 Q{x + 10},30 {x + 11},42 Z", "#f5c84c", 2.6))
            d.add(E(x, 44, 7, 4, "#fff3c0", 2))
    else:
        # a pine garland with red berries swagged along the top
        xs = list(range(0, 700, 85))
        path = "M0,10"
        for a, b in zip(xs, xs[1:]):
            path += f" Q{(a + b) / 2},34 {b},10"
        d.add(L(path, "#3f7f3d", 9))
        d.add(L(path, "#5dbb63", 5))
        for a, b in zip(xs, xs[1:]):
            m = (a + b) / 2
            for dx, dy in ((-4, 21), (3, 23), (0, 18)):
                d.add(C(m + dx, dy, 3, "#e2594b", 1.4))
    # skirting board
    base, base_l = ("#f0cf9a", "#d8b07a") if night else ("#e4ecf3", "#c9d6e2")
    d.add(el("rect", x=0, y=222, width=W, height=14, fill=base))
    d.add(L("M0,222.5 L680,222.5", base_l, 2))
    # floor planks
    pl, pld = ("#c08450", "#7f5030") if night else ("#b99878", "#7a5c46")
    d.add(el("rect", x=0, y=236, width=W, height=24, fill=d.lin([(0, lighten(pl, 0.15)), (0.7, pl), (1, pld)])))
    d.add(L("M0,237 L680,237", lighten(pl, 0.45), 2))
    d.add(L("M0,248 L680,248", pld, 1.5, 0.6))
    for x in range(60, 680, 96):
        d.add(L(f"M{x},237 L{x},248", pld, 2))
        d.add(L(f"M{x + 48},248 L{x + 48},258", pld, 2))
    d.add(el("rect", x=0, y=256, width=W, height=4, fill=pld))
    # side walls of the cut-away
    side, side_d = ("#d9a06a", "#9c6136") if night else ("#c8d6e4", "#8ea3b8")
    for x in (0, 668):
        d.add(el("rect", x=x, y=0, width=12, height=H, fill=side))
        d.add(el("rect", x=x + (8 if x == 0 else 0), y=0, width=4, height=H, fill=side_d))
        d.add(el("rect", x=x + (0 if x == 0 else 8), y=0, width=2.5, height=H, fill=lighten(side, 0.4)))
    return d


# ---------------------------------------------------------------- the snow particle

def snowflake():
    d = Doc(32, 32)
    d.add(C(16, 16, 11, "#ffffff", 0, opacity=0.35))
    flake(d, 16, 16, 12, "#9fb5d8", 1, 4.2)
    flake(d, 16, 16, 12, "#ffffff", 1, 2.4)
    d.add(C(16, 16, 2.6, "#ffffff", 0))
    return d


def docs():
    yield "building", "sky_winter_night", sky_night()
    yield "building", "sky_winter_day", sky_day()
    yield "building", "roof_winter_night", roof(NIGHT, True)
    yield "building", "roof_winter_day", roof(DAY, False)
    yield "building", "ground_winter_night", ground(True)
    yield "building", "ground_winter_day", ground(False)
    yield "building", "storey_winter_night", storey(True)
    yield "building", "storey_winter_day", storey(False)
    yield "fx", "snowflake", snowflake()
