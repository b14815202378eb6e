#!/usr/bin/python3
"""Draws the tube repair in close-up, five small scenes on one screen, and writes their clips file.

Writes, under assets/art/repair/:
  workbench.svg          the backdrop: a pegboard wall, the wooden bench and a big piece of the inner tube on it
  nail*.svg, hole.svg    the nail stuck in the tube (origin at its head), the dent round it and the hole it leaves
  pliers-a/b.svg         the two halves of the toy pliers, each with its origin at the pivot
  pop-star.svg           the little star that bursts when the nail comes out
  spot-*.svg             the spot round the hole in each scene, centred on it
  hand-*.svg             the hands with the sandpaper, the glue tube, the brush and the flat hand for rubbing
  glue-*.svg             the blob of glue and the stages of spreading it
  patch*.svg             the loose patch and the same patch stuck on the spot
  hint-ring.svg          the dotted ring that pulses where the next job is
  repair.clips.json      the clips RepairScenes, RepairNail, RepairPliers, RepairSanding, RepairGlueSqueeze,
                         RepairGlueSpread and RepairHint

The hole is at stage (640, 430) in every scene, and every spot picture is centred on it. Tools are chunky toys
with the plum outline, a base colour, a darker shade at the lower right and a highlight at the upper left; the
bench and the tube are softer and have no plum outline.

Run it with the system's Python 3 (it needs python3-shapely), from anywhere.
"""
import math
import pathlib
import random
import sys

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import (BLUSH, CHROME, CHROME_SHADE, CREAM, GREEN, ORANGE, PINK, PLUM, TEAL, VIOLET,  # noqa: E402
                     YELLOW, Picture, clips_text, ellipse, fmt, light_colour, line_d, mix, path_d, quad,
                     rounded_box, shade_colour, shade_within, tube, write)

OUT = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "repair"

STAGE_W, STAGE_H = 1280, 768
SPOT = (640, 430)
TOOL_START = (1000, 300)
PATCH_START = (980, 560)

SKIN = "#ffd9bf"
SKIN_SHADE = "#f4b996"
SKIN_LINE = "#e39a7a"
CUFF = TEAL

# the rubber of the tube, from the top rim of the band to the bottom one. It is lifted towards the bench's cream,
# as every backdrop is paler than what the child handles, so the tools and the patch stand out on it.
RUBBER_LIFT = 0.3
RUBBER_STOPS = [(t, mix(colour, "#fbe6df", RUBBER_LIFT)) for t, colour in
                [(0, "#8c5260"), (0.07, "#b86b73"), (0.22, "#e3a7a7"), (0.34, "#c7787e"), (0.62, "#b2666d"),
                 (0.86, "#8f5060"), (1, "#6e3e50")]]
TUBE_HALF = 128
GLUE = "#fffaf0"
GLUE_SHADE = "#eadfc6"
GLUE_LINE = "#c2ab86"
WOOD = "#f2cf9f"
WOOD_DARK = "#e3b47c"


# the tube is the top of a ring: its middle line passes through the hole, and it is as big as a child's wheel
# is on the bicycle, seen close
RING_R = 500
RING_CENTRE = (SPOT[0], SPOT[1] + RING_R)
# where round the ring the valve stands, in degrees from the top (negative is to the left)
VALVE_TURN = -40
# the repair kit is drawn at the right and moved here, between the leaning wheel and the middle
KIT_SHIFT = -640


def ring_point(radius, turn):
    """The point `radius` from the ring's centre, `turn` degrees round from the top (clockwise)."""
    a = math.radians(turn)
    return RING_CENTRE[0] + radius * math.sin(a), RING_CENTRE[1] - radius * math.cos(a)


def ring_arc(radius, turn0, turn1):
    return LineString([ring_point(radius, turn0 + (turn1 - turn0) * k / 60) for k in range(61)])


def valve(p, turn):
    """The valve: a chrome stem with a teal cap, standing inwards from the ring's inner side."""
    parts = [(affinity.translate(rounded_box(-14, -10, 14, 70, 6), 6, 6), "#d4a574"),
             (rounded_box(-11, -10, 11, 46, 5), "#dfe3ea"), (rounded_box(-9, -10, -3, 44, 3), "#ffffff"),
             (rounded_box(-15, 40, 15, 72, 8), "#6fc8c2"), (rounded_box(-10, 46, -3, 66, 3), "#a4e3de"),
             (rounded_box(-24, -12, 24, 6, 8), "#9a6070")]
    x, y = ring_point(RING_R - TUBE_HALF + 4, turn)
    for shape, colour in parts:
        p.fill(at(p, shape, x, y, turn), colour, outline=False)


def rubber_at(t):
    for (t0, c0), (t1, c1) in zip(RUBBER_STOPS, RUBBER_STOPS[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0))
    return RUBBER_STOPS[-1][1]


def at(picture, geometry, dx=0, dy=0, angle=0):
    """`geometry` turned by `angle` about (0, 0) and moved by (dx, dy)."""
    return affinity.translate(affinity.rotate(geometry, angle, origin=(0, 0)), dx, dy)


def toy(p, shape, base, shade=None, light=None, light_path=None, width=5):
    """A toy part: base colour, shade at the lower right, a highlight stroke and the plum outline."""
    p.fill(shape, base, outline=False)
    p.fill(shade_within(shape, (-6, -7)), shade or shade_colour(base), outline=False)
    if light_path:
        p.add(f'<path d="{line_d(light_path)}" fill="none" stroke="{light or light_colour(base)}" '
              f'stroke-width="5"/>')
    p.outline_of(shape, width)


def star_shape(cx, cy, r, inner=0.42, points=4, turn=0):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn - 90 + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return Polygon(pts)


def sparkles(p, spots, colour="#ffffff"):
    for x, y, r in spots:
        s = star_shape(x, y, r, 0.3)
        p.fill(s, colour, extra=' stroke="#fff0a8" stroke-width="2"')
        p.grow(s, 2)


def soft_ellipse(p, gid, cx, cy, rx, ry, colour, opacity):
    p.defs.append(f'<radialGradient id="{gid}"><stop stop-color="{colour}" stop-opacity="{opacity}"/>'
                  f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    p.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="url(#{gid})" '
          f'stroke="none"/>')
    p.grow(ellipse(cx, cy, rx, ry), 0)


# ---- the backdrop --------------------------------------------------------------------------------------------

