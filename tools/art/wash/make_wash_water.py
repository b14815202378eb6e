#!/usr/bin/env python3
"""Writes the foam, the water stains, the drips and the drying sparkle of the wash screens.

Pictures land in assets/art/wash/water/, the clips in assets/art/wash/wash_water.clips.json:

- BubbleStyles: four foam clusters, one a frame; Bubble shows one of them through its child `content`.
- Waterstain: a wet spot on the bicycle; its child a holds a, the glisten that code plays once.
- Drip: a drop that swells under a tube, falls, splashes and waits, in a loop.
- DrySparkle: a little burst of stars where a stain has been dried; its last frame is empty.
- Fur: a tuft of towel fluff.

Foam is not a thing to touch, so nothing here has the plum outline. Water has a light rim and a darker
inner edge instead, so that it reads on pale and dark paint alike. Every picture's viewBox is worked out
from the shapes it holds, so the origin stays where the clips expect it.
Run from anywhere; the output does not change between runs.
"""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import compact, rounded  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[3]
ART = ROOT / "assets" / "art" / "wash"
PICTURES = ART / "water"
CLIPS = ART / "wash_water.clips.json"
FOLDER = "water"

# Palette of the game, and the water and foam tones drawn from it.
YELLOW, ORANGE, WHITE = "#ffd23f", "#ffa630", "#ffffff"
FOAM_RIM = {"blue": "#9ccdf0", "lilac": "#b9a7ee"}
FOAM_EDGE = {"blue": ("#d4eafa", "#bcdcf5"), "lilac": ("#e0dafa", "#cdc2f4")}
WATER_DEEP = "#2f6fae"   # the darker inner edge of water
WATER_SHADOW = "#1b3a66"  # the faint shadow a drop casts on paint
RAINBOW = ("#ff9ed0", "#ffe38f", "#8fe6df", "#b9a6ff")


def num(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def polar(cx, cy, radius, degrees):
    """A point on a circle; angles run clockwise from +x, as y points down."""
    angle = math.radians(degrees)
    return cx + radius * math.cos(angle), cy + radius * math.sin(angle)


def arc(cx, cy, radius, start, end):
    """An open arc, clockwise from `start` to `end` degrees."""
    x0, y0 = polar(cx, cy, radius, start)
    x1, y1 = polar(cx, cy, radius, end)
    large = 1 if (end - start) % 360 > 180 else 0
    return f"M{num(x0)} {num(y0)}A{num(radius)} {num(radius)} 0 {large} 1 {num(x1)} {num(y1)}"


def circle_path(cx, cy, radius):
    """A circle as a sub-path, so that many of them can share one fill and one gradient."""
    return (f"M{num(cx - radius)} {num(cy)}a{num(radius)} {num(radius)} 0 1 0 {num(2 * radius)} 0"
            f"a{num(radius)} {num(radius)} 0 1 0 {num(-2 * radius)} 0Z")


def smooth_closed(points, tension=1.0):
    """A closed curve through the points (Catmull-Rom turned into cubic Beziers)."""
    count = len(points)
    parts = [f"M{num(points[0][0])} {num(points[0][1])}"]
    for index in range(count):
        p0, p1 = points[index - 1], points[index]
        p2, p3 = points[(index + 1) % count], points[(index + 2) % count]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        parts.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])}")
    return "".join(parts) + "Z"


def star_points(tips, outer, inner, turn=-90.0):
    points = []
    for index in range(2 * tips):
        radius = outer if index % 2 == 0 else inner
        points.append(polar(0, 0, radius, turn + index * 180 / tips))
    return points


def polygon(points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"


class Box:
    """The bounds of what a picture draws."""

    def __init__(self):
        self.left = self.top = math.inf
        self.right = self.bottom = -math.inf

    def add(self, left, top, right, bottom):
        self.left, self.top = min(self.left, left), min(self.top, top)
        self.right, self.bottom = max(self.right, right), max(self.bottom, bottom)

    def circle(self, cx, cy, radius):
        self.add(cx - radius, cy - radius, cx + radius, cy + radius)

    def points(self, points, pad=0.0):
        for x, y in points:
            self.add(x - pad, y - pad, x + pad, y + pad)

    @property
    def size(self):
        return self.right - self.left, self.bottom - self.top


class Picture:
    """One SVG file: gradients in defs, shapes in order, bounds kept alongside. A scale other than 1
    enlarges the drawing round its origin."""

    def __init__(self, name, scale=1.0):
        self.name = name
        self.scale = scale
        self.defs = []
        self.body = []
        self.box = Box()

    def define(self, text):
        self.defs.append(text)

    def draw(self, text):
        self.body.append(text)

    def viewbox(self):
        k = self.scale
        left, top = math.floor(self.box.left * k), math.floor(self.box.top * k)
        right, bottom = math.ceil(self.box.right * k), math.ceil(self.box.bottom * k)
        return left, top, right - left, bottom - top

    def text(self):
        left, top, width, height = self.viewbox()
        defs = f"<defs>\n{''.join(d + chr(10) for d in self.defs)}</defs>\n" if self.defs else ""
        body = "\n".join(self.body)
        if self.scale != 1:
            body = f'<g transform="scale({num(self.scale)})">\n{body}\n</g>'
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left} {top} {width} {height}" '
                f'stroke-linecap="round" stroke-linejoin="round">\n{defs}{body}\n</svg>\n')


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=""):
    focus = f' fx="{num(fx)}" fy="{num(fy)}"' if fx is not None else ""
    return (f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{focus}{units}>'
            + "".join(stop(*s) for s in stops) + "</radialGradient>")


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, units=""):
    return (f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"{units}>'
            + "".join(stop(*s) for s in stops) + "</linearGradient>")


