#!/usr/bin/python3
"""Draws tool board 1, rust off the frame, and writes its clips.

Rust spots sit on the bicycle's frame. The child sprays them with the rust remover, scrubs them with the brush,
sprays them with polish and rubs them with the cloth until they shine.

Writes, under assets/art/boards/:
  board1/garage.svg            the backdrop: a pale garage corner with a pegboard, a window, a shelf and a bench
  board1/rust.svg, rust-rim.svg  a rust patch (its dark core and its flaky rim), centred on its origin
  board1/metal.svg             the bare metal under the rust; metal-gloss.svg its shine once polished
  board1/sparkle.svg           the star that grows on a polished spot
  board1/foam.svg, foam-drop.svg, foam-bubble.svg      the rust remover's orange foam on a spot
  board1/cream.svg, cream-drop.svg, cream-glint.svg    the polish's pale blue cream on a spot
  board1/marker.svg            the dotted ring over a target while its tool is carried
  board1/tool-N.svg            tool N (1 remover, 2 brush, 3 polish, 4 cloth), its working point at (0, 0)
  board1/button-N.svg          the panel's button of tool N, centred on its origin
  board1/panel-board.svg       the board of the tool panel, in the panel's coordinates
  board1/bubbles.svg           a few bubbles, a decoration
  board1/hint-card.svg, hint-tube.svg, replay.svg      the hint cards' card, piece of frame and replay button
  board1.clips.json            the clips of the board

The bicycle of the board is copied from the clip `bike1` of the bicycles' clips file, so that the game can put
the chosen parts and paint on it. Run it with the system's Python 3 (it needs python3-shapely), from anywhere.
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
import toy_kit  # noqa: E402
from toy_kit import (CHROME, CHROME_SHADE, CREAM, CREAM_SHADE, GREEN, ORANGE, PINK, PLUM, TEAL, VIOLET,  # noqa: E402
                     WHITE, YELLOW, Picture, clips_text, ellipse, fmt, light_colour, mix, path_d, quad,
                     rounded_box, shade_colour, tube, write)

ART = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art"
BOARDS = ART / "boards"
OUT = BOARDS / "board1"

STAGE_W, STAGE_H = 1280, 768
BIKE_AT = (310, 258)
MODELS = 14

RUST = "#b8501f"
RUST_DARK = "#7a3119"
RUST_LIGHT = "#ee8a3a"
FOAM = "#ffb347"
FOAM_LIGHT = "#ffe0b0"
POLISH = "#4fa3f7"
CREAM_BLUE = "#cfe9ff"
CREAM_BLUE_SHADE = "#94c6f0"

# The three rust spots of each model, in bicycle coordinates, chosen from the `stains` of its model.json: on a
# broad part of the frame, well apart, and clear of the chain guard and saddle. The angle turns the oval patch
# along the tube it sits on.
SPOTS = {
    1: [(195, 108, 59), (408, 155, -47), (335, 189, -1)],
    2: [(237, 92, 30), (372, 162, 24), (276, 225, 47)],
    3: [(217, 41, -7), (441, 167, 34), (270, 229, 48)],
    4: [(198, 26, -78), (397, 163, -70), (210, 114, 51)],
    5: [(176, 145, -77), (249, 121, 2), (408, 220, 21)],
    6: [(396, 143, -69), (507, 220, 47), (300, 274, 32)],
    7: [(219, 125, 54), (485, 194, 47), (310, 225, 55)],
    8: [(268, 212, 48), (465, 185, 37), (375, 67, 44)],
    9: [(207, 42, 86), (380, 157, 14), (480, 217, 41)],
    10: [(229, 133, 71), (327, 34, 2), (380, 189, -71)],
    11: [(215, 76, -2), (366, 125, 11), (368, 222, -71)],
    12: [(174, 29, -79), (461, 124, -30), (261, 265, 37)],
    13: [(184, 164, 64), (521, 148, -34), (218, 316, 27)],
    14: [(365, 208, -45), (588, 223, -45), (689, 194, 47)],
}




def blob(cx, cy, rx, ry, bumps, seed, wobble=0.12):
    """A soft splat, drawn a little coarser than the studio's."""
    return toy_kit.blob(cx, cy, rx, ry, bumps, seed, wobble, steps=72, phases=2)


def highlight(pic, shape, width=6, colour=WHITE, opacity=0.85):
    """A short gloss stroke in the upper left of a shape."""
    x0, y0, x1, y1 = shape.bounds
    w, h = x1 - x0, y1 - y0
    points = quad((x0 + w * 0.2, y0 + h * 0.42), (x0 + w * 0.22, y0 + h * 0.2), (x0 + w * 0.42, y0 + h * 0.16), 10)
    pic.add(f'<path d="M{"L".join(f"{fmt(x)} {fmt(y)}" for x, y in points)}" fill="none" stroke="{colour}" '
            f'stroke-width="{fmt(width)}" opacity="{fmt(opacity)}"/>')


def face(pic, cx, cy, size=1.0, cheeks=PINK):
    """Two eyes with a glint, a smile and rosy cheeks."""
    s = size
    for dx in (-13 * s, 13 * s):
        pic.add(f'<ellipse cx="{fmt(cx + dx)}" cy="{fmt(cy)}" rx="{fmt(4.6 * s)}" ry="{fmt(6 * s)}" fill="{PLUM}" stroke="none"/>')
        pic.add(f'<circle cx="{fmt(cx + dx + 1.6 * s)}" cy="{fmt(cy - 2.2 * s)}" r="{fmt(1.8 * s)}" fill="#fff" stroke="none"/>')
        pic.add(f'<ellipse cx="{fmt(cx + dx * 1.55)}" cy="{fmt(cy + 9 * s)}" rx="{fmt(5 * s)}" ry="{fmt(3 * s)}" fill="{cheeks}" opacity=".55" stroke="none"/>')
    pic.add(f'<path d="M{fmt(cx - 7 * s)} {fmt(cy + 8 * s)}Q{fmt(cx)} {fmt(cy + 15 * s)} {fmt(cx + 7 * s)} {fmt(cy + 8 * s)}" '
            f'fill="none" stroke-width="{fmt(3.5 * s)}"/>')


def turned(shape, angle):
    return affinity.rotate(shape, angle, origin=(0, 0))


# ---- the backdrop --------------------------------------------------------------------------------------------