def hanging_tools():
    """A wrench, a screwdriver, a coil of spare tube and a hammer on the pegboard, each a soft shape and colour."""
    wrench = unary_union([tube([(430, 40), (512, 112)], 20), Point(425, 36).buffer(24)]).difference(
        box(410, 8, 440, 38))
    hammer = unary_union([tube([(890, 40), (890, 128)], 16), rounded_box(852, 20, 934, 52, 10)])
    screwdriver = unary_union([rounded_box(648, 22, 676, 82, 12), tube([(662, 80), (662, 128)], 8)])
    # the coil hangs between the screwdriver and the hammer, clear of the volume control at the top right
    coil = Point(776, 78).buffer(40).difference(Point(776, 78).buffer(24))
    return [(wrench, "#e3ebf7"), (hammer, "#ffc98a"), (screwdriver, "#ffb3cf"), (coil, "#d7a9b1")]


def tyre_lever(handle, tip):
    """A flat tyre lever from its round handle end to the hooked tip that lifts the tyre off the rim."""
    (x0, y0), (x1, y1) = handle, tip
    hook = Point(x1, y1 - 10).buffer(16).difference(Point(x1 + 6, y1 - 18).buffer(9))
    return unary_union([tube([handle, tip], 22), Point(x0, y0).buffer(15), hook]).difference(
        Point(x0 + 2, y0).buffer(6))


def leaning_wheel(p):
    """The bicycle's wheel, its tyre off, leaning at the back of the bench, so that the band reads as its tube."""
    cx, cy, r = 170, 250, 120
    p.fill(ellipse(cx + 10, cy + r - 4, r * 0.9, 16), "#e0b27c", outline=False)
    p.fill(Point(cx, cy).buffer(r).difference(Point(cx, cy).buffer(r - 22)), "#cfd6e6", outline=False)
    p.fill(Point(cx, cy).buffer(r - 6).difference(Point(cx, cy).buffer(r - 14)), "#eef2fa", outline=False)
    spokes = "".join(f"M{fmt(cx)} {fmt(cy)}L{fmt(cx + (r - 20) * math.cos(a))} {fmt(cy + (r - 20) * math.sin(a))}"
                     for a in (math.radians(15 + 30 * k) for k in range(12)))
    p.add(f'<path d="{spokes}" fill="none" stroke="#c2cadc" stroke-width="3"/>')
    p.fill(Point(cx, cy).buffer(18), "#cfd6e6", outline=False)
    p.fill(Point(cx, cy).buffer(8), "#ffe08a", outline=False)


def workbench_svg():
    p = Picture()
    stage = box(0, 0, STAGE_W, STAGE_H)
    # the pegboard wall behind the bench, with the workshop's tools hanging on it in soft colours
    p.fill(box(0, 0, STAGE_W, 150), "#c4e6e0", outline=False)
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="4"/>' for y in (28, 68, 108) for x in range(300, 1260, 44))
    p.add(f'<g fill="#9fcfc7" stroke="none">{holes}</g>')
    for shape, colour in hanging_tools():
        p.fill(affinity.translate(shape, 5, 6), "#a6d2ca", outline=False)
        p.fill(shape, colour, outline=False)
        p.fill(shade_within(shape, (-4, -5)), mix(colour, "#8fb8b2", 0.35), outline=False)
    p.fill(box(0, 144, STAGE_W, 156), "#b98c5e", outline=False)  # the bench's back edge
    # the bench top: broad planks, paler towards the back, with a few soft grain lines
    p.defs.append('<linearGradient id="bench" x1="0" y1="150" x2="0" y2="768" gradientUnits="userSpaceOnUse">'
                  f'<stop stop-color="#f6dcb4"/><stop offset="1" stop-color="{WOOD}"/></linearGradient>')
    p.add(f'<path d="{path_d(box(0, 156, STAGE_W, STAGE_H))}" fill="url(#bench)" stroke="none"/>')
    seams = "".join(f"M0 {y}H1280" for y in (300, 460, 620))
    p.add(f'<path d="{seams}" fill="none" stroke="{WOOD_DARK}" stroke-width="4"/>')
    rng = random.Random(3)
    grain = []
    for y0 in (200, 250, 360, 420, 520, 580, 680, 730):
        x = rng.uniform(-100, 200)
        while x < STAGE_W:
            length = rng.uniform(160, 320)
            grain.append(line_d(quad((x, y0), (x + length / 2, y0 + rng.uniform(-8, 8)), (x + length, y0), 6)))
            x += length + rng.uniform(60, 180)
    p.add(f'<path d="{"".join(grain)}" fill="none" stroke="#e9c28f" stroke-width="3"/>')
    p.add(f'<g fill="#e6bb86" stroke="none"><ellipse cx="180" cy="700" rx="16" ry="8"/>'
          f'<ellipse cx="900" cy="225" rx="14" ry="7"/></g>')

    leaning_wheel(p)

    # props: two tyre levers inside the arch and the open tin of the repair kit, soft and without outline
    for (x0, y0), (x1, y1), colour in (((470, 724), (640, 690), "#8fd9d3"), ((860, 738), (700, 716), "#ffb3cf")):
        lever = tyre_lever((x0, y0), (x1, y1))
        p.fill(affinity.translate(lever, 6, 9), "#d9a46e", outline=False)
        p.fill(lever, colour, outline=False)
    # the kit lies at the back, left of the middle, clear of the corner where the tools wait
    kit = []
    kit.append((affinity.translate(rounded_box(990, 164, 1200, 262, 18), 8, 12), "#d9a46e"))
    kit.append((rounded_box(996, 160, 1194, 200, 14), "#ff9fc0"))   # the lid, propped open behind
    kit.append((rounded_box(1010, 168, 1180, 178, 5), "#ffc6da"))
    kit.append((rounded_box(990, 196, 1200, 262, 18), "#ffd98a"))
    kit.append((rounded_box(1002, 204, 1188, 220, 8), "#ffe9b8"))
    for cx, colour in ((1035, "#ff9a5c"), (1085, "#9d6bff"), (1135, "#5cc8c0")):
        kit.append((Point(cx, 236).buffer(20), "#fff6e0"))
        kit.append((Point(cx, 236).buffer(14), mix(colour, "#fff6e0", 0.35)))
    kit.append((unary_union([rounded_box(1150, 226, 1192, 246, 8), rounded_box(1188, 231, 1200, 241, 3)]), "#dfe6f5"))
    for shape, colour in kit:
        p.fill(affinity.translate(shape, KIT_SHIFT, 0), colour, outline=False)
    # two spare patches from the kit, lying on the bench beside it
    for (x, y), colour in (((632, 228), "#ffbe85"), ((700, 246), "#8fd9d3")):
        p.fill(ellipse(x + 5, y + 7, 30, 17), "#dcab78", outline=False)
        p.fill(ellipse(x, y, 30, 17), "#fff6e0", outline=False)
        p.fill(ellipse(x, y, 21, 11), colour, outline=False)
        p.fill(ellipse(x - 6, y - 4, 8, 3.5), "#ffffff", extra=' opacity=".7"', outline=False)

    # the inner tube: the top of a big ring, arching over the bench with its ends running off the bottom, so
    # that the bench shows inside it and the child sees a ring of rubber rather than a bar across the screen
    cx, cy = RING_CENTRE
    outer, inner = RING_R + TUBE_HALF, RING_R - TUBE_HALF
    band = Point(cx, cy).buffer(outer, 128).difference(Point(cx, cy).buffer(inner, 128)).intersection(stage)
    for (dx, dy), opacity in (((16, 22), 0.18), ((9, 13), 0.22), ((4, 6), 0.3)):
        p.fill(affinity.translate(band, dx, dy).difference(band), "#c98e5c", extra=f' opacity="{opacity}"',
               outline=False)

    # The shading runs across the rubber from the outer rim to the inner one, as round as the ring itself.
    span = 2 * TUBE_HALF + 9
    stops = "".join(f'<stop offset="{fmt((outer - t * span) / outer)}" stop-color="{c}"/>'
                    for t, c in reversed(RUBBER_STOPS))
    p.defs.append(f'<radialGradient id="rubber" cx="{cx}" cy="{cy}" r="{outer}" gradientUnits="userSpaceOnUse">'
                  f'{stops}</radialGradient>')
    p.add(f'<path d="{path_d(band)}" fill="url(#rubber)" stroke="#8a5566" stroke-width="3"/>')
    # a soft gloss along the top of the tube, and the thin seam of the mould
    gloss = ring_arc(outer - 48, -62, 62).buffer(10, 8)
    p.fill(gloss.intersection(stage), "#fbe3de", extra=' opacity=".6"', outline=False)
    spark = ring_arc(outer - 48, -14, -6).buffer(10, 8)
    p.fill(spark, "#ffffff", extra=' opacity=".7"', outline=False)
    p.add(f'<path d="{line_d(list(ring_arc(inner + 76, -70, 70).coords))}" fill="none" stroke="#b06a74" '
          f'stroke-width="2.5" opacity=".6"/>')

    # the valve stands out of the ring's inner side, towards where the rim would be
    valve(p, VALVE_TURN)
    return p.text((0, 0, STAGE_W, STAGE_H))


