"""The customers of the sales stand: a neighbourhood cast of friendly busts.

Every customer is a 160 x 160 picture on a transparent background with the
same framing, so any of them can stand in any customer slot: the body is cut
by the bottom edge, the head of an adult is centred at (80, 66). Children
and teenagers stand a little lower and narrower; hats may reach y = 4.

Heads are drawn in one standard frame (centre 80, 66; half-width 30,
half-height 33) and moved and scaled for the younger people, so faces,
eyes and hair stay in proportion across the cast.
"""

from items_food import C, E, L, P
from items_svg import OUTLINE, Doc, darken, el, fmt, lighten, mix

SW = 3.2  # outline at the 160 box: about 3 px at the panel size

# skin tones, light to deep
SKIN = {
    "porcelain": "#fbe1cf",
    "peach": "#f6cfb0",
    "fair": "#efc29c",
    "golden": "#e2ad80",
    "tan": "#c98e62",
    "brown": "#a56c45",
    "umber": "#875434",
    "deep": "#6e4229",
}

HAIR = {
    "black": "#2f2624",
    "espresso": "#4a2f22",
    "brown": "#7f5232",
    "auburn": "#a7502c",
    "ginger": "#d27a3a",
    "blonde": "#e6bf62",
    "grey": "#b8b3ad",
    "white": "#eeece8",
}

EYE = "#2e1a10"
BLUSH = "#f0826e"


def body_fill(d, col):
    return d.lin([(0, lighten(col, 0.22)), (0.55, col), (1, darken(col, 0.18))], 0.1, 0, 0.6, 1)


def skin_fill(d, col):
    # light from the upper left, a soft shade down the right cheek
    return d.lin([(0, lighten(col, 0.18)), (0.55, col), (1, darken(col, 0.12))], 0.15, 0.1, 0.95, 0.7)


# ---------------------------------------------------------------- body

# bodies by age: shoulder x span, shoulder top, neck half-width, neckline depth
BODY = {
    "adult": dict(x0=16, x1=144, top=118, neck=10, ny=112),
    "teen": dict(x0=22, x1=138, top=121, neck=9.5, ny=114),
    "child": dict(x0=32, x1=128, top=127, neck=9, ny=122),
}

HEAD = {
    # translate and scale of the standard head frame for each age
    "adult": (0, 0, 1.0),
    "teen": (80 - 80 * 0.96, 70 - 66 * 0.96, 0.96),
    "child": (80 - 80 * 0.92, 82 - 66 * 0.92, 0.92),
}


def torso_d(age, neckline="round"):
    b = BODY[age]
    x0, x1, top = b["x0"], b["x1"], b["top"]
    nl, nr = 80 - b["neck"] - 6, 80 + b["neck"] + 6
    ny = b["ny"] + 2
    if neckline == "v":
        neck = f"L{fmt(nl)},{ny} L80,{ny + 22} L{fmt(nr)},{ny}"
    elif neckline == "high":
        neck = f"L{fmt(nl + 2)},{ny - 4} Q80,{ny + 2} {fmt(nr - 2)},{ny - 4}"
    else:
        neck = f"L{fmt(nl)},{ny} Q80,{ny + 14} {fmt(nr)},{ny}"
    return (f"M{x0},170 L{x0},{top + 26} C{x0},{top + 8} {x0 + 14},{top - 1} {fmt(x0 + 34)},{top - 4} "
            f"L{fmt(nl - 4)},{ny - 3} {neck} L{fmt(nr + 4)},{ny - 3} L{fmt(x1 - 34)},{top - 4} "
            f"C{x1 - 14},{top - 1} {x1},{top + 8} {x1},{top + 26} L{x1},170 Z")


def neck(d, skin, age):
    b = BODY[age]
    w = b["neck"]
    y0 = {"adult": 88, "teen": 92, "child": 100}[age]
    d.add(P(f"M{fmt(80 - w)},{y0} L{fmt(80 - w)},{b['ny'] + 12} Q80,{b['ny'] + 18} {fmt(80 + w)},{b['ny'] + 12} "
            f"L{fmt(80 + w)},{y0} Z", darken(skin, 0.1), SW))
    # shadow under the chin
    d.add(E(80, y0 + 9, w - 1.5, 5, darken(skin, 0.28), 0, opacity=0.45))


def torso(d, col, age, neckline="round"):
    d.add(P(torso_d(age, neckline), body_fill(d, col), SW))
    b = BODY[age]
    # the one highlight along the left shoulder
    d.add(L(f"M{b['x0'] + 8},{b['top'] + 18} C{b['x0'] + 10},{b['top'] + 8} {b['x0'] + 20},{b['top'] + 3} "
            f"{b['x0'] + 32},{b['top'] + 1}", "#ffffff", 4, 0.35))


def arm_lines(d, col, age):
    """The faint creases where the arms meet the chest."""
    b = BODY[age]
    for s in (-1, 1):
        x = 80 + s * (80 - b["x0"] - 22)
        d.add(L(f"M{x},170 Q{x + s * -2},{b['top'] + 30} {x + s * 6},{b['top'] + 16}", darken(col, 0.25), 2.4, 0.6))


# ---------------------------------------------------------------- head

HEAD_D = ("M50,66 C50,44 62,33 80,33 C98,33 110,44 110,66 C110,84 99,99 80,99 C61,99 50,84 50,66 Z")


