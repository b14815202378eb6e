#!/usr/bin/python3
"""Draws the paint screen: the studio, the colour strip, the spray can and the brush stamp, and writes their clips.

Writes, under assets/art/paint/:
  studio.svg                 the backdrop of the paint screen, 1280 x 768
  strip/board.svg            the wooden board that the colour strip hangs in, under the strip
  strip/backing.svg          the long paper of the strip, scrolled with the swatches
  strip/frame.svg            the rim over the edge of the window, so the strip slides under it
  strip/swatch-NN.svg        swatch NN: a glossy blob of paint of colour NN, centred on its origin
  can/spray-can-NN.svg       frame NN of the spray can, in colour NN; (0, 0) is where the paint lands
  brush.svg                  one stamp of paint: white, fading from opaque in the middle to clear at the edge
  paint.clips.json           the clips PaintColourStrip, PaintSwatches, SprayCan and PaintBrush

The things a child touches are toys: a plum outline, a base colour, one darker shade at the lower right and one
highlight at the upper left. Shapes are built with shapely so that the shade is cut from the shape itself (the
rim the shape loses when moved up and left). The studio is paler and has no plum outline, so that the bicycle,
the strip and the can stand out in front of it.

Run it with the system's Python 3 (it needs python3-shapely), from anywhere.
"""
import math
import pathlib
import random
import sys

from shapely import affinity
from shapely.geometry import Point, Polygon, box
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import (BLUSH, paint_opacity, CHROME, blob, CHROME_SHADE, CREAM, CREAM_SHADE, PLUM, Picture, clips_text,  # noqa: E402
                     ellipse, fmt, light_colour, luminance, mix, path_d, quad, rounded_box, shade_colour, shade_of,
                     tube, write)

PAINT = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "paint"

WOOD = "#f2c48d"
WOOD_SHADE = "#d39a5e"
WOOD_LIGHT = "#ffe6c4"

# Swatch n shows colour n; the game paints with the same table.
COLOURS = ["#EDEAEF", "#1D1D1E", "#F440F0", "#E20052", "#FF0000", "#96D300", "#FF78CA", "#FFE949", "#4082FF",
           "#1A61FF", "#00ED87", "#711CF7", "#677ABC", "#A434C5", "#F433AC", "#E15B02", "#BBE31C", "#BE96FC",
           "#EEBF8C", "#26B3AB", "#FF8040"]

STAGE_W, STAGE_H = 1280, 768

# The strip: the game places the holder at stage (1070, 100) and scrolls the strip upwards by up to 1210.
WINDOW = (0, 0, 170, 520)
STRIP_X = 10            # the strip's 150 wide column, centred in the 170 wide window
COLUMN_W = 150
SWATCH_STEP = 85
SWATCH_TOP = 40         # swatch n stands at y = SWATCH_TOP + (n - 1) * SWATCH_STEP
SWATCH_HIT = (150, 80)

CAN_TILT = -34          # degrees, anticlockwise: the nozzle points down and to the left
BRUSH_R = 22


# ---- shapes ----------------------------------------------------------------------------------------------------



# ---- the studio ----------------------------------------------------------------------------------------------

WALL_TOP, WALL_BOTTOM = "#f6eefb", "#fdf3ea"
FLOOR_Y = 590
VANISH = (640, 250)      # where the floor boards meet, far behind the wall


def soft_tone(colour, t=0.55):
    """A toy colour faded into the wall, for the props of the backdrop."""
    return mix(colour, "#fdf6f2", t)


def splat_svg(cx, cy, r, colour, seed, opacity=1.0, drips=0):
    """A flat splash of paint with a few flecks around it and, on a wall, drips running down."""
    rng = random.Random(seed)
    shape = blob(cx, cy, r, r * rng.uniform(0.8, 1.0), rng.choice([5, 6, 7]), seed, 0.16)
    flecks = []
    for _ in range(5):
        a = rng.uniform(0, math.tau)
        d = r * rng.uniform(1.3, 1.75)
        flecks.append(Point(cx + d * math.cos(a), cy + d * math.sin(a)).buffer(r * rng.uniform(0.08, 0.16), 12))
    for k in range(drips):
        x = cx + r * rng.uniform(-0.55, 0.55)
        length = r * rng.uniform(0.7, 1.6)
        width = r * rng.uniform(0.16, 0.24)
        flecks.append(tube([(x, cy), (x, cy + r * 0.6 + length)], width))
        flecks.append(Point(x, cy + r * 0.6 + length).buffer(width * 0.72, 12))
    whole = unary_union([shape] + flecks)
    return f'<path d="{path_d(whole)}" fill="{colour}" opacity="{fmt(opacity) if opacity < 1 else 1}"/>'


