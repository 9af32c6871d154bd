"""Interface pictures: the bottom-menu buttons, the bonus icons, the level-up
banner, the emblem and the sound switch."""

import math

from items_food import C, E, L, P, draw_bread, hi, strawberry
from items_fx import coin_art, dollar_sign
from items_svg import OUTLINE, Doc, darken, el, fmt, lighten, round_star_d, smooth_corners, star_pts

SW = 3.5
WHITE = "#fffaf0"


def badge(d, col):
    """The rounded tile every bottom-menu button sits on."""
    d.add(el("rect", x=6, y=9, width=84, height=84, rx=24, fill=darken(col, 0.3)))
    d.add(el("rect", x=6, y=5, width=84, height=84, rx=24,
             fill=d.lin([(0, lighten(col, 0.35)), (0.55, col), (1, darken(col, 0.12))]), stroke=OUTLINE,
             stroke_width=SW))
    d.add(el("path", d="M22,13 L74,13 Q82,13 82,21 Q60,17 48,17 Q36,17 14,21 Q14,13 22,13 Z", fill="#ffffff",
             opacity=0.35))


def round_badge(d, col):
    d.add(C(48, 52, 42, darken(col, 0.3), 0))
    d.add(C(48, 48, 42, d.rad([(0, lighten(col, 0.45)), (0.6, col), (1, darken(col, 0.15))], 0.4, 0.3, 0.8), SW))
    d.add(el("path", d="M20,30 A34,34 0 0 1 44,13", fill="none", stroke="#ffffff", stroke_width=4,
             stroke_linecap="round", opacity=0.5))


def W(d_, sw=SW, fill=WHITE, **kw):
    return P(d_, fill, sw, **kw)


# ---------------------------------------------------------------- bottom menu

def btn_inventory():
    d = Doc(96, 96)
    badge(d, "#ec8f4c")
    # a storage chest: everything owned but not placed waits in here
    wood = d.lin([(0, "#e9b67a"), (1, "#b8773f")])
    d.add(W("M17,48 L79,48 L79,76 Q79,81 74,81 L22,81 Q17,81 17,76 Z", fill=wood))
    d.add(W("M17,48 L17,38 C17,24 30,18 48,18 C66,18 79,24 79,38 L79,48 Z",
            fill=d.lin([(0, "#f6cf96"), (1, "#d29552")])))
    for x in (28, 68):
        d.add(el("rect", x=x - 4, y=19.5 if x else 0, width=8, height=61, rx=2, fill="#f5c84c", stroke=OUTLINE,
                 stroke_width=2.6))
    d.add(L("M18,48 L78,48", OUTLINE, SW))
    d.add(el("rect", x=40, y=42, width=16, height=17, rx=4, fill="#f5c84c", stroke=OUTLINE, stroke_width=2.8))
    d.add(C(48, 49, 2.4, OUTLINE, 0))
    d.add(L("M48,50 L48,54", OUTLINE, 2.4))
    d.add(L("M36,25 Q44,22 54,22", "#ffffff", 3, 0.6))
    return d


def btn_gacha():
    d = Doc(96, 96)
    badge(d, "#9b6ade")
    d.add(W("M30,62 L66,62 L70,82 Q70,84 68,84 L28,84 Q26,84 26,82 Z", fill="#f29cb7"))
    d.add(el("rect", x=42, y=70, width=12, height=8, rx=2, fill=OUTLINE))
    d.add(C(48, 40, 24, d.rad([(0, "#ffffff"), (1, "#d9ecf8")], 0.35, 0.3, 0.8), SW))
    for x, y, c in ((38, 46, "#f5c84c"), (56, 48, "#4a90d9"), (47, 31, "#f29cb7"), (60, 35, "#5dbb63"),
                    (35, 34, "#f4f1ea")):
        d.add(C(x, y, 7, c, 2.4))
        d.add(L(f"M{x - 7},{y} L{x + 7},{y}", OUTLINE, 1.6))
    d.add(L("M33,27 A18,18 0 0 1 44,21", "#ffffff", 3, 0.9))
    d.add(el("rect", x=28, y=60, width=40, height=6, rx=3, fill="#f5c84c", stroke=OUTLINE, stroke_width=2.5))
    return d