def ears(d, skin):
    for x in (50, 110):
        d.add(E(x, 70, 6.5, 8, skin_fill(d, skin), SW))
        d.add(L(f"M{x + (2 if x < 80 else -2)},66 Q{x + (-2 if x < 80 else 2)},70 {x + (1 if x < 80 else -1)},75",
                darken(skin, 0.3), 1.8))


def face(d, skin):
    d.add(P(HEAD_D, skin_fill(d, skin), SW))


def eyes(d, kind="round", y=68, gap=12.5, col=EYE):
    for s in (-1, 1):
        x = 80 + s * gap
        if kind == "happy":
            d.add(L(f"M{x - 4.6},{y + 1.2} Q{x},{y - 4.6} {x + 4.6},{y + 1.2}", col, 3))
        elif kind == "wink" and s == 1:
            d.add(L(f"M{x - 4.6},{y + 1.2} Q{x},{y - 4.6} {x + 4.6},{y + 1.2}", col, 3))
        else:
            d.add(E(x, y, 3.7, 4.6, col, 0))
            d.add(C(x - 1.2, y - 1.7, 1.45, "#ffffff", 0))


def brows(d, col, y=57, gap=12.5, tilt=1.5, w=5.5, sw=2.8):
    for s in (-1, 1):
        x = 80 + s * gap
        d.add(L(f"M{x - w},{y + tilt * (1 if s < 0 else 0)} Q{x},{y - 2.5} {x + w},{y + tilt * (0 if s < 0 else 1)}",
                col, sw))


def nose(d, skin, y=76):
    d.add(L(f"M79,{y - 3} Q82.5,{y + 1} 78.5,{y + 2}", darken(skin, 0.32), 2.2))


def mouth(d, kind="smile", y=85, w=7.5):
    if kind == "open":
        d.add(P(f"M{80 - w},{y - 1} Q80,{y + 12} {80 + w},{y - 1} Q80,{y + 1.5} {80 - w},{y - 1} Z", "#8c3a2c", 2.4))
        d.add(P(f"M{80 - w * 0.5},{y + 5} Q80,{y + 1.8} {80 + w * 0.5},{y + 5} Q80,{y + 8.5} {80 - w * 0.5},{y + 5} Z",
                "#f07f7f", 0, stroke="none"))
    elif kind == "grin":
        d.add(P(f"M{80 - w},{y - 1} Q80,{y + 11} {80 + w},{y - 1} Q80,{y + 1.5} {80 - w},{y - 1} Z", "#ffffff", 2.4))
    else:
        d.add(L(f"M{80 - w},{y - 1} Q80,{y + 6.5} {80 + w},{y - 1}", OUTLINE, 2.8))


def blush(d, op=0.4, y=80, gap=21):
    for s in (-1, 1):
        d.add(E(80 + s * gap, y, 5.5, 3.3, BLUSH, 0, opacity=op))


def freckles(d, skin):
    for x, y in ((63, 78), (67, 80), (60, 81), (93, 78), (97, 80), (100, 81)):
        d.add(C(x, y, 1.1, darken(skin, 0.35), 0))


def smile_lines(d, skin):
    c = darken(skin, 0.28)
    for s in (-1, 1):
        d.add(L(f"M{80 + s * 22},{63} L{80 + s * 26},{61} M{80 + s * 22},{67} L{80 + s * 26.5},{68}", c, 1.6))
        d.add(L(f"M{80 + s * 12},{82} Q{80 + s * 14},{86} {80 + s * 12.5},{89}", c, 1.6, 0.8))


def glasses(d, kind="round", col="#5a3a1e", y=68, gap=12.5):
    fill = "none"
    for s in (-1, 1):
        x = 80 + s * gap
        if kind == "round":
            d.add(C(x, y, 8.2, fill, 2.6, stroke=col))
        else:
            d.add(el("rect", x=x - 9, y=y - 6.5, width=18, height=13, rx=4, fill=fill, stroke=col,
                     stroke_width=2.6))
    d.add(L(f"M{80 - gap + (8.2 if kind == 'round' else 9)},{y - 1} Q80,{y - 4} "
            f"{80 + gap - (8.2 if kind == 'round' else 9)},{y - 1}", col, 2.4))
    d.add(L(f"M{80 - gap - 8},{y - 2} L51,{y - 4} M{80 + gap + 8},{y - 2} L109,{y - 4}", col, 2.4))


def glass_tint(d, kind="round", y=68, gap=12.5):
    # drawn before the eyes: a faint glass with one glint
    for s in (-1, 1):
        x = 80 + s * gap
        if kind == "round":
            d.add(C(x, y, 7, "#dff1fb", 0, opacity=0.45))
        else:
            d.add(el("rect", x=x - 7.5, y=y - 5, width=15, height=10, rx=3, fill="#dff1fb", opacity=0.45))
        d.add(L(f"M{x - 5},{y - 2} L{x - 2},{y - 5}", "#ffffff", 1.8, 0.9))


def head_open(d, age):
    tx, ty, s = HEAD[age]
    d.add(f'<g transform="translate({fmt(tx)} {fmt(ty)}) scale({fmt(s)})">')


def head_close(d):
    d.add("</g>")


def standard_face(d, skin, hair, eye="round", mouth_kind="smile", blush_op=0.4, brow=None):
    if brow is None:
        brow = "#8f877f" if hair in (HAIR["white"], HAIR["grey"]) else darken(hair, 0.2)
    brows(d, brow)
    eyes(d, eye)
    nose(d, skin)
    mouth(d, mouth_kind)
    blush(d, blush_op)


# ---------------------------------------------------------------- accessories

