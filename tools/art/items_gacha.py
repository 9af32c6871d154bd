"""The gacha's pictures: the surprise box closed and opened, the burst that
plays as it opens, the capsule machine that heads the gacha panel, and the
small odds button."""

import math

from items_food import C, E, L, P, hi
from items_svg import OUTLINE, Doc, darken, el, fmt, lighten, round_star_d, smooth_corners, star_pts
from items_ui import round_badge

SW = 4  # outline in the 200 box: about 3 px at the panel size
BOX = "#9b6ade"
RIBBON = "#f5c84c"
CATALOGUE = ("#3b3b45", "#4a90d9", "#5dbb63", "#f29cb7", "#9b6ade", "#f4f1ea", "#f5c84c")


def sparkle4(d, x, y, r, fill="#ffffff", stroke="#e0a82e", sw=2.2, op=None):
    s = r * 0.2
    d.add(P(f"M{fmt(x)},{fmt(y - r)} Q{fmt(x + s)},{fmt(y - s)} {fmt(x + r)},{fmt(y)} Q{fmt(x + s)},{fmt(y + s)} "
            f"{fmt(x)},{fmt(y + r)} Q{fmt(x - s)},{fmt(y + s)} {fmt(x - r)},{fmt(y)} Q{fmt(x - s)},{fmt(y - s)} "
            f"{fmt(x)},{fmt(y - r)} Z", fill, sw, stroke=stroke, opacity=op))


# ---------------------------------------------------------------- the box

def box_body(d, open_top):
    # shadow
    d.add(E(100, 184, 72, 9, "#5a3a1e", 0, opacity=0.22))
    body = "M38,100 L162,100 L162,166 Q162,180 148,180 L52,180 Q38,180 38,166 Z"
    d.add(P(body, d.lin([(0, lighten(BOX, 0.25)), (0.55, BOX), (1, darken(BOX, 0.2))], 0, 0, 1, 0.4), SW))
    # polka dots in a lighter purple
    for x, y in ((56, 122), (70, 150), (132, 118), (148, 146), (58, 168), (140, 170), (126, 142), (74, 124)):
        d.add(C(x, y, 4.5, lighten(BOX, 0.4), 0, opacity=0.9))
    # shade along the right side of the body
    d.add(el("rect", x=140, y=104, width=18, height=72, rx=9, fill="#3a1c0c", opacity=0.12))
    # ribbon down the front
    d.add(el("rect", x=88, y=100, width=24, height=80, fill=d.lin([(0, "#fff0a8"), (0.5, RIBBON), (1, "#d9982a")],
                                                                 0, 0, 1, 0), stroke=OUTLINE, stroke_width=3))
    d.add(L("M94,106 L94,174", "#ffffff", 2.4, 0.6))
    if open_top:
        # the open mouth of the box, glowing from inside
        d.add(P("M38,100 L162,100 L152,88 L48,88 Z", darken(BOX, 0.45), 3.5))
        d.add(P("M46,98 L154,98 L147,90 L53,90 Z", d.lin([(0, "#fff6c8"), (1, "#ffc658")]), 0, stroke="none"))
        d.add(el("rect", x=34, y=96, width=132, height=12, rx=5, fill=d.lin([(0, lighten(BOX, 0.35)), (1, BOX)]),
                 stroke=OUTLINE, stroke_width=3.5))
        d.add(el("rect", x=88, y=96, width=24, height=12, fill=RIBBON, stroke=OUTLINE, stroke_width=3))


def bow(d, cx, cy, s=1.0):
    def T(x, y):
        return f"{fmt(cx + x * s)},{fmt(cy + y * s)}"
    gold = d.lin([(0, "#fff0a8"), (0.5, RIBBON), (1, "#d9982a")])
    # tails
    d.add(P(f"M{T(-4, 2)} L{T(-22, 26)} L{T(-12, 24)} L{T(-8, 32)} L{T(2, 6)} Z", "#e8ad34", 3))
    d.add(P(f"M{T(4, 2)} L{T(22, 26)} L{T(12, 24)} L{T(8, 32)} L{T(-2, 6)} Z", "#e8ad34", 3))
    # loops
    d.add(P(f"M{T(0, 0)} C{T(-10, -24)} {T(-40, -26)} {T(-36, -6)} C{T(-34, 6)} {T(-12, 6)} {T(0, 0)} Z", gold, 3.5))
    d.add(P(f"M{T(0, 0)} C{T(10, -24)} {T(40, -26)} {T(36, -6)} C{T(34, 6)} {T(12, 6)} {T(0, 0)} Z", gold, 3.5))
    d.add(L(f"M{T(-8, -4)} Q{T(-20, -12)} {T(-28, -8)} M{T(8, -4)} Q{T(20, -12)} {T(28, -8)}", "#c98a1e", 2.2, 0.8))
    d.add(el("rect", x=cx - 8 * s, y=cy - 8 * s, width=16 * s, height=14 * s, rx=5 * s, fill=RIBBON, stroke=OUTLINE,
             stroke_width=3.5))
    d.add(L(f"M{T(-26, -16)} Q{T(-20, -20)} {T(-14, -17)}", "#ffffff", 2.6, 0.8))


