#!/usr/bin/python3
"""Draws bicycle models 01 to 05 as the picture files of assets/art/bicycles/models/NN/.

A model is a list of tubes (centre lines with a width) and solid pieces. Their union is the paintable body,
so that joints are smooth like a moulded toy; its outline, shade and highlight are cut from the same shape,
which keeps the paint under them. Chrome parts are layered strokes. Everything is in bike coordinates.

Run it with the system's Python 3 and python3-shapely, from anywhere; then run make_bicycles.py.
"""
import json
import math
import pathlib
import random

from shapely import affinity
from shapely.geometry import LineString, MultiPolygon, Point, Polygon
from shapely.ops import unary_union

ART = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "bicycles"

PLUM = "#43295c"
CHROME = "#dfe6f5"
CHROME_SHADE = "#a3aecb"
TYRE = "#62557f"
CREAM = "#fff6e0"
MUD = "#8a5a3c"
MUD_LIGHT = "#a8764f"

FRONT_HUB = (85, 295)
REAR_HUB = (575, 295)
CRANK = (352, 300)
SADDLE = (447, 30)
GRIPS = (292, -98)
CRANK_ARM = 72
FENDER_R = 169
TYRE_OUTER = 158

OUTLINE = 7  # plum outline on the body and mudguards
SHADE_SHIFT = (-5, -8)  # the shade is what the shape loses when moved this way: its lower right rim
SHADE = 'fill="#43295c" fill-opacity=".26"'
GLOSS = 'stroke="#ffffff" stroke-opacity=".8"'
GLOSS_DASH = "0 22 64 14 10 400"

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="{:.0f} {:.0f} {:.0f} {:.0f}" ' \
       'stroke-linecap="round" stroke-linejoin="round">\n'


# ---- geometry ----------------------------------------------------------------------------------------------

def quad(p0, p1, p2, steps=24):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / steps for i in range(steps + 1))]