def strap(d, x0, y0, x1, y1, col, w=9):
    d.add(L(f"M{x0},{y0} L{x1},{y1}", OUTLINE, w + 3.2))
    d.add(L(f"M{x0},{y0} L{x1},{y1}", col, w))


def buttons(d, xs_ys, col="#fffaf0"):
    for x, y in xs_ys:
        d.add(C(x, y, 2.6, col, 1.8))


# ================================================================ the cast

def kid_pigtails():
    """A girl of about seven with brown pigtails and yellow bobbles."""
    d = Doc(160, 160)
    skin, hair = SKIN["peach"], HAIR["brown"]
    age = "child"
    # pigtails behind the head
    head_open(d, age)
    for s in (-1, 1):
        x = 80 + s * 38
        d.add(P(f"M{80 + s * 26},52 C{x + s * 14},46 {x + s * 18},70 {x + s * 8},88 C{x + s * 4},96 {x - s * 2},90 "
                f"{x},84 C{x + s * 4},72 {x - s * 2},62 {80 + s * 24},60 Z", body_fill(d, hair), SW))
        d.add(L(f"M{x + s * 4},60 Q{x + s * 12},70 {x + s * 7},82", lighten(hair, 0.3), 2.2, 0.7))
    head_close(d)
    neck(d, skin, age)
    torso(d, "#f07a6a", age)
    # a round white collar and two buttons
    b = BODY[age]
    for s in (-1, 1):
        d.add(P(f"M80,{b['ny'] + 14} Q{80 + s * 10},{b['ny'] + 20} {80 + s * 24},{b['ny'] + 6} "
                f"Q{80 + s * 18},{b['ny'] - 2} {80 + s * 12},{b['ny'] + 1} Q{80 + s * 6},{b['ny'] + 12} 80,{b['ny'] + 14} Z",
                "#fffaf0", 2.6))
    buttons(d, ((80, 146), (80, 158)))
    head_open(d, age)
    ears(d, skin)
    face(d, skin)
    # fringe
    d.add(P("M48,70 C44,42 60,28 80,28 C100,28 116,42 112,70 C110,60 108,54 104,50 L100,56 Q96,50 92,54 Q88,48 84,54 "
            "Q80,47 76,54 Q72,48 68,54 Q64,50 60,56 L56,50 C52,54 50,60 48,70 Z", body_fill(d, hair), SW))
    d.add(L("M60,37 Q70,31 82,31", lighten(hair, 0.35), 3, 0.7))
    # bobbles
    for x in (52, 108):
        d.add(C(x, 46, 6.5, "#f5c84c", SW))
        d.add(C(x - 2, 44, 2, "#ffffff", 0, opacity=0.8))
    eyes(d, "round")
    brows(d, darken(hair, 0.25), 60, w=4.5, sw=2.4)
    nose(d, skin)
    mouth(d, "open", 85, 8)
    blush(d, 0.5)
    head_close(d)
    return d


def kid_cap():
    """A boy of about eight in a red cap, with his school backpack on."""
    d = Doc(160, 160)
    skin, hair = SKIN["deep"], HAIR["black"]
    age = "child"
    neck(d, skin, age)
    torso(d, "#4a90d9", age)
    b = BODY[age]
    # a yellow stripe across the tee and the backpack straps
    d.add(L(f"M{b['x0'] + 2},146 L{b['x1'] - 2},146", "#f5c84c", 6, 0.95))
    for s in (-1, 1):
        x = 80 + s * 30
        d.add(P(f"M{x - 6},{b['top'] - 1} L{x + 6},{b['top'] - 3} L{x + 8 + s * 4},170 L{x - 6 + s * 4},170 Z",
                "#5dbb63", 2.8))
        d.add(el("rect", x=x - 4 + s * 3, y=150, width=10, height=7, rx=2, fill="#b9c1c9", stroke=OUTLINE,
                 stroke_width=2))
    head_open(d, age)
    ears(d, skin)
    face(d, skin)
    # short hair at the temples, under the cap
    for s in (-1, 1):
        d.add(P(f"M{80 + s * 30},66 C{80 + s * 30},60 {80 + s * 29},56 {80 + s * 27},52 L{80 + s * 19},56 "
                f"C{80 + s * 23},58 {80 + s * 26},62 {80 + s * 30},66 Z", hair, 2.4))
    # cap: crown and brim
    d.add(P("M49,58 C48,34 62,24 80,24 C98,24 112,34 111,58 Q80,50 49,58 Z", body_fill(d, "#e2594b"), SW))
    d.add(P("M54,56 Q80,46 106,56 Q106,64 98,63 Q80,58 62,63 Q54,64 54,56 Z", "#c7453a", SW))
    d.add(L("M80,25 L80,50", darken("#e2594b", 0.25), 2, 0.7))
    d.add(C(80, 25, 3, "#e2594b", 2.2))
    d.add(C(80, 40, 6.5, "#fffaf0", 2.4))
    d.add(P("M77,40 L80,36 L83,40 L80,44 Z", "#f5c84c", 1.4))
    d.add(L("M60,34 Q68,28 78,28", "#ffffff", 3, 0.5))
    eyes(d, "round", 70)
    brows(d, "#1e1612", 60)
    nose(d, skin, 77)
    mouth(d, "grin", 86, 8)
    blush(d, 0.35)
    head_close(d)
    return d