def lid(d):
    """The lid in its own frame: rim from x 28 to 172, y 70 to 104, bow on top."""
    d.add(el("rect", x=28, y=72, width=144, height=32, rx=10, fill=d.lin([(0, lighten(BOX, 0.35)), (0.6, BOX),
                                                                         (1, darken(BOX, 0.15))]),
             stroke=OUTLINE, stroke_width=SW))
    d.add(el("rect", x=28, y=96, width=144, height=8, rx=4, fill="#3a1c0c", opacity=0.15))
    d.add(el("rect", x=86, y=72, width=28, height=32, fill=d.lin([(0, "#fff0a8"), (0.5, RIBBON), (1, "#d9982a")],
                                                                0, 0, 1, 0), stroke=OUTLINE, stroke_width=3))
    d.add(L("M38,79 L78,79", "#ffffff", 3.5, 0.55))
    bow(d, 100, 70)


def box_closed():
    d = Doc(200, 200)
    box_body(d, False)
    lid(d)
    # a star on the front of the ribbon: something good inside
    d.add(P(round_star_d(100, 140, 15, 7), d.rad([(0, "#fff7c2"), (1, "#f5c84c")]), 3))
    sparkle4(d, 170, 54, 9)
    sparkle4(d, 28, 130, 6)
    return d


def box_open():
    d = Doc(200, 200)
    # light pouring up out of the box, widest at the top
    d.add(P("M44,94 L156,94 L192,14 Q100,-2 8,14 Z", d.lin([(0, "#fff6c8", 0), (0.45, "#fff6c8", 0.4),
                                                          (1, "#fff3a0", 0.9)]), 0, stroke="none"))
    for x0, x1, op in ((64, 40, 0.5), (100, 100, 0.7), (136, 160, 0.5)):
        d.add(P(f"M{x0 - 7},94 L{x0 + 7},94 L{x1 + 16},8 L{x1 - 16},8 Z",
                d.lin([(0, "#ffffff", 0), (0.5, "#ffffff", op * 0.6), (1, "#ffffff", op)]), 0, stroke="none"))
    box_body(d, True)
    d.add(P(round_star_d(100, 140, 15, 7), d.rad([(0, "#fff7c2"), (1, "#f5c84c")]), 3))
    # the lid tipped off to the upper left
    d.add('<g transform="translate(-36 -38) rotate(-24 100 88) scale(0.9) translate(11 10)">')
    lid(d)
    d.add("</g>")
    for x, y, r in ((120, 40, 9), (160, 24, 7), (82, 20, 6), (176, 70, 6), (26, 104, 5)):
        sparkle4(d, x, y, r)
    for x, y in ((140, 60, ), (102, 58), (60, 64)):
        d.add(C(x, y, 2.6, "#ffffff", 0))
    return d


# ---------------------------------------------------------------- the burst