def tin_svg(x, y, w, h, colour, lid=True, drip=True, seed=0):
    """A paint tin standing with its bottom at y: a can of the colour, a pale label band and a drip on its rim."""
    rng = random.Random(seed)
    body = soft_tone(colour, 0.35)
    dark = mix(body, "#7a6a8a", 0.28)
    rim = mix("#e6e4f0", body, 0.15)
    ry = w * 0.16
    parts = [f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(w * 0.62)}" ry="{fmt(ry * 0.9)}" fill="#b6a3b8" opacity=".35" stroke="none"/>',
             f'<path d="M{fmt(x - w / 2)} {fmt(y - h)}V{fmt(y)}A{fmt(w / 2)} {fmt(ry)} 0 0 0 {fmt(x + w / 2)} {fmt(y)}V{fmt(y - h)}Z" fill="{body}" stroke="{dark}" stroke-width="2.5"/>',
             f'<path d="M{fmt(x + w * 0.18)} {fmt(y - h)}V{fmt(y + ry * 0.9)}A{fmt(w / 2)} {fmt(ry)} 0 0 0 {fmt(x + w / 2)} {fmt(y)}V{fmt(y - h)}Z" fill="{dark}" opacity=".35" stroke="none"/>',
             f'<rect x="{fmt(x - w / 2)}" y="{fmt(y - h * 0.62)}" width="{fmt(w)}" height="{fmt(h * 0.34)}" fill="#fffaf2" opacity=".8" stroke="none"/>',
             f'<circle cx="{fmt(x - w * 0.05)}" cy="{fmt(y - h * 0.45)}" r="{fmt(h * 0.09)}" fill="{body}" stroke="none"/>',
             f'<path d="M{fmt(x - w * 0.34)} {fmt(y - h * 0.9)}V{fmt(y - h * 0.2)}" stroke="#ffffff" stroke-width="3" opacity=".7"/>']
    if lid:
        parts.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(y - h)}" rx="{fmt(w / 2 + 2)}" ry="{fmt(ry)}" fill="{rim}" stroke="{mix(rim, "#7a6a8a", .3)}" stroke-width="2.5"/>')
    else:
        parts.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(y - h)}" rx="{fmt(w / 2 + 2)}" ry="{fmt(ry)}" fill="{rim}" stroke="{mix(rim, "#7a6a8a", .3)}" stroke-width="2.5"/>')
        parts.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(y - h + 1)}" rx="{fmt(w / 2 - 3)}" ry="{fmt(ry - 2.5)}" fill="{mix(body, "#ffffff", .15)}" stroke="none"/>')
    if drip:
        dx = x + w * rng.uniform(-0.3, 0.2)
        length = h * rng.uniform(0.25, 0.45)
        parts.append(f'<path d="M{fmt(dx - 6)} {fmt(y - h + ry * 0.5)}V{fmt(y - h + length)}a6 6 0 0 0 12 0V{fmt(y - h + ry * 0.5)}Z" fill="{body}" stroke="{dark}" stroke-width="2.5"/>')
    return "".join(parts)


def brush_svg(x0, y0, x1, y1, handle, tip, width=7):
    """A paintbrush lying from (x0, y0) (its handle's end) to (x1, y1) (its tip)."""
    ux, uy = x1 - x0, y1 - y0
    length = math.hypot(ux, uy)
    ux, uy = ux / length, uy / length
    ferrule = (x0 + ux * length * 0.62, y0 + uy * length * 0.62)
    bristle = (x0 + ux * length * 0.74, y0 + uy * length * 0.74)
    edge = mix(handle, "#7a6a8a", 0.3)
    return (f'<path d="M{fmt(x0)} {fmt(y0)}L{fmt(ferrule[0])} {fmt(ferrule[1])}" stroke="{edge}" stroke-width="{fmt(width + 3)}"/>'
            f'<path d="M{fmt(x0)} {fmt(y0)}L{fmt(ferrule[0])} {fmt(ferrule[1])}" stroke="{handle}" stroke-width="{fmt(width)}"/>'
            f'<path d="M{fmt(ferrule[0])} {fmt(ferrule[1])}L{fmt(bristle[0])} {fmt(bristle[1])}" stroke="#c9cfdf" stroke-width="{fmt(width + 3)}" stroke-linecap="butt"/>'
            f'<path d="M{fmt(bristle[0] - uy * width * 0.7)} {fmt(bristle[1] + ux * width * 0.7)}'
            f'Q{fmt(x1 - uy * width * 0.9)} {fmt(y1 + ux * width * 0.9)} {fmt(x1)} {fmt(y1)}'
            f'Q{fmt(x1 + uy * width * 0.9)} {fmt(y1 - ux * width * 0.9)} {fmt(bristle[0] + uy * width * 0.7)} {fmt(bristle[1] - ux * width * 0.7)}Z" '
            f'fill="{tip}" stroke="{mix(tip, "#7a6a8a", .3)}" stroke-width="2"/>')