def garage_svg():
    """A pale garage corner: a pegboard with tool shapes, a window, a shelf of tins, a bench with a vice and a
    stack of old tyres, on a floor of warm tiles. The mint wall keeps it apart from the cream workshop of the
    other boards. The middle, where the bicycle stands, and the panel's column stay calm."""
    floor_y = 585
    defs = ('<defs>'
            '<linearGradient id="wall" x2="0" y2="1"><stop stop-color="#d9f0eb"/><stop offset="1" stop-color="#f6efe2"/></linearGradient>'
            f'<linearGradient id="floor" x1="0" y1="{floor_y}" x2="0" y2="768" gradientUnits="userSpaceOnUse"><stop stop-color="#e8d6c2"/><stop offset="1" stop-color="#f5ebdf"/></linearGradient>'
            f'<linearGradient id="floorShade" x1="0" y1="{floor_y}" x2="0" y2="{floor_y + 40}" gradientUnits="userSpaceOnUse"><stop stop-color="#7a6a8a" stop-opacity=".18"/><stop offset="1" stop-color="#7a6a8a" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#bfe6fb"/><stop offset="1" stop-color="#eefaff"/></linearGradient>'
            '<radialGradient id="soft"><stop stop-color="#6d6080" stop-opacity=".22"/><stop offset="1" stop-color="#6d6080" stop-opacity="0"/></radialGradient>'
            '<linearGradient id="beam" x2="0" y2="1"><stop stop-color="#fffbe6" stop-opacity=".55"/><stop offset="1" stop-color="#fffbe6" stop-opacity="0"/></linearGradient>'
            '</defs>')
    out = [defs]
    add = out.append
    add(f'<rect width="{STAGE_W}" height="{floor_y}" fill="url(#wall)"/>')
    # planks of the wall
    add('<g stroke="#c9e5df" stroke-width="3">' + "".join(
        f'<path d="M0 {y}H{STAGE_W}"/>' for y in range(70, floor_y, 86)) + "</g>")
    # the pegboard, with pale outlines of hanging tools
    px0, py0, px1, py1 = 40, 70, 360, 330
    add(f'<rect x="{px0 - 8}" y="{py0 - 8}" width="{px1 - px0 + 16}" height="{py1 - py0 + 16}" rx="14" fill="#ead2b4"/>')
    add(f'<rect x="{px0}" y="{py0}" width="{px1 - px0}" height="{py1 - py0}" rx="8" fill="#f4e1c8"/>')
    add('<g fill="#dcc2a3">' + "".join(f'<circle cx="{x}" cy="{y}" r="3.2"/>'
                                       for x in range(px0 + 18, px1 - 8, 26) for y in range(py0 + 18, py1 - 8, 26)) + "</g>")
    tools = [
        # a wrench
        f'<path d="M84 110L84 250" stroke="#b7c0d6" stroke-width="16"/><path d="M70 92a20 20 0 1 0 28 0v18h-28z" fill="#b7c0d6"/>'
        f'<circle cx="84" cy="262" r="16" fill="#b7c0d6"/><circle cx="84" cy="262" r="7" fill="#f4e1c8"/>',
        # a hammer
        f'<path d="M150 120V270" stroke="#e3b58a" stroke-width="14"/><rect x="122" y="100" width="58" height="26" rx="6" fill="#b7c0d6"/>',
        # a saw
        f'<path d="M205 110h32v50h-32z" fill="#f0a8b8"/><path d="M210 160h22l0 150l-22-22z" fill="#c9d1e2"/>',
        # pliers
        f'<path d="M280 100l8 70M304 100l-8 70" stroke="#b7c0d6" stroke-width="10"/><path d="M288 170l-14 110M296 170l14 110" stroke="#9fd9d5" stroke-width="14"/>',
    ]
    add('<g opacity=".85" stroke-linecap="round">' + "".join(tools) + "</g>")
    # the window, with a sunbeam falling into the room
    wx0, wy0, wx1, wy1 = 520, 36, 760, 200
    add(f'<path d="M{wx0} {wy1}L{wx0 - 60} {floor_y}H{wx1 + 160}L{wx1} {wy1}Z" fill="url(#beam)"/>')
    add(f'<rect x="{wx0 - 12}" y="{wy0 - 12}" width="{wx1 - wx0 + 24}" height="{wy1 - wy0 + 24}" rx="12" fill="#e1e6f0"/>')
    add(f'<rect x="{wx0}" y="{wy0}" width="{wx1 - wx0}" height="{wy1 - wy0}" rx="4" fill="url(#sky)"/>')
    add(f'<path d="M{wx0} {wy1 - 34}Q{wx0 + 70} {wy1 - 70} {wx0 + 140} {wy1 - 44}Q{wx0 + 200} {wy1 - 66} {wx1} {wy1 - 46}V{wy1}H{wx0}Z" fill="#c9ecd0"/>')
    add(f'<g fill="#fff" opacity=".95"><ellipse cx="{wx0 + 64}" cy="{wy0 + 46}" rx="34" ry="11"/><circle cx="{wx0 + 54}" cy="{wy0 + 40}" r="13"/>'
        f'<circle cx="{wx0 + 74}" cy="{wy0 + 34}" r="16"/></g>')
    add(f'<circle cx="{wx1 - 50}" cy="{wy0 + 44}" r="22" fill="#fff2b0"/>')
    add(f'<path d="M{(wx0 + wx1) / 2} {wy0}V{wy1}M{wx0} {(wy0 + wy1) / 2}H{wx1}" stroke="#e1e6f0" stroke-width="10"/>')
    add(f'<rect x="{wx0 - 20}" y="{wy1 + 8}" width="{wx1 - wx0 + 40}" height="12" rx="5" fill="#d9dfeb"/>')
    # a shelf on the right with tins and bottles of polish
    sx0, sx1, sy = 900, 1250, 250
    add(f'<rect x="{sx0}" y="{sy}" width="{sx1 - sx0}" height="14" rx="5" fill="#e8cfae"/>')
    add(f'<path d="M{sx0 + 30} {sy + 14}l24 34M{sx1 - 30} {sy + 14}l-24 34" stroke="#e8cfae" stroke-width="8"/>')
    for x, w, h, colour in [(920, 44, 56, "#ffd9a8"), (972, 36, 78, "#c8e5ff"), (1016, 50, 44, "#ffc9dc"),
                            (1078, 40, 66, "#c9f0d0"), (1128, 46, 52, "#e2d3ff"), (1184, 38, 82, "#ffe8a8")]:
        add(f'<rect x="{x}" y="{sy - h}" width="{w}" height="{h}" rx="7" fill="{colour}"/>')
        add(f'<rect x="{x}" y="{sy - h * 0.62}" width="{w}" height="{h * 0.3:.0f}" fill="#fffaf0" opacity=".75"/>')
        add(f'<rect x="{x + w * 0.3:.0f}" y="{sy - h - 8}" width="{w * 0.4:.0f}" height="9" rx="3" fill="{mix(colour, "#8a7a9a", 0.25)}"/>')
    # a coiled hose on a hook at the far right
    add('<g fill="none" stroke="#b5e3df" stroke-width="9">'
        '<ellipse cx="1180" cy="390" rx="52" ry="60"/><ellipse cx="1180" cy="396" rx="40" ry="48"/></g>'
        '<rect x="1170" y="318" width="20" height="16" rx="4" fill="#d9dfeb"/>')
    # the floor
    add(f'<rect y="{floor_y}" width="{STAGE_W}" height="{STAGE_H - floor_y}" fill="url(#floor)"/>')
    add(f'<rect y="{floor_y}" width="{STAGE_W}" height="40" fill="url(#floorShade)"/>')
    add(f'<rect y="{floor_y - 10}" width="{STAGE_W}" height="12" fill="#e2cfb9"/>')
    add('<g stroke="#dcc6ad" stroke-width="3">' + "".join(
        f'<path d="M{640 + (x - 640) * 0.35:.0f} {floor_y}L{x} 768"/>' for x in range(-480, 1800, 240)) +
        f'<path d="M0 660H{STAGE_W}"/></g>')
    # an oil stain and a stack of old tyres in the left corner
    add('<ellipse cx="1150" cy="700" rx="70" ry="14" fill="#d8c2aa" opacity=".6"/>')
    add('<ellipse cx="120" cy="640" rx="110" ry="20" fill="url(#soft)"/>')
    for i, y in enumerate((612, 566, 520)):
        add(f'<ellipse cx="{120 + (i % 2) * 6}" cy="{y}" rx="92" ry="28" fill="#9d91bd"/>'
            f'<ellipse cx="{120 + (i % 2) * 6}" cy="{y - 4}" rx="56" ry="13" fill="#cdc5e0"/>')
    # a bench with a vice on the right, behind the rear wheel
    add('<ellipse cx="1150" cy="598" rx="140" ry="14" fill="url(#soft)"/>')
    add('<rect x="1040" y="440" width="240" height="22" rx="6" fill="#edd2ae"/>')
    add('<path d="M1062 462V592M1258 462V592" stroke="#e2c39d" stroke-width="18"/>')
    add('<rect x="1062" y="520" width="196" height="12" rx="4" fill="#e2c39d"/>')
    add('<rect x="1090" y="404" width="70" height="36" rx="8" fill="#c7cfe0"/><rect x="1080" y="396" width="14" height="30" rx="4" fill="#b4bdd2"/>')
    add('<rect x="1190" y="414" width="56" height="26" rx="6" fill="#ffd9a8"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {STAGE_W} {STAGE_H}" stroke-linecap="round" '
            f'stroke-linejoin="round">\n  ' + "\n  ".join(out) + "\n</svg>\n")