def open_burst():
    d = Doc(256, 256)
    c = 128
    d.add(C(c, c, 124, d.rad([(0, "#fffbe6", 1), (0.35, "#fff0a8", 0.75), (1, "#ffe27a", 0)]), 0))
    for k in range(16):
        a = math.radians(k * 22.5 - 90)
        long_ = k % 2 == 0
        # each ray tapers to a point well inside the box, so it fades out rather than stops
        r0, r1, w = 30, (114 if long_ else 90), (0.11 if long_ else 0.07)
        p = [(c + r0 * math.cos(a - w), c + r0 * math.sin(a - w)),
             (c + r1 * 0.7 * math.cos(a - w * 0.4), c + r1 * 0.7 * math.sin(a - w * 0.4)),
             (c + r1 * math.cos(a), c + r1 * math.sin(a)),
             (c + r1 * 0.7 * math.cos(a + w * 0.4), c + r1 * 0.7 * math.sin(a + w * 0.4)),
             (c + r0 * math.cos(a + w), c + r0 * math.sin(a + w))]
        d.add(P(smooth_corners(p, 0.2), "#ffffff", 0, stroke="none", opacity=0.7 if long_ else 0.5))
    d.add(C(c, c, 40, d.rad([(0, "#ffffff", 1), (1, "#ffffff", 0)]), 0))
    for x, y, r in ((128, 22, 13), (222, 100, 10), (200, 206, 12), (50, 212, 9), (30, 92, 11), (176, 46, 7),
                    (80, 40, 7), (226, 160, 6), (96, 232, 6), (24, 150, 6)):
        sparkle4(d, x, y, r)
    for x, y, col, ang in ((70, 70, CATALOGUE[1], 20), (190, 80, CATALOGUE[3], -30), (196, 170, CATALOGUE[2], 50),
                           (60, 180, CATALOGUE[6], -10), (150, 214, CATALOGUE[4], 70), (110, 46, CATALOGUE[3], -60),
                           (36, 128, CATALOGUE[2], 30), (222, 128, CATALOGUE[6], -40)):
        d.add(el("rect", x=x - 6, y=y - 3, width=12, height=6, rx=3, fill=col, stroke=OUTLINE, stroke_width=2,
                 transform=f"rotate({ang} {x} {y})"))
    for x, y in ((100, 92), (160, 100), (150, 160), (96, 166), (176, 130), (82, 128)):
        d.add(C(x, y, 3, "#ffffff", 0, opacity=0.9))
    return d


# ---------------------------------------------------------------- the capsule machine

def capsule(d, x, y, r, col, ang=0):
    d.add(f'<g transform="rotate({ang} {fmt(x)} {fmt(y)})">')
    d.add(P(f"M{fmt(x - r)},{fmt(y)} A{fmt(r)},{fmt(r)} 0 0 0 {fmt(x + r)},{fmt(y)} Z", "#fffaf0", 0, stroke="none"))
    d.add(P(f"M{fmt(x - r)},{fmt(y)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z",
            d.lin([(0, lighten(col, 0.3)), (1, col)]), 0, stroke="none"))
    d.add(L(f"M{fmt(x - r)},{fmt(y)} L{fmt(x + r)},{fmt(y)}", OUTLINE, 2.4))
    d.add(C(x, y, r, "none", 3))
    d.add(hi(x - r * 0.38, y - r * 0.5, r * 0.28, r * 0.16, -30, 0.75))
    d.add("</g>")