def studio_svg():
    """The studio: a striped wall with a window, splashes, a painting and a shelf of tins; an easel, a drop cloth
    and pots on a wooden floor. The bicycle's area and the strip's column on the right are kept calm."""
    defs = [
        f'<linearGradient id="wall" x2="0" y2="1"><stop stop-color="{WALL_TOP}"/><stop offset="1" stop-color="{WALL_BOTTOM}"/></linearGradient>',
        '<linearGradient id="wallShade" x1="0" y1="300" x2="0" y2="590" gradientUnits="userSpaceOnUse"><stop stop-color="#c9a9c9" stop-opacity="0"/><stop offset="1" stop-color="#c9a9c9" stop-opacity=".22"/></linearGradient>',
        '<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#b9e4fb"/><stop offset="1" stop-color="#e8f8ff"/></linearGradient>',
        '<linearGradient id="floor" x1="0" y1="590" x2="0" y2="768" gradientUnits="userSpaceOnUse"><stop stop-color="#ecd3b8"/><stop offset=".35" stop-color="#f3e0ca"/><stop offset="1" stop-color="#f9ecdc"/></linearGradient>',
        '<linearGradient id="floorShade" x1="0" y1="590" x2="0" y2="632" gradientUnits="userSpaceOnUse"><stop stop-color="#7a6a8a" stop-opacity=".2"/><stop offset="1" stop-color="#7a6a8a" stop-opacity="0"/></linearGradient>',
        '<linearGradient id="sunbeam" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#fff8d8" stop-opacity=".0"/><stop offset=".3" stop-color="#fff8d8" stop-opacity=".45"/><stop offset="1" stop-color="#fff8d8" stop-opacity=".0"/></linearGradient>',
        '<radialGradient id="soft"><stop stop-color="#6d6080" stop-opacity=".24"/><stop offset=".6" stop-color="#6d6080" stop-opacity=".1"/><stop offset="1" stop-color="#6d6080" stop-opacity="0"/></radialGradient>',
        '<radialGradient id="sun"><stop offset=".5" stop-color="#fff1a8"/><stop offset=".6" stop-color="#fff6c8" stop-opacity=".7"/><stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>',
        '<linearGradient id="cloth" x1="0" y1="610" x2="0" y2="768" gradientUnits="userSpaceOnUse"><stop stop-color="#fbf3e6"/><stop offset="1" stop-color="#fffdf8"/></linearGradient>',
        '<linearGradient id="shelfShadow" x2="0" y2="1"><stop stop-color="#a98aa9" stop-opacity=".22"/><stop offset="1" stop-color="#a98aa9" stop-opacity="0"/></linearGradient>',
        '<linearGradient id="glass" x1="0" x2="1"><stop stop-color="#e9f6fb" stop-opacity=".9"/><stop offset=".5" stop-color="#ffffff" stop-opacity=".6"/><stop offset="1" stop-color="#d3e9f2" stop-opacity=".9"/></linearGradient>',
    ]
    out = []
    add = out.append

    # the wall: soft stripes of wallpaper, darker near the floor
    add(f'<rect width="{STAGE_W}" height="{FLOOR_Y}" fill="url(#wall)"/>')
    add('<g fill="#ffffff" opacity=".42">' + "".join(
        f'<rect x="{x}" y="0" width="30" height="{FLOOR_Y}"/>' for x in range(14, STAGE_W, 72)) + "</g>")
    add('<g fill="#efdcf2" opacity=".5">' + "".join(
        f'<rect x="{x + 49}" y="0" width="4" height="{FLOOR_Y}"/>' for x in range(14, STAGE_W, 72)) + "</g>")
    add(f'<rect y="300" width="{STAGE_W}" height="{FLOOR_Y - 300}" fill="url(#wallShade)"/>')
    # a dado rail halfway down, and the wainscot under it
    add(f'<rect x="0" y="430" width="{STAGE_W}" height="{FLOOR_Y - 430}" fill="#f9ecf0" opacity=".7"/>')
    add('<g fill="none" stroke="#ecd7e3" stroke-width="3">' + "".join(
        f'<rect x="{x}" y="452" width="132" height="116" rx="10"/>' for x in range(-40, STAGE_W, 160)) + "</g>")
    add(f'<rect x="0" y="424" width="{STAGE_W}" height="12" rx="4" fill="#f3e3d6"/>')
    add(f'<rect x="0" y="424" width="{STAGE_W}" height="4" fill="#fffaf4"/>')
    add(f'<rect x="0" y="436" width="{STAGE_W}" height="4" fill="#e7d3cc" opacity=".7"/>')

    # splashes of old paint on the wall, pale, away from the buttons and the strip
    for x, y, r, colour, seed, drips in [(248, 150, 34, "#ff5d9e", 3, 2), (330, 86, 18, "#ffd23f", 5, 1),
                                         (206, 258, 16, "#27c8c0", 8, 1), (410, 330, 22, "#9d6bff", 11, 2),
                                         (790, 68, 24, "#27c8c0", 13, 1), (950, 96, 28, "#ffa630", 17, 2),
                                         (880, 330, 18, "#ff5d9e", 19, 1), (1010, 300, 14, "#5cd65c", 23, 1),
                                         (80, 190, 20, "#9d6bff", 29, 1), (36, 330, 15, "#ffd23f", 31, 1)]:
        add(splat_svg(x, y, r, soft_tone(colour, 0.6), seed, 1, drips))

    # the window, with curtains and a view of sky and hills
    wx0, wy0, wx1, wy1 = 486, 44, 724, 262
    add(f'<rect x="{wx0 - 10}" y="{wy0 - 10}" width="{wx1 - wx0 + 20}" height="{wy1 - wy0 + 20}" rx="12" fill="#f1dcc6"/>')
    add(f'<rect x="{wx0}" y="{wy0}" width="{wx1 - wx0}" height="{wy1 - wy0}" rx="4" fill="url(#sky)"/>')
    add(f'<circle cx="{wx1 - 52}" cy="{wy0 + 52}" r="46" fill="url(#sun)"/>')
    add(f'<g fill="#ffffff" opacity=".9"><ellipse cx="{wx0 + 70}" cy="{wy0 + 70}" rx="40" ry="13"/>'
        f'<circle cx="{wx0 + 56}" cy="{wy0 + 62}" r="15"/><circle cx="{wx0 + 80}" cy="{wy0 + 56}" r="19"/>'
        f'<ellipse cx="{wx1 - 70}" cy="{wy0 + 120}" rx="30" ry="9"/><circle cx="{wx1 - 76}" cy="{wy0 + 113}" r="12"/></g>')
    add(f'<path d="M{wx0} {wy1 - 56}Q{wx0 + 60} {wy1 - 92} {wx0 + 130} {wy1 - 64}Q{wx0 + 190} {wy1 - 90} {wx1} {wy1 - 70}'
        f'V{wy1}H{wx0}Z" fill="#cdeed0"/>')
    add(f'<path d="M{wx0} {wy1 - 30}Q{wx0 + 90} {wy1 - 56} {wx1} {wy1 - 34}V{wy1}H{wx0}Z" fill="#b6e3bb"/>')
    add(f'<g fill="#ffd0dc"><circle cx="{wx0 + 40}" cy="{wy1 - 22}" r="4"/><circle cx="{wx0 + 120}" cy="{wy1 - 30}" r="4"/>'
        f'<circle cx="{wx0 + 190}" cy="{wy1 - 18}" r="4"/></g>')
    mx, my = (wx0 + wx1) / 2, (wy0 + wy1) / 2
    add(f'<g fill="#f1dcc6"><rect x="{fmt(mx - 5)}" y="{wy0}" width="10" height="{wy1 - wy0}"/>'
        f'<rect x="{wx0}" y="{fmt(my - 5)}" width="{wx1 - wx0}" height="10"/></g>')
    add(f'<path d="M{wx0 + 16} {wy0 + 78}L{wx0 + 60} {wy0 + 20}M{wx0 + 18} {wy0 + 100}L{wx0 + 40} {wy0 + 72}" '
        f'stroke="#ffffff" stroke-width="6" opacity=".7"/>')
    add(f'<rect x="{wx0 - 22}" y="{wy1 + 6}" width="{wx1 - wx0 + 44}" height="14" rx="5" fill="#ecd2b8"/>')
    add(f'<rect x="{wx0 - 22}" y="{wy1 + 6}" width="{wx1 - wx0 + 44}" height="4" rx="2" fill="#fbeee0"/>')
    add(f'<path d="M{wx0 - 14} {wy1 + 22}H{wx1 + 14}L{wx1} {wy1 + 44}H{wx0}Z" fill="url(#shelfShadow)"/>')
    # curtains gathered at the sides, on a rod
    for side in (-1, 1):
        edge = wx0 - 26 if side < 0 else wx1 + 26
        inner = wx0 + 22 if side < 0 else wx1 - 22
        tie = wy0 + 150
        add(f'<path d="M{edge} {wy0 - 18}H{inner}Q{inner - side * 4} {tie - 60} {fmt(edge + side * 22)} {tie}'
            f'Q{fmt(edge + side * 30)} {tie + 50} {fmt(edge + side * 4)} {wy1 + 4}H{edge}Z" fill="#ffd3e3"/>')
        add(f'<path d="M{fmt(edge + side * 10)} {wy0 - 14}Q{fmt(edge + side * 16)} {tie - 40} {fmt(edge + side * 14)} {tie}'
            f'M{fmt(edge + side * 14)} {tie + 10}Q{fmt(edge + side * 16)} {tie + 50} {fmt(edge + side * 8)} {wy1}" '
            f'fill="none" stroke="#f6b8cf" stroke-width="3"/>')
        add(f'<rect x="{fmt(min(edge, edge + side * 30) - 2)}" y="{tie - 6}" width="34" height="12" rx="6" fill="#ffe8a6"/>')
    add(f'<rect x="{wx0 - 40}" y="{wy0 - 24}" width="{wx1 - wx0 + 80}" height="9" rx="4.5" fill="#e2c2a6"/>')
    add(f'<g fill="#ecd2b8"><circle cx="{wx0 - 40}" cy="{wy0 - 19.5}" r="8"/><circle cx="{wx1 + 40}" cy="{wy0 - 19.5}" r="8"/></g>')

    # a little finished painting: a rainbow over a hill, in a frame
    px0, py0, pw, ph = 212, 96, 150, 112
    add(f'<rect x="{px0 + 8}" y="{py0 + 10}" width="{pw}" height="{ph}" rx="8" fill="#c9a9c9" opacity=".25"/>')
    add(f'<rect x="{px0}" y="{py0}" width="{pw}" height="{ph}" rx="8" fill="#f3d6e6"/>')
    add(f'<rect x="{px0 + 10}" y="{py0 + 10}" width="{pw - 20}" height="{ph - 20}" rx="3" fill="#fffdf8"/>')
    cx, cy = px0 + pw / 2, py0 + ph - 18
    for i, colour in enumerate(["#ffb3cc", "#ffe09a", "#bfeebc", "#bde3ff", "#dccbff"]):
        r = 56 - i * 9
        add(f'<path d="M{fmt(cx - r)} {fmt(cy)}A{r} {r} 0 0 1 {fmt(cx + r)} {fmt(cy)}" fill="none" stroke="{colour}" stroke-width="8"/>')
    add(f'<path d="M{px0 + 10} {py0 + ph - 10}V{py0 + ph - 24}Q{cx} {py0 + ph - 44} {px0 + pw - 10} {py0 + ph - 22}V{py0 + ph - 10}Z" fill="#c4eac7"/>')
    add(f'<circle cx="{px0 + pw / 2}" cy="{py0 - 12}" r="4" fill="#e2c2a6"/>'
        f'<path d="M{px0 + 30} {py0}L{px0 + pw / 2} {py0 - 12}L{px0 + pw - 30} {py0}" fill="none" stroke="#e2c2a6" stroke-width="2"/>')

    # the shelf of paint tins to the right of the window, well left of the strip
    sx0, sx1, sy = 780, 1028, 204
    add(f'<path d="M{sx0 + 4} {sy + 12}H{sx1 - 4}L{sx1 - 18} {sy + 42}H{sx0 + 18}Z" fill="url(#shelfShadow)"/>')
    add(f'<path d="M{sx0 + 24} {sy + 8}h12v14l-12 16zM{sx1 - 36} {sy + 8}h12v30l-12 -16z" fill="#e2c8a8"/>')
    tins = [(816, 46, 56, "#ff5d9e", True), (872, 40, 44, "#ffd23f", False), (924, 48, 62, "#27c8c0", True),
            (978, 42, 48, "#9d6bff", False)]
    for i, (x, w, h, colour, lid) in enumerate(tins):
        add(tin_svg(x, sy, w, h, colour, lid, drip=not lid or i == 2, seed=40 + i))
    # a jar of brushes at the end of the shelf
    add(brush_svg(1010, sy - 22, 998, sy - 112, "#ffc2d9", "#ffe09a"))
    add(brush_svg(1016, sy - 20, 1030, sy - 104, "#bde3ff", "#bfeebc"))
    add(brush_svg(1006, sy - 24, 1016, sy - 120, "#ffe09a", "#dccbff"))
    add(f'<path d="M994 {sy - 52}H1034L1030 {sy - 4}Q1029 {sy} 1024 {sy}H1004Q999 {sy} 998 {sy - 4}Z" fill="url(#glass)" stroke="#c2d8e2" stroke-width="2.5"/>')
    add(f'<path d="M1002 {sy - 44}V{sy - 12}" stroke="#ffffff" stroke-width="3" opacity=".8"/>')
    add(f'<rect x="{sx0}" y="{sy}" width="{sx1 - sx0}" height="12" rx="4" fill="#ecd2b8"/>')
    add(f'<rect x="{sx0 + 3}" y="{sy + 2}" width="{sx1 - sx0 - 6}" height="3" rx="1.5" fill="#fbeee0"/>')

    # the floor: pale boards running back to the wall, a skirting board, and the window's light on it
    add(f'<rect y="{FLOOR_Y}" width="{STAGE_W}" height="{STAGE_H - FLOOR_Y}" fill="url(#floor)"/>')
    lines = []
    for y in (606, 630, 664, 712):
        lines.append(f"M0 {y}H{STAGE_W}")
    for x in range(-400, 1700, 96):
        t = (STAGE_H - FLOOR_Y) / (FLOOR_Y - VANISH[1])
        lines.append(f"M{x} {FLOOR_Y}L{fmt(x + (x - VANISH[0]) * t)} {STAGE_H}")
    add(f'<path d="{"".join(lines)}" fill="none" stroke="#e8d2b8" stroke-width="3"/>')
    add(f'<rect y="{FLOOR_Y}" width="{STAGE_W}" height="42" fill="url(#floorShade)"/>')
    add(f'<rect y="{FLOOR_Y - 14}" width="{STAGE_W}" height="16" fill="#f4e6e8"/>')
    add(f'<rect y="{FLOOR_Y - 14}" width="{STAGE_W}" height="4" fill="#fffafa"/>')
    add(f'<rect y="{FLOOR_Y + 1}" width="{STAGE_W}" height="4" fill="#d9c6c9"/>')
    add(f'<path d="M{wx0 + 20} {FLOOR_Y + 6}H{wx1 - 20}L{wx1 + 80} {STAGE_H}H{wx0 + 30}Z" fill="url(#sunbeam)" opacity=".8"/>')

    # the drop cloth under the bicycle, with a few splats kept to its edges
    cloth = (f'M96 640Q300 628 520 636T1012 632L1046 744Q1040 756 1020 754Q760 744 520 752T58 752'
             f'Q44 748 48 736Z')
    add(f'<path d="{cloth}" fill="url(#cloth)" stroke="#ead8bf" stroke-width="3"/>')
    add('<path d="M240 642Q232 700 214 752M520 638Q522 700 516 752M800 636Q812 700 824 750" fill="none" '
        'stroke="#efe0c9" stroke-width="4"/>')
    add('<path d="M96 640Q300 628 520 636T1012 632" fill="none" stroke="#eadbc4" stroke-width="3"/>')
    for x, y, r, colour, seed in [(122, 664, 13, "#ff5d9e", 61), (980, 662, 12, "#27c8c0", 62),
                                  (1000, 728, 16, "#ffd23f", 63), (92, 734, 11, "#9d6bff", 64),
                                  (560, 742, 9, "#ffa630", 65), (420, 738, 7, "#5cd65c", 66)]:
        add(splat_svg(x, y, r, soft_tone(colour, 0.45), seed, 1))

    # the easel at the left, behind the front wheel, with a picture of a flower on it
    add('<g transform="translate(14 0)">')
    add('<ellipse cx="88" cy="704" rx="80" ry="10" fill="url(#soft)"/>')
    add('<g stroke="#e2c2a6" stroke-width="11"><path d="M78 236L18 700M84 236L150 700M82 236V660"/></g>')
    add('<g stroke="#f0d6bc" stroke-width="5"><path d="M76 244L20 690M86 244L148 690"/></g>')
    add('<rect x="2" y="256" width="160" height="130" rx="6" fill="#fffdf8" stroke="#ead8c8" stroke-width="4"/>')
    add('<path d="M2 372H162" stroke="#f3e6da" stroke-width="4"/>')
    add('<g fill="#ffc2d9">' + "".join(f'<circle cx="{fmt(70 + 20 * math.cos(a))}" cy="{fmt(314 + 20 * math.sin(a))}" r="13"/>'
                                      for a in (math.tau * k / 5 for k in range(5))) + "</g>")
    add('<circle cx="70" cy="314" r="10" fill="#ffe09a"/>')
    add('<path d="M70 338Q66 356 72 372" fill="none" stroke="#a9dea8" stroke-width="5"/>'
        '<path d="M70 356Q54 344 46 352Q56 362 70 358Z" fill="#bfeebc"/>')
    add(splat_svg(130, 284, 9, "#bde3ff", 71))
    add('<rect x="-6" y="384" width="176" height="14" rx="5" fill="#ecd2b8"/><rect x="-6" y="384" width="176" height="4" rx="2" fill="#fbeee0"/>')
    add('<path d="M66 232h32v26h-32z" fill="#e2c2a6"/>')
    add('</g>')

    # a jar of brushes and a palette on the floor by the easel
    add('<ellipse cx="58" cy="716" rx="42" ry="7" fill="url(#soft)"/>')
    add(brush_svg(48, 690, 24, 600, "#bde3ff", "#ff9cc0", 8))
    add(brush_svg(60, 690, 66, 596, "#ffc2d9", "#9ed8f5", 8))
    add(brush_svg(70, 690, 98, 608, "#ffe09a", "#b8e8b0", 8))
    add('<path d="M26 640H96L92 706Q91 714 84 714H38Q31 714 30 706Z" fill="url(#glass)" stroke="#c2d8e2" stroke-width="3"/>')
    add('<path d="M30 680H94L92 706Q91 714 84 714H38Q31 714 30 706Z" fill="#d6ecf7" opacity=".8"/>')
    add('<path d="M36 652V700" stroke="#ffffff" stroke-width="4" opacity=".8"/>')

    # tins on the floor to the right of the rear wheel, clear of the Next button
    add('<ellipse cx="1018" cy="712" rx="48" ry="8" fill="url(#soft)"/>')
    add(tin_svg(1016, 708, 52, 48, "#ff5d9e", True, False, 81))
    add(tin_svg(1016, 654, 44, 40, "#27c8c0", False, True, 82))
    add(brush_svg(988, 612, 1040, 600, "#ffe09a", "#9d6bff", 7))

    text = "\n".join("  " + element for element in out)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {STAGE_W} {STAGE_H}" stroke-linecap="round" '
            f'stroke-linejoin="round">\n  <defs>\n' + "".join(f"    {d}\n" for d in defs) + "  </defs>\n"
            + text + "\n</svg>\n")


