#!/usr/bin/env python3
"""Draws the machine and rail pictures (assets/art/machines) and the
direction arrow (assets/art/board/arrow.svg).

Run from anywhere:  python3 tools/art/machines_gen.py
The SVGs it writes are what the game loads; commit them with this script.

Kept to what SDL_image's SVG loader renders: paths, rects, circles,
ellipses, polygons, lines, groups with transforms and plain gradients.

Machine box: 128 x 128, feet on y = 114, nothing below (the rail shows
there). Rail box: 128 x 32, belt top near y = 4, seamless left/right.
"""

import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MACHINES = os.path.join(ROOT, "assets", "art", "machines")
BOARD = os.path.join(ROOT, "assets", "art", "board")

OUT = "#5a3a1e"  # the warm outline every picture shares
SW = 4  # main outline width in the 128 box (about 3 px on screen)

COLOURS = {
    "Black": "#3b3b45",
    "Blue": "#4a90d9",
    "Green": "#5dbb63",
    "Pink": "#f29cb7",
    "Purple": "#9b6ade",
    "White": "#f4f1ea",
    "Yellow": "#f5c84c",
}

METAL = "#b4bac3"
METAL_D = "#868d99"
METAL_DD = "#5f6672"
DARK = "#3a2718"  # inside of openings

# trim by grade: plain metal, silver, gold
TRIM = {1: ("#aab0ba", "#7f8693", "#d4d8de"),
        2: ("#dfe3e9", "#9ea6b2", "#ffffff"),
        3: ("#f5c431", "#c68a14", "#fff0a0")}


# ---------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def dark(c, t=0.22):
    return mix(c, "#2a1a10", t)


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


# ---------------------------------------------------------------- shapes

def _f(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s != "-0" else "0"
    return str(v)


def _attrs(fill, stroke, sw, extra):
    a = ' fill="%s"' % fill
    if stroke:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, _f(sw))
    if extra:
        a += " " + extra
    return a


def rect(x, y, w, h, r=0, fill="none", stroke=OUT, sw=SW, extra=""):
    rr = ' rx="%s"' % _f(r) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
        _f(x), _f(y), _f(w), _f(h), rr, _attrs(fill, stroke, sw, extra))


def circle(cx, cy, r, fill="none", stroke=OUT, sw=SW, extra=""):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (_f(cx), _f(cy), _f(r), _attrs(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill="none", stroke=OUT, sw=SW, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
        _f(cx), _f(cy), _f(rx), _f(ry), _attrs(fill, stroke, sw, extra))


def path(d, fill="none", stroke=OUT, sw=SW, extra=""):
    return '<path d="%s"%s/>' % (d, _attrs(fill, stroke, sw, extra))


def poly(pts, fill="none", stroke=OUT, sw=SW, extra=""):
    p = " ".join("%s,%s" % (_f(x), _f(y)) for x, y in pts)
    return '<polygon points="%s"%s/>' % (p, _attrs(fill, stroke, sw, extra))


def line(x1, y1, x2, y2, stroke=OUT, sw=SW, extra=""):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>' % (
        _f(x1), _f(y1), _f(x2), _f(y2), stroke, _f(sw), (" " + extra) if extra else "")


def group(items, transform=None, extra=""):
    t = ' transform="%s"' % transform if transform else ""
    e = (" " + extra) if extra else ""
    return "<g%s%s>%s</g>" % (t, e, "".join(items))


def hl(x, y, w, h, r=None, op=0.45):
    """The one soft highlight of a part."""
    return rect(x, y, w, h, r if r is not None else min(w, h) / 2, "#ffffff", None, 0,
                'opacity="%s"' % _f(op))


def shade_rect(x, y, w, h, r=0, op=0.22):
    """The one soft shade of a part."""
    return rect(x, y, w, h, r, "#2a1a10", None, 0, 'opacity="%s"' % _f(op))


def star_pts(cx, cy, R, r=None, rot=-90):
    r = r if r is not None else R * 0.45
    pts = []
    for i in range(10):
        a = math.radians(rot + i * 36)
        rad = R if i % 2 == 0 else r
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return pts


def star(cx, cy, R, sw=3):
    """The grade-3 star: gold with the warm outline and a glint."""
    return (poly(star_pts(cx, cy, R), "#ffd23f", OUT, sw)
            + circle(cx - R * 0.18, cy - R * 0.2, R * 0.16, "#fff7c2", None, 0))


def sparkle(cx, cy, s, fill="#fff7c2"):
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % tuple(_f(v) for v in (
        cx, cy - s, cx + s * 0.18, cy - s * 0.18, cx + s, cy, cx + s * 0.18, cy + s * 0.18,
        cx, cy + s, cx - s * 0.18, cy + s * 0.18, cx - s, cy, cx - s * 0.18, cy - s * 0.18, cx, cy - s))
    return path(d, fill, OUT, 1.6)


def rivet(cx, cy, grade, r=2.6):
    c, d, h = TRIM[grade]
    return circle(cx, cy, r, c, OUT, 1.6) + circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, h, None, 0)


def svg(items, w=128, h=128, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, d, "".join(items)))


def _stops(stops):
    out = ""
    for st in stops:
        o, c = st[0], st[1]
        op = st[2] if len(st) > 2 else None
        out += '<stop offset="%s" stop-color="%s"%s/>' % (
            _f(o), c, (' stop-opacity="%s"' % _f(op)) if op is not None else "")
    return out


def _pc(v):
    # the loader reads bounding-box fractions only when written as percentages
    return "%s%%" % _f(v * 100.0)


def lin_grad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, _pc(x1), _pc(y1), _pc(x2), _pc(y2), _stops(stops)))


def rad_grad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
            % (gid, _pc(cx), _pc(cy), _pc(r), _stops(stops)))


# ------------------------------------------------------ the bridge base
# Every machine stands astride the belt: a base with an arched passage
# between x 40 and 88 so items visibly ride into or under it.

AX0, AX1 = 40, 88


def _arch_pts(atop, ax0=AX0, ax1=AX1):
    m = (ax0 + ax1) / 2
    k = (ax1 - ax0) / 2
    apex = atop - k * 0.45
    return m, k, apex


def arch_edge_d(atop, bottom=108, ax0=AX0, ax1=AX1, grow=0):
    """The passage's edge alone, from its right foot over to its left."""
    m, k, apex = _arch_pts(atop, ax0, ax1)
    a1, a0 = ax1 + grow, ax0 - grow
    return ("M%s,%s V%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s V%s" % tuple(_f(v) for v in (
        a1, bottom, atop + k * 0.55, a1, atop - k * 0.1 - grow, m + k * 0.55, apex - grow, m, apex - grow,
        m - k * 0.55, apex - grow, a0, atop - k * 0.1 - grow, a0, atop + k * 0.55, bottom)))


def arch_d(x0, x1, top, atop=84, bottom=108, r=10):
    """Base outline with the passage cut from below."""
    e = arch_edge_d(atop, bottom)
    return ("M%s,%s V%s Q%s,%s %s,%s H%s Q%s,%s %s,%s V%s H%s " % tuple(_f(v) for v in (
        x0, bottom, top + r, x0, top, x0 + r, top, x1 - r, x1, top, x1, top + r, bottom, AX1))
        + e[e.index("V"):] + " Z")


def passage(atop=84, glow=None, curtain=False):
    """Dark inside of the passage, drawn before the base."""
    d = arch_edge_d(atop, 114, grow=2) + " Z"
    out = [path(d, DARK, None, 0)]
    if glow:
        out.append(path(d, "url(#%s)" % glow, None, 0))
    if curtain:
        m, k, apex = _arch_pts(atop)
        for x in range(AX0 + 3, AX1 - 3, 9):
            out.append(rect(x, apex + 6, 7, 112 - apex - 10, 2, "#d9e2ea", None, 0, 'opacity="0.35"'))
    return out