def capsule_machine():
    d = Doc(240, 300)
    pink, pink_d = "#f29cb7", "#d36f92"
    gold = d.lin([(0, "#fff0a8"), (0.5, "#f5c84c"), (1, "#d9982a")])
    d.add(E(120, 292, 92, 7, "#5a3a1e", 0, opacity=0.2))
    # stand and body
    d.add(el("rect", x=44, y=268, width=152, height=22, rx=8, fill=darken(pink, 0.35), stroke=OUTLINE,
             stroke_width=SW))
    body = "M48,186 L192,186 L200,262 Q201,272 190,272 L50,272 Q39,272 40,262 Z"
    d.add(P(body, d.lin([(0, lighten(pink, 0.3)), (0.5, pink), (1, pink_d)], 0, 0, 1, 0.3), SW))
    d.add(L("M58,196 L62,262", "#ffffff", 4, 0.45))
    # the crank
    d.add(C(90, 224, 22, "#fffaf0", SW))
    d.add(C(90, 224, 15, "none", 2.4, stroke="#d9cbb8"))
    d.add('<g transform="rotate(-30 90 224)">')
    d.add(el("rect", x=84, y=196, width=12, height=56, rx=6, fill=gold, stroke=OUTLINE, stroke_width=3))
    d.add(C(90, 200, 8, "#e2594b", 3))
    d.add("</g>")
    d.add(C(90, 224, 6, "#f5c84c", 3))
    # coin slot
    d.add(el("rect", x=138, y=200, width=36, height=28, rx=7, fill=gold, stroke=OUTLINE, stroke_width=3))
    d.add(el("rect", x=152, y=205, width=8, height=18, rx=3, fill="#3a2718"))
    # the chute with a capsule waiting in it
    d.add(el("rect", x=128, y=236, width=54, height=30, rx=10, fill="#3a2718", stroke=OUTLINE, stroke_width=3))
    d.add(el("rect", x=124, y=232, width=62, height=10, rx=5, fill=gold, stroke=OUTLINE, stroke_width=3))
    capsule(d, 155, 256, 10, "#4a90d9", 20)
    # gold collar under the globe
    d.add(el("rect", x=40, y=172, width=160, height=20, rx=9, fill=gold, stroke=OUTLINE, stroke_width=SW))
    d.add(L("M52,178 L120,178", "#ffffff", 3, 0.6))
    for x in (60, 90, 120, 150, 180):
        d.add(C(x, 183, 2.6, "#fff7c2", 1.6))
    # the glass globe and the capsules piled inside
    gx, gy, gr = 120, 96, 84
    d.add(C(gx, gy, gr, d.rad([(0, "#ffffff"), (0.7, "#e6f4fb"), (1, "#bcdcef")], 0.38, 0.32, 0.75), 0))
    pile = [(60, 142, 0), (88, 152, 3), (118, 156, 1), (148, 152, 6), (176, 140, 2),
            (74, 118, 4), (102, 126, 5), (132, 128, 3), (160, 116, 1), (50, 112, 6), (190, 108, 4),
            (88, 94, 2), (118, 100, 6), (146, 92, 0), (68, 74, 1), (172, 80, 5), (104, 70, 3)]
    for x, y, ci in pile:
        # keep every capsule inside the glass
        dx, dy = x - gx, y - gy
        dist = math.hypot(dx, dy)
        if dist + 15 > gr - 5:
            k = (gr - 5 - 15) / dist
            x, y = gx + dx * k, gy + dy * k
        capsule(d, x, y, 15, CATALOGUE[ci] if ci != 5 else "#e2594b", (x * 7) % 50 - 25)
    # glass on top: a faint sheen over the capsules, then the rim and the shine
    d.add(C(gx, gy, gr, "#ffffff", 0, opacity=0.12))
    d.add(C(gx, gy, gr, "none", SW + 0.5))
    d.add(L(f"M{gx - 62},{gy - 30} A{gr - 14},{gr - 14} 0 0 1 {gx - 26},{gy - 66}", "#ffffff", 8, 0.85))
    d.add(C(gx - 68, gy - 8, 4, "#ffffff", 0, opacity=0.85))
    # the knob on top
    d.add(el("rect", x=104, y=8, width=32, height=12, rx=5, fill=gold, stroke=OUTLINE, stroke_width=3.5))
    d.add(C(120, 9, 8, "#e2594b", 3.5))
    d.add(C(117, 6, 2.4, "#ffffff", 0, opacity=0.8))
    # a star on the body and a little shine in the air
    d.add(P(round_star_d(62, 246, 11, 5), gold, 3))
    sparkle4(d, 214, 40, 9)
    sparkle4(d, 26, 60, 7)
    return d


# ---------------------------------------------------------------- odds button

def odds():
    """Round button with a pie chart: what each draw can give, and how often."""
    d = Doc(96, 96)
    round_badge(d, "#3fa7a0")
    cx, cy, r = 48, 49, 25
    d.add(C(cx, cy, r, "#fffaf0", 3.5))

    def wedge(a0, a1, col):
        p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
        p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
        large = 1 if a1 - a0 > 180 else 0
        d.add(P(f"M{cx},{cy} L{fmt(p0[0])},{fmt(p0[1])} A{r},{r} 0 {large} 1 {fmt(p1[0])},{fmt(p1[1])} Z", col, 3))

    wedge(-90, 30, "#f5c84c")
    wedge(30, 120, "#f29cb7")
    d.add(C(cx, cy, r, "none", 3.5))
    # a slice pulled out a little: the rare one
    d.add('<g transform="translate(-4 -3)">')
    wedge(200, 270, "#4a90d9")
    d.add("</g>")
    return d


def docs():
    yield "gacha", "box_closed", box_closed()
    yield "gacha", "box_open", box_open()
    yield "gacha", "open_burst", open_burst()
    yield "gacha", "capsule_machine", capsule_machine()
    yield "gacha", "odds", odds()