# ---- scene 1: the nail and the pliers ------------------------------------------------------------------------

NAIL_ENTRY = 20   # where the nail goes into the rubber, below its head
NAIL_LENGTH = 140
NAIL_HEAD = (40, 16, 8)   # the head's half width, half depth and rim


def nail_svg():
    """The nail, head at (0, 0) seen a little from above, the shank hanging down to its point. The head is broad
    and bright, so that it is what the child sees first and reaches for with the pliers."""
    p = Picture()
    shank = Polygon([(-8, 6), (8, 6), (8, NAIL_LENGTH - 18), (0, NAIL_LENGTH), (-8, NAIL_LENGTH - 18)])
    toy(p, shank, "#c9d1e3", CHROME_SHADE)
    p.add(f'<path d="M-3 20V{NAIL_LENGTH - 24}" fill="none" stroke="#ffffff" stroke-width="3"/>')
    rx, ry, rim = NAIL_HEAD
    edge = unary_union([ellipse(0, rim, rx, ry), box(-rx, -2, rx, rim), ellipse(0, -2, rx, ry)])
    toy(p, edge, CHROME_SHADE, "#8690ad")
    top = ellipse(0, -2, rx, ry)
    p.fill(top, CHROME, outline=False)
    p.fill(ellipse(6, 1, rx - 12, ry - 6), "#c9d1e3", outline=False)
    p.fill(ellipse(0, -4, rx - 10, ry - 6), CHROME, outline=False)
    p.outline_of(top, 4)
    p.add(f'<path d="M{-rx + 12} -7Q-8 {-ry - 2} 12 {-ry + 1}" fill="none" stroke="#ffffff" stroke-width="5"/>')
    return p.text()


def nail_dent_svg():
    """The dent that the nail presses into the rubber, round where it goes in."""
    p = Picture()
    soft_ellipse(p, "dent", 0, NAIL_ENTRY, 52, 20, "#5e2f40", 0.6)
    p.fill(ellipse(0, NAIL_ENTRY, 10, 4.5), "#4a2434", outline=False)
    # little "ouch" strokes on both sides, as a comic draws a sore spot, so that the nail reads as the trouble
    for side in (-1, 1):
        for turn, near, far in ((-32, 56, 80), (0, 62, 90), (32, 56, 80)):
            a = math.radians(turn)
            x0, y0 = side * near * math.cos(a), NAIL_ENTRY - 8 + near * math.sin(a) * 0.6
            x1, y1 = side * far * math.cos(a), NAIL_ENTRY - 8 + far * math.sin(a) * 0.6
            stroke = LineString([(x0, y0), (x1, y1)])
            p.add(f'<path d="{line_d(list(stroke.coords))}" fill="none" stroke="{ORANGE}" stroke-width="7"/>')
            p.grow(stroke.buffer(4))
    return p.text()


def hole_svg():
    """The little hole the nail leaves: a dark slit with a pale lip."""
    p = Picture()
    soft_ellipse(p, "holeShade", 0, NAIL_ENTRY, 24, 11, "#5e2f40", 0.45)
    p.fill(ellipse(0, NAIL_ENTRY + 1.5, 9, 4.5), "#f0b4b0", outline=False)
    p.fill(ellipse(0, NAIL_ENTRY, 8, 4), "#3c1c2c", outline=False)
    return p.text()


def glow_ring_svg():
    p = Picture()
    ring = ellipse(0, 0, 64, 46).difference(ellipse(0, 0, 53, 37))
    p.fill(ring, "#fff3a0", extra=' stroke="#ffd23f" stroke-width="3"')
    p.grow(ring, 3)
    return p.text()


def pop_star_svg():
    p = Picture()
    big = star_shape(0, 0, 46, 0.45, 5)
    toy(p, big, YELLOW, "#eba51e", "#fff3b0", [(-14, -16), (-6, -24)], 4)
    for a in range(0, 360, 60):
        r = math.radians(a + 30)
        dash = [(56 * math.cos(r), 56 * math.sin(r)), (70 * math.cos(r), 70 * math.sin(r))]
        p.add(f'<path d="{line_d(dash)}" fill="none" stroke="{ORANGE}" stroke-width="6"/>')
        p.grow(LineString(dash).buffer(4))
    return p.text()


PLIERS_TILT = -35      # the pliers point down and to the left, handles up and to the right
PLIERS_JAW = 66        # from the pivot to the tip
PLIERS_OPEN = 15       # degrees that each half turns when open
PIVOT = (PLIERS_JAW * math.cos(math.radians(PLIERS_TILT)), PLIERS_JAW * math.sin(math.radians(PLIERS_TILT)))