FOOT = 114  # the foot line: nothing of a machine reaches below it


def feet(xs, w=20):
    return [rect(x, FOOT - 11.5, w, 10, 3.5, METAL_D, OUT, 3) for x in xs]


def arch_rim(atop, colour, bottom=106):
    """A rim around the passage in trim colour."""
    d = arch_edge_d(atop, bottom, grow=3.5)
    return [path(d, "none", OUT, 9), path(d, "none", colour, 4)]


def base(x0, x1, top, colour, grade, atop=84, glow=None, curtain=False, rim=True, band=True, feet_x=None):
    """Bridge base in the machine's colour with its passage, shade,
    highlight, feet and (grade 2/3) a trim band along its top."""
    c, d, h = TRIM[grade]
    items = passage(atop, glow, curtain)
    items += feet(feet_x if feet_x is not None else (x0 + 1, x1 - 21))
    bd = arch_d(x0, x1, top, atop)
    items.append(path(bd, colour, None, 0))
    items.append(shade_rect(x0 + 2, 96, AX0 - x0 - 2, 10))
    items.append(shade_rect(AX1, 96, x1 - AX1 - 2, 10))
    items.append(path(bd, "none", OUT, SW))
    if rim:
        items += arch_rim(atop, c if grade >= 2 else dark(colour, 0.18))
    if grade >= 2 and band:
        items.append(rect(x0 - 1, top - 2, x1 - x0 + 2, 8, 4, c, OUT, 3))
        items.append(hl(x0 + 5, top, (x1 - x0) * 0.4, 2, op=0.8))
    else:
        items.append(hl(x0 + 5, top + 4, min(26, AX0 - x0 - 8), 4))
    return items


# ------------------------------------------------------------------ rails

def rail_belt(grade):
    """Belt along the top of a rail tile: dark rubber, lugs every 8 units.
    Its top edge is at y 3, so items resting on it sit at y ~ 4."""
    out = [rect(-6, 3, 140, 9, 0, "#4a4652", OUT, 3)]
    out.append(rect(-6, 5, 140, 2.2, 0, "#7b7785", None, 0))
    for x in range(4, 128, 8):
        out.append(line(x, 8, x, 10.5, "#2e2b33", 2))
    return out


def rail_frame(grade, y0=12, y1=27):
    c, d, h = TRIM[grade]
    out = [rect(-6, y0, 140, y1 - y0, 0, METAL, OUT, 3)]
    out.append(rect(-6, y1 - 5, 140, 4, 0, METAL_D, None, 0))  # shade
    out.append(rect(-6, y0 + 2, 140, 2, 0, "#e4e7ec", None, 0))  # highlight
    # rollers, period 32 so tiles join
    for x in (16, 48, 80, 112):
        out.append(circle(x, (y0 + y1) / 2, 5, METAL_D, OUT, 2.2))
        out.append(circle(x, (y0 + y1) / 2, 1.8, "#e4e7ec", None, 0))
    if grade >= 2:
        # trim stripe along the bottom and rivets between the rollers
        out.append(rect(-6, y1 - 1, 140, 4.5, 0, c, OUT, 2.4))
        out.append(rect(-6, y1, 140, 1.2, 0, h, None, 0))
        for x in (0, 32, 64, 96, 128):
            out.append(rivet(x, (y0 + y1) / 2, grade, 2.2))
    else:
        out.append(rect(-6, y1 - 1, 140, 4, 0, METAL_DD, OUT, 2.4))
    return out


def rail_plain(grade):
    items = rail_frame(grade) + rail_belt(grade)
    if grade == 3:
        items.append(star(64, 19.5, 7.5, 2.2))
    return svg(items, 128, 32)


def rail_rotating(grade):
    """Belt loop round a turntable hub; point-symmetric about the hub so
    it reads the same all through its half turn."""
    c, d, h = TRIM[grade]
    items = []
    # belt loop: top and bottom runs
    items.append(rect(-6, 3, 140, 26, 0, "#4a4652", OUT, 3))
    items.append(rect(-6, 5, 140, 2.2, 0, "#7b7785", None, 0))
    items.append(rect(-6, 24.8, 140, 2.2, 0, "#7b7785", None, 0))
    for x in range(4, 128, 8):
        items.append(line(x, 8, x, 10.5, "#2e2b33", 2))
        items.append(line(x + 4, 21.5, x + 4, 24, "#2e2b33", 2))
    items.append(rect(-6, 11.5, 140, 9, 0, METAL, OUT, 2.6))
    for x in (16, 112):
        items.append(circle(x, 16, 3.4, METAL_D, OUT, 2))
    # hub plate
    ring = c if grade >= 2 else METAL_D
    items.append(circle(64, 16, 14.5, ring, OUT, 3))
    items.append(circle(64, 16, 10.5, "#e4e7ec", OUT, 2.2))
    for k in range(4):
        a = math.radians(45 + k * 90)
        items.append(line(64 + 4 * math.cos(a), 16 + 4 * math.sin(a),
                          64 + 9.5 * math.cos(a), 16 + 9.5 * math.sin(a), METAL_DD, 2.4))
    if grade >= 2:
        for k in range(6):
            a = math.radians(k * 60)
            items.append(circle(64 + 12.5 * math.cos(a), 16 + 12.5 * math.sin(a), 1.2, h, None, 0))
        for x in (0, 32, 96, 128):
            items.append(rivet(x, 16, grade, 2))
    if grade == 3:
        items.append(star(64, 16, 7, 1.8))
    else:
        items.append(circle(64, 16, 4, METAL_DD, OUT, 2))
        items.append(circle(63, 15, 1.3, "#e4e7ec", None, 0))
    return svg(items, 128, 32)


def rail_down(grade):
    """Belt on top with a trapdoor chute in the middle."""
    c, d, h = TRIM[grade]
    items = rail_frame(grade)
    # chute funnel below the trapdoor
    items.append(path("M40,11 H88 L77,30 H51 Z", METAL_D, OUT, 3))
    items.append(path("M46,13 H82 L74,28 H54 Z", DARK, None, 0))
    for y in (16, 22):
        items.append(path("M57,%s L64,%s L71,%s" % (y, y + 4.5, y), "none", "#ffd166", 2.6))
    items += rail_belt(grade)
    # trapdoor: the belt parts in two flaps hinged at the sides
    items.append(rect(44, 3, 40, 9, 0, DARK, OUT, 3))
    items.append(path("M44,5 L62,9.5 V12 H44 Z", "#6d6877", OUT, 2))
    items.append(path("M84,5 L66,9.5 V12 H84 Z", "#6d6877", OUT, 2))
    if grade >= 2:
        items.append(rect(38, 2, 6, 11, 2, c, OUT, 2))
        items.append(rect(84, 2, 6, 11, 2, c, OUT, 2))
    if grade == 3:
        items.append(star(20, 19.5, 6.5, 2))
        items.append(star(108, 19.5, 6.5, 2))
    return svg(items, 128, 32)


# ------------------------------------------------------------------ arrow

def arrow():
    """Direction arrow pointing right; the engine mirrors it for left."""
    d = "M6,23 H33 V10 Q33,7 35.5,9 L58,29.5 Q60.5,32 58,34.5 L35.5,55 Q33,57 33,54 V41 H6 Q4,41 4,39 V25 Q4,23 6,23 Z"
    items = [path(d, "#ffffff", "#3a2718", 5),
             path("M8,35 H37 V48 L54,32.5", "none", "#d9e0e8", 3.5)]
    return svg(items, 64, 64)


# ------------------------------------------------------------------ oven