def stop(offset, color, opacity=1.0):
    alpha = f' stop-opacity="{num(opacity)}"' if opacity < 1 else ""
    return f'<stop offset="{num(offset)}" stop-color="{color}"{alpha}/>'


USER = ' gradientUnits="userSpaceOnUse"'

# ---------------------------------------------------------------------------------------------------
# Foam


def foam_defs(picture):
    """Gradients shared by every bubble of a cluster."""
    for tint, (edge, rim_side) in FOAM_EDGE.items():
        # Light gathers in the lower middle of a bubble; the upper left stays tinted, so the gloss shows.
        picture.define(radial(f"body-{tint}", [(0, WHITE), (0.4, "#f6fbff"), (0.72, "#e4f1fc"),
                                               (0.9, edge), (1, rim_side)], cx=0.55, cy=0.58, r=0.56))
    # A thin shade along the lower right rim.
    picture.define(radial("shade", [(0, "#8fbde9", 0), (0.8, "#8fbde9", 0), (1, "#7fb0e2", 0.4)],
                          cx=0.36, cy=0.32, r=0.76))
    picture.define(linear("sheen", [(0, RAINBOW[0]), (0.35, RAINBOW[1]), (0.7, RAINBOW[2]), (1, RAINBOW[3])],
                          x1=1, y1=0, x2=0, y2=1))
    # The soft lather round each cluster: it fills the gaps between bubbles and softens the edge.
    picture.define(radial("halo", [(0, WHITE, 0.8), (0.55, "#f6fbff", 0.7), (0.8, "#eaf5fe", 0.35),
                                   (1, "#e4f2fd", 0)]))


def bubble(picture, cx, cy, radius, tint="blue", sheen=False):
    """A glossy soap bubble: pale body, thin coloured rim, shade at the lower right, light at the upper left."""
    rim = min(2.0, max(0.9, radius * 0.075))
    picture.draw(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(radius)}" fill="url(#body-{tint})" '
                 f'stroke="{FOAM_RIM[tint]}" stroke-width="{num(rim)}"/>')
    picture.draw(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(radius - rim / 2)}" fill="url(#shade)"/>')
    if sheen:
        picture.draw(f'<path d="{arc(cx, cy, radius * 0.78, 18, 78)}" fill="none" stroke="url(#sheen)" '
                     f'stroke-width="{num(max(0.8, radius * 0.1))}" opacity=".6"/>')
    picture.draw(f'<path d="{arc(cx, cy, radius * 0.68, 192, 242)}" fill="none" stroke="{WHITE}" '
                 f'stroke-width="{num(max(1.0, radius * 0.19))}"/>')
    dot_x, dot_y = polar(cx, cy, radius * 0.68, 262)
    picture.draw(f'<circle cx="{num(dot_x)}" cy="{num(dot_y)}" r="{num(max(0.7, radius * 0.1))}" fill="{WHITE}"/>')
    picture.box.circle(cx, cy, radius + rim / 2)


def lather(picture, circles, gid="lather"):
    """A lump of fine foam: circles joined under one gradient, outlined only where the union ends."""
    shape = "".join(circle_path(*c) for c in circles)
    top = min(cy - r for cx, cy, r in circles)
    low = max(cy + r for cx, cy, r in circles)
    for cx, cy, radius in circles:
        picture.box.circle(cx, cy, radius + 1)
    picture.define(linear(gid, [(0, WHITE), (0.55, "#f5faff"), (1, "#cfe4f7")], y1=top, y2=low, units=USER))
    # Stroke first and fill over it: the inner overlaps lose their line, the outer edge keeps half of it.
    picture.draw(f'<path d="{shape}" fill="none" stroke="{FOAM_RIM["blue"]}" stroke-width="2.2"/>')
    picture.draw(f'<path d="{shape}" fill="url(#{gid})"/>')


def micro_foam(picture, rings):
    """Tiny rings on a lather: the fine bubbles of real suds."""
    for cx, cy, radius in rings:
        picture.draw(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(radius)}" fill="#fdfeff" '
                     f'stroke="#b4d6f2" stroke-width=".7"/>')
        picture.draw(f'<circle cx="{num(cx - radius * 0.35)}" cy="{num(cy - radius * 0.35)}" '
                     f'r="{num(radius * 0.28)}" fill="{WHITE}"/>')


