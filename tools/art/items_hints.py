"""The first-time hints' mark: a lit bulb on a sky-blue disc, round like the goals' marks (light
ring, coloured disc, dark outline). 64 x 64, shown at 60 px on the hint card."""

from items_food import C, L, P
from items_goals import _round
from items_svg import Doc


def hint():
    d = Doc(64, 64)
    _round(d, "#7cc6f2")
    # the glass, its screw base and its filament, with two short glints beside it
    for glint in ("M19,24 L16.5,22", "M45,24 L47.5,22"):
        d.add(L(glint, "#fffaf0", 2.6))
    d.add(P("M32,16 C24,16 20,22 20,28 C20,33 23,36 26,39 L26,43 L38,43 L38,39 C41,36 44,33 44,28 "
            "C44,22 40,16 32,16 Z", "#ffe27a", 2.6))
    d.add(P("M26,43 L38,43 L37,49 L27,49 Z", "#c9b79c", 2.4))
    d.add(L("M27,46 L37,46", "#5a3a1e", 1.6))
    d.add(L("M29,35 L31,28 L33,32 L35,27", "#e08a1c", 2))
    d.add(L("M25,25 C26,22 28,20 30,19.5", "#ffffff", 2.2, opacity=0.8))
    d.add(C(32, 51.5, 2.2, "#5a3a1e", 0))
    return d


def docs():
    yield "ui", "hint", hint()