def btn_shop():
    d = Doc(96, 96)
    badge(d, "#5dbb63")
    d.add(W("M22,46 L74,46 L74,80 L22,80 Z"))
    d.add(el("rect", x=29, y=56, width=16, height=24, rx=2, fill="#c98f55", stroke=OUTLINE, stroke_width=2.6))
    d.add(el("rect", x=51, y=56, width=17, height=13, rx=2, fill="#bfe3f5", stroke=OUTLINE, stroke_width=2.6))
    # striped awning
    stripes = [("#e2594b", WHITE)[i % 2] for i in range(5)]
    for i, c in enumerate(stripes):
        x0 = 16 + i * 12.8
        d.add(P(f"M{fmt(x0 + 2)},22 L{fmt(x0 + 12.8 + 2 if i < 4 else x0 + 12.8)},22 L{fmt(x0 + 12.8)},42 "
                f"Q{fmt(x0 + 6.4)},50 {fmt(x0)},42 Z", c, 2.6))
    d.add(W("M20,16 L76,16 Q80,16 80,20 L80,23 L16,23 L16,20 Q16,16 20,16 Z", fill="#f5c84c"))
    return d


def btn_floors():
    d = Doc(96, 96)
    badge(d, "#4a90d9")
    d.add(W("M20,40 L48,22 L60,30 L60,82 L20,82 Z"))
    for y in (46, 60):
        d.add(el("rect", x=27, y=y, width=10, height=9, rx=2, fill="#bfe3f5", stroke=OUTLINE, stroke_width=2.4))
        d.add(el("rect", x=43, y=y, width=10, height=9, rx=2, fill="#bfe3f5", stroke=OUTLINE, stroke_width=2.4))
    d.add(el("rect", x=34, y=72, width=12, height=10, rx=2, fill="#c98f55", stroke=OUTLINE, stroke_width=2.4))
    d.add(P("M16,42 L48,20 L62,30", "none", SW + 1.5, stroke=OUTLINE))
    d.add(P("M16,42 L48,20 L62,30", "none", 3, stroke="#e2594b"))
    # up arrow: one more storey
    d.add(W("M70,26 L82,42 L75,42 L75,60 L65,60 L65,42 L58,42 Z", fill="#f5c84c"))
    return d


def btn_menu():
    d = Doc(96, 96)
    badge(d, "#f5c84c")
    # an open recipe book with a loaf on its page
    d.add(W("M48,30 C40,24 26,24 16,28 L16,76 C26,72 40,72 48,78 C56,72 70,72 80,76 L80,28 C70,24 56,24 48,30 Z",
            fill="#c0622f"))
    d.add(W("M48,30 C40,25 28,25 20,27 L20,71 C28,68 40,69 48,74 Z"))
    d.add(W("M48,30 C56,25 68,25 76,27 L76,71 C68,68 56,69 48,74 Z"))
    for y in (38, 46, 54, 62):
        d.add(L(f"M56,{y} Q63,{y - 2} 70,{y}", "#c9a06b", 2.4))
    d.add('<g transform="translate(18 32) scale(0.45)">')
    draw_bread(d, "Croissan")
    d.add("</g>")
    d.add(L("M48,31 L48,73", "#d9b98a", 2))
    return d


def gear_d(cx, cy, r_out, r_in, teeth=8):
    pts = []
    for k in range(teeth):
        a0 = 2 * math.pi * k / teeth
        for da, r in ((-0.2, r_in), (-0.12, r_out), (0.12, r_out), (0.2, r_in)):
            a = a0 + da * 2 * math.pi / teeth * 1.6
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return smooth_corners(pts, 0.25)


