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

    def __init__(self, tubes, colour, solids=(), details="", outline=OUTLINE):
        self.tubes = tubes
        self.colour = colour
        self.shape = unary_union([t.shape() for t in tubes] + list(solids)).buffer(0)
        self.details = details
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


def drive_front(ring_colour="#ffd23f"):
    """Chain ring, near crank arm and pedal."""
    ring = f'<circle cx="{CRANK[0]}" cy="{CRANK[1]}" r="36" fill="{ring_colour}" stroke="{PLUM}" ' \
           f'stroke-width="5"/><circle cx="{CRANK[0]}" cy="{CRANK[1]}" r="24" fill="none" stroke="{PLUM}" ' \
           f'stroke-opacity=".35" stroke-width="4" stroke-dasharray="5 6"/>\n'
    return ring + chrome([CRANK, NEAR_PEDAL], 14) + pedal(NEAR_PEDAL) + bolt(CRANK, 12, "#fff")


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


def dirt(seed, body, guard, spots_on_tyres=True):
    """Mud splats on the body and mudguards, and a crust on the lower tyres, all with soft edges."""
    rng = random.Random(seed)
    defs = (f'<defs><radialGradient id="mud"><stop offset=".55" stop-color="{MUD}" stop-opacity=".95"/>'
            f'<stop offset="1" stop-color="{MUD}" stop-opacity="0"/></radialGradient>'
            f'<radialGradient id="dust"><stop offset=".3" stop-color="{MUD_LIGHT}" stop-opacity=".75"/>'
            f'<stop offset="1" stop-color="{MUD_LIGHT}" stop-opacity="0"/></radialGradient></defs>\n')
    shapes, marks = [], []
    for area, count, size in ((body.shape, 9, 15), (guard.shape, 7, 13)):
        for centre in inside_points(rng, area, count, 18):
            radius = size * rng.uniform(0.7, 1.3)
            marks.append(f'<path d="{blob(rng, centre, radius)}" fill="url(#mud)"/>')
            marks.append(f'<circle cx="{centre[0] + radius * 1.4:.1f}" cy="{centre[1] + radius * .6:.1f}" '
                         f'r="{radius * .32:.1f}" fill="{MUD}" fill-opacity=".85"/>')
            shapes.append(Point(centre).buffer(radius * 1.5))
    if spots_on_tyres:
        for hub in (FRONT_HUB, REAR_HUB):
            for a in (70, 95, 120, 150, 35):
                centre = (hub[0] + 140 * math.cos(math.radians(a)), hub[1] + 140 * math.sin(math.radians(a)))
                radius = rng.uniform(16, 24)
                marks.append(f'<path d="{blob(rng, centre, radius)}" fill="url(#dust)"/>')
                shapes.append(Point(centre).buffer(radius * 1.4))
    return svg(box_of(shapes, 4), defs + "".join(marks) + "\n")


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
        stains = inside_points(rng, self.body.shape, 6, 14) + inside_points(rng, self.guard.shape, 3, 10)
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
    tubes = [
        Tube([(186, 6), (166, 118)], 50),  # head tube
        Tube(cubic((172, 70), (190, 250), (260, 300), CRANK), 44),  # low swoop
        Tube(cubic((180, 36), (230, 200), (330, 200), along(CRANK, SADDLE, 0.5)), 34),  # upper swoop
        Tube([CRANK, seat_top], 40),  # seat tube
        Tube([CRANK, REAR_HUB], 28),  # chain stay
        Tube([along(CRANK, SADDLE, 0.62), REAR_HUB], 26),  # seat stay
    ]
    solids = [Point(CRANK).buffer(30), Point(REAR_HUB).buffer(16)]
    stickers = "".join(heart(c, s) for c, s in (((212, 232), 0.8), ((250, 276), 1.0), ((296, 294), 0.8)))
    body = Painted(tubes, colour, solids, details=stickers + headlight((150, 52)))
    guard = fenders((200, 340), (196, 338), 40, "#27c8c0")
    bar = cubic((180, 10), (176, -70), (214, -112), (262, -104))
    front = hardware([
        metal([(170, 96), FRONT_HUB], 18),  # fork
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


MODELS = [cruiser]


def main():
    for make in MODELS:
        model = make()
        model.write()
        print(f"drew model {model.number:02d} ({model.name})")


if __name__ == "__main__":
    main()