def oven(colour, grade):
    c, d, h = TRIM[grade]
    trim = METAL if grade == 1 else c
    defs = (rad_grad("win", [(0, "#fff6c8"), (0.5, "#ffc658"), (1, "#ec7a2c")], 0.45, 0.6, 0.7)
            + lin_grad("heat", [(0, "#ff9a3c", 0.7), (0.7, "#ff9a3c", 0)]))
    items = []
    # chimney
    items.append(rect(88, 4, 14, 18, 3, trim, OUT, 3))
    items.append(rect(85, 2.5, 20, 6, 3, METAL_D if grade == 1 else d, OUT, 3))
    items += passage(86, "heat")
    items += feet((13, 95))
    body = arch_d(12, 116, 16, 86, 108, 12)
    items.append(path(body, colour, None, 0))
    items.append(shade_rect(14, 96, 26, 10))
    items.append(shade_rect(88, 96, 26, 10))
    items.append(path(body, "none", OUT, SW))
    items.append(hl(19, 21, 40, 5))
    items += arch_rim(86, trim if grade >= 2 else dark(colour, 0.2))
    # window with a loaf warming inside
    items.append(rect(21, 25, 62, 42, 9, trim, OUT, 3.5))
    items.append(rect(27, 31, 50, 30, 6, "url(#win)", OUT, 2.5))
    items.append(line(29, 52, 75, 52, "#c8661f", 1.8, 'opacity="0.8"'))
    items.append(path("M39,52 Q39,41 52,41 Q65,41 65,52 Z", "#e0a050", "#a8642a", 1.8))
    items.append(path("M45,46 L48,43 M51,47 L54,44 M57,48 L60,45", "none", "#a8642a", 1.5))
    items.append(hl(30, 33, 18, 3, op=0.7))
    # control panel
    items.append(rect(88, 25, 20, 42, 6, dark(colour, 0.12), OUT, 3))
    for y in (36, 55):
        items.append(circle(98, y, 5.5, trim, OUT, 2.5))
        items.append(line(98, y, 100.5, y - 3.5, OUT, 2))
    if grade >= 2:
        items.append(rect(10, 11, 108, 9, 4.5, c, OUT, 3))
        items.append(hl(16, 13, 40, 2.2, op=0.85))
        for x, y in ((25, 29), (79, 29), (25, 63), (79, 63)):
            items.append(rivet(x, y, grade, 2))
        # extra detail: a heat gauge on the right leg
        items.append(circle(102, 88, 7.5, "#fffaf0", OUT, 2.6))
        items.append(path("M97,88 A5,5 0 0 1 107,88", "none", "#e5533d", 1.6))
        items.append(line(102, 88, 105.5, 84.5, "#c0392b", 2))
        items.append(circle(102, 88, 1.6, OUT, None, 0))
    if grade == 3:
        # crest with the star, and two warm lamps
        items.append(path("M36,15 Q64,-5 92,15 Z", c, OUT, 3))
        items.append(star(64, 10.5, 7.5, 2.2))
        items.append(circle(26, 88, 5, "#ffe27a", OUT, 2.4))
        items.append(circle(24.5, 86.5, 1.6, "#ffffff", None, 0))
        items.append(sparkle(14, 8, 5))
    return svg(items, defs=defs)


# ---------------------------------------------------------------- kneader

def kneader(colour, grade):
    c, d, h = TRIM[grade]
    trim = METAL if grade == 1 else c
    items = []
    items += base(10, 118, 70, colour, grade, 90, curtain=True)
    # column
    items.append(rect(88, 14, 22, 58, 8, colour, OUT, SW))
    items.append(shade_rect(100, 20, 7, 46, 3))
    # dough, with the hook turning in it
    items.append(path("M30,47 C30,38 42,36 50,40 C56,35 70,36 76,47 Z", "#f6e2b8", OUT, 3))
    items.append(path("M38,44 C42,41 46,41 50,43 M60,42 C63,40 67,41 70,44", "none", "#d9b77e", 2))
    hook = "M54,28 V34 C54,39 62,38 62,43 C62,47 56,47 55,50"
    items.append(path(hook, "none", OUT, 8))
    items.append(path(hook, "none", light(METAL, 0.3), 3.5))
    # deep bowl
    bowl = "M20,46 H86 C86,62 76,72 53,72 C30,72 20,62 20,46 Z"
    items.append(path(bowl, trim, OUT, SW))
    items.append(path("M27,52 C29,61 37,66 46,67", "none", "#ffffff", 3, 'opacity="0.7"'))
    items.append(rect(16, 43, 74, 7, 3.5, light(trim, 0.25), OUT, 3))
    # head over the bowl
    head = "M42,6 H104 Q112,6 112,14 V22 Q112,28 104,28 H42 Q32,28 32,19 V16 Q32,6 42,6 Z"
    items.append(path(head, colour, None, 0))
    items.append(shade_rect(36, 23, 72, 4, 2))
    items.append(path(head, "none", OUT, SW))
    items.append(hl(38, 10, 30, 4))
    items.append(rect(48, 26, 12, 5, 2, METAL_D, OUT, 2.5))
    if grade >= 2:
        items.append(rect(30, 15, 84, 5, 2.5, c, OUT, 2.4))
        # extra detail: a speed dial on the column
        items.append(circle(99, 50, 7, "#fffaf0", OUT, 2.6))
        for a in (-150, -90, -30):
            r = math.radians(a)
            items.append(circle(99 + 4.5 * math.cos(r), 50 + 4.5 * math.sin(r), 0.9, OUT, None, 0))
        items.append(line(99, 50, 102, 46, "#c0392b", 2))
    if grade == 3:
        items.append(star(78, 17, 7, 2.2))
        items.append(circle(104, 6.5, 4, "#ffe27a", OUT, 2.4))
        items.append(sparkle(14, 30, 5))
    return svg(items)


# ---------------------------------------------------------------- grinder

def grinder(colour, grade):
    c, d, h = TRIM[grade]
    trim = METAL if grade == 1 else c
    items = []
    # flour spout on the right, opening at y ~ 100
    spout = "M104,84 H112 Q119,84 119,91 V97"
    items.append(path(spout, "none", OUT, 12))
    items.append(path(spout, "none", trim, 6.5))
    items.append(ellipse(119, 99, 5.5, 2.2, DARK, OUT, 2))
    items += base(14, 112, 68, colour, grade, 88)
    # hopper with grain
    items.append(path("M34,16 C40,6 88,6 94,16 Z", "#f0d58a", OUT, 3))
    for x, y in ((46, 12), (56, 9), (66, 10), (76, 9), (84, 13), (60, 14), (72, 14)):
        items.append(ellipse(x, y, 2.2, 1.4, "#d9a94a", None, 0))
    hop = "M28,16 H100 L84,40 H44 Z"
    items.append(path(hop, trim, OUT, SW))
    items.append(path("M36,20 L46,34", "none", "#ffffff", 3, 'opacity="0.7"'))
    # housing with the millstone window
    items.append(rect(20, 36, 88, 36, 10, colour, OUT, SW))
    items.append(shade_rect(24, 62, 80, 7, 3))
    items.append(hl(26, 40, 22, 4))
    items.append(circle(64, 54, 15, trim, OUT, 3))
    items.append(circle(64, 54, 10.5, "#d8d1c4", OUT, 2.4))
    for k in range(6):
        a = math.radians(k * 60 + 15)
        items.append(line(64 + 3.5 * math.cos(a), 54 + 3.5 * math.sin(a),
                          64 + 9 * math.cos(a), 54 + 9 * math.sin(a), "#a89f90", 1.6))
    items.append(circle(64, 54, 3, METAL_D, OUT, 1.8))
    # flour dusting out of the spout
    for x, y, r in ((116, 106, 3.6), (122, 107, 3), (119, 102.5, 2.6)):
        items.append(circle(x, y, r, "#ffffff", OUT, 1.6))
    if grade >= 2:
        items.append(rect(18, 36, 92, 6, 3, c, OUT, 2.6))
        # extra detail: the drive gear on the housing's side
        items += gear(21, 56, 10, c)
    if grade == 3:
        items.append(star(64, 27, 6.5, 2))
        items += wheat(97, 52, 1) + wheat(38, 52, -1)
        items.append(sparkle(112, 20, 5))
    return svg(items)