def teen_headphones():
    """A teenager with long black hair, headphones round her neck."""
    d = Doc(160, 160)
    skin, hair = SKIN["porcelain"], HAIR["black"]
    age = "teen"
    head_open(d, age)
    # long hair falling behind the shoulders
    d.add(P("M46,62 C42,36 60,24 80,24 C100,24 118,36 114,62 C116,90 120,110 122,124 L38,124 C40,110 44,90 46,62 Z",
            body_fill(d, hair), SW))
    head_close(d)
    neck(d, skin, age)
    torso(d, "#b79be3", age)
    b = BODY[age]
    # hood lying round the neck, drawstrings
    d.add(P(f"M{80 - 26},{b['top'] - 4} Q80,{b['top'] + 18} {80 + 26},{b['top'] - 4} Q{80 + 18},{b['top'] + 6} 80,"
            f"{b['top'] + 7} Q{80 - 18},{b['top'] + 6} {80 - 26},{b['top'] - 4} Z", darken("#b79be3", 0.12), 2.6))
    for x in (73, 87):
        d.add(L(f"M{x},{b['top'] + 10} L{x + (x - 80) * 0.1},{b['top'] + 28}", "#fffaf0", 2.6))
        d.add(C(x + (x - 80) * 0.1, b['top'] + 29, 2, "#fffaf0", 1.4))
    # headphones round the neck
    d.add(L("M56,110 Q80,130 104,110", OUTLINE, 9))
    d.add(L("M56,110 Q80,130 104,110", "#6cc4c8", 5.4))
    for s in (-1, 1):
        x = 80 + s * 27
        d.add(E(x, 114, 9.5, 11, body_fill(d, "#6cc4c8"), SW, transform=f"rotate({s * -20} {x} 114)"))
        d.add(E(x, 114, 5, 6.5, "#f4f1ea", 2.2, transform=f"rotate({s * -20} {x} 114)"))
    head_open(d, age)
    ears(d, skin)
    face(d, skin)
    # straight fringe with a side lock on each cheek
    d.add(P("M47,74 C42,40 60,27 80,27 C100,27 118,40 113,74 C110,66 108,58 106,52 Q96,56 82,50 Q70,56 56,52 "
            "C53,58 50,66 47,74 Z", body_fill(d, hair), SW))
    d.add(L("M58,36 Q68,30 80,30", "#6d5d58", 3, 0.7))
    eyes(d, "happy", 68)
    brows(d, "#2a201e", 58)
    nose(d, skin)
    mouth(d, "smile", 85, 7)
    blush(d, 0.45)
    head_close(d)
    return d


def teen_jacket():
    """A teenage boy with swept-up hair and freckles, in a track jacket."""
    d = Doc(160, 160)
    skin, hair = SKIN["tan"], HAIR["espresso"]
    age = "teen"
    neck(d, skin, age)
    col = "#3fa27a"
    torso(d, col, age, "high")
    b = BODY[age]
    # stand-up collar, zip, white stripes on the shoulders
    d.add(P(f"M{80 - 16},{b['ny'] - 6} L{80 - 17},{b['ny'] + 6} Q80,{b['ny'] + 12} {80 + 17},{b['ny'] + 6} "
            f"L{80 + 16},{b['ny'] - 6} Q80,{b['ny'] + 1} {80 - 16},{b['ny'] - 6} Z", darken(col, 0.1), 2.6))
    d.add(L(f"M80,{b['ny'] + 9} L80,170", OUTLINE, 2.6))
    d.add(el("rect", x=77, y=b['ny'] + 12, width=6, height=9, rx=2, fill="#dfe3e8", stroke=OUTLINE, stroke_width=1.8))
    for s in (-1, 1):
        x = 80 + s * 38
        d.add(L(f"M{x},{b['top'] - 1} Q{x + s * 8},{b['top'] + 8} {x + s * 11},170", "#ffffff", 4.5))
    head_open(d, age)
    ears(d, skin)
    face(d, skin)
    # swept-up hair with a quiff
    d.add(P("M49,64 C44,40 56,22 76,20 C84,12 104,14 108,24 C116,34 114,50 111,64 C108,54 104,48 98,46 "
            "Q88,42 80,46 Q70,40 60,48 C55,52 51,58 49,64 Z", body_fill(d, hair), SW))
    d.add(L("M78,22 Q90,18 100,24", lighten(hair, 0.4), 3, 0.7))
    d.add(L("M66,30 Q76,26 84,30", lighten(hair, 0.3), 2.4, 0.6))
    eyes(d, "round")
    brows(d, darken(hair, 0.3), 57)
    nose(d, skin)
    freckles(d, skin)
    mouth(d, "grin", 85, 8)
    blush(d, 0.25)
    head_close(d)
    return d


