"""The tutorial's guide, a friendly baker in a tall hat and an apron, in
three poses (talking, pointing, cheering), the pointing hand that shows
which button to press and the glowing ring drawn round that button.

Guide pictures are 220 x 260, waist up, the body cut by the bottom edge;
the head sits at the same place in every pose so the engine can swap poses
without a jump. The pointing pose points to the right (mirror it to point
left); its fingertip is at (216, 162)."""

import math

from items_customers import HAIR, SKIN, blush, body_fill, brows, ears, eyes, face, mouth, nose, skin_fill
from items_food import C, E, L, P, hi
from items_gacha import sparkle4
from items_svg import OUTLINE, Doc, darken, el, fmt, lighten

SKIN_B = SKIN["golden"]
HAIR_B = HAIR["brown"]
COAT = "#fffaf0"
COAT_SH = "#e6dccb"
APRON = "#e0874a"
SCARF = "#e2594b"
HEAD_T = "translate(-4 0) scale(1.3)"  # standard head frame (centre 80, 66) to (100, 86)


def sleeve(d, pts, w=26):
    path = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    d.add(L(path, OUTLINE, w + 7))
    d.add(L(path, COAT, w))


def hand_open(d, x, y, ang=0, s=1.0):
    """An open palm with a thumb, facing the viewer."""
    d.add(f'<g transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(ang)}) scale({fmt(s)})">')
    for k, (fx, fy, h) in enumerate(((-9, -14, 13), (-3, -17, 15), (3, -17, 15), (9, -14, 13))):
        d.add(el("rect", x=fx - 3.4, y=fy - h / 2, width=6.8, height=h + 6, rx=3.4, fill=skin_fill(d, SKIN_B),
                 stroke=OUTLINE, stroke_width=2.8))
    d.add(P("M-13,-8 C-14,6 -8,13 0,13 C8,13 14,6 13,-8 Z", skin_fill(d, SKIN_B), 3))
    d.add(P("M-12,-2 C-20,-6 -22,-12 -18,-14 C-14,-15 -11,-10 -9,-6", skin_fill(d, SKIN_B), 2.8))
    d.add("</g>")


def fist(d, x, y, r=12):
    d.add(C(x, y, r, skin_fill(d, SKIN_B), 3))
    d.add(L(f"M{fmt(x - r * 0.55)},{fmt(y - r * 0.2)} Q{fmt(x)},{fmt(y - r * 0.55)} {fmt(x + r * 0.55)},{fmt(y - r * 0.2)}",
            darken(SKIN_B, 0.3), 2))


def point_hand(d, x, y):
    """A fist with the index finger out, pointing right; (x, y) is the wrist."""
    d.add(el("rect", x=x + 6, y=y - 12, width=34, height=11, rx=5.5, fill=skin_fill(d, SKIN_B), stroke=OUTLINE,
             stroke_width=3))
    d.add(P(f"M{x - 4},{y - 12} C{x + 12},{y - 16} {x + 20},{y - 8} {x + 20},{y + 2} C{x + 20},{y + 12} {x + 10},"
            f"{y + 15} {x},{y + 13} C{x - 8},{y + 10} {x - 8},{y - 8} {x - 4},{y - 12} Z", skin_fill(d, SKIN_B), 3))
    d.add(L(f"M{x + 6},{y + 1} L{x + 16},{y + 1} M{x + 5},{y + 7} L{x + 14},{y + 7}", darken(SKIN_B, 0.3), 2))


def hat(d):
    # a tall pleated chef's hat: three puffs on a band
    puffs = ((72, 40, 20), (128, 40, 20), (100, 33, 23))
    for x, y, r in puffs:
        d.add(C(x, y, r + 1.8, OUTLINE, 0))
    for x, y, r in puffs:
        d.add(C(x, y, r, "#ffffff", 0))
    d.add(el("rect", x=60, y=36, width=80, height=24, fill="#ffffff"))
    # one soft shade on the right, the pleats, then the band
    d.add(E(132, 46, 12, 14, "#e6dccb", 0, opacity=0.8))
    d.add(L("M84,32 L84,56 M100,26 L100,56 M116,32 L116,56", "#ddd5c8", 2.6))
    d.add(el("rect", x=56, y=50, width=88, height=20, rx=8, fill="#ffffff", stroke=OUTLINE, stroke_width=3.5))
    d.add(L("M62,56 L100,56", "#e6e0d6", 2.6))
    d.add(hi(86, 20, 10, 5, -20, 0.9, "#fffdf6"))