# ---- the rust spot -------------------------------------------------------------------------------------------

SPOT_RX, SPOT_RY = 35, 22


def rust_svg():
    """The dark core of the rust: a flaky brown-orange patch with pits."""
    pic = Picture()
    core = blob(0, 0, SPOT_RX * 0.78, SPOT_RY * 0.8, 6, 4, 0.16)
    pic.fill(core, RUST, ' stroke="#6b2f1b" stroke-width="3"')
    pic.fill(blob(4, 3, SPOT_RX * 0.45, SPOT_RY * 0.45, 5, 7, 0.2), RUST_DARK, outline=False)
    rng = random.Random(11)
    for _ in range(7):
        a, d = rng.uniform(0, math.tau), rng.uniform(0.2, 0.7)
        x, y = SPOT_RX * 0.7 * d * math.cos(a), SPOT_RY * 0.7 * d * math.sin(a)
        pic.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(rng.uniform(1.8, 3.4))}" fill="{RUST_LIGHT}" stroke="none"/>')
    for x, y in [(-12, -4), (9, 6), (-3, 8)]:
        pic.add(f'<circle cx="{x}" cy="{y}" r="2.6" fill="#5a2614" stroke="none"/>')
    return pic.text()


def rust_rim_svg():
    """The flaky rim of the rust, paler and ragged, which goes first when the brush scrubs."""
    pic = Picture()
    rim = blob(0, 0, SPOT_RX, SPOT_RY, 9, 2, 0.2)
    flecks = [Point(SPOT_RX * 1.08 * math.cos(a), SPOT_RY * 1.15 * math.sin(a)).buffer(3.2, 8)
              for a in (0.4, 1.5, 2.6, 3.6, 4.5, 5.6)]
    whole = unary_union([rim] + flecks)
    pic.fill(whole, RUST_LIGHT, ' stroke="#9c4a22" stroke-width="2.5"')
    return pic.text()


def metal_svg():
    """The bare metal where the rust was: a soft steel oval."""
    pic = Picture()
    shape = ellipse(0, 0, SPOT_RX * 0.86, SPOT_RY * 0.82)
    pic.fill(shape, CHROME, ' stroke="#b9c2d8" stroke-width="2.5"')
    pic.fill(ellipse(5, 4, SPOT_RX * 0.6, SPOT_RY * 0.5), "#c8d0e4", outline=False)
    return pic.text()


def metal_gloss_svg():
    """The shine of the polished metal: a white streak and a bright rim."""
    pic = Picture()
    shape = ellipse(0, 0, SPOT_RX * 0.86, SPOT_RY * 0.82)
    pic.fill(shape, "#f4f8ff", ' stroke="#ffffff" stroke-width="3"')
    pic.add(f'<path d="M{fmt(-SPOT_RX * 0.55)} {fmt(-2)}Q{fmt(-SPOT_RX * 0.4)} {fmt(-SPOT_RY * 0.6)} {fmt(SPOT_RX * 0.1)} '
            f'{fmt(-SPOT_RY * 0.58)}" fill="none" stroke="#ffffff" stroke-width="5"/>')
    pic.add(f'<ellipse cx="{fmt(SPOT_RX * 0.35)}" cy="{fmt(SPOT_RY * 0.3)}" rx="8" ry="4" fill="#dfe9ff" stroke="none"/>')
    return pic.text()


