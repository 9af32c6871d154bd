"""Small SVG writing helpers shared by the art generators.

Everything here emits only what SDL_image's built-in SVG renderer draws
well: paths, basic shapes, groups with transforms and gradients in <defs>.
"""

import math
import os

OUTLINE = "#5a3a1e"
CREAM = "#fff4e0"


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {attrs(kw)}/>"


class Doc:
    """One SVG file: collects gradients and body elements."""

    def __init__(self, w, h, vb=None):
        self.w, self.h = w, h
        self.vb = vb or (0, 0, w, h)
        self.defs = []
        self.body = []
        self.n = 0

    def _id(self):
        self.n += 1
        return f"g{self.n}"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id()
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{pct(x1)}" y1="{pct(y1)}" x2="{pct(x2)}" y2="{pct(y2)}">'
            + _stops(stops) + "</linearGradient>")
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._id()
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{pct(cx)}" cy="{pct(cy)}" r="{pct(r)}">'
            + _stops(stops) + "</radialGradient>")
        return f"url(#{gid})"

    def add(self, *items):
        for s in items:
            if isinstance(s, (list, tuple)):
                self.add(*s)
            else:
                self.body.append(s)

    def group(self, transform, fn, *args, **kw):
        self.body.append(f'<g transform="{transform}">')
        r = fn(self, *args, **kw)
        self.body.append("</g>")
        return r

    def text(self):
        vb = " ".join(fmt(v) for v in self.vb)
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(self.w)}" height="{fmt(self.h)}" '
                f'viewBox="{vb}">')
        defs = ("<defs>" + "".join(self.defs) + "</defs>") if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.body) + "\n</svg>\n"


def pct(v):
    # the renderer reads bare fractions as user units; percentages are safe
    return fmt(float(v) * 100) + "%"


def _stops(stops):
    out = []
    for st in stops:
        o, c = st[0], st[1]
        a = st[2] if len(st) > 2 else 1
        op = f' stop-opacity="{fmt(a)}"' if a != 1 else ""
        out.append(f'<stop offset="{fmt(o)}" stop-color="{c}"{op}/>')
    return "".join(out)


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(doc.text())


# ---- geometry -------------------------------------------------------------

def rot(pts, deg, cx, cy):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def smooth(pts, closed=False):
    """A smooth path through the midpoints of a point list (quadratic joins)."""
    if len(pts) < 3:
        return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    if closed:
        mids = [((pts[i][0] + pts[(i + 1) % len(pts)][0]) / 2, (pts[i][1] + pts[(i + 1) % len(pts)][1]) / 2)
                for i in range(len(pts))]
        d = f"M{fmt(mids[-1][0])},{fmt(mids[-1][1])}"
        for i, p in enumerate(pts):
            d += f" Q{fmt(p[0])},{fmt(p[1])} {fmt(mids[i][0])},{fmt(mids[i][1])}"
        return d + " Z"
    d = f"M{fmt(pts[0][0])},{fmt(pts[0][1])}"
    for i in range(1, len(pts) - 1):
        mx, my = (pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2
        if i == len(pts) - 2:
            mx, my = pts[-1]
        d += f" Q{fmt(pts[i][0])},{fmt(pts[i][1])} {fmt(mx)},{fmt(my)}"
    return d


def poly_d(pts, closed=True):
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    return d + (" Z" if closed else "")


def star_pts(cx, cy, r_out, r_in, n=5, start=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def round_star_d(cx, cy, r_out, r_in, n=5, start=-90):
    """A star with softly rounded tips (the house style has no sharp corners)."""
    pts = star_pts(cx, cy, r_out, r_in, n, start)
    return smooth_corners(pts, 0.18)


def smooth_corners(pts, k=0.2):
    """Closed polygon with each corner replaced by a short quadratic curve."""
    n = len(pts)
    d = ""
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        a = (p1[0] + (p0[0] - p1[0]) * k, p1[1] + (p0[1] - p1[1]) * k)
        b = (p1[0] + (p2[0] - p1[0]) * k, p1[1] + (p2[1] - p1[1]) * k)
        d += ("M" if i == 0 else " L") + f"{fmt(a[0])},{fmt(a[1])} Q{fmt(p1[0])},{fmt(p1[1])} {fmt(b[0])},{fmt(b[1])}"
    return d + " Z"


def lighten(c, t):
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    r, g, b = (round(v + (255 - v) * t) for v in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def darken(c, t):
    # towards a warm dark rather than black, so shades never turn grey
    return mix(c, "#3a1c0c", t)


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def shaded(doc, base, direction="down", hi=0.35, lo=0.22):
    """A soft light-to-shade fill for one body colour."""
    if direction == "down":
        return doc.lin([(0, lighten(base, hi)), (0.45, base), (1, darken(base, lo))], 0.2, 0, 0.5, 1)
    return doc.lin([(0, lighten(base, hi)), (0.5, base), (1, darken(base, lo))], 0, 0, 1, 1)