def gear(cx, cy, r, fill):
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        rad = r if (i // 2) % 2 == 0 else r * 0.74
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return [poly(pts, fill, OUT, 2.4), circle(cx, cy, r * 0.33, METAL_D, OUT, 1.8)]


def wheat(x, y, s):
    out = [path("M%s,%s Q%s,%s %s,%s" % (_f(x), _f(y + 14), _f(x + 2 * s), _f(y + 6), _f(x), _f(y - 8)),
                "none", "#b8862b", 2)]
    for k in range(3):
        yy = y - 6 + k * 6
        out.append(ellipse(x - 3, yy, 2.6, 4, "#f2c14e", OUT, 1.4, 'transform="rotate(-25 %s %s)"' % (_f(x - 3), _f(yy))))
        out.append(ellipse(x + 3, yy, 2.6, 4, "#f2c14e", OUT, 1.4, 'transform="rotate(25 %s %s)"' % (_f(x + 3), _f(yy))))
    return out


# ---------------------------------------------------------------- hen

def hen(cx, cy, s=1.0):
    """A friendly hen facing right, centred on its body."""
    t = "translate(%s %s) scale(%s)" % (_f(cx), _f(cy), _f(s))
    w = 3 / s if s < 1 else 3
    items = [
        path("M-13,0 L-24,-12 L-21,-1 L-27,-5 L-17,9 Z", "#fffdf7", OUT, w),
        ellipse(0, 4, 17, 13, "#fffdf7", OUT, w),
        circle(10, -9, 9, "#fffdf7", OUT, w),
        circle(5.5, -18.5, 3.4, "#e5483f", OUT, w * 0.6),
        circle(10, -20, 3.6, "#e5483f", OUT, w * 0.6),
        circle(14.5, -18, 3.2, "#e5483f", OUT, w * 0.6),
        circle(10, -9, 9, "#fffdf7", None, 0),
        path("M10,-18 A9,9 0 0 1 19,-9", "none", OUT, w),
        path("M18,-11 L26,-8 L18,-5 Z", "#f6a623", OUT, w * 0.6),
        ellipse(18, -2, 2.2, 3.2, "#e5483f", OUT, w * 0.5),
        circle(12.5, -11, 2, OUT, None, 0),
        circle(12, -11.7, 0.7, "#ffffff", None, 0),
        ellipse(8, -5, 2.8, 1.8, "#f7a8b0", None, 0, 'opacity="0.8"'),
        path("M-9,0 C-3,-5 8,-2 7,6 C2,12 -7,10 -9,0 Z", "#f1e6d4", OUT, w * 0.75),
        path("M-4,3 C-1,2 2,3 3,5", "none", "#d4c2a4", 1.4),
        path("M-8,-4 C-6,-8 -2,-9 2,-9", "none", "#ffffff", 2.2, 'opacity="0.9"'),
    ]
    return [group(items, t)]


def egg(cx, cy, r=5, fill="#fff1d6"):
    return [ellipse(cx, cy, r, r * 1.25, fill, OUT, 2.2),
            ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.4, "#ffffff", None, 0)]


# ---------------------------------------------------------------- chicken

COOP = "#e07a5a"
ROOF = "#9c4f36"
WOOD = "#c98f55"
WOOD_D = "#8a5a32"


def chicken(grade):
    c, d, h = TRIM[grade]
    sill = light(COOP, 0.55) if grade == 1 else c
    items = []
    # stilts and floor: the belt runs underneath
    for x in (22, 96):
        items.append(rect(x, 84, 10, 26, 3, WOOD_D, OUT, 3))
    items += feet((19, 91), w=16)
    # egg ramp on the right, ending at y ~ 100
    items.append(path("M102,77 L126,97 L124,102 L99,83 Z", WOOD, OUT, 3))
    items += egg(113, 80.5, 5.5, "#ffd23f" if grade == 3 else "#fff1d6")
    items.append(rect(12 if grade == 3 else 14, 80, 98 if grade == 3 else 96, 9, 4, WOOD, OUT, SW))
    # house
    items.append(rect(20, 34, 84, 50, 4, COOP, None, 0))
    for y in (48, 62, 76):
        items.append(line(22, y, 102, y, dark(COOP, 0.2), 1.6, 'opacity="0.6"'))
    items.append(shade_rect(22, 72, 80, 8))
    items.append(rect(20, 34, 84, 50, 4, "none", OUT, SW))
    # nest opening with the hen
    nest_d = "M34,78 V58 C34,46 45,42 59,42 C73,42 84,46 84,58 V78 Z"
    items.append(path(nest_d, DARK, OUT, SW))
    items += hen(58, 60, 1.0)
    items.append(ellipse(59, 73, 24, 6, "#e8c46a", OUT, 3))
    for x in range(42, 78, 7):
        items.append(line(x, 70.5, x + 5, 75, "#c49a3a", 1.6))
    items.append(path(nest_d, "none", sill, 3))
    items.append(rect(30, 76, 58, 6, 3, sill, OUT, 2.6))
    # roof
    roof = "M8,36 L64,6 L120,36 Q122,40 117,40 H11 Q6,40 8,36 Z"
    items.append(path(roof, ROOF, OUT, SW))
    items.append(path("M28,30 L64,11.5 L72,16", "none", "#ffffff", 3, 'opacity="0.35"'))
    for x in (40, 64, 88):
        items.append(line(x - 10, 34, x + 10, 34, dark(ROOF, 0.25), 1.6, 'opacity="0.7"'))
    if grade >= 2:
        items.append(path("M8,36 L64,6 L120,36", "none", OUT, 9))
        items.append(path("M8,36 L64,6 L120,36", "none", c, 4))
        # extra detail: a weather vane on the ridge
        items.append(line(86, 17, 86, 3.5, OUT, 3))
        items.append(path("M80,6.5 H93 M93,6.5 L89.5,3.5 M93,6.5 L89.5,9.5", "none", OUT, 2.2))
        items.append(path("M76,6.5 L81,3.5 L81,9.5 Z", c, OUT, 1.6))
    if grade == 3:
        items.append(star(64, 24, 7, 2))
        # a flower pot on the porch
        items.append(path("M9,68 H23 L21,80 H11 Z", "#b0603a", OUT, 2.4))
        items.append(line(16, 68, 16, 60, "#3f8f46", 2))
        items.append(circle(16, 58, 4.6, "#f29cb7", OUT, 2))
        items.append(circle(16, 58, 1.7, "#ffd23f", None, 0))
        items.append(sparkle(112, 12, 5))
    return svg(items)


# ---------------------------------------------------------------- cow

COW = "#fbf8f2"
PATCH = "#3b3b45"
MUZZLE = "#f4b6b0"


def milk_can(grade, x=98):
    c, d, h = TRIM[grade]
    trim = METAL if grade == 1 else c
    items = [
        # tap pointing right at y ~ 96
        rect(x + 19, 91, 7.5, 6, 2, METAL_D, OUT, 2.4),
        path("M%s,96 V101" % _f(x + 23.5), "none", OUT, 5),
        path("M%s,96 V101" % _f(x + 23.5), "none", METAL_D, 2),
        rect(x + 3, 58, 16, 8, 3, trim, OUT, 3),
        path("M%s,112 V76 Q%s,66 %s,66 H%s Q%s,66 %s,76 V112 Z" % tuple(_f(v) for v in (
            x, x, x + 7, x + 15, x + 22, x + 22)), light(METAL, 0.25) if grade == 1 else light(c, 0.2), OUT, 3.5),
        rect(x + 1, 82, 20, 5, 2, trim, OUT, 2.2),
        rect(x + 4, 92, 4, 16, 2, "#ffffff", None, 0, 'opacity="0.7"'),
        ellipse(x + 23.5, 105, 2, 2.6, "#ffffff", OUT, 1.4),
    ]
    return items