def star(cx, cy, r, inner=0.36, points=4, turn=0):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2 + math.radians(turn)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return Polygon(pts).buffer(1.5, 6)


def sparkle_svg():
    """A big four-pointed star with two small ones: the spot shines."""
    pic = Picture()
    for shape, colour in [(star(0, 0, 30), YELLOW), (star(26, -20, 11), WHITE), (star(-24, 16, 8), WHITE)]:
        pic.fill(shape, colour, ' stroke-width="3"')
    pic.fill(star(-3, -3, 12, 0.4), "#fff7c8", outline=False)
    return pic.text()


def marker_svg():
    """The dotted ring over a target: white dots with a plum edge, wide enough for a toddler's finger."""
    r = 46
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-54 -54 108 108">\n'
            f'  <circle r="{r}" fill="none" stroke="{PLUM}" stroke-width="9" stroke-dasharray="0.1 18" stroke-linecap="round"/>\n'
            f'  <circle r="{r}" fill="none" stroke="#ffffff" stroke-width="5" stroke-dasharray="0.1 18" stroke-linecap="round"/>\n'
            '</svg>\n')


# ---- foam and cream ------------------------------------------------------------------------------------------

def puff_svg(base, light, edge, seed, bubbles=True):
    """A heap of round puffs (foam or cream) on a spot, centred on its origin."""
    rng = random.Random(seed)
    puffs = [Point(0, 4).buffer(24, 24)]
    for i in range(7):
        a = math.tau * i / 7 + rng.uniform(-0.2, 0.2)
        puffs.append(Point(27 * math.cos(a), 4 + 17 * math.sin(a)).buffer(rng.uniform(12, 16), 20))
    shape = unary_union(puffs)
    pic = Picture()
    pic.toy(shape, base, mix(base, edge, 0.6), shift=(-5, -6))
    for i in range(7):
        a = math.tau * i / 7 + 0.4
        pic.add(f'<circle cx="{fmt(26 * math.cos(a) - 4)}" cy="{fmt(17 * math.sin(a))}" r="{fmt(rng.uniform(4, 6))}" '
                f'fill="{light}" stroke="none"/>')
    pic.outline_of(shape, 4)
    if bubbles:
        for x, y, r in [(-10, -6, 6), (8, -10, 4.5), (14, 8, 5)]:
            pic.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#ffffff" stroke-width="2.5"/>')
    return pic.text()


def drop_svg(colour):
    pic = Picture()
    shape = unary_union([Point(0, 0).buffer(9, 16), Polygon([(-8, -4), (8, -4), (11, -18)])]).buffer(0.5)
    pic.fill(shape, colour, ' stroke-width="3.5"')
    pic.add(f'<circle cx="-3" cy="-2" r="2.6" fill="#ffffff" stroke="none"/>')
    return pic.text()


def bubble_svg():
    pic = Picture()
    shape = Point(0, 0).buffer(9, 20)
    pic.fill(shape, "#ffffff", ' fill-opacity=".6" stroke="#ffb86b" stroke-width="2.5"')
    pic.add('<path d="M-5 -2a5 5 0 0 1 4-4" fill="none" stroke="#ffffff" stroke-width="2.5"/>')
    return pic.text()


def glint_svg():
    pic = Picture()
    pic.fill(star(0, 0, 12, 0.35), WHITE, ' stroke="#5d9fe0" stroke-width="2.5"')
    return pic.text()


# ---- the tools -----------------------------------------------------------------------------------------------

def spray_bottle(pic, body_colour=ORANGE):
    """A trigger spray bottle of rust remover, tilted so that its nozzle, at (0, 0), points down and left."""
    tilt = -28
    head = rounded_box(8, -20, 88, 14, 10)
    nozzle = rounded_box(-2, -9, 20, 5, 4)
    trigger = Polygon([(34, 10), (48, 10), (44, 52), (30, 58), (26, 50)]).buffer(4, 8)
    neck = rounded_box(52, 8, 82, 34, 4)
    body = unary_union([rounded_box(30, 30, 108, 176, 24), rounded_box(44, 24, 92, 44, 8)])
    label = rounded_box(38, 80, 100, 140, 12).intersection(body)
    for shape, colour in [(trigger, CHROME), (neck, "#f6e7ff"), (body, body_colour), (head, PINK), (nozzle, YELLOW)]:
        shape = turned(shape, tilt)
        pic.toy(shape, colour)
        pic.outline_of(shape)
    lab = turned(label, tilt)
    pic.fill(lab, CREAM, ' stroke-width="3"')
    # drops of rust on the label say what it is for
    for x, y, r in [(56, 102, 7), (76, 116, 9), (86, 96, 5)]:
        pic.fill(turned(Point(x, y).buffer(r, 12), tilt), RUST, ' stroke-width="2.5"')
    highlight(pic, turned(body, tilt), 7)
    cx, cy = affinity.rotate(Point(69, 58), tilt, origin=(0, 0)).coords[0]
    face(pic, cx, cy, 0.9)


def scrub_brush(pic):
    """A scrub brush: a rounded wooden block with a handle loop and a row of stiff yellow bristles ending at
    (0, 0)."""
    block = rounded_box(-82, -72, 82, -30, 18)
    handle_outer = rounded_box(-48, -118, 48, -56, 28)
    handle_hole = rounded_box(-30, -102, 30, -70, 14)
    handle = handle_outer.difference(handle_hole)
    tufts = unary_union([rounded_box(x - 8, -36, x + 8, 4, 6) for x in range(-66, 67, 22)])
    pic.toy(tufts, YELLOW)
    pic.outline_of(tufts)
    pic.add('<path d="' + "".join(f"M{x - 3} -30V-4M{x + 3} -30V-6" for x in range(-66, 67, 22)) +
            f'" fill="none" stroke="{shade_colour(YELLOW)}" stroke-width="2.5"/>')
    pic.toy(handle, TEAL)
    pic.outline_of(handle)
    pic.toy(block, "#e9a86a", "#c07a44")
    pic.outline_of(block)
    highlight(pic, block, 6)
    face(pic, 0, -54, 0.85)


