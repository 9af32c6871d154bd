"""The advert card's showcase stage (a backdrop and a front ribbon, drawn
around a bread or machine picture) and the "while you were away" picture of
the bakery asleep under the moon with its bag of coins."""

import math

from items_food import C, E, L, P, draw_bread, hi
from items_fx import coin_art, dollar_sign
from items_gacha import sparkle4
from items_shop import scallop_awning
from items_svg import OUTLINE, Doc, darken, el, fmt, lighten, round_star_d

SW = 5  # outline in the full-screen box
RED, RED_D = "#d9534a", "#a8352a"


def gold_fill(d):
    return d.lin([(0, "#fff0a8"), (0.5, "#f5c84c"), (1, "#d9982a")])


# ---------------------------------------------------------------- showcase

def showcase_back():
    """Full-screen 720 x 1280. The shown picture stands on the pedestal: its
    centre at x 360, its lowest point at y 800, up to 360 wide and high."""
    d = Doc(720, 1280)
    # the stage backdrop: a deep warm purple, lighter where the lights fall
    d.add(el("rect", x=0, y=0, width=720, height=1280, fill=d.lin([(0, "#2c1c40"), (0.6, "#4b2a5c"), (1, "#2c1c40")])))
    d.add(C(360, 660, 420, d.rad([(0, "#ffe9b0", 0.55), (0.45, "#ffb870", 0.18), (1, "#ffb870", 0)]), 0))
    rnd_pts = ((90, 300), (180, 180), (540, 200), (640, 330), (120, 520), (610, 560), (250, 120), (470, 110),
               (80, 760), (650, 800), (300, 260), (430, 330))
    for k, (x, y) in enumerate(rnd_pts):
        if k % 3 == 0:
            sparkle4(d, x, y, 10, "#fff6d6", "#fff6d6", 0.8, 0.8)
        else:
            d.add(C(x, y, 3, "#fff6d6", 0, opacity=0.7))
    # two spotlights from the top corners onto the pedestal, and one from above
    for x0, x1 in ((40, 300), (680, 420)):
        d.add(P(f"M{x0 - 40},150 L{x0 + 40},150 L{x1 + 150},820 L{x1 - 150},820 Z",
                d.lin([(0, "#fff6d6", 0.5), (1, "#fff6d6", 0.05)]), 0, stroke="none"))
    d.add(P("M320,150 L400,150 L560,820 L160,820 Z", d.lin([(0, "#ffffff", 0.35), (1, "#ffffff", 0.08)]), 0,
            stroke="none"))
    # the lamps
    for x, a in ((40, -28), (680, 28), (360, 0)):
        d.add(f'<g transform="rotate({a} {x} 150)">')
        d.add(el("rect", x=x - 34, y=110, width=68, height=48, rx=14, fill="#4a4652", stroke=OUTLINE,
                 stroke_width=SW))
        d.add(E(x, 158, 30, 10, "#fff6c8", 4))
        d.add("</g>")
    # stage floor
    d.add(P("M-10,860 Q360,800 730,860 L730,1290 L-10,1290 Z", d.lin([(0, "#c98f55"), (1, "#6a4226")]), SW))
    for x in range(-40, 760, 80):
        d.add(L(f"M{x + 20},{866 - 30 * (1 - ((x - 340) / 400) ** 2) if abs(x - 340) < 400 else 866} "
                f"L{360 + (x + 20 - 360) * 1.6},1280", "#8a5a32", 3, 0.55))
    d.add(L("M-10,862 Q360,802 730,862", "#f0c48e", 5, 0.6))
    # the pedestal: gold-trimmed, its top lit
    d.add(E(360, 912, 200, 30, "#2a1a10", 0, opacity=0.35))
    d.add(P("M190,800 L530,800 L520,900 Q360,940 200,900 Z", d.lin([(0, "#f3e6d3"), (0.5, "#fffaf0"), (1, "#d8c4a8")],
                                                                   0, 0, 1, 0), SW))
    d.add(P("M196,858 Q360,892 524,858 L522,878 Q360,914 198,878 Z", gold_fill(d), 3.5))
    d.add(E(360, 800, 172, 36, d.rad([(0, "#ffffff"), (1, "#f1e2c8")], 0.5, 0.4, 0.6), SW))
    d.add(E(360, 800, 150, 26, "none", 3, stroke="#e8c26a"))
    # curtains and their valance
    for s in (1, -1):
        x = 0 if s == 1 else 720
        drape = (f"M{x},60 L{x + s * 150},60 C{x + s * 130},260 {x + s * 80},470 {x + s * 46},560 "
                 f"C{x + s * 60},700 {x + s * 80},860 {x + s * 70},1010 L{x},1010 Z")
        d.add(P(drape, d.lin([(0, RED), (1, RED_D)], 0, 0, 1, 0), SW))
        for k in (1, 2):
            xx = x + s * 42 * k
            d.add(L(f"M{xx},70 C{xx - s * 6},250 {xx - s * 20},430 {x + s * 30},560", darken(RED, 0.25), 4, 0.6))
        d.add(L(f"M{x + s * 110},70 C{x + s * 96},260 {x + s * 64},440 {x + s * 40},540", "#ffffff", 6, 0.25))
        d.add(C(x + s * 50, 566, 16, gold_fill(d), 4))
        d.add(P(f"M{x + s * 40},578 L{x + s * 60},578 L{x + s * 68},622 L{x + s * 32},622 Z", gold_fill(d), 4))
    scallop_awning(d, -4, 724, 36, 110, 12, (RED, "#c4453c"))
    d.add(el("rect", x=-6, y=18, width=732, height=26, rx=10, fill=gold_fill(d), stroke=OUTLINE, stroke_width=SW))
    d.add(L("M20,27 L300,27", "#ffffff", 4, 0.6))
    return d