def cow(grade, with_hen=False):
    c, d, h = TRIM[grade]
    items = []
    # hose from the udder into the can
    items.append(path("M78,86 C84,96 92,96 100,92", "none", OUT, 6))
    items.append(path("M78,86 C84,96 92,96 100,92", "none", "#e9e2d6", 2.5))
    items += milk_can(grade)
    # far legs, a shade darker
    for x in (38, 88):
        items.append(rect(x, 74, 9, 34, 4, "#e4ddd0", OUT, 3))
        items.append(rect(x, 103, 9, 9.7, 3, "#5b4636", OUT, 2.6))
    # tail
    items.append(path("M94,50 C104,56 100,70 102,76", "none", OUT, 3))
    items.append(ellipse(102, 78, 3, 4, PATCH, OUT, 1.6))
    # body
    items.append(rect(22, 40, 74, 42, 19, COW, OUT, SW))
    items.append(path("M58,41 C52,50 60,58 68,54 C76,50 74,44 78,41 Z", PATCH, None, 0))
    items.append(ellipse(84, 66, 8, 9, PATCH, None, 0))
    items.append(ellipse(40, 70, 7, 5, PATCH, None, 0))
    items.append(shade_rect(30, 74, 58, 6, 3, 0.12))
    items.append(rect(22, 40, 74, 42, 19, "none", OUT, SW))
    items.append(hl(34, 45, 18, 4))
    # udder
    items.append(path("M66,80 C66,90 84,90 84,80 Z", MUZZLE, OUT, 3))
    for x in (70, 75, 80):
        items.append(line(x, 88, x, 91, OUT, 2.4))
    # near legs
    for x in (26, 78):
        items.append(rect(x, 76, 10, 34, 4, COW, OUT, 3))
        items.append(rect(x, 103, 10, 9.7, 3, "#5b4636", OUT, 2.6))
    # head, facing the viewer at the left end
    for sx in (1, -1):
        ex = 22 + 14.5 * sx
        items.append(ellipse(ex, 34, 5.8, 3.4, COW, OUT, 2.6,
                             'transform="rotate(%d %s 34)"' % (20 * sx, _f(ex))))
        items.append(path("M%s,24 Q%s,16 %s,14" % (_f(22 + 8 * sx), _f(22 + 10 * sx), _f(22 + 14 * sx)),
                          "none", OUT, 6.5))
        items.append(path("M%s,24 Q%s,16 %s,14" % (_f(22 + 8 * sx), _f(22 + 10 * sx), _f(22 + 14 * sx)),
                          "#f3e3b5", "#f3e3b5", 3))
    items.append(rect(8, 22, 28, 36, 13, COW, OUT, SW))
    items.append(path("M22,23 C28,23 34,26 35,34 C30,36 25,32 22,23 Z", PATCH, None, 0))
    items.append(ellipse(22, 54, 14, 9, MUZZLE, OUT, 3))
    items.append(ellipse(17, 54, 2, 2.6, "#c9807a", None, 0))
    items.append(ellipse(27, 54, 2, 2.6, "#c9807a", None, 0))
    for x in (15, 29):
        items.append(circle(x, 39, 2.6, OUT, None, 0))
        items.append(circle(x - 0.8, 38.2, 0.9, "#ffffff", None, 0))
    items.append(hl(12, 27, 6, 8, 3, 0.5))
    if grade >= 2:
        # extra detail: a bell on the collar
        items.append(path("M10,60 Q22,66 34,60", "none", OUT, 6))
        items.append(path("M10,60 Q22,66 34,60", "none", "#d9564a", 3))
        items.append(path("M17,64 Q17,70 22,71 Q27,70 27,64 Z", c, OUT, 2.4))
        items.append(circle(22, 71.5, 1.5, OUT, None, 0))
    if grade == 3:
        items.append(star(109, 100, 6, 2))
        # a flower between the horns
        for k in range(5):
            a = math.radians(k * 72 - 90)
            items.append(circle(22 + 3.6 * math.cos(a), 19 + 3.6 * math.sin(a), 2.6, "#f29cb7", OUT, 1.4))
        items.append(circle(22, 19, 2, "#ffd23f", OUT, 1.2))
        items.append(sparkle(50, 28, 4.5))
    if with_hen:
        items.append(ellipse(62, 40, 16, 5, "#e8c46a", OUT, 2.6))
        items += hen(62, 28, 0.72)
        items.append(ellipse(62, 41, 16, 4.5, "#e8c46a", OUT, 2.6))
        for x in range(50, 76, 6):
            items.append(line(x, 39, x + 4, 43, "#c49a3a", 1.4))
    return svg(items)


# ---------------------------------------------------------------- pillar

STONE = "#f1e6d0"
STONE_D = "#d6c3a0"


def coin(cx, cy, r, sw=2.6):
    return [circle(cx, cy, r, "#f5c431", OUT, sw),
            circle(cx, cy, r * 0.72, "none", "#c68a14", 1.6),
            path(dollar_d(cx, cy, r * 0.5), "none", "#a86d0c", max(1.6, r * 0.17)),
            path("M%s,%s A%s,%s 0 0 1 %s,%s" % tuple(_f(v) for v in (
                cx - r * 0.6, cy - r * 0.2, r * 0.6, r * 0.6, cx - r * 0.1, cy - r * 0.62)),
                "none", "#fff3b0", max(1.4, r * 0.14))]


def dollar_d(cx, cy, s):
    """A dollar sign as two strokes: the S and the bar."""
    return ("M%s,%s C%s,%s %s,%s %s,%s S%s,%s %s,%s M%s,%s V%s" % tuple(_f(v) for v in (
        cx + s * 0.6, cy - s * 0.55, cx + s * 0.3, cy - s * 0.95, cx - s * 0.65, cy - s * 0.75, cx - s * 0.3,
        cy - s * 0.1, cx + s * 0.9, cy + s * 0.75, cx - s * 0.6, cy + s * 0.55,
        cx, cy - s * 1.15, cy + s * 1.15)))


def coin_stack(x, y, n):
    out = []
    for k in range(n):
        yy = y - k * 4.5
        out.append(ellipse(x, yy, 8, 3.2, "#f5c431", OUT, 2))
    out.append(ellipse(x, y - (n - 1) * 4.5, 5, 1.6, "#fff3b0", None, 0))
    return out


def pillar(grade):
    c, d, h = TRIM[grade]
    band = STONE_D if grade == 1 else c
    items = []
    items += base(12, 116, 74, STONE, grade, 90, rim=True, band=False)
    # shaft
    items.append(rect(40, 24, 48, 52, 3, STONE, OUT, SW))
    for x in (49, 57, 71, 79):
        items.append(line(x, 30, x, 70, STONE_D, 2.6))
    items.append(shade_rect(80, 28, 6, 46, 2, 0.12))
    items.append(hl(43, 28, 4, 40, op=0.7))
    # capital with its scrolls and the plinth ring
    items.append(rect(30, 14, 68, 12, 5, band, OUT, SW))
    for x, s in ((30, 1), (98, -1)):
        items.append(circle(x, 24, 6, STONE if grade == 1 else c, OUT, 3))
        items.append(path("M%s,24 a2.5,2.5 0 1 1 %s,-2" % (_f(x), _f(3 * s)), "none", OUT, 1.6))
    items.append(rect(34, 70, 60, 8, 3, band, OUT, 3))
    items.append(hl(36, 16, 26, 3, op=0.7))
    # money medallion
    items += coin(64, 48, 12)
    # a coin on top, standing on the capital
    items += coin(64, 9, 6.5, 2.2)
    if grade >= 2:
        # extra detail: coin stacks on the plinth
        items += coin_stack(24, 70, 3) + coin_stack(104, 70, 3)
        for x, y in ((44, 30), (84, 30)):
            items.append(rivet(x, y, grade, 2))
    if grade == 3:
        for x in (34, 94):
            items.append(poly([(x, 83), (x + 5, 88), (x, 93), (x - 5, 88)], "#6fd0f0", OUT, 2))
        items += coin_stack(24, 56, 2) + coin_stack(104, 56, 2)
        items.append(star(18, 20, 6.5, 2))
        items.append(star(110, 20, 6.5, 2))
    return svg(items)