def btn_settings():
    d = Doc(96, 96)
    badge(d, "#7d8898")
    d.add(W(gear_d(48, 48, 30, 22, 8), fill=d.lin([(0, "#ffffff"), (1, "#dfe3e8")])))
    d.add(C(48, 48, 10, "#7d8898", SW))
    d.add(L("M30,36 A20,20 0 0 1 40,29", "#ffffff", 3, 0.8))
    return d


def curved_arrow(d, cx, cy, r, a0, a1, col):
    """An arc arrow from angle a0 to a1 (degrees, clockwise when a1 > a0)."""
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    arc = f"M{fmt(p0[0])},{fmt(p0[1])} A{r},{r} 0 {large} {sweep} {fmt(p1[0])},{fmt(p1[1])}"
    d.add(L(arc, OUTLINE, 13))
    d.add(L(arc, col, 6.5))
    # head: tangent direction at a1
    t = math.radians(a1 + (90 if sweep else -90))
    n = math.radians(a1)
    tip = (p1[0] + 11 * math.cos(t), p1[1] + 11 * math.sin(t))
    b1 = (p1[0] + 10 * math.cos(n), p1[1] + 10 * math.sin(n))
    b2 = (p1[0] - 10 * math.cos(n), p1[1] - 10 * math.sin(n))
    d.add(P(f"M{fmt(b1[0])},{fmt(b1[1])} L{fmt(tip[0])},{fmt(tip[1])} L{fmt(b2[0])},{fmt(b2[1])} Z", col, 3))


def btn_direction():
    d = Doc(96, 96)
    badge(d, "#3fa7a0")
    # a small rail under two turning arrows
    d.add(el("rect", x=20, y=68, width=56, height=12, rx=6, fill="#b9c1c9", stroke=OUTLINE, stroke_width=3))
    for x in (30, 42, 54, 66):
        d.add(L(f"M{x},71 L{x - 3},77", "#6f7884", 2.4))
    curved_arrow(d, 48, 50, 20, 200, 330, WHITE)
    curved_arrow(d, 48, 50, 20, 20, 150, "#f5c84c")
    return d


def btn_close():
    d = Doc(96, 96)
    round_badge(d, "#e2594b")
    x = "M34,34 L62,62 M62,34 L34,62"
    d.add(L(x, OUTLINE, 15))
    d.add(L(x, WHITE, 8.5))
    return d


def btn_cancel():
    d = Doc(96, 96)
    badge(d, "#e2725b")
    # a back-turning arrow: put it back, leave it as it was
    arc = "M30,44 L56,44 C68,44 74,52 74,60 C74,70 66,76 56,76 L40,76"
    d.add(L(arc, OUTLINE, 14))
    d.add(L(arc, WHITE, 7))
    d.add(W("M36,28 L18,44 L36,60 Z"))
    return d


# ---------------------------------------------------------------- bonus icons

def bolt_d(cx, cy, s):
    pts = [(4, -22), (-12, 3), (-1, 3), (-5, 22), (12, -4), (1, -4), (6, -22)]
    return smooth_corners([(cx + x * s, cy + y * s) for x, y in pts], 0.12)


def bonus_speed():
    d = Doc(96, 96)
    round_badge(d, "#4a90d9")
    for y, w in ((36, 16), (50, 22), (64, 14)):
        d.add(L(f"M{22},{y} L{22 + w},{y}", WHITE, 5, 0.85))
    d.add(W(bolt_d(54, 48, 1.45), fill=d.lin([(0, "#fff3a0"), (1, "#f5c84c")])))
    return d


def bonus_critical():
    d = Doc(96, 96)
    round_badge(d, "#f2713a")
    burst = star_pts(48, 48, 34, 23, 10, -90)
    d.add(W(smooth_corners(burst, 0.2), fill=d.rad([(0, "#fff3a0"), (1, "#f5c84c")], 0.5, 0.45, 0.6)))
    # "x2" drawn as strokes
    d.add(L("M30,42 L42,56 M42,42 L30,56", OUTLINE, 7))
    d.add(L("M30,42 L42,56 M42,42 L30,56", "#e2402b", 3.6))
    two = "M50,42 C52,36 64,36 64,43 C64,48 56,51 50,58 L66,58"
    d.add(L(two, OUTLINE, 8))
    d.add(L(two, "#e2402b", 4.4))
    return d


