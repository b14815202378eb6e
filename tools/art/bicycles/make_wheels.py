#!/usr/bin/env python3
"""Draws the bicycle's wheels, tyres, tyre icons, the pump's swelling tyre and the wrench step's inner tube.

Writes assets/art/bicycles/wheels/ (wheel-NN.svg with both wheels in bike coordinates, wheel-single-NN.svg
centred on the hub, pump and tube pictures, pump.clips.json) and assets/art/bicycles/parts/6/ (tyre-NN.svg
around both hubs, icon-NN.svg centred). Run it from anywhere; it rewrites every file it owns.
"""
import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
WHEELS = ROOT / "assets/art/bicycles/wheels"
TYRES = ROOT / "assets/art/bicycles/parts/6"

FRONT_HUB = (85, 295)
REAR_HUB = (575, 295)
RIM_R = 118          # rim and spokes stay inside this radius
TYRE_IN, TYRE_OUT = 118, 158
TYRE_MID = (TYRE_IN + TYRE_OUT) / 2
PUMP_FRAMES = 100
TUBE_FRAMES = 30
TUBE_ANGLE = 115     # the tube comes out at the lower back of the rear wheel, clear of mudguard and frame
ICON_SIZE = 110

PLUM = "#43295c"
PINK, TEAL, YELLOW, VIOLET = "#ff5d9e", "#27c8c0", "#ffd23f", "#9d6bff"
ORANGE, GREEN, CREAM, CHROME = "#ffa630", "#5cd65c", "#fff6e0", "#dfe6f5"
TYRE, TREAD, CHROME_SHADE, WHITE = "#62557f", "#4d3f6b", "#a3aecb", "#ffffff"
RED, SKY, NAVY, BROWN = "#ff4f5e", "#8fdcff", "#3b3f8f", "#a8764f"

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" stroke-linecap="round" stroke-linejoin="round">\n'


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def polar(r, deg):
    """A point at radius r, deg degrees clockwise from straight up."""
    a = math.radians(deg)
    return r * math.sin(a), -r * math.cos(a)


def pts(points):
    return " ".join(f"{f(x)} {f(y)}" for x, y in points)


def poly(points, fill, stroke=PLUM, width=4, extra=""):
    return f'<path d="M{pts(points)}z" fill="{fill}" stroke="{stroke}" stroke-width="{width}"{extra}/>'


def circle(r, fill="none", stroke="none", width=0, cx=0, cy=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(width)}"' if stroke != "none" else ""
    c = f' cx="{f(cx)}" cy="{f(cy)}"' if cx or cy else ""
    return f'<circle{c} r="{f(r)}" fill="{fill}"{s}{extra}/>'


def around(n, r, motif, offset=0.0, turn=True):
    """n copies of a motif drawn at (0,0) (x along the ring, -y outwards), spaced evenly at radius r."""
    out = []
    for i in range(n):
        deg = offset + 360 * i / n
        if turn:
            out.append(f'<g transform="rotate({f(deg)}) translate(0 {f(-r)})">{motif}</g>')
        else:
            x, y = polar(r, deg)
            out.append(f'<g transform="translate({f(x)} {f(y)})">{motif}</g>')
    return "".join(out)


def star(r_out, r_in, n=5, rot=0.0):
    return [polar(r_out if i % 2 == 0 else r_in, rot + 180 * i / n) for i in range(2 * n)]


def heart_path(s):
    return (f"M0 {f(s*0.9)}C{f(-s*1.3)} {f(s*0.1)} {f(-s*0.9)} {f(-s*0.95)} 0 {f(-s*0.4)}"
            f"C{f(s*0.9)} {f(-s*0.95)} {f(s*1.3)} {f(s*0.1)} 0 {f(s*0.9)}z")