# ---------------------------------------------------------- treasure box

def treasure_box():
    c, d, h = TRIM[3]
    wood, wood_d = "#b06d3c", "#7e4a26"
    defs = rad_grad("shine", [(0, "#fff7c2"), (0.6, "#ffd84a"), (1, "#f5a623", 0)], 0.5, 0.5, 0.5)
    items = []
    items.append(path("M108,86 H122 Q125,86 125,89 V94 L119,100 H108 Z", c, OUT, 3))
    items.append(ellipse(119, 100, 4.5, 2.2, DARK, None, 0))
    items += base(14, 114, 78, wood_d, 3, 92)
    # glow and coins in the open gap
    items.append(ellipse(64, 36, 52, 18, "url(#shine)", None, 0))
    items.append(rect(22, 34, 84, 14, 4, "#ffd84a", OUT, 3))
    for x in (30, 42, 54, 66, 78, 90, 100):
        items.append(ellipse(x, 40 + (x % 3), 6, 3, "#f5c431", OUT, 1.8))
    items.append(poly([(60, 30), (66, 34), (60, 40), (54, 34)], "#e5483f", OUT, 1.8))
    # lid, lifted
    lid = "M18,34 V24 Q18,8 40,8 H88 Q110,8 110,24 V34 Z"
    items.append(path(lid, wood, OUT, SW))
    items.append(hl(26, 12, 24, 4))
    items.append(rect(44, 8, 10, 26, 0, c, OUT, 2.6))
    items.append(rect(74, 8, 10, 26, 0, c, OUT, 2.6))
    items.append(rect(16, 30, 96, 6, 3, c, OUT, 2.6))
    # chest
    items.append(rect(18, 46, 92, 32, 4, wood, OUT, SW))
    for y in (56, 66):
        items.append(line(22, y, 106, y, wood_d, 1.6, 'opacity="0.7"'))
    items.append(shade_rect(22, 70, 84, 6, 2))
    items.append(rect(44, 46, 10, 32, 0, c, OUT, 2.6))
    items.append(rect(74, 46, 10, 32, 0, c, OUT, 2.6))
    items.append(rect(16, 44, 96, 6, 3, c, OUT, 2.6))
    # lock with the star
    items.append(rect(55, 50, 18, 20, 5, c, OUT, 3))
    items.append(star(64, 59, 6.5, 1.8))
    for x in (22, 106):
        items.append(rivet(x, 62, 3, 2.2))
    items.append(sparkle(112, 10, 6))
    items.append(sparkle(12, 22, 4.5))
    items.append(sparkle(98, 28, 3.5))
    return svg(items, defs=defs)


# ---------------------------------------------------------------- fountains

FLAVOURS = {
    # body, sauce, sauce shade, dots
    "straw": ("#ffd6e2", "#ef6f93", "#c94a6e", "#d62839"),
    "choco": ("#ecd0a6", "#6b3a22", "#4a2614", None),
    "cream": ("#bfe2f2", "#ffffff", "#dfe6ea", None),
}


def drip(x, y, l, w, fill, stroke=OUT, sw=2.4):
    return path("M%s,%s V%s A%s,%s 0 0 0 %s,%s V%s Z" % tuple(_f(v) for v in (
        x - w / 2, y, y + l, w / 2, w / 2, x + w / 2, y + l, y)), fill, stroke, sw)


def sauce_cap(x0, x1, y, fill, drips, dots=None):
    """Sauce brimming over a bowl's rim, with drips down its side."""
    out = []
    for dx, l in drips:
        out.append(drip(dx, y - 2, l + 2, 5, fill))
    out.append(rect(x0, y - 6, x1 - x0, 8, 4, fill, OUT, 2.6))
    for dx, l in drips:
        out.append(rect(dx - 1.3, y - 2, 2.6, 4, 0, fill, None, 0))
    if dots:
        for k, (dx, _) in enumerate(drips):
            out.append(circle(dx + 3, y - 3 + (k % 2), 1.2, dots, None, 0))
    return out


def bowl(cx, y, rx, depth, body, trim):
    d = "M%s,%s H%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(_f(v) for v in (
        cx - rx, y, cx + rx, cx + rx, y + depth * 0.75, cx + rx * 0.45, y + depth, cx, y + depth,
        cx - rx * 0.45, y + depth, cx - rx, y + depth * 0.75, cx - rx, y))
    return [path(d, body, OUT, SW),
            path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(_f(v) for v in (
                cx - rx + 6, y + 5, cx - rx + 8, y + depth * 0.6, cx - rx * 0.5, y + depth * 0.82,
                cx - rx * 0.25, y + depth * 0.85)), "none", "#ffffff", 2.6, 'opacity="0.6"'),
            rect(cx - rx - 3, y - 2, rx * 2 + 6, 6, 3, trim, OUT, 3)]


def strawberry(cx, cy, s=1):
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(_f(v) for v in (
        cx, cy + 10 * s, cx - 11 * s, cy + 2 * s, cx - 10 * s, cy - 8 * s, cx, cy - 6 * s,
        cx + 10 * s, cy - 8 * s, cx + 11 * s, cy + 2 * s, cx, cy + 10 * s))
    out = [path(d, "#e5394d", OUT, 2.6)]
    for dx, dy in ((-5, -2), (0, -1), (5, -2), (-3, 3), (3, 3), (0, 7)):
        out.append(ellipse(cx + dx * s, cy + dy * s, 0.9, 1.3, "#ffe08a", None, 0))
    out.append(path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(_f(v) for v in (
        cx - 7 * s, cy - 7 * s, cx - 3 * s, cy - 11 * s, cx, cy - 8 * s, cx + 3 * s, cy - 11 * s,
        cx + 7 * s, cy - 7 * s)), "#5dbb63", OUT, 2))
    out.append(hl(cx - 6 * s, cy - 4 * s, 3 * s, 5 * s, op=0.5))
    return out


def truffle(cx, cy):
    return [path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(_f(v) for v in (
        cx - 10, cy + 5, cx - 11, cy - 9, cx + 11, cy - 9, cx + 10, cy + 5, cx + 4, cy + 8, cx - 4, cy + 8,
        cx - 10, cy + 5)), "#6b3a22", OUT, 2.6),
        path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % tuple(_f(v) for v in (
            cx - 6, cy - 2, cx - 3, cy - 5, cx, cy - 2, cx + 3, cy + 1, cx + 6, cy - 2)), "none", "#c98f55", 2),
        hl(cx - 7, cy - 5, 3, 4, op=0.4)]


def cream_swirl(cx, cy):
    out = []
    for w, y in ((22, 6), (16, -1), (10, -7)):
        out.append(rect(cx - w / 2, cy + y - 4, w, 9, 4.5, "#ffffff", OUT, 2.6))
    out.append(path("M%s,%s Q%s,%s %s,%s" % tuple(_f(v) for v in (cx - 3, cy - 10, cx - 1, cy - 15, cx + 2, cy - 13)),
                    "#ffffff", OUT, 2.4))
    out.append(circle(cx + 6, cy - 10.5, 4.2, "#e5394d", OUT, 2.2))
    out.append(circle(cx + 4.8, cy - 12, 1.2, "#ffffff", None, 0))
    return out


