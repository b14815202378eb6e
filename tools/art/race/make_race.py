#!/usr/bin/python3
"""Draws the race: the level choice and the ride on three roads, and writes their clips.

Writes, under assets/art/race/:
  raceChoice.svg             the backdrop of the level choice, 1280 x 768: the start of a bicycle race in a park
  card-1.svg .. card-3.svg   the level cards: easy (a snail), medium (a rabbit), hard (a rocket), 1..3 stars
  lock.svg, lock-plate.svg   a padlock and the dim plate laid over a closed card
  road1-*.svg .. road3-*.svg the sections of the three roads: a park, a beach, a forest under mountains
  obstacles/*.svg            the things in the way; (0, 0) is the middle of the foot they stand on
  finish.svg                 the chequered finish line with its banner, across the whole road
  arrow.svg, *-flowers.svg   harmless paint on the road and flowers at its edge
  count-*.svg                the count-down's badges: 3, 2, 1 and GO!
  gauge-*.svg, gauge-flag.svg the progress bar and its flag
  button-up.svg, button-down.svg  the steering buttons
  trophy.svg, star.svg, confetti-*.svg  the win
  race.clips.json            the clips RaceLevelButton, RaceLock, RaceLockPlate, RaceRider, RaceRoad1..3, raceFinish,
                             RaceCountdown, RaceGauge, RaceUpButton, RaceDownButton and RaceWin

How the game moves things, to which the pictures are drawn: the rider stands in the main clip at x 620 and at
y -150 (steered fully up) .. 180 (fully down); its tyres touch y 540 in its own coordinates, so 390 .. 720 on the
stage. A road scrolls right from its start x to its stop x, then the bicycle rides on left to the finish. The
road's obstacles are tested against the rider's five check points, so the script checks, for each road and each
place of the bicycle, that a lane of at least 140 px stays free.

Run it with the system's Python 3 (it needs python3-shapely), from anywhere.
"""
import json
import math
import pathlib
import random
import sys

from shapely import affinity
from shapely.geometry import Point, Polygon, box
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import (BLUSH, CHROME, CHROME_SHADE, CREAM, GREEN, ORANGE, PINK, PLUM, TEAL, VIOLET, WHITE,  # noqa: E402
                     YELLOW, Picture, clips_text, ellipse, fmt, light_colour, line_d, mix, path_d, quad, rounded_box,
                     paint_opacity, shade_colour, tube, write)

ROOT = pathlib.Path(__file__).resolve().parents[3]
RACE = ROOT / "assets" / "art" / "race"
RIDERS = ROOT / "assets" / "art" / "riders" / "riders.clips.json"

STAGE_W, STAGE_H = 1280, 768
TYRE = "#62557f"
BROWN = "#b97a4a"

# ---- the ride's numbers, fixed by the game ---------------------------------------------------------------------

RIDER_X, RIDER_Y = 620, 9.35
RIDER_UP, RIDER_DOWN = -150, 180
RIDER_SCALE, RIDER_AT = 0.42, (-138.6, 350)
CONTACT = 540                                   # where the tyres touch, in the rider's coordinates
ROAD_TOP, ROAD_BOTTOM = 360, 760
LANE_TOP, LANE_BOTTOM = CONTACT + RIDER_UP, CONTACT + RIDER_DOWN    # 390 .. 720 on the stage
FREE_LANE = 140
FINISH_X = 560

# level: (start x, stop x, road width); the bicycle starts at road x 620 - start x
ROADS = [(-1981, -515, 2502), (-3102, -532, 3632), (-4694, -540, 5233)]

# The obstacles of each road: (x, y, kind) in road coordinates, y being the foot they stand on. They come in
# groups at least 500 apart: the first well ahead of the bicycle's start (it scrolls in from the left edge), the
# last well before the finish; a group is one obstacle or two side by side in the same lane. Top-lane ones leave
# the lower road free, bottom-lane ones the upper road, and each lane a child needs next stays open a while.
OBSTACLES = [
    [(1900, 505, "cone"),
     (1356, 423, "puddle"), (1444, 423, "puddle"),
     (870, 657, "rock"), (958, 657, "rock")],
    [(3020, 505, "cone"),
     (2446, 657, "dog"), (2534, 657, "rock"),
     (1916, 657, "log"), (2004, 657, "log"),
     (1430, 460, "rock"),
     (870, 473, "cone"), (958, 473, "cone")],
    [(4610, 657, "rock"),
     (4080, 437, "log"),
     (3506, 657, "cone"), (3594, 657, "cone"),
     (3020, 572, "puddle"),
     (2446, 453, "dog"), (2534, 453, "rock"),
     (1960, 657, "log"),
     (1386, 473, "cone"), (1474, 473, "cone"),
     (914, 657, "dog")],
]

# where the painted arrows and the edge flowers go (road x); kept clear of the obstacles
ARROWS = [[2300, 1650, 1150], [3300, 2750, 2220, 1680, 1150], [4900, 4340, 3800, 3280, 2760, 2200, 1680, 1150]]


# The race tests the tyres alone: a child steers the wheels past what lies on the road, and does not think of
# the top of the head brushing a cone in the lane behind.
HEAD_POINT = "a4"


def rider_points():
    """The rider's check points on the tyres, moved from the bicycle's coordinates into RaceRider's."""
    clip = json.loads(RIDERS.read_text())["Symbol34_624"]
    points = {}
    for layer in clip["layers"]:
        if layer.get("name", "").startswith("a") and layer["name"][1:].isdigit() and layer["name"] != HEAD_POINT:
            points[layer["name"]] = (round(RIDER_AT[0] + RIDER_SCALE * layer["x"], 2),
                                     round(RIDER_AT[1] + RIDER_SCALE * layer["y"], 2))
    return dict(sorted(points.items()))


# ---- drawing helpers -------------------------------------------------------------------------------------------

def soft(colour, t=0.55, ground="#fdf6f2"):
    """A toy colour faded for a backdrop."""
    return mix(colour, ground, t)


def backdrop_svg(view, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(fmt(v) for v in view)}" '
            f'stroke-linecap="round" stroke-linejoin="round">\n'
            + (f"  <defs>{''.join(defs)}</defs>\n" if defs else "")
            + "\n".join("  " + element for element in body) + "\n</svg>\n")


def fill(shape, colour, extra=""):
    return f'<path d="{path_d(shape, 0.3)}" fill="{colour}"{extra}/>'


def star_shape(cx, cy, r, inner=0.48, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return Polygon(pts).buffer(r * 0.08, 8).buffer(-r * 0.04, 8)


def gloss(p, shape, colour=WHITE, opacity=0.55, size=0.28):
    """The highlight at the upper left: a small soft oval inside the shape."""
    x0, y0, x1, y1 = shape.bounds
    w, h = x1 - x0, y1 - y0
    spot = ellipse(x0 + w * 0.3, y0 + h * 0.28, w * size * 0.55, h * size * 0.4)
    spot = affinity.rotate(spot, -25).intersection(shape.buffer(-4))
    if not spot.is_empty:
        p.fill(spot, colour, f' opacity="{fmt(opacity)}"', outline=False)


def toy(p, shape, base, highlight=True, width=5):
    p.toy(shape, base)
    if highlight:
        gloss(p, shape)
    p.outline_of(shape, width)


def shadow(p, cx, cy, rx, ry, opacity=0.22):
    p.fill(ellipse(cx, cy, rx, ry), "#5a4a70", f' opacity="{fmt(opacity)}"', outline=False)


def hills(x0, x1, base, waves, step=16):
    """A ridge line from x0 to x1 as a sum of sines whose periods divide 1280, so that sections join."""
    pts = []
    x = x0
    while x <= x1 + 0.1:
        y = base + sum(a * math.sin(math.tau * x / (1280 / k) + ph) for a, k, ph in waves)
        pts.append((x, y))
        x += step
    return pts


def ridge_path(pts, bottom):
    return "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + f"V{bottom}H{fmt(pts[0][0])}Z"


# ---- the obstacles ---------------------------------------------------------------------------------------------

def cone_picture():
    p = Picture()
    shadow(p, 0, -4, 46, 9)
    base = rounded_box(-42, -16, 42, 0, 6)
    body = Polygon([(-30, -14), (-7, -84), (7, -84), (30, -14)]).buffer(4, 8)
    toy(p, base, ORANGE, highlight=False)
    toy(p, body, ORANGE)
    for y0, y1 in [(-66, -54), (-40, -27)]:
        band = box(-40, y0, 40, y1).intersection(body.buffer(-4.5))
        p.fill(band, WHITE, outline=False)
    p.outline_of(body)
    return p


def puddle_picture():
    p = Picture()
    rng = random.Random(4)
    pts = []
    for i in range(80):
        a = math.tau * i / 80
        swell = 1 + 0.09 * math.sin(3 * a + 1) + 0.05 * math.sin(7 * a)
        pts.append((56 * swell * math.cos(a), -19 + 17 * swell * math.sin(a)))
    shape = Polygon(pts).buffer(0)
    p.fill(shape, "#7fc8f0", outline=False)
    p.fill(shape.difference(affinity.translate(shape, 6, 6)), "#b9e6ff", outline=False)
    for cx, cy, rx in [(-14, -20, 22), (18, -17, 12)]:
        p.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(rx * 0.32)}" fill="none" '
              f'stroke="#ffffff" stroke-width="3" opacity=".8"/>')
    for _ in range(3):
        p.fill(Point(rng.uniform(-40, 40), rng.uniform(-32, -26)).buffer(3), WHITE, ' opacity=".8"', outline=False)
    p.outline_of(shape)
    return p