def polish_can(pic):
    """A blue spray can of polish with a white cap and a star on its label; its nozzle, at (0, 0), points down
    and left."""
    tilt = -24
    body = rounded_box(22, 22, 104, 178, 16)
    shoulder = ellipse(63, 24, 41, 16)
    cap = rounded_box(40, -6, 86, 22, 10)
    button = rounded_box(4, -10, 50, 8, 6)
    ring = rounded_box(20, 160, 106, 180, 8)
    label = rounded_box(22, 70, 104, 134, 2).intersection(body)
    for shape, colour in [(button, WHITE), (cap, WHITE), (unary_union([body, shoulder]), POLISH), (ring, CHROME)]:
        shape = turned(shape, tilt)
        pic.toy(shape, colour, CHROME_SHADE if colour == WHITE else None)
        pic.outline_of(shape)
    pic.fill(turned(label, tilt), CREAM_BLUE, ' stroke-width="3"')
    pic.fill(turned(star(63, 102, 22, 0.4), tilt), YELLOW, ' stroke-width="3"')
    pic.fill(turned(star(88, 84, 9, 0.4), tilt), WHITE, ' stroke-width="2.5"')
    highlight(pic, turned(body, tilt), 7)
    cx, cy = affinity.rotate(Point(63, 48), tilt, origin=(0, 0)).coords[0]
    face(pic, cx, cy, 0.8)