# ---- the colour strip ----------------------------------------------------------------------------------------

def curved_band(x0, x1, top, bottom, bow, steps=24):
    """A band round a cylinder seen a little from above: its edges bow downwards in the middle."""
    half = (x1 - x0) / 2
    xs = [x0 + (x1 - x0) * i / steps for i in range(steps + 1)]
    sag = lambda x: bow * math.sqrt(max(0.0, 1 - ((x - x0 - half) / half) ** 2))
    points = [(x, top + sag(x)) for x in xs] + [(x, bottom + sag(x)) for x in reversed(xs)]
    return Polygon([(x0 - 6, top), *points[:steps + 1], (x1 + 6, top), (x1 + 6, bottom),
                    *points[steps + 1:], (x0 - 6, bottom)]).buffer(0)


def swatch_svg(n):
    """Swatch n: an open tin brimming with paint of colour n, a drip running over its rim. The tins lean a little
    this way and that, so that the strip does not look stamped."""
    colour = COLOURS[n - 1]
    shade, light = shade_colour(colour), light_colour(colour)
    p = Picture()
    top_y, bottom_y, half, ry = -25, 20, 52, 12
    body = unary_union([box(-half, top_y, half, bottom_y), ellipse(0, bottom_y, half, ry)])
    rim = ellipse(0, top_y, half + 3, ry + 2)
    surface = ellipse(0, top_y, half - 5, ry - 4)
    x = (-24, 18, -6)[(n - 1) % 3]
    length = (34, 42, 30)[(n - 1) % 3]
    drip = unary_union([tube([(x, top_y), (x, top_y + length)], 13), Point(x, top_y + length).buffer(8, 24)])
    tilt = (-3, 2, -1)[(n - 1) % 3]
    turn = f'<g transform="rotate({tilt})">'

    # a soft shadow where the tin stands on the paper
    p.add(f'<ellipse cx="4" cy="{bottom_y + 6}" rx="{half + 6}" ry="{ry}" fill="{PLUM}" opacity=".13" stroke="none"/>')
    p.add(turn)
    p.toy(body, colour, shade, shift=(-10, -6))
    # a pale label band round the tin, with a dab of the colour on it
    band = body.intersection(curved_band(-half, half, -2, 10, ry * 0.6))
    p.toy(band, CREAM, CREAM_SHADE, shift=(-10, -4))
    p.add(f'<path d="{path_d(band)}" fill="none" stroke-width="3"/>')
    p.add(f'<path d="M{-half + 9} {top_y + 14}V{bottom_y + 4}" fill="none" stroke="{light}" stroke-width="6"/>')
    p.add(f'<path d="M{-half + 9} {top_y + 22}V{top_y + 30}" fill="none" stroke="#ffffff" stroke-width="6" opacity=".9"/>')
    p.outline_of(body)
    # the rim of the tin and the paint inside it, brimming over in a drip
    p.toy(rim, CHROME, CHROME_SHADE, shift=(-4, -4))
    p.outline_of(rim, 4)
    paint = unary_union([surface, drip])
    p.toy(paint, colour, shade, shift=(-4, -4))
    p.add(f'<path d="M-28 {top_y - 3}Q-18 {top_y - 7} -4 {top_y - 7}" fill="none" stroke="{light}" stroke-width="4.5"/>')
    p.add(f'<circle cx="{x - 3}" cy="{top_y + length - 2}" r="2.6" fill="{light}" stroke="none"/>')
    p.outline_of(paint, 4)
    p.add("</g>")
    p.grow(affinity.rotate(unary_union([body, rim]), tilt, origin=(0, 0)))
    return p.text()