def pliers_half_svg(upper):
    """One half of the pliers, along +x from its pivot at (0, 0): the jaw to the left ending at (-66, 0) on one
    side of the axis, the handle with its fat grip to the right on the other. `upper` puts the jaw above."""
    p = Picture()
    s = -1 if upper else 1
    jaw = Polygon([(-PLIERS_JAW - 2, 0), (-PLIERS_JAW + 4, s * 10), (-30, s * 17), (0, s * 20), (0, 0)]).buffer(
        2, 8)
    neck = tube([(0, 0), (30, -s * 8), (60, -s * 14)], 22)
    grip = tube([(56, -s * 14), (150, -s * 26)], 34)
    metal = unary_union([jaw, neck, Point(0, 0).buffer(20)])
    grip_colour = PINK if upper else VIOLET
    p.fill(metal, CHROME, outline=False)
    p.fill(shade_within(metal, (-5, -6)), CHROME_SHADE, outline=False)
    teeth = "".join(f"M{x} 0l4 {s * 7}l4 {-s * 7}" for x in range(-60, -22, 8))
    p.add(f'<path d="{teeth}" fill="none" stroke="{CHROME_SHADE}" stroke-width="2.5"/>')
    p.outline_of(metal)
    toy(p, grip, grip_colour, None, None, None)
    shine = [(72, -s * 16 - 9), (128, -s * 23 - 9)]
    p.add(f'<path d="{line_d(shine)}" fill="none" stroke="#ffffff" stroke-width="5" opacity=".75"/>')
    for x in (100, 116, 132):
        y = -s * (14 + (x - 56) * 12 / 94)
        p.add(f'<path d="M{x} {fmt(y - 12)}V{fmt(y + 12)}" fill="none" stroke="{shade_colour(grip_colour)}" '
              f'stroke-width="3"/>')
    if upper:  # the bolt through the pivot, with a glint
        p.fill(Point(0, 0).buffer(10), YELLOW)
        p.add('<path d="M-5 -4Q-2 -7 2 -7" fill="none" stroke="#ffffff" stroke-width="3"/>')
    return p.text()


# ---- the spot and its stages ---------------------------------------------------------------------------------

def spot_gradient(p, gid, ry, grey=0.3, lighten=0.0):
    """A vertical gradient that follows the tube's rubber behind the spot, made greyer (duller) or paler."""
    stops = []
    for i in range(7):
        t = i / 6
        y = SPOT[1] - ry + 2 * ry * t
        colour = rubber_at((y - (SPOT[1] - TUBE_HALF)) / (2 * TUBE_HALF + 9))
        colour = mix(mix(colour, "#a08b93", grey), "#f4dedb", lighten)
        stops.append(f'<stop offset="{fmt(t)}" stop-color="{colour}"/>')
    p.defs.append(f'<linearGradient id="{gid}" x1="0" y1="{-ry}" x2="0" y2="{ry}" gradientUnits="userSpaceOnUse">'
                  f'{"".join(stops)}</linearGradient>')


def spot_svg(rx, ry, grey, lighten, scratches=0, hole=True, seed=1, edge="#9a6e78"):
    p = Picture()
    spot_gradient(p, "spot", ry, grey, lighten)
    shape = ellipse(0, 0, rx, ry)
    p.add(f'<path d="{path_d(shape)}" fill="url(#spot)" stroke="{edge}" stroke-width="2" opacity=".97"/>')
    p.grow(shape, 2)
    if scratches:
        p.add(scratch_marks(rx, ry, scratches, seed))
    if hole:
        p.fill(ellipse(0, NAIL_ENTRY + 1.5, 9, 4.5), "#f0b4b0", outline=False)
        p.fill(ellipse(0, NAIL_ENTRY, 8, 4), "#3c1c2c", outline=False)
    return p


def scratch_marks(rx, ry, count, seed, colour="#f7e3e0", width=2.5):
    rng = random.Random(seed)
    inner = ellipse(0, 0, rx - 14, ry - 12)
    marks = []
    while len(marks) < count:
        x, y = rng.uniform(-rx, rx), rng.uniform(-ry, ry)
        if not inner.contains(Point(x, y)):
            continue
        a = math.radians(rng.choice([-25, -15, 20, 30]) + rng.uniform(-8, 8))
        length = rng.uniform(12, 26)
        marks.append(f"M{fmt(x)} {fmt(y)}l{fmt(length * math.cos(a))} {fmt(length * math.sin(a))}")
    return f'<path d="{"".join(marks)}" fill="none" stroke="{colour}" stroke-width="{width}" opacity=".9"/>'


SAND_RX, SAND_RY = 110, 70


def sanding_dull_svg():
    p = spot_svg(SAND_RX, SAND_RY, grey=0.35, lighten=0.0)
    p.add('<path d="M-70 -40Q-40 -56 0 -58" fill="none" stroke="#c9b0b6" stroke-width="7" opacity=".6"/>')
    return p.text()


def sanding_scratches_svg(n):
    p = Picture()
    p.add(scratch_marks(SAND_RX, SAND_RY, 14, 10 + n))
    p.grow(ellipse(0, 0, SAND_RX, SAND_RY), 0)
    return p.text()


def sanding_light_svg():
    p = Picture()
    p.defs.append('<radialGradient id="pale"><stop stop-color="#fbe9e6" stop-opacity=".8"/>'
                  '<stop offset=".75" stop-color="#f4d6d4" stop-opacity=".6"/>'
                  '<stop offset="1" stop-color="#f4d6d4" stop-opacity=".25"/></radialGradient>')
    p.add(f'<ellipse rx="{SAND_RX - 3}" ry="{SAND_RY - 3}" fill="url(#pale)" stroke="none"/>')
    p.fill(ellipse(0, NAIL_ENTRY + 1.5, 9, 4.5), "#f0b4b0", outline=False)
    p.fill(ellipse(0, NAIL_ENTRY, 8, 4), "#3c1c2c", outline=False)
    p.grow(ellipse(0, 0, SAND_RX, SAND_RY), 0)
    return p.text()


def dotted_ring_svg(rx, ry, width=7, colour="#ffffff"):
    p = Picture()
    shape = ellipse(0, 0, rx, ry)
    length = shape.exterior.length
    dots = max(12, round(length / 22))
    p.add(f'<ellipse rx="{rx}" ry="{ry}" fill="none" stroke="{colour}" stroke-width="{width}" '
          f'stroke-dasharray="0.1 {fmt(length / dots - 0.1)}"/>')
    p.grow(shape, width)
    return p.text()


def sparkle_svg():
    p = Picture()
    sparkles(p, [(-70, -34, 22), (58, -40, 17), (76, 24, 13), (-40, 36, 11), (6, -54, 10)])
    return p.text()