def halo(picture, cx, cy, rx, ry, opacity=1.0):
    alpha = f' opacity="{num(opacity)}"' if opacity < 1 else ""
    picture.draw(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" fill="url(#halo)"{alpha}/>')
    picture.box.add(cx - rx, cy - ry, cx + rx, cy + ry)


def foam_big_and_two():
    """One big bubble with two small ones at its right, on a little lather."""
    picture = Picture("foam-1.svg")
    foam_defs(picture)
    halo(picture, 0, 1, 38, 33)
    lather(picture, [(-20, 16, 8), (-7, 19, 10), (8, 19, 9), (20, 17, 7)])
    bubble(picture, -5, -3, 23, "blue", sheen=True)
    bubble(picture, 22, -16, 7.5, "lilac")
    bubble(picture, 21, 12, 11, "blue")
    micro_foam(picture, [(-19, 23, 2.6), (-11, 26, 1.9), (4, 26, 2.4), (13, 24, 1.6), (-25, 17, 1.8)])
    return picture


def foam_heap_of_five():
    """Five bubbles piled up: two at the back, three in front."""
    picture = Picture("foam-2.svg")
    foam_defs(picture)
    halo(picture, 0, 1, 43, 35)
    lather(picture, [(-21, 20, 7), (-7, 23, 8), (8, 23, 8), (21, 20, 7)])
    bubble(picture, -12, -12, 14.5, "lilac")
    bubble(picture, 13, -13, 13.5, "blue", sheen=True)
    bubble(picture, -25, 8, 12.5, "blue")
    bubble(picture, 25, 8, 12, "lilac")
    bubble(picture, 0, 9, 15.5, "blue", sheen=True)
    micro_foam(picture, [(-14, 25, 2.2), (-4, 28, 1.7), (12, 27, 2.4), (-29, 20, 1.6), (28, 21, 1.8)])
    return picture


def foam_flat_puff():
    """A wide, low dollop of suds: small bubbles packed on a lather, fewer towards the top."""
    picture = Picture("foam-3.svg")
    foam_defs(picture)
    halo(picture, 0, 0, 44, 29)
    # Placed by hand from the back (top) to the front (bottom), so the mound is uneven like real suds:
    # higher on the left, trailing off to the right.
    suds = [(-12, -16, 5.5), (-1, -18, 4.5), (9, -13, 5),
            (-22, -8, 6), (-9, -7, 7), (4, -6, 6), (16, -4, 5.5), (27, -1, 4.5),
            (-31, 2, 5.5), (-19, 3, 7), (-5, 4, 6.5), (8, 5, 7), (21, 6, 6), (32, 7, 4.5),
            (-26, 11, 5), (-12, 12, 6), (1, 13, 5.5), (14, 13, 5), (26, 12, 4.5)]
    lather(picture, [(x, y + 2, r + 1.5) for x, y, r in suds], gid="puff")
    tints = ("blue", "lilac", "blue", "blue")
    for index, (x, y, radius) in enumerate(suds):
        bubble(picture, x, y, radius, tints[index % 4], sheen=index in (4, 11))
    micro_foam(picture, [(-33, 9, 1.6), (-19, 17, 1.8), (-6, 19, 2), (8, 18, 1.6), (20, 17, 1.8), (33, 13, 1.5)])
    return picture


def foam_spray():
    """A loose spray of tiny bubbles, as if flicked off the sponge."""
    picture = Picture("foam-4.svg")
    foam_defs(picture)
    halo(picture, 0, 0, 40, 34, opacity=0.75)
    spray = [(-22, -13, 7.5, "blue", True), (-5, -22, 5, "lilac", False), (11, -9, 9, "blue", True),
             (27, -19, 4.5, "blue", False), (-26, 9, 5.5, "lilac", False), (-8, 3, 6.5, "blue", False),
             (21, 10, 6, "lilac", True), (4, 19, 4, "blue", False), (-15, 21, 3.5, "blue", False),
             (31, -3, 3, "lilac", False), (-3, -7, 3, "blue", False), (13, 24, 2.5, "blue", False)]
    for cx, cy, radius, tint, sheen in spray:
        bubble(picture, cx, cy, radius, tint, sheen)
    return picture


# ---------------------------------------------------------------------------------------------------
# Water

# The wet spot, drawn round its centre: a smear of water and a few drops, biggest first.
SMEAR = [(-22, 4), (-17, -3), (-8, -4), (0, -0.5), (7, 3), (14, 4.5), (21, 10), (16, 16), (7, 15), (-2, 18),
         (-12, 16.5), (-20, 12.5)]
DROPS = [(8, -7, 10.5), (-12, -10, 6.5), (21.5, -9, 4.4), (-4, 7, 3.4), (22, 16, 2.6), (-24, -9, 2),
         (1, -17, 1.8)]


def water_defs(picture):
    # Clear in the middle, deeper towards the edge, where a drop bends the light most.
    picture.define(radial("drop", [(0, WHITE, 0.6), (0.45, "#eef9ff", 0.34), (0.8, "#b5dcf6", 0.38),
                                   (1, WATER_DEEP, 0.5)], fx=0.38, fy=0.34))


def drop(picture, cx, cy, radius):
    """A clear drop of water sitting on paint."""
    picture.draw(f'<circle cx="{num(cx + radius * 0.14)}" cy="{num(cy + radius * 0.2)}" r="{num(radius)}" '
                 f'fill="{WATER_SHADOW}" opacity=".2"/>')
    picture.draw(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(radius)}" fill="url(#drop)" '
                 f'stroke="{WHITE}" stroke-opacity=".9" stroke-width="{num(max(0.8, radius * 0.12))}"/>')
    if radius >= 2.5:
        picture.draw(f'<path d="{arc(cx, cy, radius * 0.72, 20, 95)}" fill="none" stroke="{WHITE}" '
                     f'stroke-opacity=".6" stroke-width="{num(radius * 0.13)}"/>')
    picture.draw(f'<ellipse cx="{num(cx - radius * 0.36)}" cy="{num(cy - radius * 0.38)}" '
                 f'rx="{num(radius * 0.3)}" ry="{num(radius * 0.19)}" fill="{WHITE}" '
                 f'transform="rotate(-38 {num(cx - radius * 0.36)} {num(cy - radius * 0.38)})"/>')
    picture.box.circle(cx + radius * 0.14, cy + radius * 0.2, radius + 0.6)
    picture.box.circle(cx, cy, radius + 0.6)


def stain():
    picture = Picture("stain.svg")
    water_defs(picture)
    smear = smooth_closed(SMEAR)
    picture.define(f'<clipPath id="inside"><path d="{smear}"/></clipPath>')
    picture.define(linear("film", [(0, "#eaf7ff", 0.55), (1, "#cfeaff", 0.35)], x1=0, y1=0, x2=1, y2=1))
    picture.draw(f'<path d="{smear}" fill="{WATER_SHADOW}" opacity=".12" transform="translate(.8 1.2)"/>')
    picture.draw(f'<path d="{smear}" fill="url(#film)"/>')
    picture.draw(f'<path d="{smear}" fill="none" stroke="{WATER_DEEP}" stroke-opacity=".38" stroke-width="4.4" '
                 f'clip-path="url(#inside)"/>')
    picture.draw(f'<path d="{smear}" fill="none" stroke="{WHITE}" stroke-opacity=".9" stroke-width="1.3"/>')
    # Streaks of light along the smear.
    picture.draw(f'<path d="M-17 4Q-12 1 -6 1M6 8.5Q11 9 16 12" fill="none" stroke="{WHITE}" '
                 f'stroke-opacity=".85" stroke-width="1.5"/>')
    picture.box.points(SMEAR, pad=2.2)
    for cx, cy, radius in DROPS:
        drop(picture, cx, cy, radius)
    return picture


def stain_mask():
    """The shape of the wet spot, solid, through which the shine slides."""
    picture = Picture("stain-mask.svg")
    shape = smooth_closed(SMEAR) + "".join(circle_path(*d) for d in DROPS)
    picture.draw(f'<path d="{shape}" fill="{WHITE}"/>')
    picture.box.points(SMEAR, pad=1)
    for cx, cy, radius in DROPS:
        picture.box.circle(cx, cy, radius)
    return picture


def stain_shine():
    """A slanted band of light, seen only through the wet spot."""
    picture = Picture("stain-shine.svg")
    picture.define(linear("band", [(0, WHITE, 0), (0.5, WHITE, 0.85), (1, WHITE, 0)], x1=0, y1=0, x2=1, y2=0))
    picture.draw('<g transform="rotate(22)"><rect x="-5" y="-20" width="10" height="40" fill="url(#band)"/>'
                 '<rect x="7" y="-20" width="3" height="40" fill="#fff" opacity=".55"/></g>')
    corners = [(x, y) for x in (-5, 10) for y in (-20, 20)]
    turn = math.radians(22)
    picture.box.points([(x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn))
                        for x, y in corners])
    return picture


def four_point_star(arm, waist):
    """A star of four slim points: each side bows in almost to the centre."""
    sides = []
    for quarter in range(4):
        x1, y1 = polar(0, 0, arm, quarter * 90)
        c0 = polar(0, 0, waist, -90 + quarter * 90 + 30)
        c1 = polar(0, 0, waist, quarter * 90 - 30)
        sides.append(f"C{num(c0[0])} {num(c0[1])} {num(c1[0])} {num(c1[1])} {num(x1)} {num(y1)}")
    x, y = polar(0, 0, arm, -90)
    return f"M{num(x)} {num(y)}" + "".join(sides) + "Z"


def twinkle(name, edge, glow):
    """A four-pointed twinkle with a soft glow and a short cross between its points."""
    picture = Picture(name)
    picture.define(radial("glow", [(0, glow, 0.95), (0.5, glow, 0.45), (1, glow, 0)]))
    picture.define(radial("core", [(0, "#fff9d6"), (0.5, WHITE)]))
    picture.draw('<circle r="7" fill="url(#glow)"/>')
    arm = 13
    short = 4.4
    picture.draw(f'<path d="M{-short} {-short}L{short} {short}M{short} {-short}L{-short} {short}" '
                 f'stroke="{WHITE}" stroke-width=".9" stroke-opacity=".85"/>')
    picture.draw(f'<path d="{four_point_star(arm, 3.2)}" fill="url(#core)" stroke="{edge}" stroke-width=".9"/>')
    picture.draw(f'<circle r="1.4" fill="{WHITE}"/>')
    picture.box.add(-arm - 0.5, -arm - 0.5, arm + 0.5, arm + 0.5)
    return picture


# The drip is drawn small and enlarged by this, so that it reads at the size of the bicycle's tubes.
DRIP_SCALE = 1.35
# The hanging drop, its top along the tube: it clings with a little fillet, narrows to a neck and widens
# into a round bead. The outline leaves out the fillet, where the water meets the tube.
HANGING_SIDES = "M-2.2 2.6C-2.2 5 -6 6.4 -6 10A6 6 0 0 0 6 10C6 6.4 2.2 5 2.2 2.6"
HANGING = f"M-3.6 0C-2.6 0 -2.2 1 {HANGING_SIDES[1:]}C2.2 1 2.6 0 3.6 0Z"
# The falling drop, round below and drawn to a point above, centred on its round part.
FALLING = ("M0 -9.5C1.4 -5.6 5.4 -2.6 5.4 1.6A5.4 5.4 0 0 1 -5.4 1.6C-5.4 -2.6 -1.4 -5.6 0 -9.5Z")


def drop_defs(picture):
    picture.define(radial("water", [(0, WHITE, 0.85), (0.35, "#e2f4ff", 0.6), (0.78, "#93ccf1", 0.62),
                                    (1, WATER_DEEP, 0.85)], fx=0.36, fy=0.4))


def drip_hanging():
    picture = Picture("drip-hanging.svg", scale=DRIP_SCALE)
    # Shaded round the bead, not the whole outline, so the neck stays clear where it meets the tube.
    picture.define(radial("bead", [(0, WHITE, 0.85), (0.35, "#e2f4ff", 0.6), (0.6, "#a5d5f3", 0.6),
                                   (0.74, WATER_DEEP, 0.85), (0.86, "#8cc6ee", 0.6), (1, "#b9def6", 0.55)],
                          cx=0, cy=9.6, r=8.6, fx=-1.6, fy=8, units=USER))
    picture.draw(f'<path d="{HANGING}" fill="url(#bead)"/>')
    picture.draw(f'<path d="{HANGING_SIDES}" fill="none" stroke="{WHITE}" stroke-width="1.1"/>')
    picture.draw(f'<path d="{arc(0, 10, 4.3, 20, 100)}" fill="none" stroke="{WHITE}" stroke-opacity=".7" '
                 f'stroke-width=".9"/>')
    picture.draw(f'<ellipse cx="-2.5" cy="8" rx="1.3" ry="2.2" fill="{WHITE}" transform="rotate(18 -2.5 8)"/>')
    picture.box.add(-6.6, -0.6, 6.6, 16.6)
    return picture


def drip_falling():
    picture = Picture("drip-falling.svg", scale=DRIP_SCALE)
    drop_defs(picture)
    picture.draw(f'<path d="{FALLING}" fill="url(#water)" stroke="{WHITE}" stroke-width="1.1"/>')
    picture.draw(f'<path d="{arc(0, 1.6, 3.8, 20, 100)}" fill="none" stroke="{WHITE}" stroke-opacity=".7" '
                 f'stroke-width=".9"/>')
    picture.draw(f'<ellipse cx="-2.2" cy="-.6" rx="1.2" ry="2.1" fill="{WHITE}" transform="rotate(22 -2.2 -.6)"/>')
    picture.box.add(-6, -10.2, 6, 7.6)
    return picture


def drip_splash():
    """The little crown that a drop throws up where it lands; the impact point is the origin."""
    picture = Picture("drip-splash.svg", scale=DRIP_SCALE)
    drop_defs(picture)
    heights = [7, 10.5, 12, 10.5, 7]
    xs = [-10, -5, 0, 5, 10]
    points = [(-13, 0)]
    for x, height in zip(xs, heights):
        lean = x * 0.18
        points.append((x - 1.6 + lean * 0.4, -height * 0.35))
        points.append((x + lean, -height))
        points.append((x + 1.6 + lean * 0.4, -height * 0.35))
    points.append((13, 0))
    crown = polygon(points)
    picture.draw(f'<ellipse cx="0" cy="0" rx="15" ry="3.4" fill="#cfeaff" fill-opacity=".6" stroke="{WHITE}" '
                 f'stroke-opacity=".8" stroke-width="1"/>')
    picture.draw(f'<path d="{crown}" fill="url(#water)" stroke="{WHITE}" stroke-width="1.1"/>')
    picture.draw(f'<ellipse cx="0" cy="-.6" rx="9" ry="1.8" fill="{WATER_DEEP}" fill-opacity=".2"/>')
    for x, height in zip(xs, heights):
        cx, cy = x + x * 0.25, -height - 3.6
        picture.draw(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="1.5" fill="url(#water)" stroke="{WHITE}" '
                     f'stroke-width=".7"/>')
        picture.box.circle(cx, cy, 2.2)
    picture.box.add(-15.6, -4, 15.6, 4)
    return picture


def drip_ripple():
    picture = Picture("drip-ripple.svg", scale=DRIP_SCALE)
    picture.draw(f'<ellipse rx="12" ry="3.4" fill="none" stroke="{WATER_DEEP}" stroke-opacity=".45" '
                 f'stroke-width="2.4"/>')
    picture.draw(f'<ellipse rx="12" ry="3.4" fill="none" stroke="{WHITE}" stroke-opacity=".9" stroke-width="1"/>')
    picture.box.add(-13.4, -4.8, 13.4, 4.8)
    return picture


def droplet():
    picture = Picture("droplet.svg", scale=DRIP_SCALE)
    drop_defs(picture)
    picture.draw(f'<circle r="2.3" fill="url(#water)" stroke="{WHITE}" stroke-width=".8"/>')
    picture.draw(f'<circle cx="-.8" cy="-.8" r=".6" fill="{WHITE}"/>')
    picture.box.circle(0, 0, 2.8)
    return picture


# ---------------------------------------------------------------------------------------------------
# Sparkle and fluff


def sparkle_star():
    """The big yellow star of the drying burst: an orange edge so it shows on yellow paint too."""
    picture = Picture("sparkle-star.svg")
    points = star_points(5, 15, 7.2)
    picture.define(radial("gold", [(0, "#fff2a8"), (0.55, YELLOW), (1, "#f7b82a")], fx=0.38, fy=0.34))
    picture.draw(f'<path d="{polygon(points)}" fill="url(#gold)" stroke="{ORANGE}" stroke-width="2.4"/>')
    inner = [(x * 0.62 - 1.2, y * 0.62 - 1.4) for x, y in points]
    picture.draw(f'<path d="{polygon(inner)}" fill="#ffe680" opacity=".55"/>')
    picture.draw(f'<path d="M-6.8 -3.2L-3.2 -4.2L-1.4 -8.8" fill="none" stroke="{WHITE}" stroke-width="2"/>')
    picture.draw(f'<circle cx="-6.6" cy="-.6" r="1" fill="{WHITE}"/>')
    picture.box.points(points, pad=1.3)
    return picture


def sparkle_glow():
    picture = Picture("sparkle-glow.svg")
    picture.define(radial("glow", [(0, "#fffbe6", 0.95), (0.45, "#fff0a6", 0.6), (1, YELLOW, 0)]))
    picture.draw('<circle r="26" fill="url(#glow)"/>')
    picture.box.circle(0, 0, 26)
    return picture


def fur():
    """A tuft of towel fluff: a soft ball of little lobes with a few curly hairs, one pink from a stripe."""
    picture = Picture("fur.svg")
    picture.define(radial("fluff", [(0, "#f6fefd"), (0.5, "#d2f5f2"), (0.85, "#a9ebe5"), (1, "#93e1da")],
                          cx=0.5, cy=0.5, r=0.55, fx=0.4, fy=0.36))
    hairs = [("M-10 -6q-4 -2 -4 -6q0 -2 2 -2", "#7fd6cf"), ("M2 -11q1 -4 4 -4q2 0 2 2", "#7fd6cf"),
             ("M11 -2q4 -1 4 3q0 2 -2 2", "#ff9ec4"), ("M6 10q1 4 -1 5", "#7fd6cf"),
             ("M-9 8q-3 3 -6 2", "#7fd6cf"), ("M-4 -11q-3 -3 -1 -5", "#a8ebe5")]
    for d, color in hairs:
        picture.draw(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="1.4"/>')
    picture.box.add(-15.5, -16.5, 16, 16)
    lobes = [(-7, -2, 5.5), (-2, -7, 5.5), (5, -6, 5), (8, 1, 5.5), (3, 7, 5.5), (-5, 6, 5), (0, 0, 7)]
    shape = "".join(circle_path(*lobe) for lobe in lobes)
    picture.draw(f'<path d="{shape}" fill="none" stroke="#86d9d2" stroke-width="1.6"/>')
    picture.draw(f'<path d="{shape}" fill="url(#fluff)"/>')
    # Loose fibres across the lobes, at odd angles, so the tuft reads as fluff and not as a face.
    picture.draw('<path d="M-10 2l4 -3M6 -9l2 4M9 4l-3 3M-4 9l3 -1" fill="none" stroke="#7fd6cf" '
                 'stroke-width=".9"/>')
    picture.draw(f'<path d="M-5 -7q2 -3 6 -3" fill="none" stroke="{WHITE}" stroke-width="1.6"/>')
    return picture


# ---------------------------------------------------------------------------------------------------
# Clips


def waterstain_glisten():
    """Frame 1 and the last frame show the plain wet spot; the frames between make it glisten."""
    big, middle, small = DROPS[0], DROPS[1], DROPS[2]

    def sparkle_on(drop_, start, end, size, spin):
        cx, cy, radius = drop_
        x, y = cx - radius * 0.36, cy - radius * 0.38
        grow = start + 5
        return {"picture": f"{FOLDER}/glint.svg", "from": start, "to": end, "x": x, "y": y, "keys": [
            {"frame": start, "scale": 0, "rotation": 0, "alpha": 1, "ease": "backOut"},
            {"frame": grow, "scale": size, "rotation": spin * 0.45},
            {"frame": max(grow + 1, end - 5), "alpha": 1, "ease": "in"},
            {"frame": end, "scale": size * 0.25, "rotation": spin, "alpha": 0}]}

    return {
        "frames": 24,
        "stops": [1, 24],
        "layers": [
            {"picture": f"{FOLDER}/stain.svg"},
            {"name": "wetShape", "picture": f"{FOLDER}/stain-mask.svg", "from": 2, "to": 17},
            # The band is seen only through the wet spot; it travels no further than the spot is wide, since
            # the stain's bounds, which the towel tests, take in the band whole.
            {"picture": f"{FOLDER}/stain-shine.svg", "mask": "wetShape", "from": 2, "to": 17, "keys": [
                {"frame": 2, "x": -26, "ease": "inOut"}, {"frame": 17, "x": 22}]},
            sparkle_on(big, 4, 22, 0.8, 90),
            sparkle_on(middle, 9, 21, 0.5, -90),
            sparkle_on(small, 13, 22, 0.4, 90),
        ],
    }


def drip():
    """36 frames: swell (1-9), stretch (10-13), fall (14-22), splash (23-31), wait (32-36)."""
    fall_end, land = 22, 120
    layers = [
        {"picture": f"{FOLDER}/drip-hanging.svg", "keys": [
            {"frame": 1, "scaleX": 0.5, "scaleY": 0.5, "ease": "inOut"},
            {"frame": 9, "scaleX": 1, "scaleY": 1, "ease": "in"},
            {"frame": 13, "scaleX": 0.82, "scaleY": 1.55, "ease": "hold"},
            {"frame": 14, "scaleX": 0.3, "scaleY": 0.26, "ease": "backOut"},
            {"frame": 19, "scaleX": 0.42, "scaleY": 0.42},
            {"frame": 36, "scaleX": 0.5, "scaleY": 0.5}]},
        {"picture": f"{FOLDER}/drip-falling.svg", "from": 14, "to": fall_end, "keys": [
            {"frame": 14, "y": 19, "scaleX": 0.95, "scaleY": 1.05, "ease": "in"},
            {"frame": fall_end, "y": land - 7, "scaleX": 0.85, "scaleY": 1.3}]},
        {"picture": f"{FOLDER}/drip-ripple.svg", "from": fall_end + 1, "to": 32, "y": land, "keys": [
            {"frame": fall_end + 1, "scale": 0.35, "alpha": 1, "ease": "out"},
            {"frame": 32, "scale": 1.7, "alpha": 0}]},
        {"picture": f"{FOLDER}/drip-splash.svg", "from": fall_end + 1, "to": 31, "y": land, "keys": [
            {"frame": fall_end + 1, "scaleX": 0.55, "scaleY": 0.2, "alpha": 1, "ease": "backOut"},
            {"frame": 26, "scaleX": 1, "scaleY": 1, "alpha": 1, "ease": "in"},
            {"frame": 31, "scaleX": 1.2, "scaleY": 0.45, "alpha": 0}]},
    ]
    # Three tiny droplets thrown out of the crown: the rise eases out, the drop back eases in.
    for dx, rise in ((-15, 13), (13, 16), (4, 20)):
        start, peak, end = fall_end + 1, fall_end + 4, fall_end + 9
        layers.append({"picture": f"{FOLDER}/droplet.svg", "from": start, "to": end, "keys": [
            {"frame": start, "x": 0, "y": land - 4, "alpha": 1, "ease": "out"},
            {"frame": peak, "y": land - rise, "ease": "in"},
            {"frame": end - 3, "alpha": 1},
            {"frame": end, "x": dx, "y": land - 2, "alpha": 0}]})
    return {"frames": 36, "layers": layers}


def dry_sparkle():
    """A big star in the middle and four small ones around it, popping out with an overshoot and fading."""
    layers = [
        {"picture": f"{FOLDER}/sparkle-glow.svg", "to": 13, "keys": [
            {"frame": 1, "scale": 0.3, "alpha": 1, "ease": "out"},
            {"frame": 6, "scale": 1.15, "alpha": 0.8, "ease": "in"},
            {"frame": 13, "scale": 1.35, "alpha": 0}]},
        {"picture": f"{FOLDER}/sparkle-star.svg", "to": 19, "keys": [
            {"frame": 1, "scale": 0.1, "rotation": -40, "alpha": 1, "ease": "backOut"},
            {"frame": 7, "scale": 1.15, "rotation": 0},
            {"frame": 13, "scale": 1.05, "rotation": 10, "alpha": 1, "ease": "in"},
            {"frame": 19, "scale": 0.3, "rotation": 30, "alpha": 0}]},
    ]
    around = [(f"{FOLDER}/twinkle.svg", -27, -17, 0.9, 2), (f"{FOLDER}/sparkle-star.svg", 27, -22, 0.45, 3),
              (f"{FOLDER}/twinkle.svg", 27, 15, 0.75, 4), (f"{FOLDER}/twinkle.svg", -20, 24, 0.6, 5)]
    for picture, x, y, size, start in around:
        spin = 45 if x < 0 else -45
        layers.append({"picture": picture, "from": start, "to": 19, "keys": [
            {"frame": start, "x": x * 0.35, "y": y * 0.35, "scale": 0, "rotation": -spin, "alpha": 1,
             "ease": "backOut"},
            {"frame": start + 6, "x": x, "y": y, "scale": size, "rotation": 0},
            {"frame": 14, "alpha": 1, "ease": "in"},
            {"frame": 19, "x": x * 1.12, "y": y * 1.12, "scale": size * 0.3, "rotation": spin, "alpha": 0}]})
    return {"frames": 20, "stops": [20], "layers": layers}


def library():
    return {
        "BubbleStyles": {
            "note": "One foam cluster a frame, each centred on its origin.",
            "stops": "all",
            "layers": [{"pictures": [f"{FOLDER}/foam-{n}.svg" for n in range(1, 5)]}],
        },
        "Bubble": {
            "note": "Code picks the foam style by the frame of content.",
            "stops": "all",
            "layers": [{"name": "content", "clip": "BubbleStyles", "stopped": True}],
        },
        "Waterstain": {
            "note": "Origin at the stain's centre. Code plays a.a from frame 1 once and fades the stain by its alpha.",
            "stops": "all",
            "layers": [{"name": "a", "clip": "WaterstainWet"}],
        },
        "WaterstainWet": {
            "stops": "all",
            "layers": [{"name": "a", "clip": "WaterstainGlisten"}],
        },
        "WaterstainGlisten": waterstain_glisten(),
        "Drip": dict(note="Origin where the drop hangs from the tube. It loops; code holds it on frame 1 until "
                          "the water reaches it.", **drip()),
        "DrySparkle": dict(note="Origin at its centre; the last frame is empty.", **dry_sparkle()),
        "Fur": {"stops": "all", "layers": [{"picture": f"{FOLDER}/fur.svg"}]},
    }


def pictures():
    return [
        foam_big_and_two(), foam_heap_of_five(), foam_flat_puff(), foam_spray(),
        stain(), stain_mask(), stain_shine(), twinkle("glint.svg", edge="#eaf6ff", glow=WHITE),
        drip_hanging(), drip_falling(), drip_splash(), drip_ripple(), droplet(),
        # A yellow edge keeps the drying burst's white twinkles readable on cream and chrome paint.
        twinkle("twinkle.svg", edge=YELLOW, glow="#fff6c4"), sparkle_star(), sparkle_glow(),
        fur(),
    ]






def compact_text(value):
    """The clips file keeps its letters as they are."""
    return compact(value, ensure_ascii=False)


def main():
    PICTURES.mkdir(parents=True, exist_ok=True)
    for picture in pictures():
        (PICTURES / picture.name).write_text(picture.text())
        left, top, width, height = picture.viewbox()
        print(f"{picture.name:18} {width:3} x {height:3}, from ({left}, {top})")
    CLIPS.write_text(compact_text(rounded(library())) + "\n")


if __name__ == "__main__":
    main()