def rock_picture():
    p = Picture()
    shadow(p, 0, -4, 54, 10)
    shape = Polygon([(-48, -4), (-44, -36), (-22, -62), (8, -68), (34, -52), (50, -22), (46, -4)]).buffer(7, 8)
    shape = shape.intersection(box(-70, -80, 70, 0))
    toy(p, shape, "#b7a9c9")
    p.add(f'<path d="M-8 -40Q2 -30 16 -34M20 -20Q28 -14 36 -16" fill="none" stroke="{shade_colour("#b7a9c9")}" '
          f'stroke-width="4"/>')
    small = ellipse(36, -14, 16, 13).intersection(box(0, -40, 70, 0))
    toy(p, small, "#a897bd", highlight=False)
    return p


def log_picture():
    p = Picture()
    shadow(p, 0, -4, 62, 9)
    body = rounded_box(-56, -50, 44, -2, 20)
    toy(p, body, BROWN)
    for y in (-36, -18):
        p.add(f'<path d="M-34 {y}H18" fill="none" stroke="{shade_colour(BROWN)}" stroke-width="4"/>')
    end = ellipse(44, -26, 17, 24)
    toy(p, end, "#f0c48e", highlight=False)
    p.add(f'<ellipse cx="44" cy="-26" rx="9" ry="13" fill="none" stroke="{BROWN}" stroke-width="3.5"/>')
    p.fill(Point(44, -26).buffer(3), BROWN, outline=False)
    twig = tube([(-24, -48), (-30, -66)], 7)
    toy(p, twig, BROWN, highlight=False, width=4)
    leaf = affinity.rotate(ellipse(-38, -68, 10, 5), -30)
    toy(p, leaf, GREEN, highlight=False, width=3.5)
    return p


def dog_picture():
    """A sleeping dog lying across the road: a big head resting on its paws, a floppy ear, a closed eye."""
    p = Picture()
    k = 0.9

    def squeeze(shape):
        return affinity.scale(shape, k, k, origin=(0, 0))

    shadow(p, 0, -4, 56 * k, 9)
    coat, patch, ear = "#f0bf82", "#c98f57", "#a86c3a"
    toy(p, squeeze(tube(quad((44, -14), (64, -26), (54, -44)), 12)), coat, highlight=False)
    body = squeeze(ellipse(14, -25, 38, 23).intersection(box(-70, -90, 70, -2)))
    toy(p, body, coat)
    p.fill(squeeze(ellipse(24, -32, 13, 9)).intersection(body.buffer(-3)), patch, outline=False)
    toy(p, squeeze(ellipse(-38, -6, 15, 7)), light_colour(coat, 0.35), highlight=False, width=4)
    head = squeeze(Point(-24, -32).buffer(25))
    toy(p, head, coat)
    toy(p, squeeze(ellipse(-46, -21, 14, 11)), light_colour(coat, 0.45), highlight=False, width=4)
    p.fill(squeeze(ellipse(-58, -25, 6, 5)), PLUM, outline=False)
    toy(p, squeeze(affinity.rotate(ellipse(-12, -30, 9, 19), 18)), ear, highlight=False, width=4)
    p.add(f'<path d="M{fmt(-40 * k)} {fmt(-38 * k)}Q{fmt(-34 * k)} {fmt(-32 * k)} {fmt(-28 * k)} {fmt(-38 * k)}" '
          f'fill="none" stroke-width="3.5"/>')
    p.add(f'<circle cx="{fmt(-36 * k)}" cy="{fmt(-26 * k)}" r="4" fill="{BLUSH}" stroke="none" opacity=".8"/>')
    return p


KINDS = {"cone": cone_picture, "puddle": puddle_picture, "rock": rock_picture, "log": log_picture, "dog": dog_picture}


def kind_shape(picture):
    """What the game tests as the obstacle's drawn shape: everything it fills, outline included."""
    return picture.extent


# ---- the free-lane check ---------------------------------------------------------------------------------------

def free_lanes(road, points, bike_x):
    """The free stretches of tyre contact y (390..720) for the bicycle's centre at road x `bike_x`."""
    blocked = []
    for ox, oy, kind, shape in road:
        for px, py in points.values():
            dx = bike_x + px - ox
            x0, y0, x1, y1 = shape.bounds
            if not x0 <= dx <= x1:
                continue
            # contact t puts the point at local y = t - CONTACT + py - oy
            cut = shape.intersection(box(dx - 0.01, y0 - 1, dx + 0.01, y1 + 1))
            for part in getattr(cut, "geoms", [cut]):
                if part.is_empty:
                    continue
                _, a, _, b = part.bounds
                blocked.append((a + oy + CONTACT - py, b + oy + CONTACT - py))
    blocked.sort()
    lanes, y = [], LANE_TOP
    for a, b in blocked:
        if a > y:
            lanes.append((y, min(a, LANE_BOTTOM)))
        y = max(y, b)
    if y < LANE_BOTTOM:
        lanes.append((y, LANE_BOTTOM))
    return [(a, b) for a, b in lanes if b > a]


def check_road(level, shapes, points):
    start, _, _ = ROADS[level]
    bike_start = RIDER_X - start
    obstacles = OBSTACLES[level]
    xs = sorted(x for x, _, _ in obstacles)
    assert max(xs) <= bike_start - 700, f"road {level + 1}: an obstacle is too near the start"
    nearest = min(x + shapes[kind].bounds[0] for x, _, kind in obstacles)
    assert nearest >= FINISH_X + 250, f"road {level + 1}: an obstacle is too near the finish"
    road = [(x, y, kind, shapes[kind]) for x, y, kind in obstacles]
    narrowest, before, worst_overlap = LANE_BOTTOM - LANE_TOP, None, 999
    for bike_x in range(FINISH_X, int(bike_start) + 1, 4):
        lanes = free_lanes(road, points, bike_x)
        widest = max((b - a for a, b in lanes), default=0)
        assert widest >= FREE_LANE, f"road {level + 1}: at x {bike_x} the widest free lane is {widest:.0f}"
        narrowest = min(narrowest, widest)
        if before is not None:
            overlap = max(min(b1, b2) - max(a1, a2) for a1, b1 in before for a2, b2 in lanes)
            assert overlap > 0, f"road {level + 1}: at x {bike_x} no lane goes on"
            worst_overlap = min(worst_overlap, overlap)
        before = lanes
    for kind in {k for _, _, k in obstacles}:
        x0, y0, x1, y1 = shapes[kind].bounds
        assert 70 <= x1 - x0 <= 130, f"{kind} is {x1 - x0:.0f} across"
    print(f"road {level + 1}: {len(obstacles)} obstacles, narrowest free lane {narrowest:.0f} px")


# ---- the roads -------------------------------------------------------------------------------------------------

SKY = {1: ("#aee0fb", "#eaf8ff"), 2: ("#9fd9fb", "#f1fbff"), 3: ("#b9d8f6", "#f1f6ff")}
ROAD_LOOK = {1: ("#efe6f0", "#e2d6e6", "#fbf6fb"),        # a pale lilac path in the park
             2: ("#f6e8cc", "#e9d6ae", "#fff8ea"),        # a sandy promenade by the sea
             3: ("#eadccb", "#d9c6af", "#f8f0e6")}        # a dirt track in the forest


