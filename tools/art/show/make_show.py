#!/usr/bin/python3
"""Draws the final show: the stage, its spotlights, the falling confetti and the two cheering characters.

Writes, under assets/art/show/:
  stage.svg                  the backdrop, 1280 x 768: a little theatre with the curtains drawn open
  lights/cone-*.svg          one soft spotlight cone each, hanging from its lamp's mount at (0, 0), tilted
  lights/lamp-*.svg          the lamp each cone shines from, hanging from its mount at (0, 0), tilted with it
  lights/twinkle.svg         a four-pointed twinkle, centred on (0, 0)
  confetti/*.svg             one piece of confetti each (shape and colour), centred on (0, 0)
  cheer/*.svg                the parts of the cheering girl and boy; (0, 0) is between the feet, on the ground
  show.clips.json            the clips ShowLights, ShowConfetti, ShowCheerGirl and ShowCheerBoy

The finished bicycle stands on the stage at about x 0..860, its wheels on the ground at y 711; the character
cheers at its right, around x 1040. The stage is paler than anything a child touches and has no plum outline, so
that the bicycle stands out; the lower right corner (x 1000..1280, y 620..768) stays calm for the Replay button.

The girl and the boy are drawn with the shapes of the character screen (tools/art/characters/make_characters.py),
so that they are the same two children: the legs, eyelids and arms come from its drawing functions, and the bodies
are its bodies without the helmet and the arm on the hip, with both arms raised and a wider open mouth.

Run it with the system's Python 3, from anywhere. The confetti is laid out by a seeded random, so every run writes
the same files.
"""
import copy
import importlib.util
import json
import math
import pathlib
import random
import sys

ROOT = pathlib.Path(__file__).resolve().parents[3]
SHOW = ROOT / "assets" / "art" / "show"

sys.path.insert(0, str(ROOT / "tools" / "art"))
from toy_kit import GREEN, ORANGE, PINK, TEAL, VIOLET, YELLOW, fmt, mix  # noqa: E402

_spec = importlib.util.spec_from_file_location("make_characters", ROOT / "tools" / "art" / "characters" /
                                               "make_characters.py")
chars = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(chars)

PLUM = chars.PLUM
LINE = chars.LINE

W, H = 1280, 768
FLOOR_Y = 600            # where the stage floor meets the back wall
LIP_Y = 736              # the front edge of the stage, with the footlights on it
CALM_X = 1000            # right of this, below y 620, stays plain for the Replay button


# ---- colour and svg helpers ---------------------------------------------------------------------------------

def pts(points):
    return " ".join(f"{fmt(x)} {fmt(y)}" for x, y in points)


def star_points(cx, cy, outer, inner, n=5, turn=-90.0):
    points = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def rounded_star_d(cx, cy, outer, inner, n=5, turn=-90.0):
    """A star whose points and notches are rounded by quadratic pieces, so it looks soft and chunky."""
    p = star_points(cx, cy, outer, inner, n, turn)
    mids = [((p[i][0] + p[(i + 1) % len(p)][0]) / 2, (p[i][1] + p[(i + 1) % len(p)][1]) / 2) for i in range(len(p))]
    d = f"M{fmt(mids[-1][0])} {fmt(mids[-1][1])}"
    for i in range(len(p)):
        d += f"Q{fmt(p[i][0])} {fmt(p[i][1])} {fmt(mids[i][0])} {fmt(mids[i][1])}"
    return d + "Z"