def bonus_dollar():
    d = Doc(96, 96)
    round_badge(d, "#5dbb63")
    d.add('<g transform="rotate(-14 48 40)">')
    d.add(el("rect", x=20, y=26, width=50, height=28, rx=5, fill="#b8e6b4", stroke=OUTLINE, stroke_width=3))
    d.add(C(45, 40, 8, "#e8f7e6", 2))
    d.add("</g>")
    coin_art(d, 56, 58, 19)
    return d


def bonus_repair():
    d = Doc(96, 96)
    round_badge(d, "#9b6ade")
    # wrench
    d.add('<g transform="rotate(45 48 48)">')
    d.add(W("M42,30 L54,30 L54,78 Q54,84 48,84 Q42,84 42,78 Z", fill="#dfe3e8"))
    d.add(W("M36,14 C36,26 40,30 48,30 C56,30 60,26 60,14 L54,14 L54,22 L42,22 L42,14 Z", fill="#dfe3e8"))
    d.add("</g>")
    # hammer
    d.add('<g transform="rotate(-45 48 48)">')
    d.add(W("M44,40 L52,40 L52,84 Q52,86 50,86 L46,86 Q44,86 44,84 Z", fill="#c98f55"))
    d.add(W("M30,22 L66,22 Q68,22 68,24 L68,38 Q68,40 66,40 L30,40 Q28,40 28,38 L28,24 Q28,22 30,22 Z",
            fill="#b9c1c9"))
    d.add("</g>")
    return d


# ---------------------------------------------------------------- banner, emblem, sound

def levelup_banner():
    d = Doc(600, 160)
    red, red_d = "#e2594b", "#a8352a"
    # tails behind
    for s in (1, -1):
        x0 = 300 - s * 250
        d.add(P(f"M{300 - s * 200},52 L{x0 - s * 44},56 L{x0 - s * 16},{92} L{x0 - s * 44},128 L{300 - s * 200},124 Z",
                d.lin([(0, "#c7453a"), (1, red_d)]), 5))
        d.add(P(f"M{300 - s * 200},118 L{300 - s * 178},136 L{300 - s * 178},112 Z", "#7d241c", 4))
    # the arched band
    band = "M100,40 Q300,8 500,40 L500,116 Q300,86 100,116 Z"
    d.add(P(band, d.lin([(0, "#ff8a6e"), (0.5, red), (1, "#c7453a")]), 5))
    d.add(P("M112,52 Q300,22 488,52", "none", 3.5, stroke="#f5c84c"))
    d.add(P("M112,104 Q300,74 488,104", "none", 3.5, stroke="#f5c84c"))
    d.add(P("M120,46 Q300,18 480,46", "none", 4, stroke="#ffffff", opacity=0.4))
    # stars and confetti around
    for x, y, r in ((60, 26, 13), (548, 30, 11), (300, 140, 0), (34, 140, 8), (572, 138, 9)):
        if r:
            d.add(P(round_star_d(x, y, r, r * 0.45), "#f5c84c", 3))
    for x, y, c, a in ((150, 14, "#4a90d9", 20), (440, 10, "#5dbb63", -30), (110, 146, "#f29cb7", 40),
                       (480, 148, "#9b6ade", -15), (240, 150, "#f5c84c", 60), (360, 152, "#4a90d9", -50),
                       (20, 84, "#5dbb63", 10), (586, 84, "#f29cb7", -20)):
        d.add(el("rect", x=x - 7, y=y - 3, width=14, height=6, rx=3, fill=c, stroke=OUTLINE, stroke_width=2,
                 transform=f"rotate({a} {x} {y})"))
    return d