def showcase_front():
    """Drawn over the shown picture: a ribbon banner across the stage (the
    caption goes in its middle, y 940 to 1040) and falling confetti."""
    d = Doc(720, 1280)
    # banner tails behind
    for s in (1, -1):
        x = 360 - s * 300
        d.add(P(f"M{360 - s * 250},950 L{x - s * 56},960 L{x - s * 22},1002 L{x - s * 56},1046 L{360 - s * 250},1036 Z",
                d.lin([(0, "#c7453a"), (1, RED_D)]), SW))
        d.add(P(f"M{360 - s * 250},1030 L{360 - s * 222},1052 L{360 - s * 222},1024 Z", "#7d241c", 4))
    band = "M110,936 Q360,900 610,936 L610,1030 Q360,994 110,1030 Z"
    d.add(P(band, d.lin([(0, "#ff8a6e"), (0.5, RED), (1, "#c7453a")]), SW))
    d.add(P("M124,950 Q360,916 596,950", "none", 4, stroke="#f5c84c"))
    d.add(P("M124,1016 Q360,982 596,1016", "none", 4, stroke="#f5c84c"))
    d.add(P("M130,944 Q360,910 590,944", "none", 5, stroke="#ffffff", opacity=0.35))
    cols = ("#4a90d9", "#5dbb63", "#f29cb7", "#9b6ade", "#f5c84c")
    for k, (x, y, a) in enumerate(((150, 240, 20), (580, 300, -30), (240, 420, 40), (500, 460, -15), (120, 640, 60),
                                   (610, 680, -50), (300, 180, 10), (430, 220, -20), (200, 860, 30),
                                   (540, 880, -40))):
        d.add(el("rect", x=x - 10, y=y - 4.5, width=20, height=9, rx=4.5, fill=cols[k % 5], stroke=OUTLINE,
                 stroke_width=2.6, transform=f"rotate({a} {x} {y})"))
    for x, y, r in ((90, 1000, 14), (630, 1000, 14), (360, 1080, 0)):
        if r:
            d.add(P(round_star_d(x, y, r, r * 0.45), gold_fill(d), 3.5))
    return d


# ---------------------------------------------------------------- offline

def zed(d, x, y, s, op=1.0):
    z = f"M{fmt(x)},{fmt(y)} L{fmt(x + 10 * s)},{fmt(y)} L{fmt(x)},{fmt(y + 10 * s)} L{fmt(x + 10 * s)},{fmt(y + 10 * s)}"
    d.add(L(z, OUTLINE, 4.5 * s + 2.5, op))
    d.add(L(z, "#ffffff", 4.5 * s, op))


def money_bag(d, x, y, s):
    def T(px, py):
        return f"{fmt(x + px * s)},{fmt(y + py * s)}"
    bag = (f"M{T(-14, -34)} C{T(-30, -24)} {T(-46, -4)} {T(-44, 16)} C{T(-42, 34)} {T(-24, 40)} {T(0, 40)} "
           f"C{T(24, 40)} {T(42, 34)} {T(44, 16)} C{T(46, -4)} {T(30, -24)} {T(14, -34)} Z")
    d.add(P(bag, d.lin([(0, "#f0d9a8"), (0.55, "#d9b36e"), (1, "#a97f40")], 0.2, 0, 0.8, 1), 4))
    d.add(P(f"M{T(-14, -34)} C{T(-20, -44)} {T(-18, -52)} {T(-8, -48)} L{T(0, -44)} L{T(8, -48)} "
            f"C{T(18, -52)} {T(20, -44)} {T(14, -34)} Z", "#e2c48a", 3.5))
    d.add(el("rect", x=x - 17 * s, y=y - 37 * s, width=34 * s, height=8 * s, rx=4 * s, fill="#e2594b", stroke=OUTLINE,
             stroke_width=3))
    d.add(C(x, y + 8 * s, 17 * s, "#fff3c0", 3))
    dollar_sign(d, x, y + 8 * s, 1.05 * s, "#a8702f", 3.6)
    d.add(hi(x - 26 * s, y - 4 * s, 5 * s, 10 * s, 20, 0.5))