def quad_point(p0, p1, p2, t):
    return ((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
            (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])


class Picture(chars.Svg):
    """The character screen's picture, with gradients of its own, written under the show's folder."""

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient of (offset, colour[, opacity]) stops; user=True takes the points in picture units."""
        gid = self.new_id("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}"'
                         f'{units}>' + "".join(_stop(s) for s in stops) + "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops):
        gid = self.new_id("r")
        self.defs.append(f'<radialGradient id="{gid}">' + "".join(_stop(s) for s in stops) + "</radialGradient>")
        return f"url(#{gid})"

    def write(self, name):
        x, y, w, h = self.bounds
        defs = "<defs>" + "".join(self.defs) + "</defs>\n" if self.defs else ""
        target = SHOW / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}" '
                          'stroke-linecap="round" stroke-linejoin="round">\n' + defs + "\n".join(self.body) +
                          "\n</svg>\n")


def _stop(stop):
    offset, colour = stop[0], stop[1]
    opacity = f' stop-opacity="{stop[2]}"' if len(stop) > 2 else ""
    return f'<stop offset="{offset}" stop-color="{colour}"{opacity}/>'


def path(d, fill="none", stroke=None, width=None, extra=""):
    """The character screen's path, its stroke width written the way the show writes numbers."""
    return chars.path(d, fill, stroke, fmt(width or LINE), extra)


# ---- the stage ----------------------------------------------------------------------------------------------

WALL_TOP, WALL_BOTTOM = "#efe4ff", "#fdf0f8"
CURTAIN, CURTAIN_FOLD, CURTAIN_LIGHT = "#f7b8cf", "#eb9dbb", "#fdd8e5"
VALANCE, VALANCE_SHADE = "#f2a3c2", "#e58cb0"
GOLD, GOLD_SHADE = "#ffe29a", "#f5c96a"
BOARD, BOARD_LINE, BOARD_FRONT = "#f8dcb8", "#ecc698", "#f1c49a"
BUNTING = ["#ffb3cf", "#a6e9e4", "#ffe48a", "#d3bdff", "#ffd09a", "#b4eab4"]
GARLAND_STAR = "#ffe9a6"


def back_wall(svg):
    svg.add(f'<rect width="{W}" height="{FLOOR_Y + 10}" fill="{svg.linear([(0, WALL_TOP), (1, WALL_BOTTOM)])}"/>')
    # the back drape: soft pleats across the whole stage, a repeating gradient rather than a path a pleat
    pleats = svg.new_id("p")
    svg.defs.append(f'<linearGradient id="{pleats}" x1="0" y1="0" x2="84" y2="0" gradientUnits="userSpaceOnUse" '
                    'spreadMethod="repeat"><stop offset="0" stop-color="#e9dcfb"/>'
                    '<stop offset=".45" stop-color="#f8f1ff"/><stop offset="1" stop-color="#e9dcfb"/>'
                    '</linearGradient>')
    svg.add(f'<rect y="30" width="{W}" height="{FLOOR_Y - 100}" fill="url(#{pleats})"/>')
    # a glow on the wall behind the show, where the lights meet
    svg.add(f'<ellipse cx="640" cy="380" rx="520" ry="300" '
            f'fill="{svg.radial([(0, "#ffffff", 0.6), (0.6, "#ffffff", 0.25), (1, "#ffffff", 0)])}"/>')
    # a low wainscot along the bottom of the wall
    svg.add(f'<rect y="{FLOOR_Y - 70}" width="{W}" height="70" fill="#f6e3f4"/>',
            path(f"M0 {FLOOR_Y - 70}H{W}", stroke="#fdf3fb", width=6),
            path(f"M0 {FLOOR_Y - 4}H{W}", stroke="#ead0e6", width=8))
    for x in range(170, 1120, 120):
        svg.add(f'<rect x="{x}" y="{FLOOR_Y - 56}" width="92" height="42" rx="10" fill="none" stroke="#ecd3ea" '
                f'stroke-width="3"/>')


def bunting(svg, p0, p1, p2, flags, size=34):
    """A string of triangular flags along a sagging curve, every flag hanging down from the string."""
    svg.add(path(f"M{pts([p0])}Q{pts([p1])} {pts([p2])}", stroke="#e7c8e0", width=3))
    for i in range(flags):
        t0 = (i + 0.15) / flags
        t1 = (i + 0.85) / flags
        a, b = quad_point(p0, p1, p2, t0), quad_point(p0, p1, p2, t1)
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        tip = (mx, my + size)
        colour = BUNTING[i % len(BUNTING)]
        svg.add(f'<path d="M{pts([a])}L{pts([b])}L{pts([tip])}Z" fill="{colour}"/>',
                f'<path d="M{pts([a])}L{fmt(mx)} {fmt(my)}L{fmt(mx - 3)} {fmt(my + size * 0.7)}Z" fill="#ffffff" '
                f'fill-opacity=".35"/>')


def star_garland(svg, x, top, length, count, seed):
    """A thin string hanging from the valance with soft stars along it."""
    rng = random.Random(seed)
    svg.add(path(f"M{x} {top}V{top + length}", stroke="#eccde3", width=2.5))
    for i in range(count):
        y = top + (i + 0.6) * length / count
        r = 19 - i * 1.5
        svg.add(f'<path d="{rounded_star_d(x, y, r, r * 0.5, turn=-90 + rng.uniform(-12, 12))}" '
                f'fill="{GARLAND_STAR}"/>',
                f'<circle cx="{fmt(x - r * 0.25)}" cy="{fmt(y - r * 0.25)}" r="{fmt(r * 0.22)}" fill="#ffffff" '
                f'fill-opacity=".7"/>')


def curtain(svg, side):
    """One curtain, drawn open: hanging from the top, gathered by a gold tie at the side and flaring to the floor.

    side -1 is the left curtain; the right one mirrors it about the middle of the stage.
    """
    def X(x):
        return x if side < 0 else W - x

    # the inner edge: a soft swoop in to the tie-back and out again to the floor
    edge = f"M{fmt(X(-10))} -10H{fmt(X(230))}C{fmt(X(215))} 200 {fmt(X(96))} 330 {fmt(X(96))} 420" \
           f"C{fmt(X(96))} 500 {fmt(X(150))} 560 {fmt(X(178))} 622H{fmt(X(-10))}Z"
    fill = svg.linear([(0, CURTAIN_LIGHT), (0.35, CURTAIN), (1, CURTAIN_FOLD)], X(0), 0, X(230), 0, user=True)
    svg.add(path(edge, fill))
    # the folds: soft lines that gather at the tie-back
    for top, bottom in ((30, 20), (80, 58), (135, 102), (185, 140)):
        d = (f"M{fmt(X(top))} 0C{fmt(X(top - 8))} 200 {fmt(X(top * 0.45 + 30))} 330 {fmt(X(top * 0.35 + 36))} 420"
             f"C{fmt(X(top * 0.35 + 36))} 500 {fmt(X(bottom * 0.9))} 560 {fmt(X(bottom))} 618")
        svg.add(path(d, stroke=CURTAIN_FOLD, width=7, extra=' stroke-opacity=".7"'))
        svg.add(path(d, stroke=CURTAIN_LIGHT, width=3, extra=' stroke-opacity=".8" transform="translate(-5 0)"'
                     if side < 0 else ' stroke-opacity=".8" transform="translate(5 0)"'))
    # the hem's soft light
    svg.add(path(f"M{fmt(X(0))} 616Q{fmt(X(90))} 626 {fmt(X(176))} 620", stroke="#fbe0ea", width=6))
    # the tie-back: a gold band with a tassel
    band = f"M{fmt(X(-6))} 404Q{fmt(X(56))} 392 {fmt(X(110))} 410L{fmt(X(112))} 432Q{fmt(X(56))} 418 {fmt(X(-6))} 430Z"
    svg.add(path(band, GOLD), path(f"M{fmt(X(0))} 425Q{fmt(X(56))} 414 {fmt(X(108))} 428", stroke=GOLD_SHADE, width=4))
    tx = X(104)
    svg.add(f'<circle cx="{fmt(tx)}" cy="426" r="11" fill="{GOLD}"/>',
            f'<path d="M{fmt(tx - 9)} 434L{fmt(tx - 13)} 470Q{fmt(tx)} 478 {fmt(tx + 13)} 470L{fmt(tx + 9)} 434Z" '
            f'fill="{GOLD}"/>',
            path(f"M{fmt(tx - 5)} 442V468M{fmt(tx + 5)} 442V468", stroke=GOLD_SHADE, width=3),
            f'<circle cx="{fmt(tx - 3)}" cy="422" r="3.5" fill="#ffffff" fill-opacity=".7"/>')


def valance(svg):
    """The scalloped valance across the top, with a gold fringe and a row of little stars."""
    svg.add(f'<rect width="{W}" height="34" fill="{VALANCE_SHADE}"/>')
    scallops, depth, top = 14, 40, 50
    width = W / scallops
    d = f"M0 0H{W}V{top}"
    for i in range(scallops, 0, -1):
        x1 = (i - 1) * width
        d += f"Q{fmt(x1 + width / 2)} {top + depth * 2} {fmt(x1)} {top}"
    d += "Z"
    svg.add(path(d, svg.linear([(0, VALANCE_SHADE), (0.45, VALANCE), (1, "#f7bcd2")])))
    # the gold trim along the scallops and the little balls of the fringe
    trim = f"M{W} {top}"
    for i in range(scallops, 0, -1):
        x1 = (i - 1) * width
        trim += f"Q{fmt(x1 + width / 2)} {top + depth * 2} {fmt(x1)} {top}"
    svg.add(path(trim, stroke=GOLD, width=7))
    for i in range(scallops):
        x = i * width
        svg.add(f'<circle cx="{fmt(x)}" cy="{top + 6}" r="9" fill="{GOLD}"/>',
                f'<circle cx="{fmt(x - 3)}" cy="{top + 3}" r="3" fill="#ffffff" fill-opacity=".7"/>')
        cx = x + width / 2
        svg.add(f'<path d="{rounded_star_d(cx, top + 20, 10, 5)}" fill="#ffeeb8" fill-opacity=".9"/>')
    svg.add(path(f"M0 12H{W}", stroke="#f8c4d8", width=6, extra=' stroke-opacity=".8"'))


def floor(svg):
    top, bottom = FLOOR_Y, LIP_Y
    svg.add(f'<rect y="{top}" width="{W}" height="{bottom - top}" '
            f'fill="{svg.linear([(0, "#f3d1ab"), (1, BOARD)])}"/>')
    # boards run from the front to the back, meeting far behind the wall
    vanish = (640, 200)
    lines = []
    for i in range(-12, 13):
        xb = 640 + i * 112
        xt = vanish[0] + (xb - vanish[0]) * (top - vanish[1]) / (bottom - vanish[1])
        lines.append(f"M{fmt(xt)} {top}L{fmt(xb)} {bottom}")
    svg.add(path("".join(lines), stroke=BOARD_LINE, width=3))
    # a few board ends, staggered, for the look of planks
    rng = random.Random(7)
    ends = []
    for i in range(-12, 12):
        for row in range(2):
            y = top + 30 + row * 52 + rng.uniform(-6, 14)
            if rng.random() < 0.55:
                x0 = 640 + i * 112
                x1 = 640 + (i + 1) * 112
                f = (y - vanish[1]) / (bottom - vanish[1])
                a, b = vanish[0] + (x0 - vanish[0]) * f, vanish[0] + (x1 - vanish[0]) * f
                if max(a, b) < CALM_X or y < 620:
                    ends.append(f"M{fmt(a + 2)} {fmt(y)}L{fmt(b - 2)} {fmt(y)}")
    svg.add(path("".join(ends), stroke=BOARD_LINE, width=2.5, extra=' stroke-opacity=".8"'))
    svg.add(path(f"M0 {top + 2}H{W}", stroke="#e9c195", width=5))
    # the pools of light where the show stands: under the bicycle and under the character
    svg.add(f'<ellipse cx="430" cy="700" rx="500" ry="66" '
            f'fill="{svg.radial([(0, "#ffffff", 0.7), (0.6, "#fff6e0", 0.35), (1, "#fff6e0", 0)])}"/>')
    svg.add(f'<ellipse cx="1040" cy="702" rx="170" ry="34" '
            f'fill="{svg.radial([(0, "#ffffff", 0.6), (1, "#fff6e0", 0)])}"/>')


def apron_and_footlights(svg):
    """The front edge of the stage and the row of footlights along it, left of the Replay button's corner."""
    svg.add(f'<rect y="{LIP_Y}" width="{W}" height="{H - LIP_Y}" '
            f'fill="{svg.linear([(0, "#f5c7a4"), (1, "#efb796")])}"/>')
    svg.add(path(f"M0 {LIP_Y}H{W}", stroke="#ffe9cf", width=6))
    svg.add(path(f"M0 {LIP_Y + 14}H{W}", stroke="#f9d3b4", width=3, extra=' stroke-opacity=".8"'))
    glow = svg.radial([(0, "#fff3b0", 0.85), (0.5, "#fff3b0", 0.35), (1, "#fff3b0", 0)])
    for x in range(60, CALM_X - 20, 104):
        svg.add(f'<ellipse cx="{x}" cy="{LIP_Y - 4}" rx="46" ry="22" fill="{glow}"/>')
        svg.add(f'<path d="M{x - 17} {LIP_Y + 18}Q{x - 17} {LIP_Y - 2} {x} {LIP_Y - 2}Q{x + 17} {LIP_Y - 2} '
                f'{x + 17} {LIP_Y + 18}Z" fill="#fff7d6"/>',
                f'<path d="M{x - 21} {LIP_Y + 12}h42v12q0 5-5 5h-32q-5 0-5-5z" fill="#e8d2f0"/>',
                f'<circle cx="{x - 6}" cy="{LIP_Y + 5}" r="4" fill="#ffffff"/>')


def stage_svg():
    svg = Picture((0, 0, W, H))
    back_wall(svg)
    for x, length, count, seed in ((248, 300, 4, 1), (440, 150, 2, 2), (840, 150, 2, 3), (1032, 300, 4, 4)):
        star_garland(svg, x, 80, length, count, seed)
    bunting(svg, (150, 96), (395, 200), (640, 112), 9)
    bunting(svg, (640, 112), (885, 200), (1130, 96), 9)
    bunting(svg, (210, 190), (640, 300), (1070, 190), 15, size=28)
    floor(svg)
    apron_and_footlights(svg)
    curtain(svg, -1)
    curtain(svg, 1)
    valance(svg)
    svg.write("stage.svg")


# ---- the lights ---------------------------------------------------------------------------------------------

CONES = [  # colour, lamp, length, spread at the bottom, and the tilt in degrees, clockwise
    (PINK, (260, 62), 640, 160, -12),
    (YELLOW, (640, 62), 640, 180, 8),
    (TEAL, (1020, 62), 640, 160, 0),
]
TWINKLES = [(196, 270, 0.9), (360, 160, 0.7), (520, 250, 0.6), (760, 170, 0.8), (905, 280, 0.65), (1100, 230, 0.85),
            (1180, 380, 0.6), (600, 360, 0.5)]
LIGHTS_FRAMES = 120
LAMP_GLINT = 0.75        # how large a lamp's glint grows


LAMP_MOUTH = 44           # where the light leaves the lamp, below its mount at (0, 0)


def tilted_bounds(points, tilt, margin):
    """The upright box round the points turned by the tilt about (0, 0), widened by the margin."""
    turn = math.radians(tilt)
    cos, sin = math.cos(turn), math.sin(turn)
    xs = [x * cos - y * sin for x, y in points]
    ys = [x * sin + y * cos for x, y in points]
    left, top = math.floor(min(xs)) - margin, math.floor(min(ys)) - margin
    return (left, top, math.ceil(max(xs)) + margin - left, math.ceil(max(ys)) + margin - top)


def cone_svg(colour, length, spread, tilt, name):
    """The soft cone of coloured light a lamp hanging at (0, 0) throws, strong at the lamp and fading downwards.

    The tilt is drawn into the picture rather than left to the clip, so that the stage copies the cone's pixels
    as they are on every frame instead of turning them.
    """
    mouth = LAMP_MOUTH
    cap = spread * 0.28
    outline = [(-15, mouth), (15, mouth), (-spread, mouth + length), (spread, mouth + length),
               (-spread, mouth + length + cap), (spread, mouth + length + cap)]
    svg = Picture(tilted_bounds(outline, tilt, 2))
    fill = svg.linear([(0, colour, 0.34), (0.5, colour, 0.17), (1, colour, 0.06)])
    svg.add(f'<g transform="rotate({fmt(float(tilt))})">')
    svg.add(path(f"M-15 {mouth}L{-spread} {mouth + length}A{spread} {fmt(cap)} 0 0 0 {spread} {mouth + length}"
                 f"L15 {mouth}Z", fill))
    core = svg.linear([(0, "#ffffff", 0.38), (1, "#ffffff", 0)])
    svg.add(path(f"M-7 {mouth}L{fmt(-spread * 0.35)} {fmt(mouth + length * 0.75)}"
                 f"L{fmt(spread * 0.35)} {fmt(mouth + length * 0.75)}L7 {mouth}Z", core), "</g>")
    svg.write(name)


def lamp_svg(colour, tilt, name):
    """A little stage lamp hanging from its mount at (0, 0), tilted as its cone is: a round can on a short stem,
    its glass glowing in the colour of its light at the top of the cone."""
    svg = Picture(tilted_bounds([(-29, -14), (29, -14), (-29, 52), (29, 52)], tilt, 0))
    body, body_shade = "#efe3f7", "#d3bfe6"
    lamp = LAMP_MOUTH / 1.35  # the lamp is drawn 1.35 times larger
    svg.add(f'<g transform="rotate({fmt(float(tilt))}) scale(1.35)">')
    svg.add(path("M0-4V8", stroke=body_shade, width=6))
    svg.add(f'<circle cx="0" cy="-2" r="6" fill="{body_shade}"/>')
    svg.add(path(f"M-14 8H14Q20 8 20 14L18 {lamp - 2}H-18L-20 14Q-20 8-14 8Z", body))
    svg.add(path(f"M6 10Q16 10 16 16L15 {lamp - 4}", stroke=body_shade, width=5))
    svg.add(f'<ellipse cx="0" cy="{lamp - 1}" rx="18" ry="5" fill="{mix(colour, "#ffffff", 0.55)}"/>',
            f'<ellipse cx="-3" cy="{lamp - 2}" rx="8" ry="2" fill="#ffffff"/>',
            path("M-12 14V24", stroke="#ffffff", width=4, extra=' stroke-opacity=".8"'), "</g>")
    svg.write(name)


def twinkle_svg(name):
    svg = Picture((-32, -32, 64, 64))
    glow = svg.radial([(0, "#fffbe0", 0.95), (0.5, "#fff6c8", 0.45), (1, "#fff6c8", 0)])
    svg.add(f'<circle r="31" fill="{glow}"/>')
    svg.add(path("M0-29Q4-4 29 0Q4 4 0 29Q-4 4-29 0Q-4-4 0-29Z", "#ffe98a"))
    svg.add(path("M0-20Q2.5-2.5 20 0Q2.5 2.5 0 20Q-2.5 2.5-20 0Q-2.5-2.5 0-20Z", "#fffbe6"))
    svg.add(f'<circle r="4" fill="#ffffff"/>')
    svg.write(name)


def twinkle_keys(delay, frames, peak):
    """A twinkle that swells and fades once in a fifth of the loop, from the given frame."""
    rise, fall = 8, 14
    return [{"frame": 1, "scale": 0.15, "alpha": 0}, {"frame": delay, "scale": 0.15, "alpha": 0, "ease": "out"},
            {"frame": delay + rise, "scale": peak, "alpha": 1, "ease": "inOut"},
            {"frame": delay + rise + fall, "scale": 0.15, "alpha": 0}, {"frame": frames, "scale": 0.15, "alpha": 0}]


def lamp_glass(top, tilt):
    """Where a lamp's glass shines, on the stage: its mouth, turned with the lamp about the mount."""
    turn = math.radians(tilt)
    return (round(top[0] - LAMP_MOUTH * math.sin(turn)), round(top[1] + LAMP_MOUTH * math.cos(turn)))


def lights_clip():
    layers = []
    for (_colour, top, _length, _spread, _tilt), name in zip(CONES, ("pink", "yellow", "teal")):
        for part in ("cone", "lamp"):
            layers.append({"picture": f"lights/{part}-{name}.svg", "x": top[0], "y": top[1]})
    rng = random.Random(11)
    for i, (x, y, peak) in enumerate(TWINKLES):
        for turn in range(3):  # each twinkles three times in the loop, at different times
            delay = 2 + (i * 13 + turn * 40 + rng.randrange(6)) % (LIGHTS_FRAMES - 26)
            layers.append({"picture": "lights/twinkle.svg", "x": x, "y": y,
                           "keys": twinkle_keys(delay, LIGHTS_FRAMES, peak)})
    # The lamps glint one after another, twice in the loop, as if the light came on in turn.
    for i, (_colour, top, _length, _spread, tilt) in enumerate(CONES):
        x, y = lamp_glass(top, tilt)
        for turn in range(2):
            delay = 4 + i * 16 + turn * 50
            layers.append({"picture": "lights/twinkle.svg", "x": x, "y": y,
                           "keys": twinkle_keys(delay, LIGHTS_FRAMES, LAMP_GLINT)})
    return {
        "note": "Made by tools/art/show/make_show.py. Placed at (0, 0) over the stage and under the bicycle: three "
                "soft coloured spotlights shine down from the top, their lamps glint in turn, and stars twinkle "
                "over the back wall.",
        "frames": LIGHTS_FRAMES,
        "layers": layers,
    }


# ---- the confetti -------------------------------------------------------------------------------------------

CONFETTI_COLOURS = {"pink": PINK, "teal": TEAL, "yellow": YELLOW, "violet": VIOLET, "orange": ORANGE,
                    "green": GREEN}
CONFETTI_SHAPES = ("strip", "dot", "star", "streamer")
CONFETTI_FRAMES = 120
CONFETTI_COUNT = 54
CONFETTI_TOP, CONFETTI_BOTTOM = -40, 800
KEY_STEP = 4             # the sway and the spin are keyed every this many frames


def confetti_svg(shape, colour, name):
    light = mix(colour, "#ffffff", 0.5)
    dark = mix(colour, PLUM, 0.25)
    svg = Picture((-18, -18, 36, 36))
    if shape == "strip":
        svg.add(f'<rect x="-6" y="-10" width="12" height="20" rx="2.5" fill="{colour}"/>',
                f'<rect x="2" y="-10" width="4" height="20" rx="2" fill="{dark}"/>',
                f'<rect x="-4" y="-8" width="3" height="14" rx="1.5" fill="{light}"/>')
    elif shape == "dot":
        svg.add(f'<circle r="7.5" fill="{colour}"/>', f'<circle cx="2" cy="2" r="5.5" fill="{dark}" opacity=".5"/>',
                f'<circle cx="-0.5" cy="-0.5" r="6" fill="{colour}"/>',
                f'<circle cx="-2.5" cy="-2.5" r="2.2" fill="{light}"/>')
    elif shape == "star":
        svg.add(f'<path d="{rounded_star_d(0, 0, 11, 5.5)}" fill="{colour}"/>',
                f'<circle cx="-2" cy="-3" r="2.2" fill="{light}"/>')
    else:  # a curly streamer
        d = "M0-15C8-11 8-5 0-2S-8 7 0 10S6 14 3 16"
        svg.add(path(d, stroke=dark, width=6.5), path(d, stroke=colour, width=5),
                path("M-1-13C5-10 5-7 1-4", stroke=light, width=1.8))
    svg.write(name)


def confetti_pieces():
    """Where each piece falls and how it moves: seeded, spread evenly over the width and the loop."""
    rng = random.Random(2024)
    columns = list(range(CONFETTI_COUNT))
    rng.shuffle(columns)
    pieces = []
    for i in range(CONFETTI_COUNT):
        shape = CONFETTI_SHAPES[i % 4] if i % 9 else "strip"
        colour = list(CONFETTI_COLOURS)[(i * 5 + i // 6) % 6]
        fall = rng.randint(96, 118)                   # frames from the top edge to the bottom
        pieces.append({
            "picture": f"confetti/{shape}-{colour}.svg",
            "shape": shape,
            "x": 20 + (columns[i] + rng.uniform(0.1, 0.9)) * (W - 40) / CONFETTI_COUNT,
            "start": (i * CONFETTI_FRAMES // CONFETTI_COUNT + rng.randrange(3)) % CONFETTI_FRAMES,
            "fall": fall,
            "sway": rng.uniform(10, 30),
            "sway_period": rng.choice((40, 60, 120)),
            "sway_phase": rng.uniform(0, math.tau),
            "spin": rng.choice((-2, -1, 1, 2)) * 360 if shape != "streamer" else 0,
            "rock": rng.uniform(18, 34) if shape == "streamer" else 0,
            "flip_period": rng.choice((20, 24, 30, 40)) if shape == "strip" else 0,
            "turn": rng.uniform(0, 360),
            "scale": rng.uniform(1.15, 1.5),
        })
    return pieces


def confetti_keys(piece):
    """Keys of one piece: it falls at an even speed from the top to the bottom and then waits above the top.

    Every key is linear, so that the fall, the sway and the spin can share keys; the sway and the spin are sampled
    often enough to look smooth. The jump from the bottom back to the top is a held key.
    """
    frames, fall, start = CONFETTI_FRAMES, piece["fall"], piece["start"]

    def local(frame):  # how far into its own fall the piece is on a frame
        return (frame - 1 - start) % frames

    def y_at(frame):
        t = local(frame)
        return CONFETTI_TOP + (CONFETTI_BOTTOM - CONFETTI_TOP) * t / fall if t <= fall else CONFETTI_TOP

    def look_at(frame):
        f = frame - 1
        x = piece["x"] + piece["sway"] * math.sin(math.tau * f / piece["sway_period"] + piece["sway_phase"])
        rotation = piece["turn"] + piece["spin"] * f / frames
        if piece["rock"]:
            rotation = piece["turn"] * 0.2 + piece["rock"] * math.sin(math.tau * f / 40 + piece["sway_phase"])
        look = {"x": round(x, 1), "rotation": round(rotation, 1)}
        if piece["flip_period"]:
            look["scaleY"] = round(piece["scale"] * (0.35 + 0.65 * abs(math.cos(math.pi * f / piece["flip_period"]))),
                                   3)
        return look

    marks = set(range(1, frames + 1, KEY_STEP)) | {frames}
    bottom = [f for f in range(1, frames + 1) if local(f) == fall]
    top = [f for f in range(1, frames + 1) if local(f) == 0]
    marks |= set(bottom) | {f + 1 for f in bottom if f < frames} | set(top)
    keys = []
    for f in sorted(marks):
        key = {"frame": f, "y": round(y_at(f), 1)}
        key.update(look_at(f))
        if f in bottom and f < frames:
            key["ease"] = "hold"
        keys.append(key)
    # while the piece waits above the top it needs no keys in between
    return [k for k in keys if k["frame"] in (1, frames) or local(k["frame"]) <= fall + 1]


def confetti_clip():
    layers = []
    for piece in confetti_pieces():
        layer = {"picture": piece["picture"], "keys": confetti_keys(piece)}
        if piece["scale"] != 1 and not piece["flip_period"]:
            layer["scale"] = round(piece["scale"], 2)
        elif piece["flip_period"]:
            layer["scaleX"] = round(piece["scale"], 2)
        layers.append(layer)
    return {
        "note": "Made by tools/art/show/make_show.py. Placed at (0, 0) over everything but the buttons: "
                f"{CONFETTI_COUNT} pieces fall from y {CONFETTI_TOP} to y {CONFETTI_BOTTOM}, swaying and turning, "
                "staggered so that the stage is always sprinkled.",
        "frames": CONFETTI_FRAMES,
        "layers": layers,
    }


# ---- the cheering characters --------------------------------------------------------------------------------

CHEER_SCALE = 0.88       # the figures of the character screen are 412 and 424 tall; on the stage about 365
CHEER_FRAMES = 72
HOP = 18                 # frames of one hop
HOP_HEIGHT = 28
CROUCH = 7               # how far the body sinks into the knees on landing


def cheer_look(look, mouth):
    """The look of a character with a wide open, cheering mouth."""
    cheer = copy.copy(look)
    cheer.mouth = mouth
    return cheer


GIRL = cheer_look(chars.GIRL, {"w": 25, "y": -256, "h": 33})
BOY = cheer_look(chars.BOY, {"w": 29, "y": -246, "h": 31, "teeth": True})


def girl_cheer_body(look, name):
    """The girl of the character screen without the helmet: bunches, jersey, skirt and the cheering face."""
    svg = chars.Svg((-168, -412, 336, 342))
    for side in (-1, 1):
        bunch = chars.curve(side, [(94, -350), (130, -370), (162, -340), (158, -302), (154, -270), (124, -258),
                                   (104, -274), (92, -288), (88, -320), (94, -350)])
        chars.toy(svg, bunch, look.hair, look.hair_shade, shift=(-8, -8),
                  highlight=chars.gloss(chars.curve(side, [(108, -350), (124, -356), (140, -348), (148, -334)],
                                                    close=False), width=5, colour=look.hair_hi, opacity=1))
        svg.add(path(chars.curve(side, [(122, -322), (136, -312), (138, -296), (130, -282)], close=False),
                     stroke=look.hair_shade, width=4))
    torso = "M-48-224Q-70-222-72-200L-76-132Q-76-116-60-116H60Q76-116 76-132L72-200Q70-222 48-224Z"
    clip = chars.toy(svg, torso, look.shirt, look.shirt_shade, shift=(-12, -8))
    chars.clipped(svg, clip, path("M-90-172L90-186", stroke=look.shirt_trim, width=16),
                  path("M-90-158L90-172", stroke="#ffffff", width=6))
    svg.add(path(torso, stroke=PLUM, width=LINE))
    svg.add(path("M-6-142l4 8 9 1-6.5 6 1.5 9-8-4.5-8 4.5 1.5-9-6.5-6 9-1z", YELLOW, stroke=PLUM, width=3))
    skirt = "M-66-128H66L86-88Q90-78 78-78H-78Q-90-78-86-88Z"
    chars.toy(svg, skirt, look.skirt, look.skirt_shade, shift=(-12, -6))
    svg.add(path("M-30-124L-36-80M0-124V-80M30-124L36-80", stroke=look.skirt_shade, width=4))
    svg.add(path(skirt, stroke=PLUM, width=LINE))
    svg.add(path("M-64-126H64", stroke=PLUM, width=LINE))
    chars.head(svg, look)
    hair = ("M-98-292C-104-372-52-404 0-404C52-404 104-372 98-292"
            "Q94-322 80-328Q68-326 52-348Q36-330 18-350Q0-334-18-350Q-36-330-52-348Q-68-326-80-328Q-94-322-98-292Z")
    hi = chars.gloss("M-66-366q26-24 62-26", width=7, colour=look.hair_hi, opacity=1)
    chars.toy(svg, hair, look.hair, look.hair_shade, shift=(-10, -8), highlight=hi)
    svg.add(path("M4-400q-10 20-4 44", stroke=look.hair_shade, width=4))
    for side in (-1, 1):
        chars.toy(svg, chars.ellipse_d(side * 94, -338, 12, 12), YELLOW, "#f0a91c", shift=(-4, -4), line=4,
                  highlight=chars.gloss(f"M{side * 94 - 6} -342q2-4 6-5", width=3))
    chars.face(svg, look)
    svg.write(name)


def boy_cheer_body(look, name):
    """The boy of the character screen with both hands free: jersey, shorts, curls, cap and the cheering face."""
    svg = chars.Svg((-148, -424, 296, 354))
    chars.boy_clothes(svg, look)
    chars.head(svg, look)
    for side in (-1, 1):
        for dx, dy, r in ((74, -326, 17), (90, -316, 15), (98, -300, 12)):
            chars.toy(svg, chars.ellipse_d(side * dx, dy, r, r), look.hair, look.hair_shade, shift=(-4, -4),
                      line=4.5, highlight=chars.gloss(f"M{side * dx - 6} {dy - 5}q3-4 7-4", width=3,
                                                      colour=look.hair_hi, opacity=1))
    crown = "M-92-322C-96-384-50-406 0-406C50-406 96-384 92-322Q0-342-92-322Z"
    clip = chars.toy(svg, crown, ORANGE, "#e8861a", shift=(-12, -9),
                     highlight=chars.gloss("M-62-374q22-24 56-26", width=7, opacity=0.7))
    chars.clipped(svg, clip, path("M-46-400Q-38-370-44-330M46-400Q38-370 44-330", stroke="#e8861a", width=4))
    svg.add(path(crown, stroke=PLUM, width=LINE))
    svg.add(path("M6-390l-18 24h12l-6 20 20-27h-12l6-17z", YELLOW, stroke=PLUM, width=3.5))
    svg.add(f'<circle cx="0" cy="-406" r="8" fill="{TEAL}" stroke="{PLUM}" stroke-width="4"/>')
    bill = "M-78-330Q0-348 78-330C100-326 100-300 72-298Q0-310-72-298C-100-300-100-326-78-330Z"
    clip = chars.toy(svg, bill, TEAL, "#14a39b", shift=(-6, -5),
                     highlight=chars.gloss("M-66-330q36-10 72-10", width=5, opacity=0.7))
    chars.clipped(svg, clip, path("M-96-300Q0-316 96-300", stroke="#0f857e", width=8))
    svg.add(path(bill, stroke=PLUM, width=LINE))
    chars.face(svg, look)
    svg.write(name)


def cheer_shadow_svg(name):
    svg = Picture((-120, -24, 240, 48))
    fill = svg.radial([(0, PLUM, 0.32), (0.65, PLUM, 0.15), (1, PLUM, 0)])
    svg.add(f'<ellipse rx="116" ry="20" fill="{fill}"/>')
    svg.write(name)


def arm_svg(look, side, name):
    """An arm of the character that hangs from its shoulder at (0, 0); side -1 is the arm on the left."""
    arm = copy.copy(look)
    arm.arm_side = side  # the thumb points to the side's outside when hanging, to the head when raised
    chars.waving_arm(arm, name)


def hop_keys(frames, base_y, crouch, arms=None):
    """Keys of hops: a crouch on the ground, a push up, the top of the hop, and the landing.

    crouch is how far the part sinks on landing (the legs do not). arms, when given, is (side, low, high, wave): the
    arm's rotation in degrees, lower while crouched and higher at the top of the hop, every other hop reaching wider.
    """
    keys = []
    for n, start in enumerate(range(1, frames, HOP)):
        for dt, ease in ((0, "inOut"), (3, "out"), (9, "in"), (15, "out")):
            dy = {0: crouch, 3: -0.3 * crouch, 9: -HOP_HEIGHT, 15: 0}[dt]
            key = {"frame": start + dt, "y": round(base_y + dy, 2), "ease": ease}
            if arms:
                side, low, high, wave = arms
                extra = wave if n % 2 else 0
                angle = {0: low, 3: low + 10, 9: high + extra, 15: high - 8}[dt]
                key["rotation"] = round(-side * angle, 1)
            keys.append(key)
    last = dict(keys[0])
    last["frame"] = frames
    del last["ease"]
    keys.append(last)
    return keys


def scaled(keys, x=None):
    """Keys in the figure's own units, scaled to the stage and with the x of the part."""
    out = []
    for key in keys:
        key = dict(key)
        key["y"] = round(key["y"] * CHEER_SCALE, 2)
        if x is not None:
            key["x"] = round(x * CHEER_SCALE, 2)
        out.append(key)
    return out


def cheer_clip(stem, look, blinks, reach):
    """A cheering figure: hops on the spot with both arms up, waving, and blinks on the given frames."""
    sx, sy = look.shoulder
    sx = abs(sx)
    body = scaled(hop_keys(CHEER_FRAMES, 0, CROUCH))
    legs = scaled(hop_keys(CHEER_FRAMES, 0, 0))
    shadow = [{"frame": k["frame"], "scale": round(CHEER_SCALE * (1 - 0.3 * -k["y"] / (HOP_HEIGHT * CHEER_SCALE)), 3),
               "alpha": round(1 - 0.45 * -k["y"] / (HOP_HEIGHT * CHEER_SCALE), 3),
               **({"ease": k["ease"]} if "ease" in k else {})} for k in legs]
    low, high, wave = reach

    def arm(side):
        return scaled(hop_keys(CHEER_FRAMES, sy, CROUCH, (side, low, high, wave if side < 0 else -wave)), side * sx)

    def lids(frames):
        return {"spans": frames, "scale": CHEER_SCALE, "keys": body}

    return {
        "note": f"Made by tools/art/show/make_show.py. Cheers beside the bicycle: hops every {HOP} frames with both "
                f"arms up and waving, blinks on frame{'s' if len(blinks) > 1 else ''} "
                f"{', '.join(map(str, blinks))}. (0, 0) is between the feet, on the ground.",
        "frames": CHEER_FRAMES,
        "layers": [
            {"picture": "cheer/shadow.svg", "keys": shadow},
            {"picture": f"cheer/{stem}-legs.svg", "scale": CHEER_SCALE, "keys": legs},
            {"picture": f"cheer/{stem}-body.svg", "scale": CHEER_SCALE, "keys": body},
            {"picture": f"cheer/{stem}-lids-half.svg", **lids([s for b in blinks for s in ([b, b], [b + 3, b + 3])])},
            {"picture": f"cheer/{stem}-lids-shut.svg", **lids([[b + 1, b + 2] for b in blinks])},
            {"picture": f"cheer/{stem}-arm-left.svg", "scale": CHEER_SCALE, "keys": arm(-1)},
            {"picture": f"cheer/{stem}-arm-right.svg", "scale": CHEER_SCALE, "keys": arm(1)},
        ],
    }


def draw_cheer(stem, look, body):
    chars.OUT = SHOW / "cheer"  # the character screen's drawing functions write where they are told
    chars.OUT.mkdir(parents=True, exist_ok=True)
    chars.legs(look, f"{stem}-legs.svg")
    body(look, f"{stem}-body.svg")
    chars.eyelids(look, f"{stem}-lids-half.svg", shut=False)
    chars.eyelids(look, f"{stem}-lids-shut.svg", shut=True)
    arm_svg(look, -1, f"{stem}-arm-left.svg")
    arm_svg(look, 1, f"{stem}-arm-right.svg")


def readable_json(value, depth=0):
    """JSON with anything short on one line, such as a key, and longer objects and lists opened up."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + 2 * depth <= 116 or not isinstance(value, (dict, list)):
        return flat
    pad, inner = "  " * depth, "  " * (depth + 1)
    if isinstance(value, dict):
        items = [f"{inner}{json.dumps(k)}: {readable_json(v, depth + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    items = [inner + readable_json(v, depth + 1) for v in value]
    return "[\n" + ",\n".join(items) + f"\n{pad}]"


# ---- all of it ----------------------------------------------------------------------------------------------

def main():
    SHOW.mkdir(parents=True, exist_ok=True)
    stage_svg()
    for (colour, _top, length, spread, tilt), name in zip(CONES, ("pink", "yellow", "teal")):
        cone_svg(colour, length, spread, tilt, f"lights/cone-{name}.svg")
        lamp_svg(colour, tilt, f"lights/lamp-{name}.svg")
    twinkle_svg("lights/twinkle.svg")
    for shape in CONFETTI_SHAPES:
        for name, colour in CONFETTI_COLOURS.items():
            confetti_svg(shape, colour, f"confetti/{shape}-{name}.svg")
    draw_cheer("girl", GIRL, girl_cheer_body)
    draw_cheer("boy", BOY, boy_cheer_body)
    cheer_shadow_svg("cheer/shadow.svg")
    library = {
        "ShowLights": lights_clip(),
        "ShowConfetti": confetti_clip(),
        "ShowCheerGirl": cheer_clip("girl", GIRL, [44], (112, 140, 10)),
        "ShowCheerBoy": cheer_clip("boy", BOY, [26], (112, 142, 10)),
    }
    (SHOW / "show.clips.json").write_text(readable_json(library) + "\n")


if __name__ == "__main__":
    main()