def woman_tote():
    """A young woman with a curly bob, bringing her tote bag."""
    d = Doc(160, 160)
    skin, hair = SKIN["golden"], HAIR["auburn"]
    age = "adult"
    # curly bob behind the head
    bumps = [(46, 78, 10), (44, 62, 11), (50, 44, 12), (64, 31, 12), (80, 27, 12), (96, 31, 12), (110, 44, 12),
             (116, 62, 11), (114, 78, 10), (52, 90, 8), (108, 90, 8)]
    for x, y, r in bumps:
        d.add(C(x, y, r + 1.6, OUTLINE, 0))
    for x, y, r in bumps:
        d.add(C(x, y, r, body_fill(d, hair), 0))
    # the tote: a baguette peeking over the right shoulder
    d.add(P("M118,104 C120,92 128,82 136,80 C142,80 144,86 140,94 L130,122 Z", "#e0a04a", SW))
    for y in (88, 96):
        d.add(L(f"M{132 + (88 - y) * 0.2},{y} L{138 + (88 - y) * 0.2},{y - 4}", "#f6d08e", 2.2))
    neck(d, skin, age)
    torso(d, "#f5c84c", age)
    b = BODY[age]
    # ribbed neckline
    d.add(P(f"M{80 - 17},{b['ny'] - 1} Q80,{b['ny'] + 18} {80 + 17},{b['ny'] - 1} Q80,{b['ny'] + 11} {80 - 17},{b['ny'] - 1} Z",
            darken("#f5c84c", 0.12), 2.4))
    arm_lines(d, "#f5c84c", age)
    # tote strap over the right shoulder and the top of the bag
    strap(d, 106, 112, 126, 170, "#f4f1ea", 8)
    d.add(P("M116,140 L150,136 L152,170 L118,170 Z", "#f4f1ea", SW))
    d.add(P("M126,150 Q134,144 142,150 Q134,160 126,150 Z", "#5dbb63", 2))
    ears(d, skin)
    for x in (50, 110):
        d.add(C(x, 78, 2.6, "#f5c84c", 1.6))
    face(d, skin)
    # curls over the forehead
    for x, y, r in ((58, 44, 9), (70, 38, 9.5), (84, 37, 9.5), (97, 42, 9), (106, 52, 7), (54, 54, 7)):
        d.add(C(x, y, r, body_fill(d, hair), SW))
    d.add(L("M66,34 Q72,31 78,32", lighten(hair, 0.4), 2.4, 0.7))
    standard_face(d, skin, hair, "round", "open")
    head_close(d)
    return d


def man_beanie():
    """A man with a ginger beard in a knitted beanie and a flannel shirt."""
    d = Doc(160, 160)
    skin, hair = SKIN["fair"], HAIR["ginger"]
    age = "adult"
    neck(d, skin, age)
    col = "#5d8f5a"
    torso(d, col, age, "v")
    b = BODY[age]
    # checks of the flannel
    for x in (34, 56, 104, 126):
        d.add(L(f"M{x},{b['top'] + 4} L{x},170", darken(col, 0.22), 3, 0.55))
    for y in (140, 156):
        d.add(L(f"M{b['x0'] + 2},{y} L{b['x1'] - 2},{y}", darken(col, 0.22), 3, 0.55))
    # shirt collar points
    for s in (-1, 1):
        d.add(P(f"M{80 + s * 20},{b['ny'] - 4} L{80 + s * 4},{b['ny'] + 20} L{80 + s * 24},{b['ny'] + 12} Z",
                lighten(col, 0.15), 2.6))
    buttons(d, ((80, 142), (80, 156)), "#f4f1ea")
    ears(d, skin)
    face(d, skin)
    # beard and moustache
    d.add(P("M52,70 C52,86 62,104 80,104 C98,104 108,86 108,70 C104,78 98,82 92,80 Q80,76 68,80 C62,82 56,78 52,70 Z",
            body_fill(d, hair), SW))
    d.add(P("M66,82 Q72,76 80,79 Q88,76 94,82 Q88,86 80,84 Q72,86 66,82 Z", darken(hair, 0.12), 2.2))
    d.add(P("M73,88 Q80,94 87,88 Q80,91 73,88 Z", "#8c3a2c", 2))
    # beanie with a turned-up brim and a pompom
    d.add(P("M50,52 C48,30 62,20 80,20 C98,20 112,30 110,52 Z", body_fill(d, "#4a90d9"), SW))
    d.add(C(80, 19, 9, "#f4f1ea", SW))
    d.add(C(77, 16, 3, "#ffffff", 0))
    for x in (62, 71, 80, 89, 98):
        d.add(L(f"M{x},{26 + abs(x - 80) * 0.25} L{x + (x - 80) * 0.08},48", darken("#4a90d9", 0.2), 2, 0.6))
    d.add(el("rect", x=47, y=46, width=66, height=14, rx=7, fill=darken("#4a90d9", 0.05), stroke=OUTLINE,
             stroke_width=SW))
    for x in range(53, 110, 6):
        d.add(L(f"M{x},49 L{x},57", darken("#4a90d9", 0.25), 1.6, 0.7))
    d.add(L("M60,30 Q68,25 78,24", "#ffffff", 3, 0.45))
    eyes(d, "round", 69)
    brows(d, darken(hair, 0.25), 62, sw=3)
    nose(d, skin, 76)
    blush(d, 0.35, 79)
    return d


def woman_headscarf():
    """A woman in a soft rose headscarf and a cream cardigan."""
    d = Doc(160, 160)
    skin = SKIN["brown"]
    scarf = "#e8899e"
    age = "adult"
    # the scarf's back: round the head and down over the shoulders
    d.add(P("M44,66 C42,36 58,22 80,22 C102,22 118,36 116,66 C118,88 124,104 132,118 L28,118 C36,104 42,88 44,66 Z",
            body_fill(d, scarf), SW))
    torso(d, "#f4e6cf", age)
    b = BODY[age]
    # top under the cardigan
    d.add(P(f"M60,{b['top'] - 4} L100,{b['top'] - 4} L94,170 L66,170 Z", "#3fa7a0", 2.6))
    for s in (-1, 1):
        d.add(L(f"M{80 + s * 16},{b['top']} L{80 + s * 14},170", OUTLINE, 2.6))
    buttons(d, ((98, 146), (98, 160)), "#c98f55")
    # the scarf's front drape over the chest
    d.add(P("M50,92 C52,112 66,124 80,126 C94,124 108,112 110,92 C112,110 106,130 92,138 C84,142 76,142 68,138 "
            "C54,130 48,110 50,92 Z", body_fill(d, scarf), SW))
    d.add(L("M62,118 Q72,128 84,128", darken(scarf, 0.2), 2.2, 0.7))
    # face opening framed by the scarf
    face(d, skin)
    d.add(P("M47,70 C46,42 60,28 80,28 C100,28 114,42 113,70 C112,82 109,92 104,98 C108,84 108,70 106,60 "
            "C102,46 92,40 80,40 C68,40 58,46 54,60 C52,70 52,84 56,98 C51,92 48,82 47,70 Z",
            body_fill(d, scarf), SW))
    d.add(L("M60,34 Q70,28 82,28", "#ffffff", 3, 0.45))
    d.add(C(106, 96, 3.2, "#f5c84c", 1.8))
    brows(d, "#3a2418", 58)
    eyes(d, "round")
    nose(d, skin)
    mouth(d, "smile")
    blush(d, 0.35)
    return d