def board_svg():
    """The wooden board behind the window: a plum-outlined toy with a darker recess where the strip runs."""
    p = Picture()
    x0, y0, x1, y1 = WINDOW
    outer = rounded_box(x0 - 16, y0 - 16, x1 + 16, y1 + 12, 20)
    p.add(f'<path d="{path_d(affinity.translate(outer, 6, 8))}" fill="#7a6a8a" opacity=".18" stroke="none"/>')
    p.toy(outer, WOOD, WOOD_SHADE, shift=(-6, -8))
    grain = []
    for i, y in enumerate(range(20, 520, 46)):
        grain.append(f"M{x0 - 10} {y}Q{x0 - 6} {y + 10} {x0 - 11} {y + 22}")
        grain.append(f"M{x1 + 10} {y + 16}Q{x1 + 6} {y + 26} {x1 + 11} {y + 38}")
    p.add(f'<path d="{"".join(grain)}" fill="none" stroke="{WOOD_SHADE}" stroke-width="2.5" opacity=".6"/>')
    p.add(f'<path d="M{x0 - 8} {y0 + 24}Q{x0 - 8} {y0 - 8} {x0 + 24} {y0 - 8}H{x0 + 60}" fill="none" stroke="{WOOD_LIGHT}" stroke-width="5"/>')
    p.outline_of(outer)
    recess = rounded_box(x0, y0, x1, y1, 12)
    p.fill(recess, "#f5e8d2", outline=False)
    # two nails that hold the board on the wall
    for y in (y0 - 8, y1 + 4):
        p.add(f'<circle cx="{(x0 + x1) / 2}" cy="{y}" r="4" fill="{CHROME}" stroke-width="2.5"/>')
    return p.text()