# ---- hands ---------------------------------------------------------------------------------------------------

def fist_parts(half_width, squeeze=0):
    """A fist round a thing held upright at x = 0, `half_width` thick: four curled fingers across its front, the
    back of the hand to the right and a teal cuff. Returns (cuff, back, fingers, thumb)."""
    w = half_width + 6 - squeeze
    back = rounded_box(w - 20, -40, w + 24, 40, 18)
    cuff = rounded_box(w + 12, -30, w + 46, 30, 10)
    fingers = [rounded_box(-w - 8, y - 10, w + 4, y + 10, 10) for y in (-27, -9, 9, 27)]
    thumb = tube([(w + 6, -30), (-w + 2, -46)], 18)
    return cuff, back, fingers, thumb


def draw_fist(p, half_width, angle, dx, dy, squeeze=0):
    cuff, back, fingers, thumb = fist_parts(half_width, squeeze)
    place = lambda g: at(p, g, dx, dy, angle)
    toy(p, place(cuff), CUFF)
    p.add(f'<path d="{line_d([place(Point(half_width + 30 - squeeze, -24)).coords[0], place(Point(half_width + 30 - squeeze, 24)).coords[0]])}" '
          f'fill="none" stroke="#14969a" stroke-width="3"/>')
    toy(p, place(back), SKIN, SKIN_SHADE)
    for finger in fingers:
        toy(p, place(finger), SKIN, SKIN_SHADE, width=4)
    toy(p, place(thumb), SKIN, SKIN_SHADE, width=4)
    for finger in fingers[:3]:  # a soft line where the fingers fold
        x0, y0, x1, y1 = finger.bounds
        crease = place(LineString([(x0 + 10, y1 - 4), (x0 + 18, y1 - 2)]))
        p.add(f'<path d="{line_d(crease.coords)}" fill="none" stroke="{SKIN_LINE}" stroke-width="2.5"/>')


def hand_sandpaper_svg():
    """A hand on top of a wooden block, its sandpaper underneath; (0, 0) is the middle of the sandpaper."""
    p = Picture()
    paper = rounded_box(-66, -14, 66, 6, 5)
    block = rounded_box(-62, -70, 62, -10, 14)
    toy(p, paper, "#c98b4a", "#9c6431")
    rng = random.Random(5)
    grit = "".join(f'<circle cx="{fmt(rng.uniform(-60, 60))}" cy="{fmt(rng.uniform(-10, 3))}" r="1.8"/>'
                   for _ in range(26))
    p.add(f'<g fill="#6e4424" stroke="none">{grit}</g>')
    p.outline_of(paper)
    toy(p, block, YELLOW, "#eba51e", "#fff3b0", [(-48, -56), (-20, -60)])
    # the hand: its back above the block, four fingers over the block's front and a thumb at the left end
    cuff = rounded_box(40, -150, 96, -110, 12)
    toy(p, affinity.rotate(cuff, -30, origin=(68, -130)), CUFF)
    back = ellipse(4, -96, 58, 30)
    toy(p, back, SKIN, SKIN_SHADE)
    for x in (-36, -13, 10, 33):
        toy(p, rounded_box(x - 11, -92, x + 11, -48, 11), SKIN, SKIN_SHADE, width=4)
    toy(p, tube([(-40, -104), (-62, -70)], 20), SKIN, SKIN_SHADE, width=4)
    return p.text()


GLUE_TILT = 25


def glue_tube_shapes(squeeze):
    """The glue tube upright with its nozzle's tip at (0, 0): nozzle, shoulder, body and the crimped end."""
    w = 28 - 6 * squeeze      # the body's half width at the grip
    nozzle = Polygon([(-4, 0), (4, 0), (9, -34), (-9, -34)]).buffer(2, 6)
    cap_ring = rounded_box(-16, -44, 16, -32, 5)
    body = Polygon([(-22, -42), (22, -42), (w + 2, -80), (w, -130), (30, -168), (-30, -168), (-w, -130),
                    (-w - 2, -80)]).buffer(5, 8)
    crimp = rounded_box(-34, -186, 34, -166, 4)
    return nozzle, cap_ring, body, crimp, w


def draw_glue_tube(p, squeeze, angle=GLUE_TILT, dx=0, dy=0):
    nozzle, cap_ring, body, crimp, w = glue_tube_shapes(squeeze)
    place = lambda g: at(p, g, dx, dy, angle)
    toy(p, place(crimp), CHROME, CHROME_SHADE)
    ridges = "".join(line_d(place(LineString([(x, -184), (x, -168)])).coords) for x in range(-26, 30, 9))
    p.add(f'<path d="{ridges}" fill="none" stroke="{CHROME_SHADE}" stroke-width="2.5"/>')
    toy(p, place(body), YELLOW, "#eba51e")
    band = place(body.intersection(box(-40, -120, 40, -96)))
    p.fill(band, PINK, outline=False)
    drop = place(unary_union([Point(0, -150).buffer(8), Polygon([(-7, -153), (7, -153), (0, -166)])]))
    p.fill(drop, "#ffffff", extra=' stroke-width="3"')
    p.add(f'<path d="{line_d(place(LineString([(-w + 6, -60), (-w + 6, -90)])).coords)}" fill="none" '
          f'stroke="#fff3b0" stroke-width="5"/>')
    p.outline_of(place(body))
    toy(p, place(cap_ring), "#ffffff", CHROME_SHADE, width=4)
    toy(p, place(nozzle), "#ffffff", CHROME_SHADE, width=4)
    return w


def hand_glue_svg(squeeze):
    """A hand squeezing the glue tube; (0, 0) is the tip of the nozzle. `squeeze` 0 is full, 1 pressed hard."""
    p = Picture()
    w = draw_glue_tube(p, squeeze)
    place = (GLUE_TILT, *affinity.rotate(Point(0, -86), GLUE_TILT, origin=(0, 0)).coords[0])
    draw_fist(p, w, place[0], place[1], place[2], squeeze=0)
    if squeeze:  # a bead of glue at the nozzle
        p.fill(ellipse(0, 4 + 3 * squeeze, 5 + 2 * squeeze, 5 + 3 * squeeze), GLUE,
               extra=f' stroke="{GLUE_LINE}" stroke-width="2.5"')
    return p.text()


BRUSH_TILT = 35