def man_glasses():
    """A man with a short fade and square glasses, in a sweater vest."""
    d = Doc(160, 160)
    skin, hair = SKIN["deep"], HAIR["black"]
    age = "adult"
    neck(d, skin, age)
    torso(d, "#bfe0f5", age)
    b = BODY[age]
    # sweater vest over the shirt
    d.add(P(f"M40,{b['top'] + 6} C46,{b['top'] + 2} 56,{b['top'] - 2} 62,{b['top'] - 3} L80,{b['top'] + 30} "
            f"L98,{b['top'] - 3} C104,{b['top'] - 2} 114,{b['top'] + 2} 120,{b['top'] + 6} L122,170 L38,170 Z",
            body_fill(d, "#3a5a8c"), SW))
    for x in range(46, 120, 10):
        d.add(L(f"M{x},164 L{x},170", lighten("#3a5a8c", 0.2), 2, 0.7))
    # shirt collar
    for s in (-1, 1):
        d.add(P(f"M{80 + s * 15},{b['ny'] - 4} L{80 + s * 2},{b['ny'] + 10} L{80 + s * 20},{b['ny'] + 10} Z",
                "#ffffff", 2.6))
    ears(d, skin)
    face(d, skin)
    # close-cut hair: a flat cap of black over the crown
    d.add(P("M50,62 C48,38 62,28 80,28 C98,28 112,38 110,62 C108,54 104,48 100,46 Q80,42 60,46 C56,48 52,54 50,62 Z",
            hair, SW))
    d.add(L("M60,36 Q70,31 84,31", "#5a4a44", 3, 0.8))
    glass_tint(d, "square")
    eyes(d, "round")
    brows(d, "#1a1410", 56)
    glasses(d, "square", "#2f2624")
    nose(d, skin)
    mouth(d, "grin", 86, 8)
    blush(d, 0.3)
    return d


def grandma_bun():
    """A grandmother with a white bun, round glasses and a pearl necklace."""
    d = Doc(160, 160)
    skin, hair = SKIN["porcelain"], HAIR["white"]
    age = "adult"
    neck(d, skin, age)
    col = "#ab8fd6"
    torso(d, col, age, "v")
    b = BODY[age]
    # blouse in the V, the cardigan's edges and buttons
    d.add(P(f"M68,{b['ny'] + 2} L80,{b['ny'] + 26} L92,{b['ny'] + 2} Q80,{b['ny'] + 8} 68,{b['ny'] + 2} Z",
            "#fffaf0", 2.4))
    buttons(d, ((80, 146), (80, 160)), "#fffaf0")
    for k, x in enumerate(range(64, 98, 5)):
        y = b["ny"] + 6 + 8 * (1 - ((x - 80) / 16) ** 2)
        d.add(C(x, y, 2.6, "#ffffff", 1.4))
    arm_lines(d, col, age)
    ears(d, skin)
    face(d, skin)
    # soft waves back into a bun on top
    d.add(C(80, 24, 12, body_fill(d, hair), SW))
    d.add(L("M72,20 Q80,14 88,20", "#ffffff", 2.4, 0.9))
    d.add(L("M71,28 Q80,32 89,28", "#cfc9c2", 2, 0.9))
    d.add(P("M49,68 C46,44 60,32 80,32 C100,32 114,44 111,68 C108,60 106,54 100,50 Q90,46 84,50 Q80,42 76,50 "
            "Q70,46 60,50 C54,54 52,60 49,68 Z", body_fill(d, hair), SW, stroke="#7f776f"))
    d.add(P("M49,68 C46,44 60,32 80,32 C100,32 114,44 111,68 C108,60 106,54 100,50 Q90,46 84,50 Q80,42 76,50 "
            "Q70,46 60,50 C54,54 52,60 49,68 Z", "none", SW))
    d.add(L("M60,42 Q68,38 76,40 M86,40 Q94,38 102,44", "#cfc9c2", 2, 0.9))
    glass_tint(d, "round")
    eyes(d, "happy", 69)
    smile_lines(d, skin)
    brows(d, "#a39b93", 57)
    glasses(d, "round", "#c98a1e")
    # the glasses chain
    d.add(L("M52,66 Q50,90 60,104 M108,66 Q110,90 100,104", "#c98a1e", 1.4, 0.9))
    nose(d, skin)
    mouth(d, "smile", 86)
    blush(d, 0.45)
    return d