def cloud(cx, cy, s, opacity=0.92):
    c = unary_union([ellipse(cx, cy, 46 * s, 15 * s), Point(cx - 18 * s, cy - 10 * s).buffer(18 * s),
                     Point(cx + 10 * s, cy - 16 * s).buffer(23 * s), Point(cx + 32 * s, cy - 4 * s).buffer(14 * s)])
    return fill(c, WHITE, f' opacity="{fmt(opacity)}"')


def round_tree(x, y, s, leaf, rng):
    trunk = box(x - 7 * s, y - 70 * s, x + 7 * s, y)
    crown = unary_union([Point(x, y - 96 * s).buffer(38 * s), Point(x - 28 * s, y - 74 * s).buffer(26 * s),
                         Point(x + 28 * s, y - 76 * s).buffer(27 * s)])
    lit = crown.intersection(affinity.translate(crown, 10 * s, 12 * s)).difference(
        affinity.translate(crown, -9 * s, -10 * s))
    out = [f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(34 * s)}" ry="{fmt(7 * s)}" fill="#7d9a7d" opacity=".18"/>',
           fill(trunk, soft(BROWN, 0.45)), fill(crown, leaf), fill(lit, mix(leaf, "#6a9a78", 0.22))]
    for _ in range(3):
        a = rng.uniform(0, math.tau)
        out.append(f'<circle cx="{fmt(x + 22 * s * math.cos(a))}" cy="{fmt(y - 88 * s + 18 * s * math.sin(a))}" '
                   f'r="{fmt(5 * s)}" fill="{soft(PINK, 0.45)}"/>')
    return out


def pine(x, y, s, leaf):
    layers = [Polygon([(x - 36 * s, y - 30 * s - k * 32 * s), (x, y - 92 * s - k * 32 * s),
                       (x + 36 * s, y - 30 * s - k * 32 * s)]).buffer(4 * s, 4) for k in range(3)]
    crown = unary_union([affinity.scale(l, 1 - 0.18 * k, 1, origin=(x, y)) for k, l in enumerate(layers)])
    return [fill(box(x - 6 * s, y - 36 * s, x + 6 * s, y), soft(BROWN, 0.45)), fill(crown, leaf),
            fill(crown.difference(affinity.translate(crown, -8 * s, 0)), mix(leaf, "#4f7f6a", 0.18))]


def edge_flowers(x0, x1, y, seed, colours):
    rng = random.Random(seed)
    out = []
    x = x0 + rng.uniform(10, 40)
    while x < x1 - 20:
        c = rng.choice(colours)
        out.append(f'<path d="M{fmt(x)} {fmt(y)}V{fmt(y - 14)}" stroke="#8fcf8f" stroke-width="3"/>')
        out.append(fill(unary_union([Point(x + 6 * math.cos(a), y - 16 + 6 * math.sin(a)).buffer(4.5)
                                     for a in (0, 1.26, 2.51, 3.77, 5.03)]), soft(c, 0.3)))
        out.append(f'<circle cx="{fmt(x)}" cy="{fmt(y - 16)}" r="3" fill="#fff3b0"/>')
        x += rng.uniform(40, 90)
    return out


def road_band(level, width=1280):
    """The road from y 352 to 768: its far kerb, its surface, a dashed middle line and the near verge."""
    base, dark, light = ROAD_LOOK[level]
    out = [f'<rect x="0" y="{ROAD_TOP - 8}" width="{width}" height="{STAGE_H - ROAD_TOP + 8}" '
           f'fill="url(#roadSurface{level})"/>',
           f'<rect x="0" y="{ROAD_TOP - 8}" width="{width}" height="14" fill="{dark}"/>']
    out += kerb_stones(level, width)
    out.append(f'<rect x="0" y="{ROAD_TOP + 6}" width="{width}" height="26" fill="url(#roadShade{level})"/>')
    out += road_wear(level, width)
    out.append(f'<g fill="{light}" opacity=".9">' + "".join(
        f'<rect x="{x}" y="553" width="70" height="10" rx="5"/>' for x in range(30, width, 160)) + "</g>")
    rng = random.Random(level * 7)
    out.append(f'<g fill="{dark}" opacity=".45">' + "".join(
        f'<ellipse cx="{fmt(rng.uniform(0, width))}" cy="{fmt(rng.uniform(380, 740))}" rx="{fmt(rng.uniform(3, 7))}" '
        f'ry="{fmt(rng.uniform(1.5, 3))}"/>' for _ in range(26)) + "</g>")
    out.append(f'<rect x="0" y="{ROAD_BOTTOM}" width="{width}" height="{STAGE_H - ROAD_BOTTOM}" fill="{dark}"/>')
    out.append(f'<rect x="0" y="{ROAD_BOTTOM}" width="{width}" height="3" fill="{light}"/>')
    return out


# The far kerb's stones take one soft colour a road, between pale ones, so the three roads differ at a glance.
KERB = {1: PINK, 2: TEAL, 3: ORANGE}
KERB_STONE = 64


def kerb_stones(level, width):
    """A row of rounded kerb stones along the far edge of the road, soft and without an outline."""
    base, dark, light = ROAD_LOOK[level]
    out = []
    for k, x in enumerate(range(0, width, KERB_STONE)):
        colour = soft(KERB[level], 0.5) if k % 2 else light
        out.append(f'<rect x="{x + 2}" y="{ROAD_TOP - 10}" width="{KERB_STONE - 4}" height="18" rx="7" '
                   f'fill="{colour}"/>')
        out.append(f'<rect x="{x + 8}" y="{ROAD_TOP - 7}" width="{KERB_STONE - 30}" height="4" rx="2" '
                   f'fill="#ffffff" opacity=".7"/>')
    return out


# The surface of each road, as rows from the far kerb to the near edge that grow taller towards the player:
# paving slabs in the park, planks of a boardwalk by the sea and a rutted track with stones in the forest.
# Widths divide the stage's width, so that one section joins the next without a seam.
SURFACE_ROWS = [(ROAD_TOP + 10, 40), (ROAD_TOP + 50, 54), (ROAD_TOP + 104, 68), (ROAD_TOP + 172, 84),
                (ROAD_TOP + 256, 144)]
SLAB_WIDTHS = {1: [128, 160, 160, 256, 320], 2: [320, 320, 640, 640, 640]}


def road_wear(level, width):
    base, dark, light = ROAD_LOOK[level]
    if level in SLAB_WIDTHS:
        return joints(level, width, dark, light)
    rng = random.Random(level * 13)
    out = []
    # two wheel ruts that wave gently; their period divides the width, so they run on into the next section
    for y, phase in ((500, 0), (670, 2)):
        ruts = [(x, y + 6 * math.sin(phase + x * math.tau / 640)) for x in range(0, width + 1, 16)]
        out.append(f'<path d="{line_d(ruts)}" fill="none" stroke="{dark}" stroke-width="18" opacity=".4"/>')
        out.append(f'<path d="{line_d([(x, y + 7) for x, y in ruts])}" fill="none" stroke="{light}" '
                   f'stroke-width="3" opacity=".8"/>')
    # grass tufts at both edges of the track; small flat stones, too low to look like the rocks in the way
    for y0, y1 in ((378, 420), (722, 752)):
        for _ in range(12):
            out.append(grass_tuft(rng.uniform(10, width - 10), rng.uniform(y0, y1), rng.uniform(0.8, 1.2)))
    for _ in range(8):
        x, y, r = rng.uniform(20, width - 20), rng.uniform(430, 710), rng.uniform(3, 6)
        out.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(r * 1.6)}" ry="{fmt(r * 0.7)}" '
                   f'fill="{mix(dark, base, 0.3)}"/>')
        out.append(f'<ellipse cx="{fmt(x - r * 0.3)}" cy="{fmt(y - r * 0.25)}" rx="{fmt(r * 0.8)}" '
                   f'ry="{fmt(r * 0.3)}" fill="{light}"/>')
    return out