def cubic(p0, p1, p2, p3, steps=32):
    def at(t, a, b, c, d):
        return (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d
    return [(at(t, p0[0], p1[0], p2[0], p3[0]), at(t, p0[1], p1[1], p2[1], p3[1]))
            for t in (i / steps for i in range(steps + 1))]


def arc(centre, radius, start, end, steps=40):
    """Points on a circle from `start` to `end` degrees (screen angles: 0 is right, 90 is down)."""
    return [(centre[0] + radius * math.cos(math.radians(a)), centre[1] + radius * math.sin(math.radians(a)))
            for a in (start + (end - start) * i / steps for i in range(steps + 1))]


def along(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


class Tube:
    """A painted tube: its centre line and its width."""

    def __init__(self, points, width, gloss=True):
        self.points = points
        self.width = width
        self.gloss = gloss

    def shape(self):
        return LineString(self.points).buffer(self.width / 2, resolution=12)

    def gloss_line(self):
        """The centre line moved towards the upper left, where the light falls."""
        inset = self.width / 2 - max(5, self.width * 0.22)
        line = LineString(self.points)
        sides = [line.parallel_offset(inset, side, join_style=1) for side in ("left", "right")]
        sides = [s for s in sides if not s.is_empty and s.geom_type == "LineString"]
        return min(sides, key=lambda s: s.centroid.x + s.centroid.y) if sides else None


def path_data(shape):
    polygons = shape.geoms if isinstance(shape, MultiPolygon) else [shape]
    parts = []
    for polygon in polygons:
        for ring in [polygon.exterior, *polygon.interiors]:
            coords = list(ring.coords)[:-1]
            parts.append("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in coords) + "Z")
    return "".join(parts)


def line_data(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def box_of(shapes, margin=12):
    x0, y0, x1, y1 = unary_union(shapes).bounds
    return (math.floor(x0 - margin), math.floor(y0 - margin), math.ceil(x1 - x0 + 2 * margin),
            math.ceil(y1 - y0 + 2 * margin))


def svg(box, body):
    return HEAD.format(*box) + body + "</svg>\n"


# ---- painted pieces ----------------------------------------------------------------------------------------

class Painted:
    """A paintable piece: the flat base picture and the outline, shade and gloss drawn over the paint."""

    def __init__(self, tubes, colour, solids=(), details="", covers=(), outline=OUTLINE):
        self.tubes = tubes
        self.colour = colour
        self.shape = unary_union([t.shape() for t in tubes] + list(solids)).buffer(0)
        self.details = details
        self.covers = unary_union(list(covers)) if covers else Polygon()  # where opaque details hide the paint
        self.outline = outline

    def base(self):
        return svg(box_of([self.shape]), f'<path d="{path_data(self.shape)}" fill="{self.colour}"/>\n')

    def lines(self):
        shade = self.shape.difference(affinity.translate(self.shape, *SHADE_SHIFT))
        body = f'<path d="{path_data(shade)}" {SHADE}/>\n'
        body += f'<g fill="none" {GLOSS}>'
        for tube in self.tubes:
            line = tube.gloss and tube.gloss_line()
            if line:
                width = max(3, tube.width * 0.12)
                body += f'<path d="{line_data(line.coords)}" stroke-width="{width:.1f}" ' \
                        f'stroke-dasharray="{GLOSS_DASH}"/>'
        body += "</g>\n"
        body += f'<path d="{path_data(self.shape)}" fill="none" stroke="{PLUM}" stroke-width="{self.outline}"/>\n'
        body += self.details
        return svg(box_of([self.shape], 16), body)


def fenders(front, rear, width, colour):
    """The two mudguards: arcs of the fender radius around the hubs, from and to the given angles."""
    tubes = [Tube(arc(FRONT_HUB, FENDER_R, *front), width), Tube(arc(REAR_HUB, FENDER_R, *rear), width)]
    return Painted(tubes, colour)


# ---- chrome and dark parts ---------------------------------------------------------------------------------

def chrome(points, width, colour=CHROME, shade=CHROME_SHADE):
    """A metal part as layered strokes: outline, shade, body moved up-left, and a glint."""
    d = line_data(points)
    return (f'<g fill="none"><path d="{d}" stroke="{PLUM}" stroke-width="{width + 10}"/>'
            f'<path d="{d}" stroke="{shade}" stroke-width="{width}"/>'
            f'<path d="{d}" stroke="{colour}" stroke-width="{width - 4}" transform="translate(-1.2 -2)"/>'
            f'<path d="{d}" stroke="#fff" stroke-width="3" stroke-dasharray="{GLOSS_DASH}" '
            f'transform="translate(-2 -3.2)"/></g>\n')


def chrome_shape(points, width):
    return LineString(points).buffer(width / 2 + 5)


def pedal(centre, colour=TYRE):
    x, y = centre
    return f'<rect x="{x - 34}" y="{y - 12}" width="68" height="24" rx="10" fill="{colour}" ' \
           f'stroke="{PLUM}" stroke-width="5"/>\n'


def grip(colour, angle=6):
    x, y = GRIPS
    return f'<rect x="{x - 34}" y="{y - 16}" width="68" height="32" rx="15" fill="{colour}" stroke="{PLUM}" ' \
           f'stroke-width="5" transform="rotate({angle} {x} {y})"/>' \
           f'<path d="M{x - 24} {y - 7}h34" stroke="#fff" stroke-opacity=".6" stroke-width="5" ' \
           f'transform="rotate({angle} {x} {y})"/>\n'


def bolt(centre, radius=11, colour=CHROME):
    x, y = centre
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}" stroke="{PLUM}" stroke-width="5"/>\n'


NEAR_PEDAL = (CRANK[0] - CRANK_ARM, CRANK[1])
FAR_PEDAL = (CRANK[0] + CRANK_ARM, CRANK[1])


def drive_back():
    """Far crank arm and pedal, and the chain from the ring to the rear sprocket."""
    chain = f'<path d="M352 266L575 281M352 334L575 309" fill="none" stroke="{PLUM}" stroke-width="9"/>' \
            f'<path d="M352 266L575 281M352 334L575 309" fill="none" stroke="#8792b5" stroke-width="4" ' \
            f'stroke-dasharray="6 5"/>\n'
    return chain + chrome([CRANK, FAR_PEDAL], 12) + pedal(FAR_PEDAL, "#7a6c99")


def drive_front(ring_colour="#ffd23f", pedal_colour="#9d6bff"):
    """Chain ring, near crank arm and pedal."""
    ring = f'<circle cx="{CRANK[0]}" cy="{CRANK[1]}" r="36" fill="{ring_colour}" stroke="{PLUM}" ' \
           f'stroke-width="5"/><circle cx="{CRANK[0]}" cy="{CRANK[1]}" r="24" fill="none" stroke="{PLUM}" ' \
           f'stroke-opacity=".35" stroke-width="4" stroke-dasharray="5 6"/>\n'
    return ring + chrome([CRANK, NEAR_PEDAL], 14) + pedal(NEAR_PEDAL, pedal_colour) + bolt(CRANK, 12, "#fff")


def hub_caps(colour="#ffd23f"):
    return bolt(FRONT_HUB, 11, colour) + bolt(REAR_HUB, 11, colour)


# ---- dirt, scrub and points --------------------------------------------------------------------------------

def blob(rng, centre, radius, lumps=7):
    """A splat outline: a circle with soft lumps, as a smooth closed path."""
    points = []
    for i in range(lumps * 2):
        a = 2 * math.pi * i / (lumps * 2)
        r = radius * (1.0 + (0.35 if i % 2 == 0 else -0.05) * rng.uniform(0.6, 1.2))
        points.append((centre[0] + r * math.cos(a), centre[1] + r * math.sin(a)))
    d = f"M{(points[0][0] + points[1][0]) / 2:.1f} {(points[0][1] + points[1][1]) / 2:.1f}"
    for i in range(1, len(points) + 1):
        p, q = points[i % len(points)], points[(i + 1) % len(points)]
        d += f"Q{p[0]:.1f} {p[1]:.1f} {(p[0] + q[0]) / 2:.1f} {(p[1] + q[1]) / 2:.1f}"
    return d + "Z"


def splat(rng, centre, radius, heading):
    """One mud splat: a lumpy blob with a lighter wet top and droplets flung along `heading` (degrees)."""
    x, y = centre
    marks = [f'<path d="{blob(rng, centre, radius)}" fill="url(#mud)"/>',
             f'<path d="{blob(rng, (x - radius * .25, y - radius * .3), radius * .45, 5)}" fill="{MUD_LIGHT}" '
             f'fill-opacity=".8"/>']
    a = math.radians(heading)
    for step, size in ((1.55, 0.32), (2.05, 0.22), (2.45, 0.14)):
        spread = rng.uniform(-0.35, 0.35)
        dx, dy = math.cos(a + spread), math.sin(a + spread)
        marks.append(f'<circle cx="{x + dx * radius * step:.1f}" cy="{y + dy * radius * step:.1f}" '
                     f'r="{radius * size:.1f}" fill="{MUD}" fill-opacity=".9"/>')
    return "".join(marks)


def dirt(seed, body, guard):
    """Mud flung up by the wheels: splats on the lower body and the mudguards, a crust on the lower tyres.

    Everything is clipped to the bicycle, so the mud lies on it and never in the air around it."""
    rng = random.Random(seed)
    tyres = [Point(h).buffer(TYRE_OUTER).difference(Point(h).buffer(120)) for h in (FRONT_HUB, REAR_HUB)]
    surface = unary_union([body.shape, guard.shape] + tyres)
    defs = (f'<defs><radialGradient id="mud"><stop offset=".62" stop-color="{MUD}" stop-opacity=".96"/>'
            f'<stop offset="1" stop-color="{MUD}" stop-opacity="0"/></radialGradient>'
            f'<radialGradient id="crust"><stop offset=".6" stop-color="{MUD_LIGHT}" stop-opacity=".95"/>'
            f'<stop offset="1" stop-color="{MUD_LIGHT}" stop-opacity="0"/></radialGradient>'
            f'<clipPath id="on"><path d="{path_data(surface)}"/></clipPath></defs>\n')
    marks = []
    _, top, _, bottom = body.shape.bounds
    lower = body.shape.intersection(Polygon([(-200, (top + bottom) / 2), (900, (top + bottom) / 2),
                                             (900, 600), (-200, 600)]))
    for centre in inside_points(rng, lower, 6, 16) + inside_points(rng, body.shape, 3, 16):
        marks.append(splat(rng, centre, rng.uniform(13, 19), rng.uniform(-150, -30)))
    for centre in inside_points(rng, guard.shape, 6, 14):
        hub = FRONT_HUB if centre[0] < 330 else REAR_HUB
        heading = math.degrees(math.atan2(centre[1] - hub[1], centre[0] - hub[0]))
        marks.append(splat(rng, centre, rng.uniform(13, 18), heading + 180))
    for hub in (FRONT_HUB, REAR_HUB):
        # Overlapping lumps make one crust along the bottom of the tyre, thickest where it meets the ground.
        for angle in range(32, 152, 8):
            a = math.radians(angle + rng.uniform(-3, 3))
            depth = 1 - abs(angle - 90) / 70
            centre = (hub[0] + (146 - 6 * depth) * math.cos(a), hub[1] + (146 - 6 * depth) * math.sin(a))
            radius = rng.uniform(14, 18) + 8 * depth
            marks.append(f'<path d="{blob(rng, centre, radius)}" fill="url(#crust)"/>')
    return svg(box_of([surface], 4), defs + '<g clip-path="url(#on)">' + "".join(marks) + "</g>\n")


def inside_points(rng, area, count, inset):
    """Points spread over a shape, away from its edge, none too close to another."""
    core = area.buffer(-inset * 0.5)
    x0, y0, x1, y1 = core.bounds
    found = []
    for _ in range(4000):
        p = (rng.uniform(x0, x1), rng.uniform(y0, y1))
        if core.contains(Point(p)) and all(math.dist(p, q) > 70 for q in found):
            found.append(p)
            if len(found) == count:
                break
    return found


def drip_points(body, count):
    """Points just under the lowest edges of the body, where water runs off."""
    x0, _, x1, _ = body.shape.bounds
    points = []
    for i in range(count):
        x = x0 + 40 + (x1 - x0 - 80) * (i + 0.5) / count
        column = body.shape.intersection(LineString([(x, -400), (x, 600)]))
        if column.is_empty:
            continue
        bottom = column.bounds[3]
        points.append([round(x), round(bottom + 6)])
    return points


def scrub(shapes):
    """One flat silhouette over the whole bicycle with its wheels, for hit tests."""
    wheels = [Point(FRONT_HUB).buffer(TYRE_OUTER), Point(REAR_HUB).buffer(TYRE_OUTER)]
    saddle = Polygon([(SADDLE[0] - 75, SADDLE[1] - 45), (SADDLE[0] + 90, SADDLE[1] - 45),
                      (SADDLE[0] + 90, SADDLE[1] + 10), (SADDLE[0] - 75, SADDLE[1] + 10)])
    whole = unary_union(wheels + [saddle] + [s.buffer(6) for s in shapes]).buffer(8).buffer(-4)
    return svg(box_of([whole], 2), f'<path d="{path_data(whole)}" fill="{PLUM}"/>\n')


# ---- writing a model ---------------------------------------------------------------------------------------

class Model:
    def __init__(self, number, name, body, guard, back, front, metal, extra=None, seed=1):
        self.number = number
        self.name = name
        self.body = body
        self.guard = guard
        self.back = back  # (svg body, shapes) of the hardware behind the body
        self.front = front  # (svg body, shapes) of the hardware in front
        self.metal = metal  # shapes of all hardware, for the scrub silhouette and bounds
        self.extra = extra or {}
        self.seed = seed

    def write(self):
        folder = ART / "models" / f"{self.number:02d}"
        folder.mkdir(parents=True, exist_ok=True)
        files = {
            "body-base.svg": self.body.base(), "body-lines.svg": self.body.lines(),
            "fender-base.svg": self.guard.base(), "fender-lines.svg": self.guard.lines(),
            "hardware-back.svg": svg(box_of(self.back[1], 14), self.back[0]),
            "hardware-front.svg": svg(box_of(self.front[1], 14), self.front[0]),
            "scrub.svg": scrub([self.body.shape, self.guard.shape] + self.metal),
            "dirt.svg": dirt(self.seed, self.body, self.guard),
        }
        for name, text in files.items():
            (folder / name).write_text(text, encoding="utf-8")
        rng = random.Random(self.seed + 100)
        # Stains go where the paint shows: not under the chrome parts in front, nor the body over a mudguard.
        covered = unary_union(self.front[1] + [self.body.covers])
        over_guard = unary_union(self.back[1] + [covered, self.body.shape.buffer(OUTLINE)])
        stains = (inside_points(rng, self.body.shape.difference(covered), 6, 14) +
                  inside_points(rng, self.guard.shape.difference(over_guard), 3, 10))
        data = {"name": self.name, "barToy": [0, 0], "guard": [0, 0], "fenderTop": [0, 0]}
        data.update(self.extra)
        data["stains"] = [[round(x), round(y)] for x, y in stains]
        data["drips"] = drip_points(self.body, 5)
        (folder / "model.json").write_text(json.dumps(data) + "\n", encoding="utf-8")


def hardware(parts):
    """Joins (svg, shape) pairs into one picture body and its list of shapes."""
    return "".join(p[0] for p in parts), [p[1] for p in parts]


def metal(points, width, **colours):
    return chrome(points, width, **colours), chrome_shape(points, width)


def extra(svg_text, *shapes):
    return svg_text, unary_union(list(shapes))


# ---- the models --------------------------------------------------------------------------------------------

def seat_post(top_of_tube, width=16):
    return metal([top_of_tube, SADDLE], width)


def cruiser():
    """01: a cruiser whose frame sweeps low in two swan-neck curves, so anyone can step through."""
    colour = "#ff5d9e"
    seat_top = along(CRANK, SADDLE, 0.70)
    low = cubic((172, 70), (190, 250), (260, 300), CRANK)
    tubes = [
        Tube([(186, 6), (166, 118)], 50),  # head tube
        Tube(low, 44),  # low swoop
        Tube(cubic((180, 36), (230, 200), (330, 200), along(CRANK, SADDLE, 0.5)), 34),  # upper swoop
        Tube([CRANK, seat_top], 40),  # seat tube
        Tube([CRANK, REAR_HUB], 28),  # chain stay
        Tube([along(CRANK, SADDLE, 0.62), REAR_HUB], 26),  # seat stay
    ]
    solids = [Point(CRANK).buffer(30), Point(REAR_HUB).buffer(16)]
    stickers = "".join(heart(low[i], size) for i, size in ((10, 1.0), (16, 1.25), (22, 1.0)))
    covers = [Point(low[i]).buffer(24) for i in (10, 16, 22)] + [Point(150, 52).buffer(32)]
    body = Painted(tubes, colour, solids, details=stickers + headlight((150, 52)), covers=covers)
    guard = fenders((200, 340), (196, 338), 40, "#27c8c0")
    bar = cubic((180, 10), (176, -70), (214, -112), (262, -104))
    front = hardware([
        metal([(170, 96), FRONT_HUB], 24),  # fork
        metal(bar + [(GRIPS[0] + 10, GRIPS[1] + 1)], 14),
        seat_post(along(CRANK, SADDLE, 0.66)),
        extra(drive_front() + hub_caps() + grip("#9d6bff"), Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back = hardware([extra(drive_back(), LineString([CRANK, FAR_PEDAL, REAR_HUB]).buffer(40))])
    return Model(1, "cruiser", body, guard, back, front, back[1] + front[1], seed=11)


def heart(centre, scale):
    x, y = centre
    return (f'<path d="M0 8C-14-2-16-14-8-16C-4-17-1-14 0-11C1-14 4-17 8-16C16-14 14-2 0 8Z" fill="{CREAM}" '
            f'stroke="{PLUM}" stroke-width="{3.5 / scale:.1f}" transform="translate({x} {y}) scale({scale})"/>')


def headlight(centre):
    """A round lamp on the front of the head tube, glass to the front."""
    x, y = centre
    return (f'<path d="M{x + 26} {y - 18}a24 24 0 0 0 0 36z" fill="{CHROME}" stroke="{PLUM}" stroke-width="5"/>'
            f'<circle cx="{x}" cy="{y}" r="21" fill="#ffd23f" stroke="{PLUM}" stroke-width="5"/>'
            f'<path d="M{x - 11} {y - 6}a12 12 0 0 1 9-8" fill="none" stroke="#fff" stroke-width="5"/>\n')


def star(centre, radius, colour, angle=0):
    x, y = centre
    points = []
    for i in range(10):
        r = radius if i % 2 == 0 else radius * 0.45
        a = math.radians(angle - 90 + 36 * i)
        points.append((x + r * math.cos(a), y + r * math.sin(a)))
    return f'<path d="{line_data(points)}Z" fill="{colour}" stroke="{PLUM}" stroke-width="4"/>'


def peg(hub):
    """A BMX peg sticking out of the hub towards the viewer, seen a little from above."""
    end = (hub[0] - 30, hub[1] + 22)
    grooves = "".join(f'<path d="M{x - 9} {y - 9}l14 16" stroke="{CHROME_SHADE}" stroke-width="4"/>'
                      for x, y in (along(hub, end, t) for t in (0.35, 0.6)))
    return (chrome([hub, end], 30) + grooves + bolt(end, 17) + bolt(end, 7, CHROME_SHADE),
            chrome_shape([hub, end], 30))


def bmx():
    """02: a BMX with a low little frame, a gusset at the head, a padded cross bar and pegs on both hubs."""
    colour = "#ffa630"
    seat_top = along(CRANK, SADDLE, 0.45)
    tubes = [
        Tube([(198, 34), (184, 124)], 50),  # head tube
        Tube([(192, 70), seat_top], 38),  # top tube, low and straight
        Tube([(186, 112), CRANK], 44),  # down tube
        Tube([CRANK, along(CRANK, SADDLE, 0.5)], 40),  # seat tube, short
        Tube([CRANK, REAR_HUB], 30),  # chain stay
        Tube([along(CRANK, SADDLE, 0.4), REAR_HUB], 26),  # seat stay
    ]
    gusset = Polygon([(194, 62), (262, 102), (244, 150), (190, 130)])
    solids = [gusset, Point(CRANK).buffer(30), Point(REAR_HUB).buffer(16)]
    bolts = "".join(star(c, r, CREAM, a) for c, r, a in (((238, 140), 19, 8), ((304, 128), 14, -10)))
    covers = [Point(238, 140).buffer(24), Point(304, 128).buffer(19)]
    body = Painted(tubes, colour, solids, details=bolts, covers=covers)
    guard = fenders((222, 300), (214, 300), 40, "#9d6bff")
    stem_top = (212, -24)
    bar = quad(stem_top, (240, -100), (GRIPS[0] + 10, GRIPS[1] + 1))
    px, py = bar[5]
    pad = (f'<rect x="{px - 22:.0f}" y="{py - 22:.0f}" width="44" height="44" rx="16" fill="#27c8c0" '
           f'stroke="{PLUM}" stroke-width="5"/><path d="M{px - 10:.0f} {py - 10:.0f}a14 14 0 0 1 10-5" '
           f'fill="none" stroke="#c9fffa" stroke-width="5"/>\n')
    plate = (f'<g transform="rotate(-10 178 -36)"><rect x="140" y="-72" width="76" height="70" rx="18" '
             f'fill="{CREAM}" stroke="{PLUM}" stroke-width="5"/>{star((176, -38), 24, "#ffd23f")}</g>\n')
    front = hardware([
        metal([(190, 100), FRONT_HUB], 26),  # fork
        extra(plate, Polygon([(134, -80), (222, -80), (222, 4), (134, 4)])),
        metal([(200, 36), stem_top], 22),  # stem
        metal(bar, 16),
        extra(pad, Point(px, py).buffer(30)),
        seat_post(along(CRANK, SADDLE, 0.4), 18),
        extra(drive_front("#ff5d9e") + grip("#27c8c0"), Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
        peg(FRONT_HUB), peg(REAR_HUB),
    ])
    back = hardware([extra(drive_back(), LineString([CRANK, FAR_PEDAL, REAR_HUB]).buffer(40))])
    return Model(2, "bmx", body, guard, back, front, back[1] + front[1], seed=22)


def spring(bottom, top, turns=6, width=34):
    """A coil spring on a chrome rod, as a zigzag of thick yellow strokes."""
    rod = chrome([bottom, top], 12)
    points = []
    for i in range(turns * 2 + 1):
        t = 0.12 + 0.76 * i / (turns * 2)
        centre = along(bottom, top, t)
        side = width / 2 if i % 2 else -width / 2
        points.append((centre[0] + side, centre[1]))
    coil = (f'<path d="{line_data(points)}" fill="none" stroke="{PLUM}" stroke-width="17"/>'
            f'<path d="{line_data(points)}" fill="none" stroke="#ffd23f" stroke-width="8"/>\n')
    caps = bolt(along(bottom, top, 0.06), 13, "#62557f") + bolt(along(bottom, top, 0.94), 13, "#62557f")
    return rod + coil + caps, LineString([bottom, top]).buffer(width / 2 + 10)


def suspension_fork(crown, hub):
    """Chrome legs that slide into fat dark lowers, under a broad crown."""
    knee = along(crown, hub, 0.45)
    legs = chrome([crown, knee], 20)
    lowers = chrome([along(crown, hub, 0.38), hub], 32, colour="#7a6c99", shade="#62557f")
    crown_bar = chrome([along(crown, hub, -0.02), along(crown, hub, 0.1)], 36, colour="#7a6c99", shade="#62557f")
    shape = LineString([crown, hub]).buffer(26)
    return legs + lowers + crown_bar + bolt(hub, 11, "#ffd23f"), shape


def mountain():
    """03: a mountain bike with a fat sloping frame, a coil spring in its middle and a suspension fork."""
    colour = "#5cd65c"
    seat_top = along(CRANK, SADDLE, 0.68)
    tubes = [
        Tube([(196, 2), (178, 112)], 52),  # head tube
        Tube([(192, 20), seat_top], 40),  # sloping top tube
        Tube([(184, 84), CRANK], 56),  # fat down tube
        Tube([CRANK, seat_top], 42),  # seat tube
        Tube([CRANK, REAR_HUB], 30),  # chain stay
        Tube([along(CRANK, SADDLE, 0.62), REAR_HUB], 28),  # seat stay
    ]
    solids = [Point(CRANK).buffer(32), Point(REAR_HUB).buffer(17)]
    peaks = (f'<g transform="translate(258 184) scale(1.3)"><path d="M-24 12l16-26 9 12 8-10 15 24z" fill="{CREAM}" '
             f'stroke="{PLUM}" stroke-width="4"/><path d="M-14-2l6-10 5 7" fill="none" stroke="#fff" '
             f'stroke-width="3"/></g>\n')
    body = Painted(tubes, colour, solids, details=peaks, covers=[Point(258, 180).buffer(38)])
    guard = fenders((232, 304), (206, 292), 42, "#ffa630")
    bar = quad((222, -50), (250, -100), (GRIPS[0] + 10, GRIPS[1] + 1))
    front = hardware([
        suspension_fork((180, 116), FRONT_HUB),
        metal([(198, 2), (222, -50)], 20),  # stem
        metal(bar, 15),
        metal([(GRIPS[0] + 30, GRIPS[1] + 2), (GRIPS[0] + 40, GRIPS[1] - 30)], 14),  # bar end
        spring((318, 238), (318, 84)),
        seat_post(along(CRANK, SADDLE, 0.64), 18),
        extra(drive_front("#27c8c0") + bolt(REAR_HUB, 11, "#ffd23f") + grip("#ff5d9e"),
              Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back = hardware([extra(drive_back(), LineString([CRANK, FAR_PEDAL, REAR_HUB]).buffer(40))])
    return Model(3, "mountain", body, guard, back, front, back[1] + front[1], seed=33)


def bottle(centre, angle):
    x, y = centre
    return (f'<g transform="rotate({angle} {x} {y})"><rect x="{x - 14}" y="{y - 44}" width="28" height="16" rx="5" '
            f'fill="{CREAM}" stroke="{PLUM}" stroke-width="5"/><rect x="{x - 22}" y="{y - 32}" width="44" '
            f'height="76" rx="16" fill="#27c8c0" stroke="{PLUM}" stroke-width="5"/>'
            f'<path d="M{x - 10} {y - 18}v40" stroke="#c9fffa" stroke-width="6"/>'
            f'<path d="M{x - 24} {y + 2}h48" stroke="{CHROME_SHADE}" stroke-width="9"/></g>\n')


def racer():
    """04: a racer with a clean diamond frame, a curly taped drop bar and a bottle on the down tube."""
    colour = "#9d6bff"
    seat_top = along(CRANK, SADDLE, 0.8)
    tubes = [
        Tube([(206, 4), (186, 110)], 46),  # head tube
        Tube([(202, 28), seat_top], 34),  # top tube, nearly level
        Tube([(190, 96), CRANK], 40),  # down tube
        Tube([CRANK, seat_top], 36),  # seat tube
        Tube([CRANK, REAR_HUB], 26),  # chain stay
        Tube([along(CRANK, SADDLE, 0.76), REAR_HUB], 24),  # seat stay
    ]
    solids = [Point(CRANK).buffer(28), Point(REAR_HUB).buffer(15)]
    stripes = "".join(f'<path d="M{x} {y}l-10 24" stroke="{CREAM}" stroke-width="8"/>'
                      for x, y in ((300, 44), (320, 50), (340, 56)))
    covers = [LineString([(290, 44), (340, 80)]).buffer(20)]
    body = Painted(tubes, colour, solids, details=stripes + "\n", covers=covers)
    guard = fenders((204, 318), (200, 336), 34, "#ffd23f")
    stem_top = (226, -80)
    tops = [(222, -88), GRIPS]
    curl = [GRIPS] + quad((GRIPS[0] + 4, GRIPS[1]), (346, -102), (342, -58)) + quad((342, -58), (338, -26), (306, -32))
    front = hardware([
        metal([(194, 90), FRONT_HUB], 20),  # fork
        metal([(208, 6), stem_top], 18),  # stem
        metal(tops, 14),
        metal(curl, 16, colour="#ffa630", shade="#e0861a"),  # taped drop
        extra(bottle((258, 190), -52), Point(258, 190).buffer(56)),
        seat_post(along(CRANK, SADDLE, 0.78), 14),
        extra(drive_front("#ffd23f", "#ffa630") + hub_caps("#ff5d9e") + grip("#ffa630", 20),
              Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back = hardware([extra(drive_back(), LineString([CRANK, FAR_PEDAL, REAR_HUB]).buffer(40))])
    return Model(4, "racer", body, guard, back, front, back[1] + front[1], seed=44)


def hinge(centre, radius=27):
    """The folding joint: a round plate with a bolt and a lever."""
    x, y = centre
    lever = f"M{x} {y}l46 14"
    return (f'<path d="{lever}" fill="none" stroke="{PLUM}" stroke-width="20"/>'
            f'<path d="{lever}" fill="none" stroke="#ff5d9e" stroke-width="10"/>'
            f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{CHROME}" stroke="{PLUM}" stroke-width="5"/>'
            f'<circle cx="{x}" cy="{y}" r="{radius * 0.45:.0f}" fill="{CHROME_SHADE}" stroke="{PLUM}" '
            f'stroke-width="4"/><path d="M{x - 16} {y - 12}a20 20 0 0 1 12-9" fill="none" stroke="#fff" '
            f'stroke-width="4"/>\n')


def folding():
    """05: a folding bike: one fat low beam with a hinge in the middle, and tall posts up to bar and saddle."""
    colour = "#ffd23f"
    seat_top = along(CRANK, SADDLE, 0.44)
    beam = quad((186, 148), (288, 120), along(CRANK, SADDLE, 0.36))
    tubes = [
        Tube([(190, 120), (176, 196)], 50),  # short head tube
        Tube(beam, 60),  # the one fat beam
        Tube([CRANK, seat_top], 42),  # seat tube
        Tube([CRANK, REAR_HUB], 30),  # chain stay
        Tube([along(CRANK, SADDLE, 0.34), REAR_HUB], 28),  # seat stay
    ]
    solids = [Point(CRANK).buffer(30), Point(REAR_HUB).buffer(16)]
    joint = LineString([beam[12], (beam[12][0] + 46, beam[12][1] + 14)]).buffer(32)
    body = Painted(tubes, colour, solids, details=hinge(beam[12]), covers=[joint])
    guard = fenders((208, 312), (208, 318), 40, "#ff5d9e")
    column_top = (214, -72)
    clamp = (f'<rect x="186" y="20" width="40" height="26" rx="8" fill="#ff5d9e" stroke="{PLUM}" '
             f'stroke-width="5" transform="rotate(14 206 33)"/>\n')
    seat_clamp = (f'<rect x="{seat_top[0] - 22}" y="{seat_top[1] - 26}" width="40" height="22" rx="8" '
                  f'fill="#ff5d9e" stroke="{PLUM}" stroke-width="5" transform="rotate(19 {seat_top[0]} '
                  f'{seat_top[1]})"/>\n')
    front = hardware([
        metal([(180, 180), FRONT_HUB], 24),  # short fork
        metal([(190, 124), column_top], 20),  # tall steering column
        metal([(column_top[0] - 4, column_top[1] - 6), (GRIPS[0] + 10, GRIPS[1] + 1)], 14),
        seat_post(along(CRANK, SADDLE, 0.4), 18),
        extra(clamp + seat_clamp, Point(206, 33).buffer(30), Point(seat_top).buffer(30)),
        extra(drive_front("#27c8c0") + hub_caps("#ff5d9e") + grip("#9d6bff"),
              Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back = hardware([extra(drive_back(), LineString([CRANK, FAR_PEDAL, REAR_HUB]).buffer(40))])
    return Model(5, "folding", body, guard, back, front, back[1] + front[1], seed=55)


MODELS = [cruiser, bmx, mountain, racer, folding]


def main():
    for make in MODELS:
        model = make()
        model.write()
        print(f"drew model {model.number:02d} ({model.name})")


if __name__ == "__main__":
    main()