def grandpa_cap():
    """A grandfather in a flat cap with a grey moustache and a bow tie."""
    d = Doc(160, 160)
    skin, hair = SKIN["umber"], HAIR["grey"]
    age = "adult"
    neck(d, skin, age)
    col = "#c9a877"
    torso(d, col, age, "v")
    b = BODY[age]
    d.add(P(f"M66,{b['ny']} L80,{b['ny'] + 28} L94,{b['ny']} Z", "#fffaf0", 2.4))
    for s in (-1, 1):
        d.add(P(f"M{80 + s * 14},{b['ny'] - 4} L{80 + s * 2},{b['ny'] + 6} L{80 + s * 17},{b['ny'] + 8} Z",
                "#fffaf0", 2.4))
    # bow tie
    d.add(P(f"M80,{b['ny'] + 9} L68,{b['ny'] + 3} L68,{b['ny'] + 16} Z", "#e2594b", 2.4))
    d.add(P(f"M80,{b['ny'] + 9} L92,{b['ny'] + 3} L92,{b['ny'] + 16} Z", "#e2594b", 2.4))
    d.add(C(80, b['ny'] + 9.5, 3.2, "#c7453a", 2))
    # cardigan edges, buttons and elbow shading
    for s in (-1, 1):
        d.add(L(f"M{80 + s * 15},{b['ny'] + 2} L{80 + s * 2},170", darken(col, 0.35), 2.6))
    buttons(d, ((86, 150), (84, 164)), "#8a5a32")
    arm_lines(d, col, age)
    ears(d, skin)
    face(d, skin)
    # grey hair at the temples
    for s in (-1, 1):
        d.add(P(f"M{80 + s * 30},74 C{80 + s * 32},64 {80 + s * 30},56 {80 + s * 26},52 L{80 + s * 20},58 "
                f"C{80 + s * 24},62 {80 + s * 26},68 {80 + s * 30},74 Z", hair, 2.6))
    # flat cap
    tw = "#9c7a54"
    d.add(P("M47,56 C44,34 60,24 82,24 C104,24 116,34 114,52 C104,48 70,46 47,56 Z", body_fill(d, tw), SW))
    d.add(P("M47,56 C64,46 98,44 114,52 C118,56 112,60 104,58 C90,54 66,56 52,62 C46,62 44,60 47,56 Z",
            darken(tw, 0.15), SW))
    d.add(L("M62,34 Q72,29 84,29", "#ffffff", 3, 0.4))
    for x, y in ((66, 38), (80, 34), (94, 37), (72, 44), (88, 42)):
        d.add(L(f"M{x - 3},{y} L{x + 3},{y}", darken(tw, 0.25), 1.6, 0.7))
    eyes(d, "happy", 69)
    smile_lines(d, skin)
    brows(d, "#e6e2dc", 60, sw=3.4)
    nose(d, skin)
    # moustache over a smile
    d.add(L("M74,88 Q80,92 86,88", OUTLINE, 2.6))
    d.add(P("M64,84 Q70,76 80,80 Q90,76 96,84 Q90,88 80,85 Q70,88 64,84 Z", "#e6e2dc", 2.4, stroke="#6f665e"))
    blush(d, 0.3)
    return d


def woman_scarf():
    """A woman with an afro puff and gold hoops, wrapped in a red knit scarf."""
    d = Doc(160, 160)
    skin, hair = SKIN["umber"], HAIR["black"]
    age = "adult"
    # the puff behind the headband
    d.add(C(80, 24, 22, body_fill(d, hair), SW))
    d.add(L("M66,14 Q74,8 84,8", "#5a4a44", 3, 0.8))
    neck(d, skin, age)
    torso(d, "#34507e", age)
    b = BODY[age]
    # coat lapels and buttons
    for s in (-1, 1):
        d.add(P(f"M{80 + s * 22},{b['top'] - 2} L{80 + s * 30},{b['top'] + 24} L{80 + s * 10},170 L{80 + s * 4},170 Z",
                darken("#34507e", 0.12), 2.6))
    buttons(d, ((66, 152), (94, 152)), "#f5c84c")
    # scarf: a thick wrap round the neck and one tail falling down
    red = "#d9534a"
    d.add(P("M96,116 L108,118 L112,160 Q104,164 96,160 Z", body_fill(d, red), SW))
    for y in (128, 140, 152):
        d.add(L(f"M{98},{y} L{110},{y + 1}", darken(red, 0.2), 2, 0.7))
    d.add(P("M50,108 C52,98 66,96 80,98 C94,96 108,98 110,108 C112,118 100,126 80,126 C60,126 48,118 50,108 Z",
            body_fill(d, red), SW))
    for x in (60, 70, 80, 90, 100):
        d.add(L(f"M{x},{101 + abs(x - 80) * 0.1} L{x + 1},{123 - abs(x - 80) * 0.12}", darken(red, 0.2), 2, 0.6))
    ears(d, skin)
    for x in (50, 110):
        d.add(C(x, 86, 6, "none", 5.6, stroke=OUTLINE))
        d.add(C(x, 86, 6, "none", 2.6, stroke="#f5c84c"))
    face(d, skin)
    # hairline, edges and the yellow headband
    d.add(P("M49,66 C46,42 60,30 80,30 C100,30 114,42 111,66 C108,56 104,48 96,46 Q80,42 64,46 C56,48 52,56 49,66 Z",
            body_fill(d, hair), SW))
    d.add(P("M50,48 C58,34 102,34 110,48 L108,54 C98,42 62,42 52,54 Z", "#f5c84c", 2.6))
    brows(d, "#1e1410", 57)
    eyes(d, "round")
    nose(d, skin)
    mouth(d, "open")
    blush(d, 0.35)
    return d