def backing_svg():
    """The strip's long paper: cream, with a soft line between swatches, so that its movement shows."""
    p = Picture()
    length = SWATCH_TOP + 21 * SWATCH_STEP
    paper = box(0, -SWATCH_TOP, COLUMN_W, length)
    p.fill(paper, "#fffaf0", outline=False)
    p.add(f'<path d="M4 {-SWATCH_TOP}V{length}M{COLUMN_W - 4} {-SWATCH_TOP}V{length}" fill="none" stroke="#f3e4c8" stroke-width="3"/>')
    dividers = "".join(f"M24 {SWATCH_TOP + (n - 0.5) * SWATCH_STEP}H{COLUMN_W - 24}" for n in range(1, 21))
    p.add(f'<path d="{dividers}" fill="none" stroke="#f1dfc2" stroke-width="3" stroke-dasharray="2 9"/>')
    p.extent = paper
    return p.text()


def frame_svg():
    """The rim over the edge of the window, so that the strip slides under it and its corners are round."""
    p = Picture()
    x0, y0, x1, y1 = WINDOW
    outer = rounded_box(x0 - 7, y0 - 7, x1 + 7, y1 + 7, 18)
    inner = rounded_box(x0, y0, x1, y1, 12)
    rim = outer.difference(inner)
    p.fill(rim, WOOD, outline=False)
    p.fill(shade_of(inner.buffer(3), (6, 8)).intersection(rim), WOOD_SHADE, outline=False)
    p.add(f'<path d="{path_d(inner)}" fill="none" stroke-width="4"/>')
    p.grow(outer, 1)
    return p.text()