def cloth(pic):
    """A soft polishing cloth, folded once, with a wavy hem; it rubs with its middle at (0, 0)."""
    rng = random.Random(3)
    pts = []
    for i in range(64):
        a = math.tau * i / 64
        r = 1 + 0.05 * math.sin(7 * a) + rng.uniform(-0.01, 0.01)
        pts.append((84 * r * math.cos(a), -6 + 56 * r * math.sin(a)))
    sheet = Polygon(pts).buffer(0)
    fold = Polygon([(-20, -66), (84, -54), (86, 14), (40, -8)]).buffer(10, 8).intersection(sheet.buffer(2))
    pic.toy(sheet, PINK)
    pic.fill(sheet.intersection(box(-90, -70, 90, 60)), PINK, outline=False)
    for x, y in [(-50, -20), (-20, 18), (-56, 20), (14, -30), (30, 30), (-26, -44)]:
        pic.add(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffd0e4" stroke="none"/>')
    pic.outline_of(sheet)
    pic.toy(fold, VIOLET)
    pic.outline_of(fold)
    for x, y in [(40, -36), (62, -20)]:
        pic.add(f'<circle cx="{x}" cy="{y}" r="5" fill="#d8c6ff" stroke="none"/>')
    pic.add(f'<path d="M-64 -28Q-56 -50 -30 -54" fill="none" stroke="#ffffff" stroke-width="6" opacity=".8"/>')
    face(pic, -20, -4, 0.95)
    for shape in (star(92, -54, 13), star(-86, 40, 9)):
        pic.fill(shape, YELLOW, ' stroke-width="3"')


TOOLS = {1: spray_bottle, 2: scrub_brush, 3: polish_can, 4: cloth}


def tool_svg(n):
    pic = Picture()
    TOOLS[n](pic)
    return pic.text()


# The middle of each tool's picture, from its working point: the button and hint cards centre the tool on it.
TOOL_MIDDLE = {1: (82, 39), 2: (0, -57), 3: (85, 58), 4: (5, -9)}


def button_svg(n):
    """The panel's button for tool n: a round cream toy with a teal ring and the tool in its middle."""
    pic = Picture()
    ring = Point(0, 0).buffer(60, 48)
    inner = Point(0, 0).buffer(49, 48)
    pic.toy(ring, TEAL)
    pic.toy(inner, CREAM, CREAM_SHADE, shift=(-5, -6))
    pic.outline_of(inner, 3)
    pic.outline_of(ring)
    pic.add('<path d="M-40 -26Q-30 -44 -10 -48" fill="none" stroke="#ffffff" stroke-width="6" opacity=".85"/>')
    scale = {1: 0.44, 2: 0.5, 3: 0.44, 4: 0.48}[n]
    mx, my = TOOL_MIDDLE[n]
    tool = Picture()
    TOOLS[n](tool)
    pic.add(f'<g transform="translate({fmt(-mx * scale)} {fmt(-my * scale)}) scale({fmt(scale)})" '
            f'stroke-width="{fmt(4 / scale)}">' + "".join(tool.body) + "</g>")
    return pic.text((-64, -64, 128, 128))


def panel_board_svg():
    """The board of the tool panel: a tall rounded wooden board with a teal rim, hooks at the top."""
    pic = Picture()
    outer = rounded_box(1090, 110, 1270, 660, 30)
    inner = rounded_box(1104, 124, 1256, 646, 22)
    pic.toy(outer, TEAL)
    pic.toy(inner, "#f7dfbf", "#e6c196", shift=(-6, -7))
    pic.add('<g fill="#e6c8a4" stroke="none">' + "".join(
        f'<circle cx="{x}" cy="{y}" r="3.5"/>' for x in range(1122, 1250, 28) for y in range(150, 640, 32)) + "</g>")
    pic.outline_of(inner, 3)
    pic.outline_of(outer)
    pic.add('<path d="M1104 150Q1106 128 1128 124" fill="none" stroke="#ffffff" stroke-width="6" opacity=".8"/>')
    return pic.text()


def bubbles_svg():
    pic = Picture()
    for x, y, r in [(0, 0, 14), (22, -18, 9), (-14, -26, 7), (30, 6, 5)]:
        shape = Point(x, y).buffer(r, 20)
        pic.fill(shape, "#ffffff", ' fill-opacity=".55" stroke="#7fd3ce" stroke-width="3"')
        pic.add(f'<path d="M{fmt(x - r * 0.55)} {fmt(y - r * 0.1)}a{fmt(r * 0.55)} {fmt(r * 0.55)} 0 0 1 {fmt(r * 0.45)} {fmt(-r * 0.45)}" '
                f'fill="none" stroke="#ffffff" stroke-width="2.5"/>')
    return pic.text()


def hint_card_svg():
    pic = Picture()
    card = rounded_box(-150, -100, 150, 100, 26)
    pic.toy(card, CREAM, CREAM_SHADE)
    pic.outline_of(card)
    return pic.text()


def hint_tube_svg():
    """A short piece of pink frame tube across the card, for the hint's rust spot."""
    pic = Picture()
    shape = tube([(-160, 58), (70, -12)], 44, 12).intersection(rounded_box(-147, -97, 147, 97, 24))
    pic.toy(shape, PINK)
    pic.outline_of(shape)
    pic.add('<path d="M-124 38L40 -12" fill="none" stroke="#ffffff" stroke-width="6" stroke-dasharray="24 14" opacity=".75"/>')
    return pic.text()


def replay_svg():
    """The small replay button: a green disc with a round arrow."""
    pic = Picture()
    disc = Point(0, 0).buffer(24, 32)
    pic.toy(disc, GREEN, shift=(-4, -5))
    pic.outline_of(disc, 4)
    arc = [(11 * math.cos(math.radians(a)), 11 * math.sin(math.radians(a))) for a in range(-60, 200, 10)]
    pic.add(f'<path d="M{"L".join(f"{fmt(x)} {fmt(y)}" for x, y in arc)}" fill="none" stroke="#ffffff" stroke-width="5"/>')
    tip = (11 * math.cos(math.radians(-60)), 11 * math.sin(math.radians(-60)))
    pic.add(f'<path d="M{fmt(tip[0] - 8)} {fmt(tip[1] - 5)}L{fmt(tip[0] + 3)} {fmt(tip[1] + 1)}L{fmt(tip[0] - 3)} {fmt(tip[1] + 11)}Z" '
            f'fill="#ffffff" stroke="#ffffff" stroke-width="2"/>')
    return pic.text()


# ---- the clips -----------------------------------------------------------------------------------------------

def pic(name):
    return f"board1/{name}.svg"


HAND = "../controls/hand.svg"


def pointing_hand():
    """The bobbing hand that points right: the game's upward hand turned a quarter, its fingertip 78..88 to the
    right of the origin."""
    return {"note": "Points right; its fingertip bobs between x 78 and 88.",
            "layers": [{"picture": HAND, "rotation": 90, "ease": "inOut", "keys": [
                {"frame": 1, "x": 88}, {"frame": 12, "x": 78}, {"frame": 24, "x": 88}]}]}


def marker():
    return {"note": "Loops: the dotted ring breathes.",
            "layers": [{"picture": pic("marker"), "ease": "inOut", "keys": [
                {"frame": 1, "scale": 1}, {"frame": 10, "scale": 1.12}, {"frame": 20, "scale": 1}]}]}


def rust_spot():
    return {
        "frames": 60, "stops": [1, 30, 60],
        "note": "Frame 1 rusty; 1..30 the brush scrubs the rust off to bare metal; 30..60 the cloth polishes it.",
        "layers": [
            {"picture": pic("metal")},
            {"picture": pic("metal-gloss"), "from": 30, "keys": [{"frame": 30, "alpha": 0}, {"frame": 60, "alpha": 1}]},
            {"picture": pic("rust-rim"), "to": 22, "keys": [{"frame": 1, "alpha": 1, "scale": 1},
                                                              {"frame": 22, "alpha": 0, "scale": 0.75}]},
            {"picture": pic("rust"), "to": 30, "keys": [{"frame": 1, "alpha": 1, "scale": 1},
                                                          {"frame": 12, "alpha": 0.9, "scale": 0.8},
                                                          {"frame": 30, "alpha": 0, "scale": 0.3}]},
            {"picture": pic("sparkle"), "from": 31, "keys": [{"frame": 31, "scale": 0.1, "rotation": -30, "alpha": 0.4},
                                                             {"frame": 60, "scale": 1, "rotation": 0, "alpha": 1}]},
            {"name": "target1", "clip": "Board1Marker"},
        ]}


def puff_clip(frames, stuff, drop, extra, note):
    """A product landing on a spot: nothing but the marker on frame 1, drops flying in from the nozzle's side,
    then the heap swelling with a little overshoot and bubbling until the last frame."""
    last = frames
    return {
        "frames": frames, "stops": [1, last], "note": note,
        "layers": [
            {"picture": pic(drop), "from": 2, "to": 5, "keys": [
                {"frame": 2, "x": 60, "y": -52, "rotation": -40, "scale": 0.7}, {"frame": 5, "x": 6, "y": -6, "rotation": -40, "scale": 1}]},
            {"picture": pic(drop), "from": 3, "to": 6, "keys": [
                {"frame": 3, "x": 74, "y": -36, "rotation": -55, "scale": 0.6}, {"frame": 6, "x": 14, "y": 4, "rotation": -55, "scale": 0.9}]},
            {"picture": pic(stuff), "from": 5, "keys": [
                {"frame": 5, "scale": 0.2, "ease": "backOut"}, {"frame": 11, "scale": 1.0, "ease": "inOut"},
                {"frame": 11 + (last - 11) // 2, "scaleX": 1.06, "scaleY": 0.95, "ease": "inOut"},
                {"frame": last, "scaleX": 1, "scaleY": 1}]},
            {"picture": pic(extra), "from": 10, "keys": [
                {"frame": 10, "x": -20, "y": -18, "scale": 0.2, "ease": "backOut"}, {"frame": 15, "scale": 1},
                {"frame": last, "x": -24, "y": -30}]},
            {"picture": pic(extra), "from": 13, "keys": [
                {"frame": 13, "x": 22, "y": -12, "scale": 0.2, "ease": "backOut"}, {"frame": 18, "scale": 0.8},
                {"frame": last, "x": 28, "y": -24}]},
            {"name": "target1", "clip": "Board1Marker"},
        ]}


def obj_clip():
    middle = "The tool's working point (nozzle, bristles, cloth) is at (0, 0)."
    return {"stops": "all", "note": "Frame k: tool k, carried under the finger. " + middle,
            "layers": [
                {"picture": pic("tool-1"), "spans": [1]},
                {"name": "ob", "clip": "Symbol65_656", "spans": [2]},
                {"picture": pic("tool-3"), "spans": [3]},
                {"name": "ob", "clip": "sagedxg_688", "spans": [4]},
            ]}


def brush_wiggle():
    keys = [{"frame": 1, "x": 0, "rotation": 0}]
    for f, x, r in [(3, -14, -8), (6, 14, 8), (9, -14, -8), (12, 10, 5), (14, 0, 0)]:
        keys.append({"frame": f, "x": x, "rotation": r})
    for k in keys:
        k["ease"] = "inOut"
    return {"frames": 14, "stops": [1], "note": "The brush scrubs to and fro, back at rest on 14.",
            "layers": [{"picture": pic("tool-2"), "keys": keys}]}


def cloth_circle():
    keys = []
    for f in range(1, 11):
        a = math.tau * (f - 1) / 9
        r = 0 if f in (1, 10) else 12
        keys.append({"frame": f, "x": round(r * math.sin(a), 1), "y": round(-r * math.cos(a) + r if r else 0, 1),
                     "rotation": round(4 * math.sin(a), 1)})
    return {"frames": 10, "stops": [1], "note": "The cloth wipes in a small circle, back at rest on 10.",
            "layers": [{"picture": pic("tool-4"), "keys": keys}]}


def panel_clip():
    ys = [230, 390, 550]
    layers = [{"picture": pic("panel-board")}]
    for item, page, row in [(1, 1, 0), (2, 1, 1), (3, 2, 0), (4, 2, 1)]:
        layers.append({"name": f"item{item}", "picture": pic(f"button-{item}"), "x": 1180, "y": ys[row],
                       "spans": [page]})
    layers.append({"name": "hand_mc", "clip": "Board1Hand", "x": 1080, "y": 230})
    return {"stops": "all", "note": "Page 1: remover and brush; page 2: polish and cloth.", "layers": layers}


def loader_clip():
    frames = 90
    return {"frames": frames, "stops": "all", "note": "Fills from frame 1 (empty) to 90 (full).",
            "layers": [
                {"picture": "../controls/progress-frame.svg", "x": -210},
                {"picture": "../controls/progress-fill.svg", "x": -210, "keys": [
                    {"frame": 1, "scaleX": 0.02}, {"frame": frames, "scaleX": 1}]},
                {"picture": "../controls/progress-star.svg", "x": 226},
            ]}


def carried(tool, scale, hand_at, hand_rotation):
    """An in-place clip of a small tool with a hand holding it, the hand's fingertip at `hand_at`."""
    return {"layers": [
        {"picture": pic(f"tool-{tool}"), "scale": scale},
        {"picture": HAND, "scale": 0.4, "x": hand_at[0], "y": hand_at[1], "rotation": hand_rotation},
    ]}


# The rust spot of a hint card, on the piece of tube, and where a spray's nozzle stops above it.
SPOT_IN_HINT = (-45, 25)
NOZZLE_AT_SPOT = (-36, 10)
HINT_TILT = -17


def hint(frames, layers, note):
    """A hint card of `frames` frames: it waits on frame 1, plays once and shows the replay button at its end."""
    base = [{"picture": pic("hint-card")}, {"picture": pic("hint-tube")}]
    tail = [{"name": "play_mc", "picture": pic("replay"), "x": 114, "y": 66, "from": frames}]
    return {"frames": frames, "stops": [1, frames], "note": note, "layers": base + layers + tail}


def spot_layers(state_keys, scale=0.8):
    sx, sy = SPOT_IN_HINT
    return [{"picture": pic("metal"), "x": sx, "y": sy, "rotation": HINT_TILT, "scale": scale}] + [
        dict({"picture": pic(p), "x": sx, "y": sy, "rotation": HINT_TILT, "scale": scale}, **k) for p, k in state_keys]


def spray_hint(frames, tool, stuff, arrive, lands, leave, spot, note):
    """A hand brings a spray onto the spot, the stuff lands, and the hand takes the spray back."""
    sx, sy = SPOT_IN_HINT
    nx, ny = NOZZLE_AT_SPOT
    rest = (34, -48)
    return hint(frames, spot_layers(spot) + [
        {"picture": pic(stuff), "x": sx, "y": sy - 3, "from": lands, "keys": [
            {"frame": lands, "scale": 0.15, "ease": "backOut"}, {"frame": lands + 8, "scale": 0.72}]},
        {"clip": carried(tool, 0.42, (44, 34), -60), "ease": "inOut", "keys": [
            {"frame": 1, "x": rest[0], "y": rest[1]}, {"frame": arrive, "x": nx, "y": ny},
            {"frame": lands - 1, "x": nx, "y": ny}, {"frame": lands + 1, "x": nx + 4, "y": ny - 4},
            {"frame": leave, "x": nx + 4, "y": ny - 4}, {"frame": frames - 2, "x": rest[0], "y": rest[1]}]},
    ], note)


def hint_spray():
    return spray_hint(60, 1, "foam", 24, 30, 44, [("rust-rim", {}), ("rust", {})],
                      "The hand brings the spray bottle onto the rust spot and orange foam lands on it.")


def hint_polish():
    return spray_hint(37, 3, "cream", 14, 18, 28, [],
                      "The hand brings the polish can onto the clean spot and blue cream lands on it.")


def hint_scrub():
    sx, sy = SPOT_IN_HINT
    rest = (52, -2)
    keys = [{"frame": 1, "x": rest[0], "y": rest[1]}, {"frame": 18, "x": sx, "y": sy + 4}]
    f = 18
    for i in range(10):
        f += 5
        keys.append({"frame": f, "x": sx + (26 if i % 2 == 0 else -22), "y": sy + 4 + (-8 if i % 2 == 0 else 6)})
    keys.append({"frame": 74, "x": sx, "y": sy + 4})
    keys.append({"frame": 83, "x": rest[0], "y": rest[1]})
    for k in keys:
        k["ease"] = "inOut"
    return hint(85, spot_layers([("rust-rim", {"keys": [{"frame": 18, "alpha": 1}, {"frame": 48, "alpha": 0}]}),
                                 ("rust", {"keys": [{"frame": 18, "alpha": 1, "scale": 0.8},
                                                    {"frame": 70, "alpha": 0, "scale": 0.25}]})]) + [
        {"clip": carried(2, 0.42, (0, -34), 180), "keys": keys},
    ], "The hand rubs the brush to and fro over the rust spot until the bare metal shows.")


def hint_cloth():
    sx, sy = SPOT_IN_HINT
    rest = (50, -10)
    keys = [{"frame": 1, "x": rest[0], "y": rest[1], "ease": "inOut"}, {"frame": 7, "x": sx + 10, "y": sy}]
    for i, f in enumerate(range(9, 24, 2)):
        a = math.tau * (i + 1) / 4
        keys.append({"frame": f, "x": round(sx + 10 + 16 * math.sin(a), 1), "y": round(sy - 9 * math.cos(a) + 9, 1)})
    return hint(25, spot_layers([]) + [
        {"picture": pic("metal-gloss"), "x": sx, "y": sy, "rotation": HINT_TILT, "scale": 0.8, "from": 7,
         "keys": [{"frame": 7, "alpha": 0}, {"frame": 20, "alpha": 1}]},
        {"clip": carried(4, 0.42, (4, -4), 160), "keys": keys},
        {"picture": pic("sparkle"), "x": sx - 22, "y": sy - 34, "from": 12, "keys": [
            {"frame": 12, "scale": 0.1, "rotation": -40, "ease": "backOut"}, {"frame": 22, "scale": 0.7, "rotation": 0}]},
    ], "The hand rubs the cloth round and round over the spot until it sparkles.")


def repath(layer):
    """A layer of the bicycles' clips file, with its picture paths made relative to this clips file."""
    layer = dict(layer)
    if "picture" in layer:
        layer["picture"] = "../bicycles/" + layer["picture"]
    if "pictures" in layer:
        layer["pictures"] = [p and "../bicycles/" + p for p in layer["pictures"]]
    if isinstance(layer.get("clip"), dict):
        layer["clip"] = dict(layer["clip"], layers=[repath(inner) for inner in layer["clip"].get("layers", [])])
    return layer


def bike_clip():
    bicycles = json.loads((ART / "bicycles" / "bicycles.clips.json").read_text())
    layers = [repath(layer) for layer in bicycles["bike1"]["layers"]]
    for kind, clip in [("dust", "Symbol8copy_644"), ("place1", "Tween2copy5_649"), ("place3", "Layer15copy_652")]:
        for n in range(1, MODELS + 1):
            for k, (x, y, angle) in enumerate(SPOTS[n], 1):
                name = f"dust{k}" if kind == "dust" else f"{kind}{k}"
                layer = {"name": name, "clip": clip, "spans": [n], "x": x, "y": y}
                if kind == "dust":
                    layer["rotation"] = angle
                layers.append(layer)
    return {"frames": MODELS, "stops": "all",
            "note": "The board's bicycle, one frame a model: bike1's layers, then on frame n model n's three rust "
                    "spots, the remover on them and the polish on them.",
            "layers": layers}


def board_clip():
    return {"stops": [1], "note": "Tool board 1: rust off the frame.", "layers": [
        {"picture": pic("garage")},
        {"name": "bike", "clip": "Symbol9copy_643", "x": BIKE_AT[0], "y": BIKE_AT[1]},
        {"name": "panel", "clip": "Board1Panel", "x": 300, "y": 0},
        {"name": "obj", "clip": "Board1Tools", "x": 640, "y": 380},
        {"name": "loader", "clip": "Board1Loader", "x": 640, "y": 110},
        {"name": "hand_mc", "clip": "Board1Hand", "x": 640, "y": 300},
        {"name": "dreenbubble", "clip": "Board1Bubbles", "x": 560, "y": 230},
        {"name": "angle", "clip": "Board1Angle", "x": 190, "y": 470},
    ]}


def library():
    return {
        "Symbol59_642": board_clip(),
        "Symbol9copy_643": bike_clip(),
        "Symbol8copy_644": rust_spot(),
        "Tween2copy5_649": puff_clip(21, "foam", "foam-drop", "foam-bubble",
                                     "Frame 1 only the marker; 2..21 the orange rust remover foams on the spot."),
        "Layer15copy_652": puff_clip(24, "cream", "cream-drop", "cream-glint",
                                     "Frame 1 only the marker; 2..24 the pale blue polish lands on the spot."),
        "Board1Marker": marker(),
        "Board1Hand": pointing_hand(),
        "Board1Panel": panel_clip(),
        "Board1Tools": obj_clip(),
        "Symbol65_656": brush_wiggle(),
        "sagedxg_688": cloth_circle(),
        "Board1Loader": loader_clip(),
        "Board1Bubbles": {"note": "A few bubbles, floating up and down.", "layers": [
            {"picture": pic("bubbles"), "ease": "inOut", "keys": [{"frame": 1, "y": 0}, {"frame": 20, "y": -8},
                                                                   {"frame": 40, "y": 0}]}]},
        "Board1Angle": {"note": "A twinkling star with bubbles.", "layers": [
            {"picture": pic("sparkle"), "scale": 0.6, "ease": "inOut", "keys": [
                {"frame": 1, "rotation": 0, "scale": 0.55}, {"frame": 20, "rotation": 20, "scale": 0.7},
                {"frame": 40, "rotation": 0, "scale": 0.55}]},
            {"name": "dreenbubble", "clip": "Board1Bubbles", "x": 34, "y": -30, "scale": 0.7}]},
        "Symbol24_697": hint_spray(),
        "Symbol26_708": hint_scrub(),
        "Symbol28_727": hint_polish(),
        "Symbol30copy_733": hint_cloth(),
    }


def main():
    pictures = {
        "garage": garage_svg(),
        "rust": rust_svg(), "rust-rim": rust_rim_svg(), "metal": metal_svg(), "metal-gloss": metal_gloss_svg(),
        "sparkle": sparkle_svg(), "marker": marker_svg(),
        "foam": puff_svg(FOAM, FOAM_LIGHT, RUST_DARK, 5), "foam-drop": drop_svg(FOAM), "foam-bubble": bubble_svg(),
        "cream": puff_svg(CREAM_BLUE, "#ffffff", POLISH, 9, bubbles=False), "cream-drop": drop_svg(CREAM_BLUE),
        "cream-glint": glint_svg(),
        "panel-board": panel_board_svg(), "bubbles": bubbles_svg(),
        "hint-card": hint_card_svg(), "hint-tube": hint_tube_svg(), "replay": replay_svg(),
    }
    for n in TOOLS:
        pictures[f"tool-{n}"] = tool_svg(n)
        pictures[f"button-{n}"] = button_svg(n)
    for name, text in pictures.items():
        write(OUT / f"{name}.svg", text)
    write(BOARDS / "board1.clips.json", clips_text(library()))


if __name__ == "__main__":
    main()