def grass_tuft(x, y, s):
    blades = "".join(f"M{fmt(x + dx * s)} {fmt(y)}"
                     f"q{fmt(lean * s)} {fmt(-h * s * 0.6)} {fmt(lean * 1.6 * s)} {fmt(-h * s)}"
                     for dx, lean, h in ((-8, -6, 18), (-2, -1, 24), (4, 5, 20), (9, 8, 14)))
    return f'<path d="{blades}" fill="none" stroke="#9fcf9a" stroke-width="{fmt(4 * s)}" stroke-linecap="round"/>'


def joints(level, width, dark, light):
    """The joints between slabs or planks: a dark line with a pale one under it, as a little step."""
    lines = []
    for (top, height), slab in zip(SURFACE_ROWS, SLAB_WIDTHS[level]):
        lines.append(f"M0 {top}H{width}")
        shift = slab / 2 if len(lines) % 2 else 0
        lines += [f"M{fmt(x + shift)} {top}v{height}" for x in range(0, width, slab)]
    d = "".join(lines)
    return [f'<path d="{d}" fill="none" stroke="{light}" stroke-width="3" transform="translate(1.5 2)"/>',
            f'<path d="{d}" fill="none" stroke="{dark}" stroke-width="3" opacity=".8"/>']


def road_defs(level):
    top, bottom = SKY[level]
    base, dark, light = ROAD_LOOK[level]
    return [f'<linearGradient id="roadSurface{level}" x1="0" y1="{ROAD_TOP}" x2="0" y2="{STAGE_H}" '
            f'gradientUnits="userSpaceOnUse"><stop stop-color="{mix(base, light, 0.55)}"/>'
            f'<stop offset=".45" stop-color="{base}"/><stop offset="1" stop-color="{mix(base, dark, 0.45)}"/>'
            '</linearGradient>',
            f'<linearGradient id="sky{level}" x1="0" y1="0" x2="0" y2="{ROAD_TOP}" gradientUnits="userSpaceOnUse">'
            f'<stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>',
            f'<linearGradient id="roadShade{level}" x2="0" y2="1"><stop stop-color="#7a6a8a" stop-opacity=".16"/>'
            f'<stop offset="1" stop-color="#7a6a8a" stop-opacity="0"/></linearGradient>',
            '<radialGradient id="sun"><stop offset=".5" stop-color="#fff1a8"/><stop offset=".62" stop-color="#fff6c8" '
            'stop-opacity=".7"/><stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>']


def park_section(variant):
    rng = random.Random(10 + variant)
    out = [f'<rect width="1280" height="{ROAD_TOP}" fill="url(#sky1)"/>']
    if variant == 0:
        out.append('<circle cx="1040" cy="90" r="70" fill="url(#sun)"/>')
    for cx, cy, s in [(180 + 500 * variant, 80, 1.1), (620 - 200 * variant, 130, 0.8), (980, 60, 0.9)]:
        out.append(cloud(cx, cy, s))
    out.append(f'<path d="{ridge_path(hills(0, 1280, 250, [(22, 1, 0.3), (12, 3, 1.1)]), ROAD_TOP)}" fill="#d3f0d2"/>')
    out.append(f'<path d="{ridge_path(hills(0, 1280, 300, [(14, 2, 2.0), (8, 5, 0.4)]), ROAD_TOP)}" fill="#bfe8bf"/>')
    for x in ([110, 420, 760, 1100] if variant == 0 else [240, 560, 930]):
        out += round_tree(x, 330, rng.uniform(0.85, 1.1), rng.choice(["#a6dea6", "#9fd8b0", "#b3e3a0"]), rng)
    # a low white fence along the far side of the path
    out.append('<g fill="#ffffff" opacity=".85">' + "".join(
        f'<rect x="{x}" y="318" width="9" height="36" rx="4"/>' for x in range(12, 1280, 40)) +
        '<rect x="0" y="326" width="1280" height="6" rx="3"/><rect x="0" y="340" width="1280" height="6" rx="3"/></g>')
    out += edge_flowers(0, 1280, 352, 20 + variant, [PINK, YELLOW, VIOLET, ORANGE])
    if variant == 1:
        # a pond with a duck, far behind
        out.append('<ellipse cx="760" cy="304" rx="120" ry="16" fill="#bfe6f7"/>')
        duck = unary_union([ellipse(760, 296, 16, 9), Point(772, 284).buffer(7)])
        out.append(fill(duck, "#fff2a0"))
        out.append('<path d="M779 284l7 2-7 2z" fill="#ffc27a"/>')
    return out


def beach_section(variant):
    rng = random.Random(30 + variant)
    out = [f'<rect width="1280" height="{ROAD_TOP}" fill="url(#sky2)"/>']
    if variant == 1:
        out.append('<circle cx="300" cy="86" r="70" fill="url(#sun)"/>')
    for cx, cy, s in [(240 + 600 * variant, 70, 1.0), (760 - 300 * variant, 120, 0.75)]:
        out.append(cloud(cx, cy, s))
    out.append('<rect y="200" width="1280" height="120" fill="#bfe7f6"/>')
    out.append('<rect y="200" width="1280" height="10" fill="#d8f2fb"/>')
    out.append('<g fill="none" stroke="#ffffff" stroke-width="3" opacity=".8">' + "".join(
        f'<path d="M{x} {y}q12 -7 24 0"/>' for x, y in
        [(rng.uniform(0, 1250), rng.uniform(222, 290)) for _ in range(12)]) + "</g>")
    if variant == 0:
        out.append(fill(Polygon([(560, 236), (600, 236), (592, 246), (568, 246)]), soft(PINK, 0.3)))
        out.append(fill(Polygon([(582, 234), (582, 196), (604, 232)]), WHITE))
        out.append(fill(Polygon([(578, 234), (578, 204), (562, 232)]), soft(YELLOW, 0.3)))
    out.append(f'<path d="{ridge_path(hills(0, 1280, 318, [(6, 2, 0.5), (4, 5, 1.0)]), ROAD_TOP)}" fill="#fbe9c4"/>')
    for x in ([220, 980] if variant == 0 else [560]):
        trunk = tube(quad((x, 350), (x - 6, 280), (x + 20, 226)), 14)
        out.append(fill(trunk, soft(BROWN, 0.4)))
        for a in (-160, -120, -60, -20, 20):
            r = math.radians(a)
            leaf = tube(quad((x + 20, 226), (x + 20 + 40 * math.cos(r), 216 + 30 * math.sin(r)),
                             (x + 20 + 70 * math.cos(r), 240 + 40 * math.sin(r))), 16)
            out.append(fill(leaf, "#9fdcae"))
    for x, c in ([(700, PINK), (1180, TEAL)] if variant == 0 else [(160, ORANGE), (930, VIOLET)]):
        out.append(f'<path d="M{x} 350V280" stroke="#d2c2b2" stroke-width="5"/>')
        canopy = Polygon([(x - 56, 290)] + quad((x - 56, 290), (x, 238), (x + 56, 290))[1:])
        out.append(fill(canopy, soft(c, 0.35)))
        out.append(fill(canopy.intersection(box(x - 19, 200, x + 19, 300)), WHITE, ' opacity=".7"'))
    # shells and a bucket at the edge of the promenade
    out.append(f'<g fill="{soft(PINK, 0.5)}">' + "".join(
        f'<ellipse cx="{fmt(rng.uniform(20, 1260))}" cy="{fmt(rng.uniform(336, 348))}" rx="6" ry="4"/>'
        for _ in range(8)) + "</g>")
    return out