def student_glasses():
    """A student with a side part and round glasses, in a denim jacket."""
    d = Doc(160, 160)
    skin, hair = SKIN["fair"], HAIR["black"]
    age = "adult"
    neck(d, skin, age)
    torso(d, "#6f9ed3", age)
    b = BODY[age]
    # white tee, jacket collar, pocket, messenger strap
    d.add(P(f"M62,{b['top'] - 3} Q80,{b['top'] + 8} 98,{b['top'] - 3} L96,170 L64,170 Z", "#fffaf0", 2.6))
    for s in (-1, 1):
        d.add(P(f"M{80 + s * 16},{b['ny'] - 4} L{80 + s * 30},{b['top'] + 4} L{80 + s * 20},{b['top'] + 26} "
                f"L{80 + s * 16},170 L{80 + s * 22},170 Z", darken("#6f9ed3", 0.1), 2.6))
    d.add(el("rect", x=34, y=140, width=16, height=12, rx=2, fill="none", stroke=darken("#6f9ed3", 0.3),
             stroke_width=2))
    strap(d, 42, 116, 112, 170, "#8a5a32", 8)
    arm_lines(d, "#6f9ed3", age)
    ears(d, skin)
    face(d, skin)
    # side-parted hair sweeping to the right
    d.add(P("M49,66 C44,40 60,26 80,26 C102,26 116,40 111,66 C110,58 108,52 106,48 C94,54 76,50 66,42 "
            "C62,48 58,52 54,52 C52,56 50,60 49,66 Z", body_fill(d, hair), SW))
    d.add(L("M66,42 Q62,34 64,30", "#5a4a44", 2, 0.9))
    d.add(L("M72,32 Q86,28 98,34", "#5a4a44", 3, 0.8))
    glass_tint(d, "round")
    eyes(d, "round")
    brows(d, "#1e1612", 56)
    glasses(d, "round", "#2f2624")
    nose(d, skin)
    mouth(d, "smile")
    blush(d, 0.35)
    return d


def grandma_sunhat():
    """A grandmother with short grey curls under a straw hat with a flower."""
    d = Doc(160, 160)
    skin, hair = SKIN["brown"], HAIR["grey"]
    age = "adult"
    neck(d, skin, age)
    col = "#f29cb7"
    torso(d, col, age)
    b = BODY[age]
    # a frilled collar and a string of wooden beads
    d.add(P(f"M{80 - 20},{b['ny'] - 1} Q80,{b['ny'] + 20} {80 + 20},{b['ny'] - 1} Q80,{b['ny'] + 12} {80 - 20},{b['ny'] - 1} Z",
            "#fffaf0", 2.4))
    for k in range(9):
        t = (k - 4) / 4
        d.add(C(80 + t * 24, b["ny"] + 22 - 8 * t * t, 3.4, ("#5dbb63", "#f5c84c", "#4a90d9")[k % 3], 1.8))
    arm_lines(d, col, age)
    # curls showing under the brim, round the ears
    for x, y in ((50, 56), (47, 66), (49, 77), (110, 56), (113, 66), (111, 77)):
        d.add(C(x, y, 7, body_fill(d, hair), 2.6))
    ears(d, skin)
    face(d, skin)
    for x, y in ((60, 57), (70, 55), (90, 55), (100, 57)):
        d.add(C(x, y, 5.5, body_fill(d, hair), 2.4))
    # straw hat: wide brim and a crown with a ribbon and a flower
    straw = "#ecc57a"
    d.add(P("M20,52 C20,40 50,36 80,36 C110,36 140,40 140,52 C140,60 110,58 80,56 C50,58 20,60 20,52 Z",
            body_fill(d, straw), SW))
    d.add(P("M52,44 C52,22 64,12 80,12 C96,12 108,22 108,44 Q80,50 52,44 Z", body_fill(d, straw), SW))
    d.add(P("M52,38 Q80,44 108,38 L108,45 Q80,51 52,45 Z", "#5dbb63", 2.4))
    for k in range(5):
        import math
        a = math.radians(k * 72 - 90)
        d.add(C(100 + 5 * math.cos(a), 40 + 5 * math.sin(a), 4, "#ffffff", 1.8))
    d.add(C(100, 40, 2.8, "#f5c84c", 1.4))
    for x in range(30, 132, 10):
        d.add(L(f"M{x},{50 + abs(x - 80) * 0.03} L{x + 4},{54}", darken(straw, 0.2), 1.4, 0.6))
    d.add(L("M60,22 Q68,16 78,15", "#ffffff", 3, 0.5))
    brows(d, "#cfc9c2", 60)
    eyes(d, "round", 70)
    smile_lines(d, skin)
    nose(d, skin, 77)
    mouth(d, "open", 86)
    blush(d, 0.35)
    return d


CAST = (
    ("kid_pigtails", kid_pigtails),
    ("kid_cap", kid_cap),
    ("teen_headphones", teen_headphones),
    ("teen_jacket", teen_jacket),
    ("woman_tote", woman_tote),
    ("man_beanie", man_beanie),
    ("woman_headscarf", woman_headscarf),
    ("man_glasses", man_glasses),
    ("student_glasses", student_glasses),
    ("woman_scarf", woman_scarf),
    ("grandma_bun", grandma_bun),
    ("grandpa_cap", grandpa_cap),
    ("grandma_sunhat", grandma_sunhat),
)


def docs():
    for name, fn in CAST:
        yield "customers", name, fn()