def fountain(flavour, grade):
    body, sauce, sauce_d, dots = FLAVOURS[flavour]
    c, d, h = TRIM[grade]
    trim = light(body, 0.5) if grade == 1 else c
    items = []
    items += base(12, 116, 76, body, grade, 94, band=False)
    # sauce curtain dripping into the passage
    for x, l in ((48, 9), (57, 15), (69, 7), (79, 12)):
        items.append(drip(x, 78, l, 4.5, sauce))
    # bowls on one stem: (rim y, half width, depth); more with each grade
    tiers = {1: [(56, 44, 20), (30, 17, 12)],
             2: [(56, 44, 20), (36, 28, 13), (20, 14, 9)],
             3: [(56, 44, 20), (39, 30, 12), (26, 17, 8)]}[grade]
    drips = {44: ((28, 8), (42, 12), (86, 10), (100, 6)),
             30: ((44, 7), (54, 4), (76, 8), (86, 5)),
             28: ((44, 7), (54, 4), (74, 8), (84, 5)),
             17: ((54, 6), (74, 5)),
             14: ((56, 5), (72, 4))}
    top_y = tiers[-1][0]
    items.append(rect(56, top_y, 16, 80 - top_y, 4, body, OUT, 3.5))
    items.append(rect(60.5, top_y, 7, 74 - top_y, 3.5, sauce, OUT, 2))
    for y, rx, depth in tiers:
        items += bowl(64, y, rx, depth, body, trim)
        items += sauce_cap(64 - rx + 5, 64 + rx - 5, y, sauce, drips[rx], dots)
    top = tiers[-1][0] - 6
    if flavour == "straw":
        items += strawberry(64, top - 8, 1.15)
    elif flavour == "choco":
        items += truffle(64, top - 5)
    else:
        # a swirl of cream with a cherry, a little smaller so it fits the box
        y0 = top + 3
        items.append(group(cream_swirl(64, y0 - 8), "translate(64 %s) scale(0.82) translate(-64 -%s)" % (_f(y0), _f(y0))))
    if grade >= 2:
        for x in (22, 106):
            items.append(rivet(x, 86, grade, 2.4))
    if grade == 3:
        items.append(star(108, 26, 6.5, 2))
        items.append(sparkle(20, 26, 5))
    return svg(items)


# ---------------------------------------------------------------- wind

WIND = "#6cc4c8"
AIR = "#8fd3f0"


def wind_lines(xs, ys, length=18):
    out = []
    for (x, y) in zip(xs, ys):
        d = "M%s,%s Q%s,%s %s,%s" % tuple(_f(v) for v in (x + length, y, x + length / 2, y - 4, x, y))
        out.append(path(d, "none", "#4aa6cf", 5, 'opacity="0.35"'))
        out.append(path(d, "none", AIR, 3))
    return out


def fan_face(cx, cy, rx, ry, blades, face, blade):
    """A round fan face squeezed to an ellipse: the fan is turned
    three-quarters towards the side it blows to."""
    s = rx / float(ry)
    inner = []
    for k in range(blades):
        a = k * 360.0 / blades
        inner.append(ellipse(0, -ry * 0.48, ry * 0.26, ry * 0.42, blade, OUT, 2,
                             'transform="rotate(%s)"' % _f(a)))
    inner.append(circle(0, 0, ry * 0.62, "none", METAL_D, 1.6))
    inner.append(circle(0, 0, ry * 0.95, "none", METAL_D, 1.6))
    for k in range(4):
        a = math.radians(k * 45)
        inner.append(line(-ry * 0.98 * math.cos(a), -ry * 0.98 * math.sin(a),
                          ry * 0.98 * math.cos(a), ry * 0.98 * math.sin(a), METAL_D, 1.3))
    return ([ellipse(cx, cy, rx, ry, face, OUT, SW)]
            + [group(inner, "translate(%s %s) scale(%s 1)" % (_f(cx), _f(cy), _f(s)))]
            + [ellipse(cx, cy, rx, ry, "none", OUT, SW)])


def fan_left(grade=1):
    """Desk fan blowing towards the left."""
    items = []
    items += base(20, 108, 76, WIND, grade, 92, band=False)
    items.append(rect(68, 54, 10, 24, 3, METAL, OUT, 3))
    items.append(rect(60, 34, 34, 24, 12, WIND, OUT, SW))
    items.append(hl(70, 38, 14, 4))
    items.append(rect(94, 42, 6, 8, 2, METAL_D, OUT, 2.4))
    items += fan_face(48, 46, 17, 30, 3, light(WIND, 0.75), WIND)
    items.append(circle(48, 46, 5, WIND, OUT, 2.4))
    items.append(path("M38,24 C36,30 35,36 35,42", "none", "#ffffff", 3, 'opacity="0.8"'))
    items += wind_lines((4, 8, 4), (32, 48, 64), 18)
    return items


def circulator_left(grade=2):
    c, d, h = TRIM[grade]
    items = []
    items += base(18, 110, 76, WIND, grade, 92)
    items.append(rect(66, 50, 10, 28, 3, METAL, OUT, 3))
    # drum: a short round-backed cylinder, grille face to the left
    drum = "M42,12 H70 Q100,12 102,46 Q100,80 70,80 H42 Z"
    items.append(path(drum, WIND, None, 0))
    items.append(shade_rect(48, 68, 40, 8, 3, 0.15))
    items.append(path(drum, "none", OUT, SW))
    items.append(hl(54, 17, 26, 4))
    items.append(rect(100, 38, 8, 16, 3, METAL_D, OUT, 2.6))
    # pivot knob
    items.append(circle(74, 58, 7, c, OUT, 2.6))
    items.append(circle(74, 58, 2.4, METAL_D, None, 0))
    items += fan_face(42, 46, 16, 34, 5, light(WIND, 0.75), WIND)
    items.append(ellipse(42, 46, 18, 36, "none", OUT, 7.5))
    items.append(ellipse(42, 46, 18, 36, "none", c, 3.5))
    items.append(circle(42, 46, 5, c, OUT, 2.4))
    # extra detail: a speed knob on the base
    items.append(circle(102, 92, 5.5, "#fffaf0", OUT, 2.4))
    items.append(line(102, 92, 104, 88.5, "#c0392b", 1.8))
    items += wind_lines((4, 6, 4), (22, 46, 70), 11)
    return items


def aircon_left(grade=3):
    c, d, h = TRIM[grade]
    items = []
    items += base(16, 112, 80, WIND, grade, 94)
    # wall bracket posts
    for x in (30, 90):
        items.append(rect(x, 48, 8, 34, 2.5, METAL, OUT, 3))
    # unit
    unit = "M20,10 H108 Q120,10 120,22 V44 Q120,54 108,54 H20 Q8,54 8,44 V22 Q8,10 20,10 Z"
    items.append(path(unit, light(WIND, 0.78), None, 0))
    items.append(rect(10, 38, 108, 14, 6, WIND, None, 0))
    items.append(path(unit, "none", OUT, SW))
    items.append(hl(16, 14, 40, 4, op=0.8))
    items.append(rect(8, 34, 112, 6, 3, c, OUT, 2.6))
    # outlet louvre on the left, vanes angled out to the left
    items.append(rect(12, 43, 60, 9, 4, DARK, OUT, 2.6))
    for x in range(18, 70, 8):
        items.append(line(x + 3, 44.5, x - 2, 50.5, light(WIND, 0.5), 2))
    # display and the star
    items.append(rect(82, 18, 18, 9, 3, "#2f3d44", OUT, 2.2))
    items.append(rect(85, 21, 5, 3, 1, "#7cf0a0", None, 0))
    items.append(rect(92, 21, 5, 3, 1, "#7cf0a0", None, 0))
    items.append(star(110, 22, 6.5, 2))
    items.append(circle(74, 22, 2.4, "#7cf0a0", OUT, 1.4))
    # remote-style buttons on the base leg
    items.append(circle(102, 94, 5.5, "#fffaf0", OUT, 2.4))
    items.append(line(102, 94, 104, 90.5, "#c0392b", 1.8))
    items += wind_lines((4, 7, 4), (60, 70, 80), 19)
    items.append(sparkle(60, 5.5, 3.8))
    return items