def head(d, eye_kind="round", mouth_kind="smile"):
    d.add(f'<g transform="{HEAD_T}">')
    ears(d, SKIN_B)
    face(d, SKIN_B)
    # short brown hair showing below the hat at the temples
    for s in (-1, 1):
        d.add(P(f"M{80 + s * 30},66 C{80 + s * 31},58 {80 + s * 29},50 {80 + s * 25},46 L{80 + s * 16},50 "
                f"C{80 + s * 22},54 {80 + s * 26},60 {80 + s * 30},66 Z", body_fill(d, HAIR_B), 2.4))
    eyes(d, eye_kind, 68)
    brows(d, darken(HAIR_B, 0.3), 58, sw=2.6)
    nose(d, SKIN_B)
    mouth(d, mouth_kind, 85, 8)
    blush(d, 0.5)
    d.add("</g>")
    hat(d)


def body(d):
    # the chef's coat, cut by the bottom edge
    coat = "M30,270 L30,196 C30,172 46,160 70,156 L86,152 Q100,164 114,152 L130,156 C154,160 170,172 170,196 L170,270 Z"
    d.add(el("rect", x=89, y=124, width=22, height=34, rx=6, fill=darken(SKIN_B, 0.1), stroke=OUTLINE,
             stroke_width=3))
    d.add(P(coat, d.lin([(0, "#ffffff"), (0.6, COAT), (1, COAT_SH)], 0.1, 0, 0.8, 1), 3.5))
    # double row of buttons and a crossed front
    d.add(L("M86,156 Q112,178 120,206", COAT_SH, 3))
    for x, y in ((82, 176), (82, 194), (118, 176), (118, 194)):
        d.add(C(x, y, 3.4, "#c98f55", 2))
    # neckerchief
    d.add(P("M78,150 Q100,166 122,150 L118,160 Q100,172 82,160 Z", SCARF, 3))
    d.add(P("M92,162 L108,162 L104,182 L96,182 Z", darken(SCARF, 0.1), 2.8))
    # apron tied at the waist, with a pocket and a little whisk in it
    d.add(P("M46,212 L154,212 L160,270 L40,270 Z", body_fill(d, APRON), 3.5))
    d.add(el("rect", x=42, y=206, width=116, height=11, rx=5, fill=darken(APRON, 0.15), stroke=OUTLINE,
             stroke_width=3))
    d.add(L("M136,210 Q146,222 140,234 M136,210 Q128,224 132,236", darken(APRON, 0.2), 3))
    d.add(el("rect", x=104, y=236, width=30, height=24, rx=5, fill=lighten(APRON, 0.15), stroke=OUTLINE,
             stroke_width=2.8))
    d.add(L("M52,224 L52,262", "#ffffff", 4, 0.35))


def guide_talk():
    d = Doc(220, 270)
    body(d)
    # left arm resting at the side, right hand raised as if explaining
    sleeve(d, [(52, 172), (44, 214), (54, 238)])
    fist(d, 58, 242, 11)
    sleeve(d, [(148, 172), (168, 204), (176, 176)])
    hand_open(d, 178, 156, 12, 1.05)
    head(d, "round", "open")
    return d


def guide_point():
    d = Doc(220, 270)
    body(d)
    sleeve(d, [(52, 172), (44, 214), (54, 238)])
    fist(d, 58, 242, 11)
    # the right arm stretched out to the right, finger pointing along it
    sleeve(d, [(148, 172), (166, 170), (172, 168)], 24)
    point_hand(d, 176, 168)
    head(d, "round", "smile")
    sparkle4(d, 204, 146, 7)
    return d