def hand_brush_svg():
    """A hand holding a little glue brush; (0, 0) is the edge of the bristles."""
    p = Picture()
    place = lambda g: at(p, g, 0, 0, BRUSH_TILT)
    bristles = Polygon([(-17, -2), (17, -2), (14, -40), (-14, -40)]).buffer(3, 8)
    ferrule = rounded_box(-15, -62, 15, -38, 5)
    handle = unary_union([tube([(0, -62), (0, -190)], 22), Point(0, -192).buffer(14)])
    toy(p, place(handle), TEAL, "#14969a", "#c6f7f2",
        [place(Point(-5, -150)).coords[0], place(Point(-5, -178)).coords[0]])
    toy(p, place(ferrule), CHROME, CHROME_SHADE)
    toy(p, place(bristles), CREAM, "#ecd6ad", width=4)
    tips = "".join(line_d(place(LineString([(x, -30), (x, -6)])).coords) for x in (-9, 0, 9))
    p.add(f'<path d="{tips}" fill="none" stroke="#e3c892" stroke-width="2.5"/>')
    glue_tip = place(Polygon([(-18, 2), (18, 2), (15, -14), (-15, -14)]).buffer(2))
    p.fill(glue_tip, GLUE, extra=f' stroke="{GLUE_LINE}" stroke-width="2.5"')
    p.grow(glue_tip)
    gx, gy = affinity.rotate(Point(0, -118), BRUSH_TILT, origin=(0, 0)).coords[0]
    draw_fist(p, 11, BRUSH_TILT, gx, gy)
    return p.text()


def hand_flat_svg():
    """A flat hand seen from above, fingers together and up to the left; (0, 0) is the middle of the palm."""
    p = Picture()
    tilt = -20
    place = lambda g: at(p, g, 0, 0, tilt)
    cuff = rounded_box(-40, 44, 40, 86, 12)
    toy(p, place(cuff), CUFF)
    fingers = [tube([(x, -20), (x + lean, -20 - reach)], 22) for x, lean, reach in
               [(-27, -4, 54), (-9, -1, 66), (9, 1, 64), (27, 4, 52)]]
    for finger in fingers:
        toy(p, place(finger), SKIN, SKIN_SHADE, width=4)
    thumb = tube([(-30, 22), (-62, -8)], 24)
    toy(p, place(thumb), SKIN, SKIN_SHADE, width=4)
    palm = rounded_box(-40, -34, 40, 52, 30)
    toy(p, place(palm), SKIN, SKIN_SHADE, light_path=[place(Point(-26, -14)).coords[0],
                                                       place(Point(-26, 16)).coords[0]])
    nails = "".join(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="6" ry="5" fill="#ffe9dc" stroke-width="2"/>'
                    for x, y in (place(Point(-31, -66)).coords[0], place(Point(-10, -78)).coords[0],
                                 place(Point(10, -76)).coords[0], place(Point(31, -64)).coords[0]))
    p.add(f'<g stroke="{SKIN_LINE}">{nails}</g>')
    return p.text()


# ---- glue and the patch --------------------------------------------------------------------------------------

def glue_shape(t):
    """The glue from a round blob (t = 0) to a thin even layer a bit wider (t = 1), centred on the hole."""
    points = []
    n = 64
    for i in range(n):
        a = 2 * math.pi * i / n
        rx = 48 + (86 - 48) * t
        ry = 34 + (54 - 34) * t
        wobble = 0.6 * math.sin(3 * a + 0.7) + 0.4 * math.sin(5 * a + 2.1)
        bump = 1 + (0.05 * (1 - t) + 0.12 * math.sin(math.pi * t)) * wobble
        points.append((rx * bump * math.cos(a), 4 + ry * bump * math.sin(a)))
    return Polygon(points).buffer(4, 8).buffer(-4, 8)


def glue_svg(t, wet=True):
    p = Picture()
    shape = glue_shape(t)
    p.fill(shape, GLUE, extra=f' stroke="{GLUE_LINE}" stroke-width="3" opacity="{fmt(0.96 - 0.24 * t)}"')
    p.grow(shape, 2)
    depth = 1 - t
    if depth > 0.05:  # the blob's thick body: a shade low and right
        body = shape.buffer(-6 - 10 * t)
        p.fill(shade_within(body, (-6 * depth - 2, -8 * depth - 2)), GLUE_SHADE, outline=False)
    if 0.05 < t < 0.98:  # the marks the brush leaves while spreading
        streaks = "".join(line_d(quad((-60 * t - 10, y), (0, y - 8), (60 * t + 10, y), 8))
                          for y in (-20 * t - 6, 4, 22 * t + 12))
        p.add(f'<path d="{streaks}" fill="none" stroke="{GLUE_SHADE}" stroke-width="3"/>')
    if wet:
        x0, y0, x1, y1 = shape.bounds
        gloss = quad((x0 + 16, -4), (x0 + 22, y0 + 10), (x0 + 50 + 20 * t, y0 + 8), 10)
        p.add(f'<path d="{line_d(gloss)}" fill="none" stroke="#ffffff" stroke-width="{fmt(7 - 2 * t)}"/>')
        p.add(f'<circle cx="{fmt(x1 - 24 - 10 * t)}" cy="{fmt(y0 + 16)}" r="4" fill="#ffffff" stroke="none"/>')
    return p


PATCH_R = 54


def patch_svg():
    """The loose patch: a round orange patch with a white rim, lying a little tilted with its edge curling up."""
    p = Picture()
    p.defs.append('<radialGradient id="patchShadow"><stop stop-color="#8f5a3a" stop-opacity=".45"/>'
                  '<stop offset="1" stop-color="#8f5a3a" stop-opacity="0"/></radialGradient>')
    p.add(f'<ellipse cx="8" cy="14" rx="{PATCH_R + 12}" ry="{PATCH_R * 0.62 + 10}" fill="url(#patchShadow)" '
          f'stroke="none"/>')
    rim = ellipse(0, 0, PATCH_R, PATCH_R * 0.82)
    toy(p, rim, "#ffffff", "#e3dce8")
    centre = ellipse(0, -2, PATCH_R - 14, PATCH_R * 0.82 - 13)
    toy(p, centre, ORANGE, "#e07f12", "#ffd9a0", [(-26, -18), (-12, -28)], 4)
    p.add(f'<ellipse cx="0" cy="-2" rx="{PATCH_R - 22}" ry="{PATCH_R * 0.82 - 21}" fill="none" stroke="#ffd9a0" '
          f'stroke-width="2.5" stroke-dasharray="5 7"/>')
    p.grow(ellipse(8, 14, PATCH_R + 12, PATCH_R * 0.62 + 10), 0)
    return p.text()