def forest_section(variant):
    rng = random.Random(50 + variant)
    out = [f'<rect width="1280" height="{ROAD_TOP}" fill="url(#sky3)"/>']
    for cx, cy, s in [(300 + 500 * variant, 60, 0.9), (900 - 400 * variant, 100, 0.7)]:
        out.append(cloud(cx, cy, s))
    # The sections follow one another along the road, so the mountain cut by the right edge comes back whole at
    # the left edge of the next one, and both variants share the range.
    first = [(-60, 260), (140, 120), (340, 250)]
    for peaks, colour, snow in [(first, "#d6d2ef", True),
                                ([(300, 270), (560, 90), (820, 270)], "#cfcaea", True),
                                ([(760, 260), (1000, 140 + 20 * variant), (1240, 260)], "#cfcaea", True),
                                ([(x + 1280, y) for x, y in first], "#d6d2ef", True)]:
        m = Polygon(peaks + [(peaks[2][0], 300), (peaks[0][0], 300)]).buffer(10, 6)
        out.append(fill(m, colour))
        px, py = peaks[1]
        cap = m.intersection(Polygon([(px - 90, py + 60), (px - 50, py + 48), (px - 20, py + 62), (px + 20, py + 46),
                                      (px + 60, py + 60), (px + 90, py + 56), (px, py - 30)]))
        out.append(fill(cap, "#ffffff"))
    out.append(f'<path d="{ridge_path(hills(0, 1280, 280, [(16, 2, 0.9), (9, 4, 0.2)]), ROAD_TOP)}" fill="#c7e8cf"/>')
    if variant == 1:
        # a little town on the hill
        for i, (x, c) in enumerate([(520, PINK), (575, YELLOW), (630, TEAL), (690, ORANGE)]):
            h = 34 + 8 * (i % 2)
            out.append(f'<rect x="{x}" y="{272 - h}" width="44" height="{h}" fill="{soft(c, 0.5)}"/>')
            out.append(fill(Polygon([(x - 5, 272 - h), (x + 22, 250 - h), (x + 49, 272 - h)]), soft("#e0707a", 0.45)))
            out.append(f'<rect x="{x + 16}" y="{256 - h + 12}" width="12" height="12" fill="#ffffff" opacity=".8"/>')
    for x in range(60 + 40 * variant, 1220, 95):
        out += pine(x + rng.uniform(-20, 20), 350 - rng.uniform(0, 16), rng.uniform(0.8, 1.05),
                    rng.choice(["#9fd3b0", "#8fcaa6", "#a9dcb5"]))
    out += edge_flowers(0, 1280, 354, 60 + variant, [YELLOW, "#ffffff", VIOLET])
    return out


SECTIONS = {1: park_section, 2: beach_section, 3: forest_section}


def section_svg(level, variant):
    body = SECTIONS[level](variant) + road_band(level)
    return backdrop_svg((0, 0, 1280, STAGE_H), road_defs(level), body)


def arrow_picture():
    """A left-pointing arrow painted on the road: flat, white and faint, nothing to steer round."""
    shape = Polygon([(-60, 0), (-20, -26), (-20, -11), (50, -11), (50, 11), (-20, 11), (-20, 26)]).buffer(5, 6)
    return backdrop_svg((-70, -36, 130, 72), [], [fill(shape, WHITE, ' opacity=".6"')])


def finish_picture():
    """The finish line across the road (x -22..22, y 360..768) under a chequered banner on two posts."""
    p = Picture()
    line = box(-22, 360, 22, 768)
    p.fill(line, WHITE, outline=False)
    for row in range(17):
        y = 360 + row * 24
        x = -22 if row % 2 == 0 else 0
        p.fill(box(x, y, x + 22, min(y + 24, 768)), PLUM, outline=False)
    p.outline_of(line.intersection(box(-30, 360, 30, 764)), 4)
    for x in (-62, 62):
        post = rounded_box(x - 6, 338, x + 6, 380, 5)
        toy(p, post, CHROME, highlight=False, width=4)
    banner = rounded_box(-74, 330, 74, 352, 8)
    p.fill(banner, WHITE, outline=False)
    for i in range(12):
        for j in range(2):
            if (i + j) % 2 == 0:
                p.fill(box(-74 + i * 12.34, 330 + j * 11, -74 + (i + 1) * 12.34, 341 + j * 11).intersection(banner),
                       PLUM, outline=False)
    p.outline_of(banner, 4)
    for x, c in ((-62, PINK), (62, GREEN)):
        flag = Polygon([(x, 300), (x + 26, 310), (x, 320)]).buffer(2, 4)
        pole = tube([(x, 298), (x, 334)], 5)
        toy(p, pole, CHROME, highlight=False, width=3.5)
        toy(p, flag, c, highlight=False, width=3.5)
    return p


# ---- the level choice ------------------------------------------------------------------------------------------

def choice_svg():
    defs = [f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="560" gradientUnits="userSpaceOnUse">'
            f'<stop stop-color="#b6e2fb"/><stop offset="1" stop-color="#eef9ff"/></linearGradient>',
            '<radialGradient id="sun"><stop offset=".5" stop-color="#fff1a8"/><stop offset=".62" stop-color="#fff6c8" '
            'stop-opacity=".7"/><stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>',
            '<linearGradient id="track" x2="0" y2="1"><stop stop-color="#eee3ee"/><stop offset="1" '
            'stop-color="#f8f2f8"/></linearGradient>']
    rng = random.Random(3)
    out = ['<rect width="1280" height="768" fill="url(#sky)"/>', '<circle cx="1120" cy="70" r="80" fill="url(#sun)"/>']
    for cx, cy, s in [(130, 300, 0.9), (1180, 250, 0.8), (640, 40, 0.7)]:
        out.append(cloud(cx, cy, s))
    out.append(f'<path d="{ridge_path(hills(0, 1280, 470, [(26, 1, 0.6), (14, 3, 2.0)]), 768)}" fill="#d5f0d3"/>')
    out.append(f'<path d="{ridge_path(hills(0, 1280, 540, [(16, 2, 1.4), (9, 5, 0.3)]), 768)}" fill="#c3eac2"/>')
    for x in (40, 250, 1040, 1240):
        out += round_tree(x, 560, 0.9, rng.choice(["#a6dea6", "#9fd8b0"]), rng)
    # people's flags on the sides and a crowd of balloons
    for x, c in [(30, PINK), (1200, TEAL)]:
        out.append(f'<path d="M{x} 600V420" stroke="#d8d0e4" stroke-width="6"/>')
        out.append(fill(Polygon([(x, 420), (x + 56, 440), (x, 462)]).buffer(3, 4), soft(c, 0.35)))
    for x, y, c in [(200, 380, PINK), (226, 362, YELLOW), (1070, 370, VIOLET), (1096, 388, ORANGE)]:
        out.append(f'<path d="M{x} {y + 30}Q{x - 6} {y + 70} {x + 4} {y + 110}" fill="none" stroke="#d8d0e4" '
                   f'stroke-width="2"/>')
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="22" ry="28" fill="{soft(c, 0.4)}"/>')
        out.append(f'<ellipse cx="{x - 8}" cy="{y - 10}" rx="6" ry="8" fill="#ffffff" opacity=".6"/>')
    # the track across the park, with a chequered start line
    out.append('<path d="M0 600Q640 570 1280 600V768H0Z" fill="url(#track)"/>')
    out.append('<path d="M0 600Q640 570 1280 600" fill="none" stroke="#e2d6e6" stroke-width="10"/>')
    out.append('<g fill="#ffffff" opacity=".9">' + "".join(
        f'<rect x="{x}" y="680" width="80" height="12" rx="6"/>' for x in range(20, 1280, 180)) + "</g>")
    for row in range(7):
        for col in range(2):
            if (row + col) % 2 == 0:
                out.append(f'<rect x="{616 + col * 24}" y="{596 + row * 24}" width="24" height="24" fill="#cbbfd6"/>')
    out += edge_flowers(0, 1280, 600, 7, [PINK, YELLOW, VIOLET])
    # the start arch: two posts and a banner with chequered ends, bunting under it
    for x in (110, 1170):
        out.append(f'<rect x="{x - 12}" y="120" width="24" height="490" rx="10" fill="#e4dff0"/>')
        out.append(f'<rect x="{x - 12}" y="120" width="8" height="490" rx="4" fill="#f6f3fb"/>')
    out.append(f'<rect x="80" y="90" width="1120" height="92" rx="26" fill="{soft(PINK, 0.45)}"/>')
    out.append('<rect x="80" y="90" width="1120" height="24" rx="12" fill="#ffffff" opacity=".35"/>')
    for side in (0, 1):
        x0 = 100 if side == 0 else 1020
        for row in range(3):
            for col in range(7):
                if (row + col) % 2 == 0:
                    out.append(f'<rect x="{x0 + col * 23}" y="{102 + row * 23}" width="23" height="23" fill="#8f7fa8" '
                               f'opacity=".55"/>')
    for i, x in enumerate(range(300, 1000, 100)):
        out.append(fill(star_shape(x + 50, 136, 20), soft([YELLOW, WHITE][i % 2], 0.2)))
    out.append('<path d="M120 200Q640 290 1160 200" fill="none" stroke="#d8d0e4" stroke-width="3"/>')
    colours = [PINK, YELLOW, TEAL, ORANGE, VIOLET, GREEN]
    for i in range(21):
        t = (i + 0.5) / 21
        x = 120 + 1040 * t
        y = 200 + 2 * t * (1 - t) * 180
        out.append(fill(Polygon([(x - 18, y), (x + 18, y), (x, y + 34)]), soft(colours[i % 6], 0.35)))
    return backdrop_svg((0, 0, 1280, 768), defs, out)