# ---- the spray can -------------------------------------------------------------------------------------------

# the can, upright, around the middle of its body; turned by CAN_TILT and moved so the spray point is (0, 0)
NOZZLE_TIP = (-35, -73)


def can_place(geometry):
    turned = affinity.rotate(geometry, CAN_TILT, origin=(0, 0))
    x, y = affinity.rotate(Point(NOZZLE_TIP), CAN_TILT, origin=(0, 0)).coords[0]
    return affinity.translate(turned, -x, -y)


def can_transform():
    x, y = affinity.rotate(Point(NOZZLE_TIP), CAN_TILT, origin=(0, 0)).coords[0]
    return f"translate({fmt(-x)} {fmt(-y)}) rotate({CAN_TILT})"


def spray_can_svg(n):
    """Frame n of the spray can: a chunky cream can with a cap and a label band of colour n, a face on the band,
    tilted so that its nozzle points down and to the left, with a puff of mist of the colour at the spray point."""
    colour = COLOURS[n - 1]
    shade, light = shade_colour(colour), light_colour(colour)
    dark = luminance(colour) < 0.3
    p = Picture()
    p.defs.append(f'<radialGradient id="mist"><stop stop-color="{colour}" stop-opacity=".85"/>'
                  f'<stop offset=".5" stop-color="{colour}" stop-opacity=".5"/>'
                  f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')

    half = 35
    body = rounded_box(-half, -40, half, 72, 16)
    dome = Polygon(quad((-half, -32), (-half + 4, -52), (-14, -54)) + quad((14, -54), (half - 4, -52), (half, -32)))
    dome = dome.buffer(3, 16)
    cap = rounded_box(-20, -84, 20, -50, 11)
    nozzle = rounded_box(-36, -80, -16, -66, 4.5)
    band = body.intersection(curved_band(-half, half, -24, 48, 6))
    foot = body.intersection(curved_band(-half, half, 56, 90, 6))
    whole = unary_union([body, dome, cap, nozzle])

    p.add(f'<g transform="{can_transform()}">')
    # the chrome dome, and on it the cap with its nozzle
    p.toy(dome, CHROME, CHROME_SHADE, shift=(-6, -5))
    p.add('<path d="M-22 -38Q-18 -47 -6 -49" fill="none" stroke="#ffffff" stroke-width="4"/>')
    p.outline_of(dome)
    p.toy(nozzle, CHROME, CHROME_SHADE, shift=(-3, -4))
    p.outline_of(nozzle, 4)
    p.add(f'<ellipse cx="{NOZZLE_TIP[0] + 4}" cy="{NOZZLE_TIP[1]}" rx="2.4" ry="3.4" fill="{PLUM}" stroke="none"/>')
    p.toy(cap, colour, shade, shift=(-7, -7))
    p.add(f'<path d="M-12 -70Q-12 -77 -4 -77H4" fill="none" stroke="{light}" stroke-width="4.5"/>')
    p.outline_of(cap)
    # the body: a cream tin with a band of the colour, a chrome foot and a gloss down its left side
    p.toy(body, CREAM, CREAM_SHADE, shift=(-10, -5))
    p.toy(band, colour, shade, shift=(-10, -5))
    p.add(f'<path d="{path_d(band)}" fill="none" stroke-width="3.5"/>')
    p.toy(foot, CHROME, CHROME_SHADE, shift=(-10, -4))
    p.add(f'<path d="{path_d(foot)}" fill="none" stroke-width="3.5"/>')
    p.add('<path d="M-25 -30V-22M-25 62V66" fill="none" stroke="#ffffff" stroke-width="5"/>')
    p.add(f'<path d="M-25 -8V40" fill="none" stroke="{light}" stroke-width="5.5"/>')
    p.outline_of(body)
    # the face on the band: white eyes read on every colour
    p.add('<g fill="#ffffff" stroke-width="3"><ellipse cx="-12" cy="8" rx="8.5" ry="10"/>'
          '<ellipse cx="13" cy="8" rx="8.5" ry="10"/></g>')
    p.add(f'<g fill="{PLUM}" stroke="none"><circle cx="-10.5" cy="10" r="5.2"/><circle cx="14.5" cy="10" r="5.2"/></g>')
    p.add('<g fill="#ffffff" stroke="none"><circle cx="-12.5" cy="7" r="2.1"/><circle cx="12.5" cy="7" r="2.1"/></g>')
    if not dark:
        p.add(f'<g fill="{BLUSH}" stroke="none" opacity=".85"><ellipse cx="-24" cy="25" rx="5.5" ry="3.5"/>'
              f'<ellipse cx="26" cy="25" rx="5.5" ry="3.5"/></g>')
    mouth_edge = "#ffffff" if dark else PLUM
    p.add(f'<path d="M-6 24Q1 27 8 24Q7 36 1 36Q-5 36 -6 24Z" fill="{PLUM}" stroke="{mouth_edge}" stroke-width="2.5"/>')
    p.add('<path d="M-2.5 33Q1 30.5 4.5 33Q3 35 1 35Q-1 35 -2.5 33Z" fill="#ff8fb1" stroke="none"/>')
    p.add("</g>")
    p.grow(can_place(whole))

    # the puff of mist where the paint leaves the nozzle, widening along the spray, and a few flying drops
    angle = math.radians(CAN_TILT)
    dx, dy = -math.cos(angle), -math.sin(angle)          # the spray's direction: down and to the left
    nx, ny = -dy, dx
    puffs = [(0, 0, 10), (9, -4, 8), (12, 5, 8.5), (20, 0, 9.5), (26, -7, 6.5), (27, 8, 6)]
    mist = [(dx * t + nx * s, dy * t + ny * s, r) for t, s, r in puffs]
    rng = random.Random(n)
    drops = [(dx * t + nx * s, dy * t + ny * s, r) for t, s, r in
             [(36, rng.uniform(-3, 3), 2.4), (33, -13, 1.8), (31, 14, 2), (42, 7, 1.6), (41, -7, 1.5)]]
    p.add('<g stroke="none">' + "".join(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="url(#mist)"/>'
                                        for x, y, r in mist)
          + "".join(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="{colour}" opacity=".85"/>'
                    for x, y, r in drops) + "</g>")
    for x, y, r in mist + drops:
        p.grow(Point(x, y).buffer(r), 0)
    return p.text()


# ---- the brush stamp -----------------------------------------------------------------------------------------

def brush_stamp_svg():
    """One stamp of paint: a white spot whose alpha falls from 1 in the middle to 0 at its edge, in soft rings,
    and a few faint specks at the rim as a spray leaves them. The game recolours it."""
    r = BRUSH_R
    stops = [(0, 1), (0.3, 0.96), (0.45, 0.8), (0.56, 0.62), (0.62, 0.66), (0.72, 0.4), (0.8, 0.3), (0.86, 0.32),
             (0.93, 0.12), (1, 0)]
    gradient = ('<radialGradient id="stamp">' + "".join(
        f'<stop offset="{offset:g}" stop-color="#ffffff" stop-opacity="{alpha:g}"/>' for offset, alpha in stops)
        + "</radialGradient>")
    speck = ('<radialGradient id="speck"><stop stop-color="#ffffff" stop-opacity=".7"/>'
             '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    rng = random.Random(5)
    specks = []
    for k in range(7):
        a = math.tau * k / 7 + rng.uniform(-0.3, 0.3)
        d = r * rng.uniform(0.7, 0.85)
        specks.append(f'<circle cx="{fmt(d * math.cos(a))}" cy="{fmt(d * math.sin(a))}" r="{fmt(rng.uniform(2.5, 3.5))}" fill="url(#speck)"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-r} {-r} {2 * r} {2 * r}">\n'
            f"  <defs>{gradient}{speck}</defs>\n"
            f'  <circle r="{r}" fill="url(#stamp)"/>\n'
            f'  {"".join(specks)}\n'
            "</svg>\n")


# ---- the clips -----------------------------------------------------------------------------------------------

def swatch_y(n):
    return SWATCH_TOP + (n - 1) * SWATCH_STEP


def clips():
    hit_w, hit_h = SWATCH_HIT
    swatches = [{"picture": "strip/backing.svg"}]
    for n in range(1, 22):
        swatches.append({"name": f"s{n}", "x": COLUMN_W // 2, "y": swatch_y(n), "clip": {"stops": "all", "layers": [
            {"rect": [-hit_w // 2, -hit_h // 2, hit_w, hit_h], "alpha": 0},
            {"picture": f"strip/swatch-{n:02d}.svg"}]}})
    x0, y0, w, h = WINDOW
    return {
        "PaintColourStrip": {
            "note": "The colour strip of the paint screen, placed at stage (1070, 100); (0, 0) is the top left corner "
                    "of the window. The game scrolls color_mc upwards by up to 1210 behind the window.",
            "stops": "all",
            "layers": [
                {"picture": "strip/board.svg"},
                {"name": "window", "rect": [x0, y0, w, h]},
                {"name": "color_mc", "clip": "PaintSwatches", "x": STRIP_X, "mask": "window"},
                {"picture": "strip/frame.svg"},
            ]},
        "PaintSwatches": {
            "note": "The strip of 21 swatches s1 .. s21, swatch n in colour n, centred at x 75 and y 40 + (n - 1) * 85 "
                    "of a 150 wide column; each takes taps over 150 x 80.",
            "stops": "all",
            "layers": swatches},
        "SprayCan": {
            "note": "Follows the finger on the paint screen; frame n is colour n. (0, 0) is the nozzle's spray point, "
                    "where the paint lands.",
            "stops": "all",
            "layers": [{"pictures": [f"can/spray-can-{n:02d}.svg" for n in range(1, 22)]}]},
        "PaintBrush": {
            "note": "One stamp of the spray, centred on (0, 0): white, its alpha fading to the edge. The game recolours it.",
            "stops": "all",
            "layers": [{"picture": "brush.svg"}]},
    }


def main():
    write(PAINT / "studio.svg", paint_opacity(studio_svg()))
    write(PAINT / "strip" / "board.svg", board_svg())
    write(PAINT / "strip" / "backing.svg", backing_svg())
    write(PAINT / "strip" / "frame.svg", frame_svg())
    for n in range(1, 22):
        write(PAINT / "strip" / f"swatch-{n:02d}.svg", swatch_svg(n))
        write(PAINT / "can" / f"spray-can-{n:02d}.svg", spray_can_svg(n))
    write(PAINT / "brush.svg", brush_stamp_svg())
    write(PAINT / "paint.clips.json", clips_text(clips()))


if __name__ == "__main__":
    main()