def patch_stuck_svg():
    """The patch pressed flat on the spot, following the tube's round: wider than high, with a soft shine."""
    p = Picture()
    rim = ellipse(0, 4, PATCH_R + 4, PATCH_R * 0.72)
    toy(p, rim, "#ffffff", "#e6d3d8")
    centre = ellipse(0, 2, PATCH_R - 10, PATCH_R * 0.72 - 12)
    toy(p, centre, ORANGE, "#e07f12", None, None, 4)
    p.add(f'<ellipse cx="0" cy="2" rx="{PATCH_R - 18}" ry="{PATCH_R * 0.72 - 20}" fill="none" stroke="#ffd9a0" '
          f'stroke-width="2.5" stroke-dasharray="5 7"/>')
    p.defs.append('<radialGradient id="shine" cx=".35" cy=".3" r=".6"><stop stop-color="#ffffff" '
                  'stop-opacity=".85"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    p.add(f'<ellipse cx="-14" cy="-10" rx="36" ry="20" fill="url(#shine)" stroke="none"/>')
    sparkles(p, [(44, -34, 14), (-52, 26, 9)])
    return p.text()


# ---- the clips -----------------------------------------------------------------------------------------------

def frames_of(name, count):
    return [f"{name}-{i:02d}.svg" for i in range(1, count + 1)]


def library():
    px, py = PIVOT
    pliers = {
        "note": "Follows the finger on the nail scene; (0, 0) is the tip of the jaws. Frame 1 open, closed on 6, "
                "open again on 12. mc is the gripping tip that code tests against the nail's head. Every snip "
                "plays it again from frame 1, so only its end is a stop.",
        "frames": 12, "stops": [12],
        "layers": [
            {"picture": "pliers-b.svg", "x": round(px, 1), "y": round(py, 1), "keys": [
                {"frame": 1, "rotation": PLIERS_TILT - PLIERS_OPEN, "ease": "in"},
                {"frame": 6, "rotation": PLIERS_TILT, "ease": "out"},
                {"frame": 12, "rotation": PLIERS_TILT - PLIERS_OPEN}]},
            {"picture": "pliers-a.svg", "x": round(px, 1), "y": round(py, 1), "keys": [
                {"frame": 1, "rotation": PLIERS_TILT + PLIERS_OPEN, "ease": "in"},
                {"frame": 6, "rotation": PLIERS_TILT, "ease": "out"},
                {"frame": 12, "rotation": PLIERS_TILT + PLIERS_OPEN}]},
            {"name": "mc", "ellipse": [-22, -22, 44, 44], "color": "#ffffff", "alpha": 0.01},
        ]}

    pulled = -(NAIL_LENGTH - NAIL_ENTRY) + 4   # the nail's head when its point leaves the rubber
    nail = {
        "note": "The nail in the tube; (0, 0) is its head. Waits on 1, is pulled out by the pliers on 2 to 18, "
                "pops out with a star on 19 and flies away, leaving the hole, and stops on 40.",
        "frames": 40, "stops": [1, 40],
        "layers": [
            {"to": 1, "y": 6, "clip": "RepairGlow"},
            {"to": 18, "picture": "nail-dent.svg", "keys": [
                {"frame": 6, "scaleY": 1, "ease": "inOut"}, {"frame": 16, "scaleY": 1.5, "ease": "inOut"},
                {"frame": 18, "scaleY": 1}]},
            {"from": 19, "picture": "hole.svg"},
            {"name": "nailWindow", "to": 18, "rect": [-80, -400, 160, 400 + NAIL_ENTRY]},
            {"to": 18, "picture": "nail.svg", "mask": "nailWindow", "keys": [
                {"frame": 5, "y": 0, "rotation": 0, "ease": "inOut"},
                {"frame": 9, "y": -26, "rotation": -7, "ease": "inOut"},
                {"frame": 13, "y": -52, "rotation": 7, "ease": "inOut"},
                {"frame": 18, "y": pulled, "rotation": 0}]},
            {"from": 2, "to": 18, "clip": "RepairPliers", "frame": 6, "stopped": True, "keys": [
                {"frame": 2, "x": 0, "y": 0, "rotation": 0, "scale": 1.08, "ease": "out"},
                {"frame": 5, "y": 0, "scale": 1, "rotation": 0, "ease": "inOut"},
                {"frame": 9, "y": -26, "rotation": -7, "ease": "inOut"},
                {"frame": 13, "y": -52, "rotation": 7, "ease": "inOut"},
                {"frame": 18, "y": pulled, "rotation": 0}]},
            {"from": 19, "to": 30, "y": NAIL_ENTRY, "picture": "pop-star.svg", "keys": [
                {"frame": 19, "scale": 0.3, "alpha": 1, "ease": "backOut"},
                {"frame": 24, "scale": 1.1, "alpha": 1, "ease": "in"},
                {"frame": 30, "scale": 1.3, "alpha": 0}]},
            {"from": 19, "to": 36, "picture": "nail.svg", "keys": [
                {"frame": 19, "x": 0, "y": pulled, "rotation": 0, "alpha": 1, "ease": "out"},
                {"frame": 28, "x": -150, "y": -250, "rotation": -320, "scale": 0.85, "alpha": 1, "ease": "in"},
                {"frame": 36, "x": -230, "y": -300, "rotation": -480, "scale": 0.6, "alpha": 0}]},
            {"from": 19, "to": 34, "clip": "RepairPliers", "frame": 1, "stopped": True, "keys": [
                {"frame": 19, "x": 0, "y": pulled, "alpha": 1, "ease": "inOut"},
                {"frame": 26, "x": 150, "y": pulled - 60, "alpha": 1, "ease": "in"},
                {"frame": 34, "x": 260, "y": pulled - 110, "alpha": 0}]},
        ]}

    glow = {"note": "A soft ring that pulses round the nail while it waits.", "frames": 24, "layers": [
        {"picture": "glow-ring.svg", "keys": [
            {"frame": 1, "scale": 0.7, "alpha": 0.95, "ease": "out"}, {"frame": 24, "scale": 1.35, "alpha": 0}]}]}

    hint = {"note": "The dotted ring that pulses where the next job is.", "frames": 30, "layers": [
        {"picture": "hint-ring.svg", "keys": [
            {"frame": 1, "scale": 1, "alpha": 1, "ease": "inOut"}, {"frame": 15, "scale": 1.08, "alpha": 0.55,
                                                                    "ease": "inOut"},
            {"frame": 30, "scale": 1, "alpha": 1}]}]}

    scratch_from = [4, 10, 16, 22, 28, 34]
    sanding = {
        "note": "The spot to sand; code steps it from 1 (dull, with a dotted outline) to 40 (rough, pale and "
                "sparkling) while the sandpaper rubs it.",
        "frames": 40, "stops": "all",
        "layers": [{"picture": "spot-dull.svg"},
                   {"picture": "spot-pale.svg", "keys": [{"frame": 1, "alpha": 0}, {"frame": 40, "alpha": 1}]}]
        + [{"from": f, "picture": f"spot-scratches-{i + 1}.svg"} for i, f in enumerate(scratch_from)]
        + [{"picture": "spot-dots.svg", "keys": [{"frame": 1, "alpha": 1}, {"frame": 36, "alpha": 0}]},
           {"from": 40, "picture": "sparkle.svg"}]}

    squeeze_cycle = [1, 1, 2, 2, 3, 3, 3, 2]
    squeeze_frames = ["hand-glue-1.svg"] + [f"hand-glue-{squeeze_cycle[i % 8]}.svg" for i in range(39)] + \
        ["hand-glue-2.svg"] * 5
    glue_squeeze = {
        "note": "The glue squeezed onto the spot; (0, 0) is the hole. Code steps it from 1 (the tube over the "
                "spot) to 45 (a full blob, the tube lifting away).",
        "frames": 45, "stops": "all",
        "layers": [
            {"from": 3, "picture": "glue-01.svg", "keys": [
                {"frame": 3, "scale": 0.12, "ease": "out"}, {"frame": 40, "scale": 1.06, "ease": "inOut"},
                {"frame": 45, "scale": 1}]},
            {"pictures": squeeze_frames, "keys": [
                {"frame": 1, "y": -8, "ease": "inOut"}, {"frame": 40, "x": 0, "y": -30, "ease": "out"},
                {"frame": 45, "x": 30, "y": -80}]},
        ]}

    spread_files = [f"glue-{i:02d}.svg" for i in range(1, 9)]
    glue_spread = {
        "note": "The glue spread over the spot; (0, 0) is the hole. Code steps it from 1 (the blob) to 40 (a "
                "thin even layer) while the brush lies on its shape, which covers all the glue on every frame.",
        "frames": 40, "stops": "all",
        "layers": [{"pictures": [spread_files[min(7, (i * 8) // 40 if i < 39 else 7)] for i in range(40)]}]}

    sx, sy = SPOT
    tx, ty = TOOL_START
    scenes = {
        "note": "The tube repair, one scene a frame: 1 pull out the nail, 2 sand, 3 glue, 4 spread, 5 patch. The "
                "hole is at (640, 430) in every scene; the tools start at (1000, 300).",
        "frames": 5, "stops": "all",
        "layers": [
            {"picture": "workbench.svg"},
            {"name": "indexMC", "from": 1, "to": 1, "clip": "RepairNail", "x": sx, "y": sy},
            {"name": "pliers", "from": 1, "to": 1, "clip": "RepairPliers", "x": tx, "y": ty},

            {"name": "bowl", "from": 2, "to": 2, "clip": "RepairSanding", "x": sx, "y": sy},
            {"name": "handsTool", "from": 2, "to": 2, "picture": "hand-sandpaper.svg", "x": tx, "y": ty},

            {"name": "bowl", "from": 3, "to": 3, "picture": "spot-sanded.svg", "x": sx, "y": sy},
            {"from": 3, "to": 3, "clip": "RepairHint", "x": sx, "y": sy},
            {"name": "toolMovie", "from": 3, "to": 3, "clip": "RepairGlueSqueeze", "x": sx, "y": sy},
            {"name": "hands", "from": 3, "to": 3, "picture": "hand-glue-1.svg", "x": tx, "y": ty},

            {"name": "bowl", "from": 4, "to": 4, "picture": "spot-blob.svg", "x": sx, "y": sy},
            {"from": 4, "to": 4, "clip": "RepairHint", "x": sx, "y": sy + 4, "scale": 0.8},
            {"name": "toolMovie", "from": 4, "to": 4, "clip": "RepairGlueSpread", "x": sx, "y": sy},
            {"name": "hands", "from": 4, "to": 4, "picture": "hand-brush.svg", "x": tx, "y": ty},

            {"name": "bowl", "from": 5, "to": 5, "picture": "spot-glued.svg", "x": sx, "y": sy},
            {"from": 5, "to": 5, "clip": "RepairHint", "x": sx, "y": sy + 4, "scale": 0.62},
            {"name": "A", "from": 5, "to": 5, "picture": "patch-stuck.svg", "x": sx, "y": sy},
            {"name": "a", "from": 5, "to": 5, "picture": "patch.svg", "x": PATCH_START[0], "y": PATCH_START[1]},
            {"name": "hands", "from": 5, "to": 5, "picture": "hand-flat.svg", "x": tx, "y": ty},
        ]}
    return {"RepairScenes": scenes, "RepairNail": nail, "RepairGlow": glow, "RepairPliers": pliers,
            "RepairHint": hint, "RepairSanding": sanding, "RepairGlueSqueeze": glue_squeeze,
            "RepairGlueSpread": glue_spread}


def main():
    pictures = {
        "workbench.svg": workbench_svg(),
        "nail.svg": nail_svg(),
        "nail-dent.svg": nail_dent_svg(),
        "hole.svg": hole_svg(),
        "glow-ring.svg": glow_ring_svg(),
        "pop-star.svg": pop_star_svg(),
        "pliers-a.svg": pliers_half_svg(True),
        "pliers-b.svg": pliers_half_svg(False),
        "spot-dull.svg": sanding_dull_svg(),
        "spot-pale.svg": sanding_light_svg(),
        "spot-dots.svg": dotted_ring_svg(SAND_RX - 4, SAND_RY - 4),
        "sparkle.svg": sparkle_svg(),
        "hint-ring.svg": dotted_ring_svg(PATCH_R + 36, PATCH_R * 0.72 + 30, 8),
        "hand-sandpaper.svg": hand_sandpaper_svg(),
        "hand-brush.svg": hand_brush_svg(),
        "hand-flat.svg": hand_flat_svg(),
        "patch.svg": patch_svg(),
        "patch-stuck.svg": patch_stuck_svg(),
    }
    for i in range(1, 7):
        pictures[f"spot-scratches-{i}.svg"] = sanding_scratches_svg(i)
    for i, squeeze in enumerate((0, 0.5, 1), 1):
        pictures[f"hand-glue-{i}.svg"] = hand_glue_svg(squeeze)
    for i in range(8):
        pictures[f"glue-{i + 1:02d}.svg"] = glue_svg(i / 7).text()

    sanded = spot_svg(100, 65, grey=0.2, lighten=0.45, scratches=40, seed=4)
    pictures["spot-sanded.svg"] = sanded.text()
    blob = spot_svg(100, 65, grey=0.2, lighten=0.45, scratches=40, seed=4, hole=False)
    blob.body.extend(glue_svg(0).body)
    pictures["spot-blob.svg"] = blob.text()
    glued = spot_svg(100, 65, grey=0.2, lighten=0.45, scratches=40, seed=4, hole=False)
    glued.body.extend(glue_svg(1, wet=False).body)
    pictures["spot-glued.svg"] = glued.text()

    for name, text in pictures.items():
        write(OUT / name, text)
    write(OUT / "repair.clips.json", clips_text(library()))


if __name__ == "__main__":
    main()