CARD = {1: TEAL, 2: ORANGE, 3: PINK}


def card_picture(level):
    """Level `level`'s card: a window onto a path that is longer and harder with each level, and its stars."""
    p = Picture()
    card = rounded_box(-150, -150, 150, 150, 38)
    toy(p, card, CARD[level])
    win = rounded_box(-128, -128, 128, 42, 24)
    p.fill(win, "#e3f5ff", outline=False)
    p.fill(win.intersection(box(-140, -10, 140, 50)), "#c9efc4", outline=False)
    if level < 3:
        p.add(f'<circle cx="92" cy="-92" r="16" fill="{YELLOW}" stroke="none"/>')
    p.fill(unary_union([ellipse(-70, -92, 26, 9), Point(-78, -98).buffer(11), Point(-62, -101).buffer(13)]), WHITE,
           outline=False)
    path_colour = "#f7ecd8"
    if level == 1:
        road = tube([(-110, 22), (110, 22)], 24)
        p.fill(road.intersection(win), path_colour, outline=False)
        p.outline_of(road.intersection(win.buffer(-2)), 3)
        snail_at, cones = (-40, 16), [(50, 22)]
    elif level == 2:
        pts = [(-128 + 4 * i, 0 - 34 * math.sin(math.tau * i / 64 * 1.5) ** 2 + 16) for i in range(65)]
        hill = Polygon(pts + [(128, 50), (-128, 50)]).intersection(win)
        p.fill(hill, "#b4e6b0", outline=False)
        road = tube(pts, 18).intersection(win.buffer(-2))
        p.fill(road, path_colour, outline=False)
        p.outline_of(road, 3)
        snail_at, cones = None, [(-62, pts[17][1] - 2), (60, pts[48][1] - 2)]
    else:
        pts = [(-128 + 4 * i, -30 + 52 * math.sin(math.tau * i / 64 * 1.25) * 0.5 + i * 0.5) for i in range(65)]
        road = tube(pts, 16).intersection(win.buffer(-2))
        p.fill(road, path_colour, outline=False)
        p.outline_of(road, 3)
        snail_at, cones = None, [(pts[12][0], pts[12][1] + 2), (pts[32][0], pts[32][1] + 2), (pts[52][0], pts[52][1] + 2)]
    for cx, cy in cones:
        cone = Polygon([(cx - 12, cy), (cx - 3, cy - 30), (cx + 3, cy - 30), (cx + 12, cy)]).buffer(2, 6)
        toy(p, cone, ORANGE, highlight=False, width=3.5)
        p.fill(box(cx - 10, cy - 18, cx + 10, cy - 12).intersection(cone.buffer(-2)), WHITE, outline=False)
    if level == 1:
        x, y = snail_at
        body = unary_union([rounded_box(x - 30, y - 10, x + 30, y + 2, 6), ellipse(x - 30, y - 14, 10, 12)])
        toy(p, body, "#ffd27a", highlight=False, width=3.5)
        for dx in (-34, -26):
            p.add(f'<path d="M{x + dx} {y - 24}L{x + dx - 4} {y - 38}" fill="none" stroke-width="3"/>')
            p.add(f'<circle cx="{x + dx - 4}" cy="{y - 39}" r="3.5" fill="{PLUM}" stroke="none"/>')
        shell = Point(x + 6, y - 24).buffer(22)
        toy(p, shell, VIOLET, width=3.5)
        p.add(f'<path d="M{x + 6} {y - 24}m-4 0a4 4 0 1 1 8 0a9 9 0 1 1 -18 0a14 14 0 1 1 28 0" fill="none" '
              f'stroke="{light_colour(VIOLET, 0.5)}" stroke-width="4"/>')
        p.add(f'<circle cx="{x - 33}" cy="{y - 16}" r="2.5" fill="{PLUM}" stroke="none"/>')
    elif level == 2:
        x, y = 6, -38
        body = ellipse(x + 6, y + 12, 24, 18)
        head = Point(x - 18, y - 4).buffer(14)
        ears = unary_union([affinity.rotate(ellipse(x - 22, y - 34, 6, 17), -12),
                            affinity.rotate(ellipse(x - 10, y - 34, 6, 17), 14)])
        tail = Point(x + 30, y + 6).buffer(8)
        feet = ellipse(x - 4, y + 28, 12, 6)
        fur = WHITE
        for part in (tail, body, feet, ears, head):
            toy(p, part, fur if part is not ears else "#ffe4ee", highlight=False, width=3.5)
        p.add(f'<circle cx="{x - 23}" cy="{y - 6}" r="2.5" fill="{PLUM}" stroke="none"/>')
        p.add(f'<circle cx="{x - 31}" cy="{y - 1}" r="2.5" fill="{PINK}" stroke="none"/>')
        for dx in (-18, 4):
            p.add(f'<path d="M{x + dx} {y + 44}q6 -6 12 0" fill="none" stroke="#ffffff" stroke-width="3"/>')
    else:
        x, y = -4, -66
        flame = Polygon([(x + 34, y - 10), (x + 70, y), (x + 34, y + 10)]).buffer(4, 6)
        toy(p, flame, ORANGE, highlight=False, width=3.5)
        p.fill(Polygon([(x + 34, y - 5), (x + 54, y), (x + 34, y + 5)]), YELLOW, outline=False)
        body = unary_union([rounded_box(x - 20, y - 14, x + 36, y + 14, 12),
                            Polygon([(x - 20, y - 14), (x - 46, y), (x - 20, y + 14)]).buffer(2, 6)])
        fins = unary_union([Polygon([(x + 20, y - 12), (x + 40, y - 30), (x + 36, y - 10)]),
                            Polygon([(x + 20, y + 12), (x + 40, y + 30), (x + 36, y + 10)])]).buffer(2, 6)
        toy(p, fins, PINK, highlight=False, width=3.5)
        toy(p, body, CHROME, width=3.5)
        toy(p, Point(x - 2, y).buffer(8), "#8fd8ff", highlight=False, width=3.5)
        for dy in (-18, 0, 18):
            p.add(f'<path d="M{x + 82} {y + dy}h22" fill="none" stroke="#ffffff" stroke-width="4"/>')
    p.outline_of(win, 4)
    for i in range(level):
        sx = (i - (level - 1) / 2) * 44
        toy(p, star_shape(sx, 68, 19), YELLOW, highlight=False, width=4)
    return p


def lock_picture():
    p = Picture()
    shackle = Point(0, -26).buffer(34).difference(Point(0, -26).buffer(20)).intersection(box(-40, -70, 40, -20))
    shackle = unary_union([shackle, box(-34, -26, -20, 0), box(20, -26, 34, 0)])
    toy(p, shackle, CHROME, highlight=False)
    body = rounded_box(-50, -10, 50, 66, 16)
    toy(p, body, YELLOW)
    hole = unary_union([Point(0, 18).buffer(10), Polygon([(-6, 20), (6, 20), (8, 44), (-8, 44)])])
    p.fill(hole, PLUM, outline=False)
    return p


def plate_svg():
    shape = rounded_box(-150, -150, 150, 150, 38)
    return backdrop_svg((-150, -150, 300, 300), [], [fill(shape, PLUM, ' opacity=".55"')])


# ---- count-down, gauge, buttons, win ---------------------------------------------------------------------------