def arc(r, a0, a1, stroke, width, extra=""):
    x0, y0 = polar(r, a0)
    x1, y1 = polar(r, a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return (f'<path d="M{f(x0)} {f(y0)}A{f(r)} {f(r)} 0 {large} 1 {f(x1)} {f(y1)}" fill="none" '
            f'stroke="{stroke}" stroke-width="{f(width)}"{extra}/>')


# ---------------------------------------------------------------- wheels

def rim(colour, inner=CREAM):
    """The rim ring 98..118 with outline, colour band and a highlight at the upper left."""
    return (circle(108, stroke=PLUM, width=20) + circle(108, stroke=inner, width=12) +
            circle(105, stroke=colour, width=6) + arc(109, 292, 338, WHITE, 3, ' opacity=".9"'))


def hub(fill=CHROME, r=19):
    return circle(r, fill, PLUM, 5) + circle(r * 0.35, WHITE, cx=-r * 0.35, cy=-r * 0.35, extra=' opacity=".8"')


def spokes(n, r0=14, r1=100, colour="#8792b5", width=3.5, offset=0.0):
    d = "".join(f"M{pts([polar(r0, offset + 360*i/n), polar(r1, offset + 360*i/n)])}" for i in range(n))
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def disc(fill, r=100):
    return circle(r, fill)


def shine(r=88):
    """A soft gloss on a disc wheel, upper left."""
    return arc(r, 290, 335, WHITE, 7, ' opacity=".45"')


def beads(r, colours, offset=30):
    return "".join(circle(8, c, PLUM, 3, *polar(r, offset + 360 * i / len(colours))) for i, c in enumerate(colours))


def w_classic():
    return spokes(16) + rim(YELLOW) + beads(74, [PINK, TEAL, YELLOW, VIOLET], 40) + hub()


def w_crossed():
    laced = {PINK: "", TEAL: ""}
    for i in range(24):
        a = 360 * i / 24
        for side, colour in ((-1, PINK), (1, TEAL)):
            laced[colour] += f"M{pts([polar(15, a), polar(100, a + side * 38)])}"
    return ("".join(f'<path d="{d}" fill="none" stroke="{c}" stroke-width="3.5"/>' for c, d in laced.items()) + rim(TEAL) +
            circle(30, "none", TEAL, 6) + hub())


def blade(width0, width1, r0, r1, fill, rot):
    p = [(-width0, -r0), (-width1, -r1), (width1, -r1), (width0, -r0)]
    return f'<g transform="rotate({f(rot)})">' + poly(p, fill, width=5) + "</g>"


def w_trispoke():
    out = disc("none")
    for i in range(3):
        out += f'<g transform="rotate({120*i})"><path d="M-14 -10L-22 -98Q0 -104 22 -98L14 -10z" fill="{PINK}" stroke="{PLUM}" stroke-width="5"/><path d="M-8 -30L-13 -88" stroke="#ffc2da" stroke-width="5" fill="none"/></g>'
    return out + rim(PINK) + hub(r=26)


def w_mag():
    out = ""
    for i in range(5):
        out += (f'<g transform="rotate({72*i})"><path d="M-12 -16Q-30 -60 -26 -98L26 -98Q30 -60 12 -16z" '
                f'fill="{TEAL}" stroke="{PLUM}" stroke-width="5"/><path d="M-10 -34Q-18 -60 -17 -88" '
                f'stroke="#a8f0ea" stroke-width="5" fill="none"/></g>')
    return out + rim("#169aa3") + circle(30, TEAL, PLUM, 5) + hub()


def w_star():
    return (spokes(10, offset=18, colour="#8792b5") + rim(VIOLET) +
            poly(star(92, 40, 5), YELLOW, width=6) + poly(star(60, 26, 5), "#ffe98a", "none", 0) +
            hub(ORANGE, 18))


def w_flower():
    petals = "".join(f'<g transform="rotate({60*i})"><ellipse cy="-58" rx="26" ry="38" fill="{PINK}" '
                     f'stroke="{PLUM}" stroke-width="5"/><ellipse cy="-62" rx="9" ry="18" fill="#ffc2da"/></g>'
                     for i in range(6))
    leaves = "".join(f'<g transform="rotate({30+60*i})"><path d="M0 -60Q14 -80 0 -98Q-14 -80 0 -60z" '
                     f'fill="{GREEN}" stroke="{PLUM}" stroke-width="4"/></g>' for i in range(6))
    return disc("#dff7d0") + leaves + petals + rim(GREEN) + circle(28, YELLOW, PLUM, 5) + circle(8, "#fff3a8", cx=-8, cy=-8)


def w_heart():
    return (disc("#ffe3ee") + spokes(12, r0=70, colour="#f0a9c5", width=4) + rim(RED) +
            f'<path d="{heart_path(70)}" transform="translate(0 4)" fill="{RED}" stroke="{PLUM}" stroke-width="6"/>'
            f'<path d="M-40 -30Q-30 -46 -14 -40" fill="none" stroke="#ffb3bd" stroke-width="7"/>' +
            circle(12, CHROME, PLUM, 4, 0, 0))


def w_sun():
    rays = "".join(f'<g transform="rotate({30*i})">' + poly([(-15, -50), (0, -96), (15, -50)], ORANGE, width=4) + "</g>"
                   for i in range(12))
    return disc(SKY) + rays + rim(ORANGE) + circle(48, YELLOW, PLUM, 6) + arc(36, 290, 340, WHITE, 6) + hub(ORANGE, 14)


def w_face():
    return (disc(YELLOW) + shine() + rim(ORANGE) +
            f'<ellipse cx="-32" cy="-30" rx="11" ry="16" fill="{PLUM}"/><ellipse cx="32" cy="-30" rx="11" ry="16" fill="{PLUM}"/>'
            + circle(4, WHITE, cx=-35, cy=-36) + circle(4, WHITE, cx=29, cy=-36) +
            circle(13, "#ff9ab8", cx=-58, cy=10, extra=' opacity=".8"') + circle(13, "#ff9ab8", cx=58, cy=10, extra=' opacity=".8"') +
            f'<path d="M-48 22Q0 80 48 22" fill="#ff6f91" stroke="{PLUM}" stroke-width="6"/>' + hub(CHROME, 10))


def w_rainbow():
    bands = [RED, ORANGE, YELLOW, GREEN, TEAL, VIOLET]
    rings = "".join(circle(95 - 6 * i, stroke=c, width=6.5) for i, c in enumerate(bands))
    return spokes(12, r1=60) + rings + circle(98.5, stroke=PLUM, width=3) + circle(61, stroke=PLUM, width=3) + rim(WHITE) + hub()


def w_dots():
    dots = ""
    cols = [WHITE, YELLOW, PINK, TEAL]
    k = 0
    for r, n, off in ((36, 6, 0), (70, 10, 18)):
        for i in range(n):
            x, y = polar(r, off + 360 * i / n)
            dots += circle(11 if r == 36 else 13, cols[k % 4], PLUM, 3, x, y)
            k += 1
    return disc(VIOLET) + shine() + dots + rim(VIOLET, WHITE) + hub()


def w_lightning():
    bolt = [(14, -92), (-40, 8), (-4, 8), (-18, 92), (42, -14), (6, -14), (26, -92)]
    return (disc(NAVY) + circle(55, stroke="#5156b0", width=4) + rim(YELLOW) +
            poly(bolt, YELLOW, width=6) + poly([(12, -74), (-22, -6), (-10, -6)], "#fff3a8", "none", 0))


def w_pinwheel():
    cols = [PINK, YELLOW, TEAL, VIOLET, ORANGE, GREEN]
    out = disc(WHITE)
    for i, c in enumerate(cols):
        out += (f'<g transform="rotate({60*i})"><path d="M0 0Q10 -60 0 -100Q50 -90 84 -52Q40 -30 0 0z" '
                f'fill="{c}" stroke="{PLUM}" stroke-width="4"/></g>')
    return out + rim(WHITE, "#e9e4f5") + hub(WHITE, 16)


def w_cog():
    teeth = []
    for i in range(10):
        a = 36 * i
        teeth += [polar(78, a - 11), polar(94, a - 7), polar(94, a + 7), polar(78, a + 11)]
    holes = "".join(circle(14, "#e8f7ff", PLUM, 4, *polar(50, 72 * i + 36)) for i in range(5))
    return (disc("#e8f7ff") + rim("#8792b5") + poly(teeth, CHROME, width=5) + circle(66, stroke=CHROME_SHADE, width=6) +
            holes + arc(80, 290, 330, WHITE, 5) + hub(YELLOW, 20))


def paw(s, fill):
    toes = "".join(f'<ellipse cx="{f(x*s)}" cy="{f(y*s)}" rx="{f(13*s)}" ry="{f(17*s)}" fill="{fill}" '
                   f'stroke="{PLUM}" stroke-width="{f(4*s)}" transform="rotate({r} {f(x*s)} {f(y*s)})"/>'
                   for x, y, r in ((-36, -22, -25), (-13, -42, -8), (13, -42, 8), (36, -22, 25)))
    pad = (f'<path d="M0 {f(-6*s)}C{f(30*s)} {f(-6*s)} {f(42*s)} {f(36*s)} {f(20*s)} {f(40*s)}C{f(10*s)} {f(42*s)} '
           f'{f(6*s)} {f(34*s)} 0 {f(34*s)}C{f(-6*s)} {f(34*s)} {f(-10*s)} {f(42*s)} {f(-20*s)} {f(40*s)}'
           f'C{f(-42*s)} {f(36*s)} {f(-30*s)} {f(-6*s)} 0 {f(-6*s)}z" fill="{fill}" stroke="{PLUM}" stroke-width="{f(4*s)}"/>')
    return toes + pad


def w_paw():
    return disc("#ffe9c9") + shine() + rim(BROWN) + f'<g transform="translate(0 6) scale(1.35)">{paw(1, "#ff8fb5")}</g>' + circle(7, CHROME, PLUM, 3)


def w_ball():
    pent = lambda r, rot: star(r, r, 5, rot)[::2]
    out = disc(WHITE)
    for i in range(5):
        x, y = polar(72, 36 + 72 * i)
        out += (f'<path d="M{pts([polar(34, 36 + 72*i), polar(60, 36 + 72*i)])}" stroke="{PLUM}" stroke-width="4"/>'
                f'<g transform="translate({f(x)} {f(y)}) rotate({36+72*i})">' + poly(pent(22, 0), "#3a3550", width=4) + "</g>")
    return out + poly(pent(34, 36), "#3a3550", width=5) + shine() + rim("#3a3550", WHITE) + circle(8, CHROME, PLUM, 3)


def w_moon():
    stars = "".join(f'<g transform="translate({x} {y})">' + poly(star(s, s * 0.45), YELLOW, width=3) + "</g>"
                    for x, y, s in ((40, -52, 14), (62, 8, 10), (30, 58, 12), (-30, 70, 8), (-62, -50, 8), (70, -30, 6)))
    return (disc(NAVY) + stars + rim(VIOLET) +
            f'<path d="M-14 -72A74 74 0 1 0 32 66A58 58 0 1 1 -14 -72z" fill="{YELLOW}" stroke="{PLUM}" stroke-width="5" transform="translate(-8 0)"/>'
            + circle(6, "#e6b800", cx=-44, cy=-8) + circle(9, "#e6b800", cx=-36, cy=30))


def w_snow():
    arm = ('<path d="M0 -12V-92M0 -40L-20 -58M0 -40L20 -58M0 -66L-16 -80M0 -66L16 -80" fill="none" '
           f'stroke="{WHITE}" stroke-width="9"/>')
    arm_line = ('<path d="M0 -12V-92M0 -40L-20 -58M0 -40L20 -58M0 -66L-16 -80M0 -66L16 -80" fill="none" '
                f'stroke="{PLUM}" stroke-width="15"/>')
    return (disc("#bfe9ff") + shine() + rim("#7fc9f0", WHITE) + around(6, 0, arm_line) + around(6, 0, arm) +
            circle(16, WHITE, PLUM, 5))


def w_clover():
    leaf = (f'<path d="M0 -6C-24 -20 -54 -40 -38 -70C-26 -90 -4 -80 0 -62C4 -80 26 -90 38 -70C54 -40 24 -20 0 -6z" '
            f'fill="{GREEN}" stroke="{PLUM}" stroke-width="5"/><path d="M0 -14V-54" stroke="#3fae3f" stroke-width="4"/>')
    return disc(CREAM) + rim(GREEN) + around(4, 0, leaf, 45) + circle(12, "#3fae3f", PLUM, 4)


def w_orange():
    seg = poly([polar(14, -20), polar(88, -20)] + [polar(88, a) for a in range(-20, 21, 8)], "#ffb347", "#fff3d6", 6)
    return disc("#fff3d6") + around(9, 0, seg, 0) + circle(96, stroke=ORANGE, width=8) + rim(ORANGE, "#fff3d6") + circle(14, "#fff3d6", "#ffd08a", 4)


def w_melon():
    seeds = "".join(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="5" ry="9" fill="{PLUM}" transform="rotate({f(a)} {f(x)} {f(y)})"/>'
                    for a in range(0, 360, 40) for x, y in [polar(56, a)]) + \
        "".join(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="4" ry="7" fill="{PLUM}" transform="rotate({f(a)} {f(x)} {f(y)})"/>'
                for a in range(20, 360, 60) for x, y in [polar(30, a)])
    return disc(GREEN) + circle(90, "#f4ffe8") + circle(84, "#ff6b7f") + shine(70) + seeds + rim("#2f9e44", "#bff0a8") + circle(8, "#ff9aa8")


def w_donut():
    sprinkles = ""
    cols = [YELLOW, TEAL, WHITE, VIOLET, GREEN]
    for i in range(18):
        x, y = polar(38 + (i % 3) * 16, i * 20 + (i % 3) * 7)
        sprinkles += f'<path d="M{f(x-5)} {f(y)}h10" stroke="{cols[i % 5]}" stroke-width="6" transform="rotate({i*37} {f(x)} {f(y)})"/>'
    icing = ("M0 -92" + "".join(f"Q{pts([polar(96, a - 10), polar(84 if (a // 20) % 2 else 92, a)])}" for a in range(20, 361, 20)))
    return (disc("#d9a066") + f'<path d="{icing}z" fill="#ff8fc0" stroke="{PLUM}" stroke-width="4"/>' +
            sprinkles + circle(24, "#d9a066", PLUM, 4) + rim("#c47f3a", "#ffe3b8") + shine(80) + circle(12, CHROME, PLUM, 4))


def w_cat():
    ears = (poly([(-68, -28), (-60, -86), (-22, -62)], ORANGE, width=5) + poly([(68, -28), (60, -86), (22, -62)], ORANGE, width=5) +
            poly([(-58, -40), (-55, -72), (-34, -58)], "#ffb3c1", "none", 0) + poly([(58, -40), (55, -72), (34, -58)], "#ffb3c1", "none", 0))
    face = f'<ellipse cy="8" rx="78" ry="66" fill="{ORANGE}" stroke="{PLUM}" stroke-width="5"/>'
    stripes = f'<path d="M-12 -54v16M0 -57v18M12 -54v16" stroke="#e07f10" stroke-width="6"/>'
    eyes = (f'<ellipse cx="-30" cy="-8" rx="12" ry="15" fill="{GREEN}" stroke="{PLUM}" stroke-width="4"/>'
            f'<ellipse cx="30" cy="-8" rx="12" ry="15" fill="{GREEN}" stroke="{PLUM}" stroke-width="4"/>'
            f'<ellipse cx="-30" cy="-8" rx="4" ry="11" fill="{PLUM}"/><ellipse cx="30" cy="-8" rx="4" ry="11" fill="{PLUM}"/>')
    nose = (f'<path d="M-9 18h18l-9 10z" fill="#ff6f91" stroke="{PLUM}" stroke-width="3"/>'
            f'<path d="M0 28q-8 12 -18 6M0 28q8 12 18 6M-26 22h-34M-26 30l-32 10M26 22h34M26 30l32 10" fill="none" stroke="{PLUM}" stroke-width="4"/>')
    return disc("#ffe9c9") + rim(ORANGE) + ears + face + stripes + eyes + nose


def w_ship():
    knobs = "".join(f'<g transform="rotate({45*i})"><path d="M0 -18V-92" stroke="{PLUM}" stroke-width="18"/>'
                    f'<path d="M0 -18V-92" stroke="#c8874f" stroke-width="9"/>'
                    f'<ellipse cy="-80" rx="11" ry="14" fill="#c8874f" stroke="{PLUM}" stroke-width="5"/></g>' for i in range(8))
    return (knobs + circle(56, stroke=PLUM, width=16) + circle(56, stroke="#c8874f", width=7) + rim("#a0643a", "#ffe3b8") +
            "".join(f'<g transform="rotate({45*i})"><ellipse cy="-80" rx="11" ry="14" fill="#c8874f" stroke="{PLUM}" stroke-width="5"/>'
                    f'<ellipse cx="-3" cy="-85" rx="3" ry="5" fill="#f0c08f"/></g>' for i in range(8)) + hub(YELLOW, 22))


def w_target():
    rings = [(98, RED), (80, WHITE), (62, RED), (44, WHITE), (26, RED)]
    return "".join(circle(r, c, PLUM, 3) for r, c in rings) + rim(RED, WHITE) + shine(90) + circle(10, YELLOW, PLUM, 3)


def w_ladybug():
    spots = "".join(circle(r, PLUM, cx=x, cy=y) for x, y, r in ((-44, -10, 15), (44, -10, 15), (-36, 40, 13), (36, 40, 13), (-62, 18, 9), (62, 18, 9)))
    head = f'<path d="M-56 -62Q0 -110 56 -62z" fill="{PLUM}"/>' + circle(8, WHITE, cx=-24, cy=-76) + circle(8, WHITE, cx=24, cy=-76)
    return (disc(RED) + shine() + head + f'<path d="M0 -64V98" stroke="{PLUM}" stroke-width="6"/>' + spots +
            f'<path d="M-20 -94q-12 -4 -14 -2M20 -94q12 -4 14 -2" stroke="{PLUM}" stroke-width="4" fill="none"/>' +
            rim(RED, "#ffd0d4") + circle(8, CHROME, PLUM, 3))


def w_plain():
    return spokes(8, colour="#9aa3c0", width=4) + rim("#b8b0cc", "#efeaf7") + hub()


WHEEL_DRAWINGS = [w_classic, w_crossed, w_trispoke, w_mag, w_star, w_flower, w_heart, w_sun, w_face, w_rainbow,
                  w_dots, w_lightning, w_pinwheel, w_cog, w_paw, w_ball, w_moon, w_snow, w_clover, w_orange,
                  w_melon, w_donut, w_cat, w_ship, w_target, w_ladybug, w_plain]


# ---------------------------------------------------------------- tyres

class Tyre:
    """One tyre design: a base colour and a pattern laid on the ring 123..153."""

    def __init__(self, base, pattern=lambda: "", under="", outline_r=TYRE_MID, outline_w=TYRE_OUT - TYRE_IN):
        self.base, self.pattern, self.under = base, pattern, under
        self.outline_r, self.outline_w = outline_r, outline_w

    def draw(self):
        return (self.under + circle(self.outline_r, stroke=PLUM, width=self.outline_w) +
                circle(TYRE_MID, stroke=self.base, width=TYRE_OUT - TYRE_IN - 10) + self.pattern() +
                arc(148, 282, 330, WHITE, 5, ' opacity=".4"'))


def dashes(colour, r=148, width=8, dash="9 14"):
    return circle(r, stroke=colour, width=width, extra=f' stroke-dasharray="{dash}" stroke-linecap="butt"')


def t_plain():
    return dashes(TREAD)


def t_whitewall():
    return circle(128, stroke=CREAM, width=8) + circle(128, stroke="#e3d8c6", width=1.5) + dashes(TREAD, 149, 6)


def knob():
    return f'<rect x="-9" y="-9" width="18" height="18" rx="4" fill="#8a7cb0" stroke="{PLUM}" stroke-width="3"/>'


def t_knobby():
    return around(24, 148, knob()) + around(24, 130, f'<rect x="-6" y="-5" width="12" height="10" rx="3" fill="#8a7cb0"/>', 7.5)


def t_zigzag():
    p = [polar(128 if i % 2 else 148, 360 * i / 60) for i in range(61)]
    return f'<path d="M{pts(p)}" fill="none" stroke="{YELLOW}" stroke-width="5"/>'


def t_chevron():
    return around(28, TYRE_MID, f'<path d="M-7 10L3 0L-7 -10" fill="none" stroke="{TEAL}" stroke-width="5"/>')


def t_studs():
    stud = circle(7, CHROME, PLUM, 3) + circle(2.4, WHITE, cx=-2, cy=-2)
    return around(22, 146, stud) + around(22, 130, stud, 360 / 44)


def t_glitter():
    cols = [PINK, YELLOW, TEAL, WHITE, VIOLET, ORANGE]
    out = ""
    for i in range(90):
        r = 127 + (i * 37 % 24)
        out += circle(2.5 + (i % 3), cols[i % 6], cx=polar(r, i * 4)[0], cy=polar(r, i * 4)[1])
    return out


def t_stars():
    return circle(TYRE_MID, stroke=TEAL, width=20) + around(16, TYRE_MID, poly(star(11, 5, 5), YELLOW, width=2.5))


def t_hearts():
    return around(14, TYRE_MID, f'<path d="{heart_path(13)}" fill="#ffc2da" stroke="{PLUM}" stroke-width="3"/>')


def t_flames():
    flame = (f'<path d="M-10 14Q-14 0 -4 -10Q-2 -2 2 -6Q6 -14 4 -16Q16 -4 10 14z" fill="{ORANGE}" stroke="{PLUM}" stroke-width="2.5"/>'
             f'<path d="M-4 14Q-6 6 0 0Q6 6 4 14z" fill="{YELLOW}"/>')
    return around(20, TYRE_MID - 1, flame)


def t_rainbow():
    bands = [RED, ORANGE, YELLOW, GREEN, TEAL, VIOLET]
    return "".join(circle(151 - 5 * i - 0.5, stroke=c, width=5) for i, c in enumerate(bands))


def t_candy():
    return around(36, TYRE_MID, f'<path d="M-4 15L8 -15" stroke="{WHITE}" stroke-width="7"/>')


def t_tiger():
    return around(16, TYRE_MID, f'<path d="M-9 -16Q4 -4 -3 3Q6 9 0 16L10 16Q15 6 6 0Q12 -8 5 -16z" fill="{PLUM}"/>')


def t_cow():
    out = ""
    for i in range(14):
        x, y = polar(128 + (i % 2) * 16, i * 360 / 14)
        out += f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{13 + i % 3 * 3}" ry="9" fill="{PLUM}" transform="rotate({i*53} {f(x)} {f(y)})"/>'
    return out


def daisy(s=1.0):
    petals = "".join(circle(5 * s, WHITE, cx=polar(6 * s, a)[0], cy=polar(6 * s, a)[1]) for a in range(0, 360, 60))
    return petals + circle(4 * s, YELLOW)


def t_flowers():
    return around(18, TYRE_MID, daisy(1.2)) + around(18, 150, circle(2.5, "#b6f5b6"), 10) + around(18, 126, circle(2.5, "#b6f5b6"), 10)


def t_tractor():
    lug = poly([(-18, 13), (-3, 13), (12, -13), (-3, -13)], "#8a7cb0", PLUM, 3)
    lug2 = poly([(18, 13), (3, 13), (-12, -13), (3, -13)], "#8a7cb0", PLUM, 3)
    return around(12, TYRE_MID, lug) + around(12, TYRE_MID, lug2, 15)


def t_wave():
    p = [polar(TYRE_MID + 7 * math.sin(math.radians(i * 3 * 16)), i * 3) for i in range(121)]
    return (f'<path d="M{pts(p)}" fill="none" stroke="{TEAL}" stroke-width="7"/>' +
            around(16, TYRE_MID + 11, circle(2.5, WHITE), 5.6))


def t_checker():
    out = ""
    n = 40
    for i in range(n):
        for row, (r0, r1) in enumerate(((124, 138), (138, 152))):
            if (i + row) % 2:
                a0, a1 = 360 * i / n, 360 * (i + 1) / n
                out += poly([polar(r0, a0), polar(r1, a0), polar(r1, a1), polar(r0, a1)], WHITE, "none", 0)
    return out


def t_lights():
    bulb = lambda c: circle(9.5, c, PLUM, 3) + circle(3, WHITE, cx=-3, cy=-3)
    return circle(TYRE_MID, stroke="#2f2840", width=2) + around(12, TYRE_MID, bulb(YELLOW)) + around(12, TYRE_MID, bulb(PINK), 15)


def t_chains():
    link = f'<path d="M-10 -14L10 14M10 -14L-10 14" stroke="{CHROME_SHADE}" stroke-width="6"/><path d="M-10 -14L10 14M10 -14L-10 14" stroke="{CHROME}" stroke-width="3"/>'
    return around(18, TYRE_MID, link) + circle(TYRE_MID, stroke=CHROME, width=3)


def t_paws():
    return around(12, TYRE_MID, f'<g transform="scale(.33) rotate(90)">{paw(1, WHITE)}</g>')


def t_bolts():
    bolt = poly([(-4, -14), (-9, 2), (-1, 2), (-4, 14), (9, -4), (1, -4), (4, -14)], YELLOW, width=2.5)
    return around(18, TYRE_MID, f'<g transform="rotate(90)">{bolt}</g>')


def t_teeth():
    return around(36, 126, poly([(-6, 2), (0, -14), (6, 2)], WHITE, "none", 0)) + around(36, 150, poly([(-6, -2), (0, 14), (6, -2)], WHITE, "none", 0), 5)


def t_leopard():
    spot = (f'<path d="M-7 -4Q-4 -9 2 -7M6 -3Q8 3 3 7M-3 7Q-8 4 -8 0" fill="none" stroke="{PLUM}" stroke-width="3"/>' +
            circle(3.5, "#c76b1f"))
    return around(22, 130, spot) + around(22, 147, spot, 8)


def t_scales():
    scale_arc = f'<path d="M-9 -2A9 9 0 0 0 9 -2" fill="none" stroke="#a8f0ea" stroke-width="3.5"/>'
    return around(30, 146, scale_arc) + around(30, 136, scale_arc, 6) + around(30, 126, scale_arc)


TYRE_DESIGNS = [
    Tyre(TYRE, t_plain), Tyre(TYRE, t_whitewall), Tyre("#4d4266", t_knobby), Tyre("#5a4d78", t_zigzag),
    Tyre("#3f3a5c", t_chevron), Tyre("#4d4266", t_studs), Tyre("#6c4fa8", t_glitter), Tyre(TYRE, t_stars),
    Tyre("#c23d79", t_hearts), Tyre("#cf3b3b", t_flames), Tyre(TYRE, t_rainbow), Tyre(PINK, t_candy),
    Tyre(ORANGE, t_tiger), Tyre(WHITE, t_cow), Tyre("#3fae3f", t_flowers), Tyre("#4d4266", t_tractor),
    Tyre("#2f6f9f", t_wave), Tyre("#2f2840", t_checker), Tyre("#3a3150", t_lights), Tyre("#5a4d78", t_chains),
    Tyre("#a8764f", t_paws), Tyre(VIOLET, t_bolts), Tyre("#2f6f9f", t_teeth), Tyre("#e8b86a", t_leopard),
    Tyre("#169aa3", t_scales),
]


# ---------------------------------------------------------------- pump and tube

def flat_outline(ro, sag):
    """The outer edge of a tyre of radius ro whose lower part sags out to a flat patch on the ground."""
    p = []
    for i in range(0, 360, 4):
        from_bottom = min(abs(i - 180), 360 - abs(i - 180))
        bulge = math.cos(math.radians(from_bottom * 1.5)) ** 2 * sag if from_bottom < 60 else 0.0
        x, y = polar(ro + bulge, i)
        p.append((x * (1 + bulge / 300), min(y, TYRE_OUT)))
    return p


def pump_stage(design, ro, sag):
    """A tyre not yet full: a thinner ring in the design's colour, flattened where it meets the ground."""
    outer = flat_outline(ro, sag)
    d = f"M{pts(outer)}z" + f"M{-TYRE_IN} 0a{TYRE_IN} {TYRE_IN} 0 1 0 {2*TYRE_IN} 0a{TYRE_IN} {TYRE_IN} 0 1 0 {-2*TYRE_IN} 0z"
    wrinkles = "".join(f'<path d="M{pts([polar(TYRE_IN + 4, a), polar((TYRE_IN + ro + sag) / 2 + 4, a + 4)])}" '
                       f'stroke="{PLUM}" stroke-width="3" opacity=".5"/>' for a in (150, 165, 195, 210)) if sag > 10 else ""
    return (f'<path d="{d}" fill="{design.base}" fill-rule="evenodd" stroke="{PLUM}" stroke-width="5"/>' + wrinkles +
            arc((TYRE_IN + ro) / 2, 285, 325, WHITE, 4, ' opacity=".35"'))


PUMP_STAGES = [(128, 44), (132, 36), (136, 29), (140, 22), (144, 16), (148, 10), (152, 5)]  # outer radius, sag


def tube_picture(t):
    """The inner tube pulled out of the rear tyre at its back, by a share t (0..1) of its reach."""
    lift = 4 + 66 * t
    half = 10 + 26 * t
    a0, a1 = TUBE_ANGLE - half, TUBE_ANGLE + half
    p = []
    for i in range(41):
        a = a0 + (a1 - a0) * i / 40
        bow = math.sin(math.pi * i / 40)
        p.append(polar(TYRE_MID - 6 + lift * bow, a - 8 * t * math.sin(2 * math.pi * i / 40)))
    d = f"M{pts(p)}"
    top = p[20]
    valve = (f'<g transform="translate({f(top[0])} {f(top[1])}) rotate({f(TUBE_ANGLE - 10*t)})">'
             f'<rect x="-6" y="-26" width="12" height="26" rx="3" fill="{CHROME}" stroke="{PLUM}" stroke-width="4"/>'
             f'<rect x="-8" y="-32" width="16" height="10" rx="3" fill="{YELLOW}" stroke="{PLUM}" stroke-width="4"/></g>')
    return (f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="22"/><path d="{d}" fill="none" stroke="#ff6f91" stroke-width="13"/>'
            f'<path d="{d}" fill="none" stroke="#ffb3c8" stroke-width="3" transform="translate(-2 -3)" stroke-dasharray="0 18 30 300"/>'
            + valve)


# ---------------------------------------------------------------- files

def both_hubs(body):
    return "".join(f'<g transform="translate({x} {y})">{body}</g>' for x, y in (FRONT_HUB, REAR_HUB))


def write(path, view, body):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(HEAD.format(view) + body + "\n</svg>\n", encoding="utf-8")


def view_around(r, centres):
    xs = [c[0] for c in centres]
    ys = [c[1] for c in centres]
    return f"{min(xs) - r} {min(ys) - r} {max(xs) - min(xs) + 2 * r} {max(ys) - min(ys) + 2 * r}"


def write_wheels():
    for n, draw in enumerate(WHEEL_DRAWINGS, 1):
        body = f'<g fill="none">{draw()}</g>'
        write(WHEELS / f"wheel-{n:02}.svg", view_around(RIM_R, [FRONT_HUB, REAR_HUB]), both_hubs(body))
        # The plain wheel too: the race turns each wheel of the bicycle by itself.
        write(WHEELS / f"wheel-single-{n:02}.svg", view_around(RIM_R, [(0, 0)]), body)


def write_tyres():
    icon_scale = ICON_SIZE / (2 * TYRE_OUT)
    for n, design in enumerate(TYRE_DESIGNS, 1):
        body = f'<g fill="none">{design.draw()}</g>'
        write(TYRES / f"tyre-{n:02}.svg", view_around(TYRE_OUT, [FRONT_HUB, REAR_HUB]), both_hubs(body))
        icon = (f'<g transform="scale({icon_scale:.4f})" fill="none">' + circle(TYRE_IN, "#efeaf7") +
                spokes(8, r1=TYRE_IN, colour="#9aa3c0", width=8) + design.draw() + hub(r=26) + "</g>")
        write(TYRES / f"icon-{n:02}.svg", view_around(ICON_SIZE // 2 + 1, [(0, 0)]), icon)


def pump_clip(n, design):
    """Frames 1..100: ever fuller rings, over which the finished tyre fades in from frame 72 to 92."""
    pictures = []
    for s, (ro, sag) in enumerate(PUMP_STAGES, 1):
        rel = f"pump/tyre-{n:02}-{s}.svg"
        write(WHEELS / rel, view_around(TYRE_OUT + 20, [(0, 0)]), f'<g fill="none">{pump_stage(design, ro, sag)}</g>')
        pictures.append(rel)
    full = f"pump/tyre-{n:02}-full.svg"
    write(WHEELS / full, view_around(TYRE_OUT, [(0, 0)]), f'<g fill="none">{design.draw()}</g>')
    frames = [pictures[min(len(pictures) - 1, (i * len(pictures)) // 80)] for i in range(PUMP_FRAMES)]
    fade = [{"frame": 1, "alpha": 0}, {"frame": 72, "alpha": 0, "ease": "out"}, {"frame": 92, "alpha": 1}]
    return {"frames": PUMP_FRAMES, "stops": "all", "layers": [
        {"pictures": frames, "x": REAR_HUB[0], "y": REAR_HUB[1]},
        {"picture": full, "x": REAR_HUB[0], "y": REAR_HUB[1], "keys": fade}]}


def write_clips():
    clips = {}
    for n, design in enumerate(TYRE_DESIGNS, 1):
        name = "PumpTire" if n == 1 else f"WheelsPumpTire{n:02}"
        clips[name] = pump_clip(n, design)
        if n == 1:
            clips[name]["note"] = "A flat tyre at frame 1 that swells round by frame 100, around the rear hub."
    holder = [{"name": "tire", "spans": [1, 2], "clip": "PumpTire", "stopped": True}]
    holder += [{"name": "tire", "spans": [n + 1], "clip": f"WheelsPumpTire{n:02}", "stopped": True}
               for n in range(2, len(TYRE_DESIGNS) + 1)]
    clips["Symbol163_474"] = {"note": "Frame k holds the pump's tyre drawn as tyre k - 1; frame 1 the plain one.",
                              "frames": len(TYRE_DESIGNS) + 1, "stops": "all", "layers": holder}
    tubes = []
    for i in range(TUBE_FRAMES):
        t = i / (TUBE_FRAMES - 1)
        t = 1 - (1 - t) ** 2 * (1 - 2.2 * t) if t < 1 else 1.0  # eased out with a little overshoot
        rel = f"tube/tube-{i + 1:02}.svg"
        write(WHEELS / rel, "40 -110 240 270", tube_picture(t))
        tubes.append(rel)
    clips["BicycleTube"] = {"note": "The inner tube pulled out of the rear tyre: inside at frame 1, out at frame 30.",
                            "frames": TUBE_FRAMES, "stops": "all",
                            "layers": [{"pictures": tubes, "x": REAR_HUB[0], "y": REAR_HUB[1]}]}
    (WHEELS / "pump.clips.json").write_text(json.dumps(clips, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    write_wheels()
    write_tyres()
    write_clips()