def guide_cheer():
    d = Doc(220, 270)
    body(d)
    # both arms up in a cheer
    sleeve(d, [(54, 172), (34, 146), (28, 112)])
    fist(d, 28, 100, 12)
    sleeve(d, [(146, 172), (166, 146), (172, 112)])
    fist(d, 172, 100, 12)
    head(d, "happy", "open")
    for x, y, r in ((18, 64, 9), (202, 60, 8), (196, 142, 6), (24, 150, 5)):
        sparkle4(d, x, y, r)
    for x, y, c, a in ((44, 40, "#4a90d9", 20), (160, 70, "#5dbb63", -30), (190, 20, "#f29cb7", 40),
                       (14, 22, "#f5c84c", -10)):
        d.add(el("rect", x=x - 6, y=y - 3, width=12, height=6, rx=3, fill=c, stroke=OUTLINE, stroke_width=2,
                 transform=f"rotate({a} {x} {y})"))
    return d


# ---------------------------------------------------------------- the pointing hand and the ring

def hand():
    """96 x 96: a hand pointing up and a little left. Its fingertip, the
    point to put on the target, is at (22, 8)."""
    d = Doc(96, 96)
    d.add('<g transform="rotate(-18 48 60)">')
    # sleeve cuff
    d.add(el("rect", x=32, y=78, width=42, height=22, rx=8, fill=COAT, stroke=OUTLINE, stroke_width=3.5))
    d.add(L("M36,84 L70,84", COAT_SH, 3))
    # the fist
    fist_d = "M28,48 C28,40 36,38 42,40 L70,42 C78,42 80,50 78,58 L76,72 C74,80 66,82 56,82 L42,82 C32,82 28,74 28,66 Z"
    d.add(P(fist_d, skin_fill(d, SKIN_B), 3.5))
    # the index finger, straight up
    d.add(el("rect", x=30, y=4, width=15, height=48, rx=7.5, fill=skin_fill(d, SKIN_B), stroke=OUTLINE,
             stroke_width=3.5))
    d.add(L("M33.5,12 L33.5,28", "#ffffff", 3, 0.55))
    # the curled fingers and the thumb across them
    for y in (48, 58, 68):
        d.add(L(f"M60,{y} Q70,{y - 1} 74,{y + 4}", darken(SKIN_B, 0.32), 2.4))
    d.add(P("M30,60 C40,56 52,58 56,64 C58,70 52,72 46,70 C40,68 34,68 30,66 Z", skin_fill(d, SKIN_B), 3))
    d.add(el("rect", x=33, y=4, width=9, height=6, rx=3, fill="#f6d9c2", opacity=0.9))
    d.add("</g>")
    return d


def highlight():
    """128 x 128: a glowing rounded-square ring, drawn round the button a step
    wants pressed (scale it to the button plus about 16 px on each side)."""
    d = Doc(128, 128)
    d.add(el("rect", x=4, y=4, width=120, height=120, rx=30, fill="none", stroke="#fff3a0", stroke_width=8,
             opacity=0.5))
    d.add(el("rect", x=9, y=9, width=110, height=110, rx=26, fill="none", stroke=OUTLINE, stroke_width=7))
    d.add(el("rect", x=9, y=9, width=110, height=110, rx=26, fill="none", stroke="#f5c84c", stroke_width=4))
    d.add(el("rect", x=9, y=9, width=110, height=110, rx=26, fill="none", stroke="#ffffff", stroke_width=1.6,
             stroke_dasharray="14 16", opacity=0.9))
    for x, y in ((9, 9), (119, 9), (119, 119), (9, 119)):
        sparkle4(d, x, y, 7, "#ffffff", "#e0a82e", 1.6)
    return d


def docs():
    yield "tutorial", "guide_talk", guide_talk()
    yield "tutorial", "guide_point", guide_point()
    yield "tutorial", "guide_cheer", guide_cheer()
    yield "tutorial", "hand", hand()
    yield "tutorial", "highlight", highlight()