def glyph(char):
    """A fat rounded figure 3, 2, 1, G, O or !, about 200 tall, centred on (0, 0)."""
    w = 46
    if char == "3":
        top = [(-50 + 100 * 0.5 + 52 * math.cos(a), -50 + 48 * math.sin(a)) for a in
               [math.radians(d) for d in range(-160, 91, 10)]]
        bottom = [(0 + 56 * math.cos(a), 48 + 52 * math.sin(a)) for a in [math.radians(d) for d in range(-90, 161, 10)]]
        return unary_union([tube(top, w), tube(bottom, w)])
    if char == "2":
        arc = [(0 + 54 * math.cos(a), -44 + 52 * math.sin(a)) for a in [math.radians(d) for d in range(-170, 31, 10)]]
        return unary_union([tube(arc + [(-54, 92)], w), tube([(-54, 92), (60, 92)], w)])
    if char == "1":
        return unary_union([tube([(-40, -66), (6, -98), (6, 92)], w), tube([(-40, 92), (52, 92)], w)])
    if char == "G":
        arc = [(86 * math.cos(a), 92 * math.sin(a)) for a in [math.radians(d) for d in range(-40, 300, 10)]]
        arc = [(x * 0.86, y) for x, y in arc]
        return unary_union([tube(arc + [(74, 14)], w), tube([(74, 14), (16, 14)], w)])
    if char == "O":
        return ellipse(0, 0, 96, 116).difference(ellipse(0, 0, 52, 72))
    if char == "!":
        return unary_union([tube([(0, -92), (0, 38)], w + 6), Point(0, 96).buffer(28)])
    raise ValueError(char)


def badge_picture(chars, colour, ring):
    p = Picture()
    r = 150 if len(chars) == 1 else 176
    disc = Point(0, 0).buffer(r, 48)
    if len(chars) > 1:
        disc = affinity.scale(disc, 1.45, 1.0)
    toy(p, disc, ring)
    p.fill(Point(0, 0).buffer(r - 22, 48) if len(chars) == 1 else affinity.scale(Point(0, 0).buffer(r - 22, 48), 1.5, 1),
           light_colour(ring, 0.72), outline=False)
    spacing = {1: [0], 3: [-168, 30, 188]}[len(chars)]
    for char, x in zip(chars, spacing):
        shape = affinity.translate(glyph(char), x, 0)
        if len(chars) > 1:
            shape = affinity.scale(shape, 0.78, 0.78, origin=(0, 0))
        toy(p, shape, colour)
    return p


def gauge_track():
    p = Picture()
    bar = rounded_box(-8, -20, 488, 20, 20)
    toy(p, bar, CREAM, highlight=False)
    p.fill(rounded_box(2, -12, 478, 12, 12), "#e8dcc8", outline=False)
    goal = star_shape(-22, 0, 26)
    toy(p, goal, YELLOW, highlight=False, width=4)
    return p


def gauge_fill():
    p = Picture()
    bar = rounded_box(0, -12, 480, 12, 12)
    p.fill(bar, GREEN, outline=False)
    p.fill(box(0, -12, 480, -4).intersection(bar), light_colour(GREEN, 0.5), outline=False)
    p.grow(bar, 0)
    return p


def flag_picture():
    """A little chequered flag whose pole's foot is (0, 0); it stands just under the bar and its cloth waves over
    the bar, so that it stays on the screen with the gauge 40 from the top."""
    p = Picture()
    pole = tube([(0, 0), (0, -50)], 6)
    toy(p, pole, CHROME, highlight=False, width=4)
    cloth = Polygon([(2, -50), (32, -50), (32, -30), (2, -30)]).buffer(2, 4)
    p.fill(cloth, WHITE, outline=False)
    for i in range(3):
        for j in range(2):
            if (i + j) % 2 == 0:
                p.fill(box(2 + i * 10, -50 + j * 10, 2 + (i + 1) * 10, -40 + j * 10), PLUM, outline=False)
    p.outline_of(cloth, 4)
    toy(p, Point(0, -53).buffer(5), YELLOW, highlight=False, width=3.5)
    return p


def steer_picture(up, pressed=False):
    p = Picture()
    shadow(p, 4, 8, 72, 70, 0.25)
    rim = Point(0, 0).buffer(75, 48)
    toy(p, rim, CHROME, highlight=False)
    face = Point(0, -4 if not pressed else 0).buffer(60, 48)
    toy(p, face, TEAL)
    arrow = Polygon([(0, -42), (38, 0), (15, 0), (15, 38), (-15, 38), (-15, 0), (-38, 0)]).buffer(6, 6)
    if not up:
        arrow = affinity.scale(arrow, 1, -1, origin=(0, 0))
    arrow = affinity.translate(arrow, 0, -4 if not pressed else 0)
    toy(p, arrow, WHITE, highlight=False)
    return p


def trophy_picture():
    p = Picture()
    shadow(p, 0, 116, 90, 14)
    gold = YELLOW
    handles = unary_union([Point(-78, -52).buffer(34).difference(Point(-78, -52).buffer(18)),
                           Point(78, -52).buffer(34).difference(Point(78, -52).buffer(18))])
    toy(p, handles, gold, highlight=False)
    cup = unary_union([Polygon([(-86, -104)] + quad((-86, -104), (-86, 10), (0, 16))[1:] +
                               quad((0, 16), (86, 10), (86, -104))[1:]).buffer(4, 8)])
    toy(p, cup, gold)
    stem = box(-16, 10, 16, 60)
    toy(p, stem, ORANGE, highlight=False)
    base = rounded_box(-66, 58, 66, 110, 12)
    toy(p, base, PINK)
    p.fill(rounded_box(-36, 72, 36, 96, 8), light_colour(PINK, 0.6), outline=False)
    toy(p, star_shape(0, -54, 34), WHITE, highlight=False, width=4)
    return p


def star_picture(colour=YELLOW):
    p = Picture()
    toy(p, star_shape(0, 0, 30), colour, highlight=True, width=4)
    return p


def confetti_svg(colour, kind):
    if kind == 0:
        shape = rounded_box(-10, -5, 10, 5, 2)
    else:
        shape = Point(0, 0).buffer(7)
    return backdrop_svg((-12, -12, 24, 24), [], [fill(shape, colour)])


# ---- clips -----------------------------------------------------------------------------------------------------

def road_clip(level, shapes):
    start, stop, width = ROADS[level]
    scene = int(RIDER_X - start + 800)
    layers = []
    for i, x in enumerate(range(0, scene, 1280)):
        layers.append({"picture": f"road{level + 1}-{i % 2 + 1}.svg", "x": x})
    for i, x in enumerate(ARROWS[level]):
        layers.append({"picture": "arrow.svg", "x": x, "y": 470 if i % 2 else 640})
    for i, (x, y, kind) in enumerate(sorted(OBSTACLES[level], key=lambda o: -o[0])):
        layers.append({"name": f"a_{i + 1}", "picture": f"obstacles/{kind}.svg", "x": x, "y": y})
    layers.append({"name": "endMC", "clip": "raceFinish", "x": FINISH_X})
    return {"note": f"Level {level}: a scene from x 0 to {scene}; it scrolls from x {start} to {stop}. a_ are the "
                    "obstacles (their foot at x, y); endMC the finish line.",
            "layers": layers}


# The count stands ahead of the rider, where the ride goes, so that the child sees the bicycle while it counts.
COUNTDOWN_AT = (250, 250)
COUNTDOWN_SCALE = 0.8


def countdown_clip():
    layers = []
    spans = [("count-3.svg", 1, 22), ("count-2.svg", 23, 44), ("count-1.svg", 45, 66), ("count-go.svg", 67, 90)]
    x, y = COUNTDOWN_AT
    for picture, first, last in spans:
        end = min(last, 90)
        keys = [{"frame": first, "scale": 0.2, "alpha": 1, "rotation": -12, "ease": "backOut"},
                {"frame": first + 8, "scale": 1.0, "rotation": 0, "ease": "inOut"},
                {"frame": end - 4, "scale": 1.05, "alpha": 1, "ease": "in"},
                {"frame": end, "scale": 1.35 if last < 90 else 1.1, "alpha": 0 if last < 90 else 0.0}]
        for key in keys:
            key["scale"] = round(key["scale"] * COUNTDOWN_SCALE, 3)
        layers.append({"picture": picture, "x": x, "y": y, "from": first, "to": last, "keys": keys})
    return {"note": f"3, 2, 1, GO! over the road, ahead of the rider; placed at (0, 0), drawn round {COUNTDOWN_AT}. "
                    "Ends on frame 90.",
            "frames": 90, "stops": [90], "layers": layers}


def gauge_clip():
    return {"note": "The progress bar, x 0..480: frame n is filled n percent from the right end, as the ride goes "
                    "left. flag is moved along x by the game; its origin is its pole's foot, just under the bar.",
            "frames": 100, "stops": "all",
            "layers": [{"picture": "gauge-track.svg"},
                       {"name": "fill", "rect": [-480, -14, 480, 28], "x": 480,
                        "keys": [{"frame": 1, "scaleX": 0.01}, {"frame": 100, "scaleX": 1}]},
                       {"picture": "gauge-fill.svg", "mask": "fill"},
                       {"name": "flag", "picture": "gauge-flag.svg", "x": 480, "y": 22}]}