def mini_tower(d, x, y, w, sh):
    """A three-storey cut-away tower with a roof, top-left at (x, y)."""
    for k in range(3):
        yy = y + w * 0.42 + k * sh
        d.add(el("rect", x=x, y=yy, width=w, height=sh, fill="#fff4e0", stroke=OUTLINE, stroke_width=6))
        d.add(el("rect", x=x + 3, y=yy + sh - 12, width=w - 6, height=9, fill="#c98f55"))
        for j in range(3):
            cx = x + w * (0.22 + 0.28 * j)
            d.add(el("rect", x=cx - 11, y=yy + sh - 33, width=22, height=21, rx=5,
                     fill=("#4a90d9", "#f29cb7", "#5dbb63")[(j + k) % 3], stroke=OUTLINE, stroke_width=4))
        d.add(L(f"M{x + 6},{yy + sh - 8} L{x + w - 6},{yy + sh - 8}", "#8a5a32", 3))
    d.add(P(f"M{x - 16},{y + w * 0.44} L{x + w * 0.5},{y} L{x + w + 16},{y + w * 0.44} Z", "#e0745a", 6))


def logo():
    d = Doc(400, 400)
    d.add(C(200, 206, 186, "#c98a1e", 0))
    d.add(C(200, 200, 186, d.lin([(0, "#ffe27a"), (1, "#e3a534")]), 7))
    d.add(C(200, 200, 162, d.lin([(0, "#a5d9f5"), (1, "#e9f6fb")]), 6))
    for k in range(24):
        a = 2 * math.pi * k / 24
        d.add(C(200 + 174 * math.cos(a), 200 + 174 * math.sin(a), 4, "#fff3c4", 0))
    # green hill, the tower on it, and a big loaf over the roof
    d.add(P("M65,290 Q130,258 200,264 Q270,258 335,290 A162,162 0 0 1 65,290 Z",
            d.lin([(0, "#8fd97a"), (1, "#4e9e4c")]), 6))
    mini_tower(d, 140, 165, 120, 42)
    d.add('<g transform="translate(126.4 44) scale(2.3)">')
    draw_bread(d, "Croissan")
    d.add("</g>")
    for x, y, r in ((92, 118, 14), (312, 108, 11), (330, 190, 8)):
        d.add(P(round_star_d(x, y, r, r * 0.45), "#ffffff", 4))
    return d


def speaker(d):
    d.add(P("M10,24 L20,24 L33,12 Q36,10 36,14 L36,50 Q36,54 33,52 L20,40 L10,40 Q7,40 7,37 L7,27 Q7,24 10,24 Z",
            d.lin([(0, "#ffffff"), (1, "#e4e0da")]), 3))
    d.add(L("M12,28 L12,36", "#c9c2b8", 2))


def sound(on):
    d = Doc(64, 64)
    speaker(d)
    if on:
        for r, op in ((10, 1), (18, 1)):
            arc = f"M{42},{32 - r * 0.8} A{r},{r} 0 0 1 {42},{32 + r * 0.8}"
            arc = f"M{fmt(40 + r * 0.2)},{fmt(32 - r * 0.75)} Q{fmt(40 + r * 1.05)},32 {fmt(40 + r * 0.2)},{fmt(32 + r * 0.75)}"
            d.add(L(arc, OUTLINE, 7.5))
            d.add(L(arc, "#5dbb63", 3.8))
    else:
        x = "M43,23 L59,41 M59,23 L43,41"
        d.add(L(x, OUTLINE, 9))
        d.add(L(x, "#e2594b", 4.6))
    return d


def docs():
    for name, fn in (("btn_inventory", btn_inventory), ("btn_gacha", btn_gacha), ("btn_shop", btn_shop),
                     ("btn_floors", btn_floors), ("btn_menu", btn_menu), ("btn_settings", btn_settings),
                     ("btn_direction", btn_direction), ("btn_close", btn_close), ("btn_cancel", btn_cancel),
                     ("bonus_speed", bonus_speed), ("bonus_critical", bonus_critical),
                     ("bonus_dollar", bonus_dollar), ("bonus_repair", bonus_repair),
                     ("levelup_banner", levelup_banner), ("logo", logo)):
        yield "ui", name, fn()
    yield "ui", "sound_on", sound(True)
    yield "ui", "sound_off", sound(False)