def mirrored(items):
    return [group(items, "translate(128 0) scale(-1 1)")]


def wind_machine(kind, side):
    items = {"fan": fan_left, "circ": circulator_left, "air": aircon_left}[kind]()
    if side == "R":
        items = mirrored(items)
    return svg(items)


# ---------------------------------------------------------------- sales stand

AWNING = "#e5604f"


def bun(cx, cy):
    return [path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(_f(v) for v in (
        cx - 10, cy + 6, cx - 11, cy - 9, cx, cy - 9, cx + 11, cy - 9, cx + 10, cy + 6)), "#e0a050", OUT, 2.6),
        path("M%s,%s Q%s,%s %s,%s" % tuple(_f(v) for v in (cx - 6, cy - 4, cx - 3, cy - 7, cx + 1, cy - 7)),
             "none", "#f8d79a", 2.2)]


def baguette(x, y):
    return [path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(_f(v) for v in (
        x, y, x + 2, y - 11, x + 26, y - 13, x + 30, y - 8, x + 32, y - 2, x + 20, y + 2, x, y)),
        "#d9974a", OUT, 2.6)] + [line(x + k, y - 5 - k * 0.12, x + k + 4, y - 9 - k * 0.12, "#f6cf8e", 1.8)
                                  for k in (6, 13, 20)]


def croissant(cx, cy):
    out = []
    for sx in (-1, 1):
        out.append(ellipse(cx + 12 * sx, cy + 3, 3.2, 3.6, "#d9974a", OUT, 2.2))
    for sx in (-1, 1):
        out.append(ellipse(cx + 7 * sx, cy, 5.2, 5.8, "#e6a757", OUT, 2.4))
    out.append(ellipse(cx, cy - 2, 6.5, 7, "#eeb265", OUT, 2.6))
    out.append(path("M%s,%s Q%s,%s %s,%s" % tuple(_f(v) for v in (cx - 3, cy - 5, cx, cy - 7.5, cx + 3, cy - 5)),
                    "none", "#f8d79a", 2))
    return out


def sales_stand(grade):
    c, d, h = TRIM[grade]
    items = []
    # posts
    for x in (14, 108):
        items.append(rect(x, 28, 6, 36, 2, WOOD_D, OUT, 2.6))
    items += base(10, 118, 64, WOOD, grade, 92, band=False)
    for x in (18, 26, 98, 106):
        items.append(line(x, 72, x, 98, dark(WOOD, 0.2), 1.6, 'opacity="0.6"'))
    # breads on the counter
    items += baguette(18, 57)
    items += bun(64, 51)
    items += croissant(94, 52)
    items.append(rect(6, 58, 116, 8, 4, light(WOOD, 0.3) if grade == 1 else c, OUT, SW))
    items.append(hl(12, 60, 40, 2.4, op=0.7))
    # awning
    items.append(rect(6, 10, 116, 10, 4, WOOD_D, OUT, SW))
    top, bot = 18, 32
    for k in range(8):
        x0 = 6 + k * 14.5
        col = AWNING if k % 2 == 0 else "#fffaf2"
        items.append(path("M%s,%s H%s V%s A7.25,6 0 0 1 %s,%s Z" % tuple(_f(v) for v in (
            x0, top, x0 + 14.5, bot, x0, bot)), col, None, 0))
    items.append(path("M6,%s H122 V%s" % (_f(top), _f(bot)) + "".join(
        " A7.25,6 0 0 1 %s,%s" % (_f(122 - (k + 1) * 14.5), _f(bot)) for k in range(8)) + " Z", "none", OUT, 3.5))
    items.append(hl(10, 20, 50, 2.5, op=0.5))
    if grade >= 2:
        # extra detail: a sign board with a loaf on it
        items.append(rect(40, 2.5, 48, 9.5, 4, c, OUT, 3))
        items.append(path("M55,10 Q55,4 64,4 Q73,4 73,10 Z", "#e0a050", OUT, 1.8))
    if grade == 3:
        items.append(star(31, 7.5, 5, 1.6))
        items.append(star(97, 7.5, 5, 1.6))
        # little lamps hanging from the awning's scallops
        for k, x in enumerate((20.5, 49.5, 78.5, 107.5)):
            items.append(line(x, 36, x, 40, OUT, 1.6))
            items.append(circle(x, 42, 3, ("#ffd23f", "#f29cb7", "#8fd3f0", "#ffd23f")[k], OUT, 1.6))
        for x in (16, 112):
            items.append(rect(x - 6, 94, 12, 10, 2.5, "#b06d3c", OUT, 2.2))
            items.append(circle(x, 88, 4.2, "#f29cb7" if x < 64 else "#ffd23f", OUT, 2))
    return svg(items)


# ------------------------------------------------------------------ main

GRINDER_COLOURS = ("Black", "Blue", "Green", "Pink", "Purple")
KNEADER_COLOURS = {1: ("White", "Pink", "Blue", "Purple", "Yellow", "Black"),
                   2: ("Black", "Pink", "Blue", "Purple", "Green"),
                   3: ("Black", "Pink", "Blue", "Purple", "Green")}


def catalogue():
    files = {}
    for g in (1, 2, 3):
        files["%d_Rail" % g] = lambda g=g: rail_plain(g)
        files["%d_RotatingRail" % g] = lambda g=g: rail_rotating(g)
        files["%d_DownRail" % g] = lambda g=g: rail_down(g)
    for g in (1, 2, 3):
        files["%d_Chicken" % g] = lambda g=g: chicken(g)
        files["%d_MilkCow" % g] = lambda g=g: cow(g)
        files["%d_ChickenCow" % g] = lambda g=g: cow(g, True)
    for g in (1, 2, 3):
        for col in GRINDER_COLOURS:
            files["%d_Grinder_%s" % (g, col)] = lambda g=g, col=col: grinder(COLOURS[col], g)
    for g in (1, 2, 3):
        files["%d_Pillar" % g] = lambda g=g: pillar(g)
    files["3_TreasureBox"] = treasure_box
    for g in (1, 2, 3):
        for col in KNEADER_COLOURS[g]:
            files["%d_Kneader_%s" % (g, col)] = lambda g=g, col=col: kneader(COLOURS[col], g)
    for g in (1, 2, 3):
        for col in GRINDER_COLOURS:
            files["%d_Oven_%s" % (g, col)] = lambda g=g, col=col: oven(COLOURS[col], g)
    files["1_StrawBerryCreamFountain"] = lambda: fountain("straw", 1)
    files["2_ChocoCreamFountain"] = lambda: fountain("choco", 2)
    files["3_WhippingCreamFountain"] = lambda: fountain("cream", 3)
    for side in ("L", "R"):
        files["1_Fan(%s)" % side] = lambda side=side: wind_machine("fan", side)
        files["2_Circulator(%s)" % side] = lambda side=side: wind_machine("circ", side)
        files["3_Aircon(%s)" % side] = lambda side=side: wind_machine("air", side)
    for g in (1, 2, 3):
        files["%d_SalesStand" % g] = lambda g=g: sales_stand(g)
    return files


def main():
    os.makedirs(MACHINES, exist_ok=True)
    os.makedirs(BOARD, exist_ok=True)
    files = catalogue()
    if len(files) != 80:
        print("expected 80 catalogue pictures, have %d" % len(files), file=sys.stderr)
        return 1
    for name, draw in files.items():
        with open(os.path.join(MACHINES, name + ".svg"), "w") as f:
            f.write(draw())
    with open(os.path.join(BOARD, "arrow.svg"), "w") as f:
        f.write(arrow())
    print("wrote %d machine pictures and the arrow" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