def win_clip():
    layers = [{"picture": "win-glow.svg", "x": 640, "y": 330, "from": 2,
               "keys": [{"frame": 2, "scale": 0.2, "alpha": 0, "rotation": 0, "ease": "out"},
                        {"frame": 16, "scale": 1, "alpha": 1},
                        {"frame": 60, "rotation": 40}]},
              {"picture": "trophy.svg", "x": 640, "from": 2,
               "keys": [{"frame": 2, "y": 460, "scale": 0.1, "ease": "backOut"},
                        {"frame": 16, "y": 320, "scale": 1.1, "ease": "inOut"},
                        {"frame": 24, "y": 330, "scale": 1.0}]}]
    rng = random.Random(9)
    colours = ["pink", "yellow", "teal", "violet", "orange", "green"]
    for i in range(10):
        a = math.tau * i / 10 + 0.3
        d = rng.uniform(210, 300)
        first = 8 + (i % 3) * 2
        layers.append({"picture": "star.svg", "x": 640, "y": 330, "from": first,
                       "keys": [{"frame": first, "scale": 0.2, "rotation": 0, "ease": "expoOut"},
                                {"frame": first + 18, "x": round(640 + d * math.cos(a)),
                                 "y": round(330 + d * 0.8 * math.sin(a)), "scale": rng.uniform(0.7, 1.1),
                                 "rotation": rng.choice([-60, 60])},
                                {"frame": 60, "rotation": rng.choice([-20, 20])}]})
    for i in range(24):
        x = rng.uniform(160, 1120)
        first = 6 + rng.randrange(14)
        layers.append({"picture": f"confetti-{colours[i % 6]}-{i % 2}.svg", "x": round(640 + (x - 640) * 0.2),
                       "y": 300, "from": first,
                       "keys": [{"frame": first, "rotation": 0, "scale": 0.4, "ease": "out"},
                                {"frame": first + 12, "x": round(x), "y": round(rng.uniform(60, 200)), "scale": 1.2},
                                {"frame": 60, "y": round(rng.uniform(420, 700)),
                                 "rotation": rng.choice([-1, 1]) * rng.randrange(200, 500)}]})
    return {"note": "The win: empty on frame 1; from frame 2 a trophy pops up round (640, 330) with stars and "
                    "confetti; stops on frame 60.", "frames": 60, "stops": [1, 60], "layers": layers}


def glow_svg():
    rays = []
    for i in range(12):
        a = math.tau * i / 12
        b = a + math.tau / 30
        rays.append(Polygon([(0, 0), (260 * math.cos(a), 260 * math.sin(a)), (260 * math.cos(b), 260 * math.sin(b))]))
    defs = ['<radialGradient id="glow"><stop stop-color="#fff6c0" stop-opacity=".95"/><stop offset=".6" '
            'stop-color="#fff6c0" stop-opacity=".45"/><stop offset="1" stop-color="#fff6c0" stop-opacity="0"/>'
            '</radialGradient>']
    return backdrop_svg((-260, -260, 520, 520), defs,
                        [fill(unary_union(rays), "url(#glow)"), '<circle r="150" fill="url(#glow)"/>'])


def main():
    files = {}

    def picture(name, p):
        files[name] = p.text()

    files["raceChoice.svg"] = paint_opacity(choice_svg())
    for level in (1, 2, 3):
        picture(f"card-{level}.svg", card_picture(level))
    picture("lock.svg", lock_picture())
    files["lock-plate.svg"] = plate_svg()

    shapes = {}
    for kind, draw in KINDS.items():
        p = draw()
        picture(f"obstacles/{kind}.svg", p)
        shapes[kind] = kind_shape(p)
    for level in (1, 2, 3):
        for variant in (0, 1):
            files[f"road{level}-{variant + 1}.svg"] = paint_opacity(section_svg(level, variant))
    files["arrow.svg"] = arrow_picture()
    picture("finish.svg", finish_picture())

    for name, chars, colour, ring in [("3", "3", PINK, WHITE), ("2", "2", ORANGE, WHITE), ("1", "1", VIOLET, WHITE),
                                      ("go", "GO!", GREEN, WHITE)]:
        picture(f"count-{name}.svg", badge_picture(chars, colour, ring))
    picture("gauge-track.svg", gauge_track())
    picture("gauge-fill.svg", gauge_fill())
    picture("gauge-flag.svg", flag_picture())
    picture("button-up.svg", steer_picture(True))
    picture("button-down.svg", steer_picture(False))
    picture("trophy.svg", trophy_picture())
    picture("star.svg", star_picture())
    files["win-glow.svg"] = glow_svg()
    for name, colour in [("pink", PINK), ("yellow", YELLOW), ("teal", TEAL), ("violet", VIOLET), ("orange", ORANGE),
                         ("green", GREEN)]:
        for kind in (0, 1):
            files[f"confetti-{name}-{kind}.svg"] = confetti_svg(colour, kind)

    points = rider_points()
    for level in range(3):
        check_road(level, shapes, points)

    text_field = {"width": 260, "height": 44, "size": 30, "color": "#ffffff", "align": "center", "bold": True,
                  "outline": {"color": PLUM, "width": 5}, "text": "EASY"}
    library = {
        "RaceLevelButton": {"note": "Frame L + 1 is level L's card, centred on (0, 0); the game sets the caption.",
                            "frames": 3, "stops": "all",
                            "layers": [{"pictures": ["card-1.svg", "card-2.svg", "card-3.svg"]},
                                       {"name": "txt", "x": -130, "y": 95, "text": text_field}]},
        "RaceLock": {"note": "A padlock, centred on (0, 0).", "layers": [{"picture": "lock.svg"}]},
        "RaceLockPlate": {"note": "The dim plate over a closed card, centred on (0, 0).",
                          "layers": [{"picture": "lock-plate.svg"}]},
        "RaceRider": {"note": "The chosen child on the bicycle; its centre is at x 0 and its tyres touch y 540. "
                              "a1..a5 are the points tested against the road's obstacles.",
                      "layers": [{"picture": "rider-shadow.svg", "y": CONTACT},
                                 {"name": "rider", "clip": "Symbol34_624", "x": RIDER_AT[0], "y": RIDER_AT[1],
                                  "scale": RIDER_SCALE}]
                      + [{"name": n, "x": x, "y": y, "clip": {"layers": []}} for n, (x, y) in points.items()]},
    }
    library["RaceWheel"] = {
        "note": "One wheel of the riding bicycle, centred on its hub: frame n is wheel n (27 the plain one). The "
                "game puts the chosen wheel at each hub and turns it as the bicycle rolls.",
        "stops": "all", "frames": 27,
        "layers": [{"pictures": [f"../bicycles/wheels/wheel-single-{n:02}.svg" for n in range(1, 28)]}]}
    for level in range(3):
        library[f"RaceRoad{level + 1}"] = road_clip(level, shapes)
    library["raceFinish"] = {"note": "The finish line across the road, its middle at x 0; y 330..768.",
                             "layers": [{"picture": "finish.svg"}]}
    library["RaceCountdown"] = countdown_clip()
    library["RaceGauge"] = gauge_clip()
    for name, up in (("RaceUpButton", True), ("RaceDownButton", False)):
        stem = "button-up" if up else "button-down"
        library[name] = {"note": f"Steers the bicycle {'up' if up else 'down'}; centred on (0, 0), with an unseen "
                                 "hit disc.",
                         "layers": [{"ellipse": [-85, -85, 170, 170], "alpha": 0},
                                    {"picture": f"{stem}.svg"}]}
    library["RaceWin"] = win_clip()

    files["rider-shadow.svg"] = backdrop_svg(
        (-190, -20, 380, 40), ['<radialGradient id="s"><stop stop-color="#5a4a70" stop-opacity=".28"/><stop offset="1" '
                               'stop-color="#5a4a70" stop-opacity="0"/></radialGradient>'],
        ['<ellipse rx="185" ry="16" fill="url(#s)"/>'])
    for name, text in files.items():
        write(RACE / name, text)
    write(RACE / "race.clips.json", clips_text(library))


if __name__ == "__main__":
    main()