def offline():
    """The bakery asleep at night with a bag of coins: 400 x 300."""
    d = Doc(400, 300)
    card = "M36,4 L364,4 Q396,4 396,36 L396,264 Q396,296 364,296 L36,296 Q4,296 4,264 L4,36 Q4,4 36,4 Z"
    d.add(P(card, d.lin([(0, "#1d2748"), (0.7, "#34477c"), (1, "#4d639a")]), 5))
    for x, y, r in ((60, 40, 2.2), (120, 26, 1.8), (250, 30, 2.4), (330, 60, 2), (360, 30, 1.6), (200, 60, 1.6),
                    (30, 120, 1.8), (372, 120, 2), (290, 100, 1.5)):
        d.add(C(x, y, r, "#ffffff", 0, opacity=0.9))
    sparkle4(d, 300, 44, 8, "#fffbe6", "#fffbe6", 0.8, 0.9)
    sparkle4(d, 40, 78, 6, "#fffbe6", "#fffbe6", 0.8, 0.9)
    # the moon
    d.add(C(82, 76, 56, d.rad([(0, "#fff6d6", 0.4), (1, "#fff6d6", 0)]), 0))
    d.add(P("M92,44 C68,46 56,70 64,92 C72,110 96,116 112,104 C88,104 72,74 92,44 Z", "#fff3a0", 3.5))
    # a hill under the bakery
    d.add(P("M4,236 Q110,198 200,206 Q300,198 396,232 L396,264 Q396,296 364,296 L36,296 Q4,296 4,264 Z",
            d.lin([(0, "#4f8a57"), (1, "#2f5a3c")]), 5))
    # the bakery: two storeys and a roof, windows dark but one lamp still on
    bx, by, bw = 130, 100, 140
    for k in range(2):
        yy = by + 44 + k * 44
        d.add(el("rect", x=bx, y=yy, width=bw, height=44, fill="#e9d8bd", stroke=OUTLINE, stroke_width=4.5))
        for j in range(3):
            cx = bx + 26 + j * 44
            lit = (k, j) == (1, 2)
            d.add(el("rect", x=cx - 11, y=yy + 9, width=22, height=22, rx=5,
                     fill=d.lin([(0, "#fff3a0"), (1, "#f5b54a")]) if lit else "#3c4a78", stroke=OUTLINE,
                     stroke_width=3.5))
            d.add(L(f"M{cx},{yy + 10} L{cx},{yy + 30} M{cx - 10},{yy + 20} L{cx + 10},{yy + 20}", OUTLINE, 2))
        d.add(el("rect", x=bx + 2, y=yy + 38, width=bw - 4, height=5, fill="#c98f55"))
    d.add(P(f"M{bx - 16},{by + 46} L{bx + bw / 2},{by + 6} L{bx + bw + 16},{by + 46} Z",
            d.lin([(0, "#c0624a"), (1, "#8f4030")]), 4.5))
    d.add(el("rect", x=bx + bw - 34, y=by + 4, width=18, height=26, rx=3, fill="#a4533a", stroke=OUTLINE,
             stroke_width=4))
    # the bakery's sign with its croissant
    d.add(el("rect", x=bx + bw / 2 - 24, y=by + 22, width=48, height=22, rx=8, fill="#fff1d2", stroke=OUTLINE,
             stroke_width=3))
    d.add(f'<g transform="translate({fmt(bx + bw / 2 - 11.5)} {by + 16}) scale(0.36)">')
    draw_bread(d, "Croissan")
    d.add("</g>")
    # its sleepy "Z"s drifting up from the chimney
    zed(d, 290, 78, 1.4)
    zed(d, 312, 50, 1.1, 0.9)
    zed(d, 332, 28, 0.8, 0.8)
    # the night's earnings: a bag of coins in front
    for x, y, r in ((236, 262, 14), (332, 270, 13), (360, 250, 11), (214, 276, 10)):
        coin_art(d, x, y, r)
    money_bag(d, 292, 218, 1.25)
    return d


def docs():
    yield "ads", "showcase_back", showcase_back()
    yield "ads", "showcase_front", showcase_front()
    yield "ads", "offline", offline()
