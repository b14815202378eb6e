#!/usr/bin/python3
"""Draws tool board 3 (a new pedal and an oiled chain) and writes its clips file.

The story: a pedal is broken. The magnifier opens a close-up of the crank, the wrench turns the old pedal off,
the new pedal goes on, the hammer taps it tight in four taps, the close-up closes, and the oil can oils the chain
until it shines.

Writes, under assets/art/boards/board3/:
  backdrop.svg          the workshop corner behind the board, 1280 x 768, pale and without outlines
  tool-N.svg            the five tools (1 magnifier, 2 wrench, 3 new pedal, 4 hammer, 5 oil can), each with the
                        point where it works at (0, 0)
  panel-board.svg       the board of the tool panel, in the panel's coordinates
  button.svg            the round button under a tool, centred on its origin
  lens-inside.svg       what the close-up shows behind the pedal: the chainring and the big crank arm end
  lens-rim.svg          the close-up's rim, glint and magnifier handle, centred on the window
  pedal-old.svg         the bent, dull old pedal, centred on its spindle
  nut-old.svg           the old pedal's rusty nut that the wrench turns
  pedal-new.svg         the new pedal, centred on its spindle (also the carried tool 3)
  turn-arrow.svg        the round arrow that shows the wrench turning
  pop-star.svg          the little star of a tap or of a pedal coming off
  sparkles.svg          the shine of a job that is done
  hit-ring.svg          the pulsing ring of a tap point
  chain-dull.svg        the dull chain between the chainring and the rear cog, in the chain's coordinates
  chain-shiny.svg       the same chain, oiled
  oil-drop.svg          a golden drop of oil
  loader-track.svg      the loader's empty bar, and loader-fill.svg its full fill
  bubbles.svg           a few soap bubbles, a small decoration
  hint-card.svg         the rounded card of a hint, and replay.svg its round arrow button
  tip-arrow.svg         the little arrow of the wrench hint
and assets/art/boards/board3.clips.json.

The bicycle is copied from the clip `bike1` of the bicycles' clips file, so that the game puts the chosen model,
parts and paint on it. Coordinates that the game relies on are the constants below.

Run it with the system's Python 3 (it needs python3-shapely), from anywhere; it writes the same files each time.
"""
import json
import math
import pathlib
import sys

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import (BLUSH, CHROME, CHROME_SHADE, CREAM, GREEN, ORANGE, PINK, PLUM, TEAL, VIOLET, WHITE,  # noqa: E402
                     YELLOW, Picture, clips_text, ellipse, fmt, light_colour, line_d, path_d, rounded_box,
                     shade_colour, shade_within, tube, write)

ROOT = pathlib.Path(__file__).resolve().parents[3]
ART = ROOT / "assets" / "art"
OUT = ART / "boards" / "board3"
CLIPS = ART / "boards" / "board3.clips.json"
BICYCLES = ART / "bicycles" / "bicycles.clips.json"
DIR = "board3/"                     # pictures, relative to the clips file
HAND = "../controls/hand.svg"       # the game's pointing hand: fingertip at (0, 0), pointing up

STAGE_W, STAGE_H = 1280, 768
BIKE = (310, 258)                   # the bicycle's origin on the stage
CRANK = (352, 300)                  # bottom bracket, in bicycle coordinates
CHAIN_AT = (470, 320)               # the chain clip's origin, in bicycle coordinates
CHAINRING = ((352, 300), 34)        # where the chain runs round, in bicycle coordinates (as the models draw it)
COG = ((575, 295), 14)
FLOOR_Y = BIKE[1] + 453             # where the tyres touch the floor on the stage

PANEL_AT = (300, 0)                 # the tool panel, out of view; the game slides it to (0, 0)
BUTTON_X, BUTTON_YS = 1180, (230, 390, 550)
BUTTON_R = 60
PAGES = [[1, 2], [3, 4], [5]]       # the tools on each page of the panel
OBJ_AT, LOADER_AT, HAND_AT = (640, 380), (640, 110), (640, 300)
ZOOM_AT = (880, 300)                # the close-up, on the board
LENS_R = 172                        # the close-up's window; its rim runs out to RIM_R
RIM_R = 196
SEAT = (-10, 10)                    # the crank arm's end, where the pedal sits, in the close-up's coordinates
CHAINRING_IN_LENS = ((-118, -100), 78)
PEDAL_HALF = 90                     # half the pedal's length
HAMMER_SCALE = 0.8                  # the hammer in the close-up
HAMMER_GRIP = (48, 150)             # where the hand holds the hammer, in the hammer's coordinates

RUST = "#b5734e"
DULL = "#9c8c84"
OIL = "#ffbf1f"
GLASS = "#d9f4f7"
YELLOW_SHADE = shade_colour(YELLOW)
VIOLET_LIGHT = light_colour(VIOLET)


# ---- drawing helpers -----------------------------------------------------------------------------------------

def part(p, shape, base, shade=None, light=None, gloss=None, width=5):
    """A toy part: base colour, its shade at the lower right, an optional gloss stroke, then the outline."""
    p.toy(shape, base, shade=shade)
    if gloss:
        p.add(f'<path d="{line_d(gloss)}" fill="none" stroke="{light or light_colour(base)}" '
              f'stroke-width="{fmt(width)}"/>')
    p.outline_of(shape)


def face(p, cx, cy, size=1.0, sad=False):
    """Two glinting eyes, rosy cheeks and a smile (or, for a broken thing, a frown)."""
    ex = 9 * size
    p.add(f'<g fill="{PLUM}" stroke="none"><ellipse cx="{fmt(cx - ex)}" cy="{fmt(cy)}" rx="{fmt(4 * size)}" '
          f'ry="{fmt(5.2 * size)}"/><ellipse cx="{fmt(cx + ex)}" cy="{fmt(cy)}" rx="{fmt(4 * size)}" '
          f'ry="{fmt(5.2 * size)}"/></g>')
    p.add(f'<g fill="#ffffff" stroke="none"><circle cx="{fmt(cx - ex - 1.3 * size)}" cy="{fmt(cy - 2 * size)}" '
          f'r="{fmt(1.7 * size)}"/><circle cx="{fmt(cx + ex - 1.3 * size)}" cy="{fmt(cy - 2 * size)}" '
          f'r="{fmt(1.7 * size)}"/></g>')
    if not sad:
        p.add(f'<g fill="{BLUSH}" stroke="none" opacity=".85"><ellipse cx="{fmt(cx - ex - 6 * size)}" '
              f'cy="{fmt(cy + 7 * size)}" rx="{fmt(4.5 * size)}" ry="{fmt(3 * size)}"/><ellipse '
              f'cx="{fmt(cx + ex + 6 * size)}" cy="{fmt(cy + 7 * size)}" rx="{fmt(4.5 * size)}" '
              f'ry="{fmt(3 * size)}"/></g>')
    mouth_y, bend = (cy + 11 * size, -5 * size) if sad else (cy + 6 * size, 6 * size)
    p.add(f'<path d="M{fmt(cx - 5 * size)} {fmt(mouth_y)}Q{fmt(cx)} {fmt(mouth_y + bend)} {fmt(cx + 5 * size)} '
          f'{fmt(mouth_y)}" fill="none" stroke-width="{fmt(3 * size)}"/>')
    if sad:
        p.add(f'<path d="M{fmt(cx - ex - 6 * size)} {fmt(cy - 8 * size)}l{fmt(7 * size)} {fmt(2.5 * size)}'
              f'M{fmt(cx + ex + 6 * size)} {fmt(cy - 8 * size)}l{fmt(-7 * size)} {fmt(2.5 * size)}" fill="none" '
              f'stroke-width="{fmt(2.5 * size)}"/>')


def star_shape(cx, cy, r, inner=0.45, points=5, turn=-90):
    return Polygon([(cx + (r if i % 2 == 0 else r * inner) * math.cos(math.radians(turn + i * 180 / points)),
                     cy + (r if i % 2 == 0 else r * inner) * math.sin(math.radians(turn + i * 180 / points)))
                    for i in range(points * 2)]).buffer(1.5, 4)


def hexagon(cx, cy, r, turn=0.0):
    return Polygon([(cx + r * math.cos(math.radians(60 * i + turn)), cy + r * math.sin(math.radians(60 * i + turn)))
                    for i in range(6)]).buffer(2, 4)


def arc_points(cx, cy, r, a0, a1, steps=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def sparkle_d(cx, cy, r):
    """A four-pointed twinkle as path data."""
    k = r * 0.22
    return (f"M{fmt(cx)} {fmt(cy - r)}Q{fmt(cx + k)} {fmt(cy - k)} {fmt(cx + r)} {fmt(cy)}"
            f"Q{fmt(cx + k)} {fmt(cy + k)} {fmt(cx)} {fmt(cy + r)}Q{fmt(cx - k)} {fmt(cy + k)} {fmt(cx - r)} "
            f"{fmt(cy)}Q{fmt(cx - k)} {fmt(cy - k)} {fmt(cx)} {fmt(cy - r)}Z")


# ---- the tools -----------------------------------------------------------------------------------------------

def magnifier_svg():
    """The magnifier: the middle of its glass at (0, 0), the handle down to the right."""
    p = Picture()
    handle = tube([(44, 44), (118, 118)], 30)
    collar = tube([(40, 40), (56, 56)], 40)
    part(p, handle, PINK, gloss=[(60, 52), (100, 92)])
    part(p, collar, YELLOW)
    glass = Point(0, 0).buffer(48, 32)
    p.fill(glass, GLASS, ' opacity=".92"', outline=False)
    p.add(f'<path d="{line_d(arc_points(0, 0, 33, 200, 260, 10))}" fill="none" stroke="#ffffff" '
          f'stroke-width="9" opacity=".9"/>')
    p.add('<circle cx="14" cy="-20" r="5" fill="#ffffff" stroke="none" opacity=".9"/>')
    rim = Point(0, 0).buffer(62, 32).difference(glass)
    part(p, rim, VIOLET, gloss=arc_points(0, 0, 56, 195, 250, 10), width=5)
    p.outline_of(glass)
    return p.text()


def wrench_shape():
    """The open-end wrench: its jaw round (0, 0), opening upwards, the handle down to a ring end."""
    head = ellipse(0, 6, 44, 42)
    slot = unary_union([box(-21, -80, 21, 0), Point(0, 0).buffer(21, 24)])
    head = head.difference(slot).buffer(-4, 12).buffer(4, 12)
    handle = rounded_box(-17, 30, 17, 160, 17)
    ring = Point(0, 164).buffer(27, 32).difference(hexagon(0, 164, 13))
    return unary_union([head, handle, ring]).buffer(3, 12).buffer(-3, 12)


def wrench_svg():
    p = Picture()
    shape = wrench_shape()
    part(p, shape, TEAL, gloss=[(-34, 10), (-30, -12), (-24, -24)], width=6)
    p.add(f'<path d="{line_d([(-8, 62), (-8, 130)])}" fill="none" stroke="{light_colour(TEAL)}" stroke-width="5"/>')
    face(p, 0, 92, 0.8)
    return p.text()


def pedal_shape(half=PEDAL_HALF, height=60):
    body = rounded_box(-half, -height / 2, half, height / 2, 16)
    teeth = unary_union([box(x - 5, -height / 2 - 7, x + 5, height / 2 + 7) for x in (-66, -40, 40, 66)])
    return unary_union([body, teeth.buffer(2, 6)])


def new_pedal_svg():
    """The new pedal, shiny violet with orange reflectors, centred on its spindle's nut."""
    p = Picture()
    shape = pedal_shape()
    part(p, shape, VIOLET, gloss=[(-74, -16), (-30, -16)], light=VIOLET_LIGHT, width=6)
    for x in (-66, 66):
        reflector = rounded_box(x - 10, -12, x + 10, 12, 6)
        part(p, reflector, ORANGE)
    nut = hexagon(0, 0, 19, 30)
    part(p, nut, CHROME, shade=CHROME_SHADE)
    p.add(f'<circle cx="0" cy="0" r="6" fill="{CHROME_SHADE}" stroke="none"/>')
    face(p, -34, -2, 0.75)
    p.add(f'<path d="{sparkle_d(52, -18, 9)}" fill="#ffffff" stroke="none"/>')
    return p.text()


def old_pedal_shape():
    """The old pedal, bent up at its outer half."""
    left = pedal_shape().intersection(box(-120, -60, 0, 60))
    right = affinity.rotate(pedal_shape().intersection(box(0, -60, 120, 60)), -26, origin=(0, 18))
    right = right.difference(box(58, -60, 72, -20))           # a broken tooth
    return unary_union([left, right, Point(0, 0).buffer(26, 24)]).buffer(2, 8).buffer(-2, 8)


def old_pedal_svg():
    p = Picture()
    shape = old_pedal_shape()
    part(p, shape, DULL, shade="#7d6c6a")
    for x, y, r in [(-60, 10, 8), (-20, 16, 5), (38, -6, 7), (70, -24, 5), (-76, -12, 4)]:
        p.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{RUST}" stroke="none" opacity=".9"/>')
    p.add(f'<path d="M18 -26l8 12-6 8 9 12" fill="none" stroke-width="4"/>')     # a crack
    p.outline_of(shape)
    face(p, -42, -4, 0.75, sad=True)
    return p.text()


def old_nut_svg():
    p = Picture()
    nut = hexagon(0, 0, 19, 30)
    part(p, nut, "#b99880", shade="#8f6f5f")
    p.add(f'<circle cx="5" cy="5" r="5" fill="{RUST}" stroke="none"/>')
    p.add('<circle cx="0" cy="0" r="6" fill="#7d6260" stroke="none"/>')
    return p.text()


def hammer_shape():
    """The hammer: the middle of its striking face at (0, 0), facing left; the handle runs down."""
    head = rounded_box(0, -30, 96, 30, 13)
    face_cap = rounded_box(-6, -24, 14, 24, 8)
    handle = rounded_box(34, 20, 62, 182, 14)
    return head, face_cap, handle


def hammer_svg():
    p = Picture()
    head, face_cap, handle = hammer_shape()
    part(p, handle, ORANGE, gloss=[(42, 44), (42, 120)])
    grip = rounded_box(31, 126, 65, 186, 16)
    part(p, grip, PINK)
    p.add(f'<path d="M34 142h28M34 158h28M34 174h28" fill="none" stroke="{shade_colour(PINK)}" stroke-width="4"/>')
    p.outline_of(grip)
    part(p, head, VIOLET, gloss=[(22, -18), (72, -18)], light=VIOLET_LIGHT)
    part(p, face_cap, CHROME, shade=CHROME_SHADE)
    face(p, 58, -2, 0.85)
    return p.text()


def oil_can_shapes():
    """The oil can: the tip of its spout at (0, 0), the can down to the right."""
    spout = Polygon([(-3, -6), (4, 4), (84, 84), (70, 64)]).buffer(4, 8)
    body = unary_union([rounded_box(60, 96, 176, 164, 14), ellipse(118, 98, 60, 30)])
    cap = rounded_box(102, 54, 134, 76, 6)
    neck = rounded_box(108, 70, 128, 86, 3)
    handle = LineString([(166, 96), (204, 90), (206, 138), (174, 144)]).buffer(9, 12)
    return spout, body, cap, neck, handle


def oil_can_svg():
    p = Picture()
    spout, body, cap, neck, handle = oil_can_shapes()
    part(p, handle, TEAL)
    part(p, spout, CHROME, shade=CHROME_SHADE)
    part(p, neck, CHROME, shade=CHROME_SHADE)
    part(p, cap, PINK)
    part(p, body, YELLOW, shade=YELLOW_SHADE, gloss=[(74, 128), (74, 108), (94, 86)], light="#fff4c2", width=7)
    band = body.intersection(box(40, 134, 190, 146))
    p.fill(band, TEAL, outline=False)
    p.outline_of(body)
    # a golden drop in a little circle on the can: what is inside
    face(p, 132, 112, 0.9)
    return p.text()


TOOLS = [("magnifier", magnifier_svg), ("wrench", wrench_svg), ("pedal", new_pedal_svg), ("hammer", hammer_svg),
         ("oil-can", oil_can_svg)]


def view_box(text):
    """The viewBox of a written picture, as (x, y, width, height)."""
    start = text.index('viewBox="') + 9
    return tuple(float(v) for v in text[start:text.index('"', start)].split())


# ---- the panel -----------------------------------------------------------------------------------------------

def panel_board_svg():
    p = Picture()
    board = rounded_box(1090, 110, 1270, 660, 30)
    part(p, board, "#c9b3ff", shade="#ad93ef")
    inner = rounded_box(1108, 128, 1252, 642, 20)
    p.fill(inner, CREAM, outline=False)
    p.add(f'<path d="{path_d(inner)}" fill="none" stroke="#e4d6ff" stroke-width="4"/>')
    for y in (124, 646):
        p.add(f'<circle cx="1180" cy="{y - 2}" r="6" fill="{CHROME}" stroke-width="3"/>')
    return p.text()


def button_svg():
    p = Picture()
    ring = Point(0, 0).buffer(BUTTON_R, 48)
    part(p, ring, TEAL)
    disc = Point(-2, -3).buffer(BUTTON_R - 12, 48)
    p.fill(disc, "#fffaf0", outline=False)
    p.add(f'<path d="{line_d(arc_points(0, 0, BUTTON_R - 6, 200, 250, 10))}" fill="none" '
          f'stroke="{light_colour(TEAL)}" stroke-width="5"/>')
    p.add(f'<path d="{path_d(disc)}" fill="none" stroke="{shade_colour(TEAL, 0.15)}" stroke-width="3"/>')
    return p.text()


# ---- the close-up --------------------------------------------------------------------------------------------

def lens_inside_svg():
    p = Picture()
    window = Point(0, 0).buffer(LENS_R + 4, 64)
    p.defs.append('<radialGradient id="lensBack" cx=".4" cy=".35" r=".75"><stop stop-color="#fffaf0"/>'
                  '<stop offset="1" stop-color="#f3dfc8"/></radialGradient>')
    p.add(f'<path d="{path_d(window)}" fill="url(#lensBack)" stroke="none"/>')
    # a pale bit of the frame behind the crank, and the floor far below
    frame = tube([(-230, 40), (240, -150)], 70).intersection(window)
    p.fill(frame, "#eadff5", outline=False)
    p.fill(box(-200, 120, 200, 200).intersection(window), "#ecd6b8", outline=False)
    (cx, cy), r = CHAINRING_IN_LENS
    teeth = unary_union([Point(cx + (r + 8) * math.cos(math.radians(a)), cy + (r + 8) * math.sin(math.radians(a)))
                         .buffer(9, 8) for a in range(0, 360, 10)])
    ring = unary_union([Point(cx, cy).buffer(r, 64), teeth]).difference(unary_union(
        [Point(cx + 58 * math.cos(math.radians(a)), cy + 58 * math.sin(math.radians(a))).buffer(20, 16)
         for a in range(0, 360, 72)]))
    ring = ring.intersection(window)
    part(p, ring, CHROME, shade=CHROME_SHADE)
    # the chain on the ring's teeth
    links = [Point(cx + (r + 6) * math.cos(math.radians(a)), cy + (r + 6) * math.sin(math.radians(a))).buffer(8, 8)
             for a in range(-100, 0, 9)]
    chain = unary_union(links).intersection(window)
    part(p, chain, "#8a7f99", shade="#6d6382")
    sx, sy = SEAT
    arm = unary_union([tube([(cx, cy), (sx, sy)], 58), Point(sx, sy).buffer(40, 32)]).intersection(window)
    part(p, arm, "#aab4d2", shade="#8792b5", gloss=[(-150, -100), (-84, -42)], light="#ffffff", width=6)
    bolt = Point(cx, cy).buffer(26, 24).intersection(window)
    part(p, bolt, CHROME, shade=CHROME_SHADE)
    stub = Point(sx, sy).buffer(16, 24)
    part(p, stub, "#e8edf8", shade=CHROME_SHADE)
    p.add(f'<path d="M{sx - 10} {sy - 6}h20M{sx - 12} {sy}h24M{sx - 10} {sy + 6}h20" fill="none" '
          f'stroke="{CHROME_SHADE}" stroke-width="2.5"/>')
    return p.text((-RIM_R, -RIM_R, 2 * RIM_R, 2 * RIM_R))


def lens_rim_svg():
    p = Picture()
    rim = Point(0, 0).buffer(RIM_R, 96).difference(Point(0, 0).buffer(LENS_R, 96))
    angle = math.radians(135)
    ux, uy = math.cos(angle), math.sin(angle)
    handle = tube([(ux * (RIM_R + 14), uy * (RIM_R + 14)), (ux * (RIM_R + 150), uy * (RIM_R + 150))], 48)
    collar = tube([(ux * (RIM_R - 4), uy * (RIM_R - 4)), (ux * (RIM_R + 26), uy * (RIM_R + 26))], 64)
    part(p, handle, PINK, gloss=[(ux * (RIM_R + 40) + 10, uy * (RIM_R + 40) + 10),
                                 (ux * (RIM_R + 130) + 10, uy * (RIM_R + 130) + 10)], width=7)
    part(p, collar, YELLOW, shade=YELLOW_SHADE)
    part(p, rim, VIOLET, gloss=arc_points(0, 0, RIM_R - 10, 200, 250, 16), light=VIOLET_LIGHT, width=7)
    # the glass's glint at the upper left
    p.add(f'<path d="{line_d(arc_points(0, 0, LENS_R - 22, 205, 245, 12))}" fill="none" stroke="#ffffff" '
          f'stroke-width="12" opacity=".55"/>')
    p.add(f'<path d="{line_d(arc_points(0, 0, LENS_R - 22, 252, 262, 4))}" fill="none" stroke="#ffffff" '
          f'stroke-width="12" opacity=".55"/>')
    return p.text()


def turn_arrow_svg():
    """A round arrow round (0, 0) that turns anticlockwise, as the wrench does."""
    p = Picture()
    r = 118
    band = LineString(arc_points(0, 0, r, 200, 320, 30)).buffer(9, 12)
    a = math.radians(200)
    tip = (r * math.cos(a), r * math.sin(a))
    tangent = (math.sin(a), -math.cos(a))           # anticlockwise on screen
    normal = (math.cos(a), math.sin(a))
    head = Polygon([(tip[0] + tangent[0] * 30, tip[1] + tangent[1] * 30),
                    (tip[0] + normal[0] * 22, tip[1] + normal[1] * 22),
                    (tip[0] - normal[0] * 22, tip[1] - normal[1] * 22)]).buffer(3, 6)
    part(p, unary_union([band, head]), YELLOW, shade=YELLOW_SHADE)
    return p.text()


def pop_star_svg():
    p = Picture()
    star = star_shape(0, 0, 30)
    part(p, star, YELLOW, shade=YELLOW_SHADE)
    rays = "".join(f"M{fmt(40 * math.cos(math.radians(a)))} {fmt(40 * math.sin(math.radians(a)))}"
                   f"L{fmt(54 * math.cos(math.radians(a)))} {fmt(54 * math.sin(math.radians(a)))}"
                   for a in range(-90, 270, 45))
    p.add(f'<path d="{rays}" fill="none" stroke="{ORANGE}" stroke-width="6"/>')
    p.grow(Point(0, 0).buffer(57))
    return p.text()


def sparkles_svg():
    p = Picture()
    spots = [(-60, -40, 22), (58, -30, 18), (10, 40, 14), (-20, -70, 10), (80, 26, 10), (-84, 20, 12)]
    for x, y, r in spots:
        p.add(f'<path d="{sparkle_d(x, y, r + 4)}" fill="{PLUM}" stroke="none"/>')
        p.add(f'<path d="{sparkle_d(x, y, r)}" fill="{YELLOW if r > 15 else "#ffffff"}" stroke="none"/>')
        p.grow(Point(x, y).buffer(r + 5))
    return p.text()


def hit_ring_svg():
    p = Picture()
    ring = Point(0, 0).buffer(44, 48).difference(Point(0, 0).buffer(34, 48))
    p.fill(ring, YELLOW, outline=False)
    p.outline_of(ring, 4)
    p.add('<circle cx="0" cy="0" r="39" fill="none" stroke="#ffffff" stroke-width="3" stroke-dasharray="8 10"/>')
    return p.text()


# ---- the chain -----------------------------------------------------------------------------------------------

def chain_points(step=14.5):
    """Points round the chain's loop, in the chain clip's coordinates: over the chainring's top, along the upper
    run to the cog, round it and back along the lower run."""
    (ax, ay), ar = CHAINRING
    (bx, by), br = COG
    ax, ay, bx, by = ax - CHAIN_AT[0], ay - CHAIN_AT[1], bx - CHAIN_AT[0], by - CHAIN_AT[1]
    path = ([(ax, ay - ar), (bx, by - br)] + arc_points(bx, by, br, -90, 90, 10)[1:] +
            [(ax, ay + ar)] + arc_points(ax, ay, ar, 90, 270, 16)[1:])
    line = LineString(path)
    count = int(line.length // step)
    return [line.interpolate(i * line.length / count) for i in range(count)]


def chain_svg(shiny):
    p = Picture()
    points = chain_points()
    plates = [[], []]
    for i, a in enumerate(points):
        b = points[(i + 1) % len(points)]
        plates[i % 2].append(tube([(a.x, a.y), (b.x, b.y)], 12 if i % 2 else 15, 8))
    outer, inner = unary_union(plates[0]), unary_union(plates[1])
    whole = unary_union([outer, inner])
    if shiny:
        p.fill(inner, "#93a3cf", outline=False)
        p.fill(outer, CHROME, outline=False)
    else:
        p.fill(inner, "#7f716e", outline=False)
        p.fill(outer, DULL, outline=False)
    p.outline_of(whole, 4)
    pins = "".join(f"M{fmt(q.x)} {fmt(q.y)}h.1" for q in points)
    p.add(f'<path d="{pins}" fill="none" stroke="{PLUM if shiny else "#5f4f57"}" stroke-width="5"/>')
    if shiny:
        (ax, ay), ar = CHAINRING
        ox, oy = CHAIN_AT
        top = [(ax - ox + 10, ay - oy - ar - 2), (COG[0][0] - ox - 10, COG[0][1] - oy - COG[1] - 2)]
        p.add(f'<path d="{line_d(top)}" fill="none" stroke="#ffffff" stroke-width="3" stroke-dasharray="16 12"/>')
        for x, y, r in [(-70, -62, 13), (30, -52, 10), (90, -52, 8), (-20, 12, 9)]:
            p.add(f'<path d="{sparkle_d(x, y, r)}" fill="#ffffff" stroke="{PLUM}" stroke-width="2"/>')
    else:
        for i in range(3, len(points), 5):
            q = points[i]
            p.add(f'<circle cx="{fmt(q.x + 2)}" cy="{fmt(q.y + 1)}" r="4.5" fill="{RUST}" stroke="none"/>')
    return p.text()


def oil_drop_svg():
    p = Picture()
    drop = Polygon([(0, -14)] + [(8.5 * math.cos(math.radians(a)), 4 + 8.5 * math.sin(math.radians(a)))
                                 for a in range(-30, 211, 15)]).buffer(1, 6)
    p.fill(drop, OIL, outline=False)
    p.fill(shade_within(drop, (-3, -4)), "#e59b12", outline=False)
    p.outline_of(drop, 3.5)
    p.add('<circle cx="-3" cy="2" r="2.5" fill="#fff3c4" stroke="none"/>')
    return p.text()


# ---- small pieces --------------------------------------------------------------------------------------------

def loader_track_svg():
    p = Picture()
    track = rounded_box(-110, -18, 110, 18, 18)
    p.fill(track, "#efe6ff")
    p.outline_of(track)
    return p.text()


def loader_fill_svg():
    p = Picture()
    fill = rounded_box(-104, -12, 104, 12, 12)
    p.fill(fill, GREEN, outline=False)
    p.add(f'<path d="M-94 -5H94" fill="none" stroke="{light_colour(GREEN)}" stroke-width="4"/>')
    p.grow(fill, 0)
    return p.text((-110, -18, 220, 36))


def bubbles_svg():
    p = Picture()
    for x, y, r in [(0, 0, 16), (24, -20, 10), (-18, -30, 8), (10, -46, 6)]:
        p.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e6f7ff" fill-opacity=".75" stroke="#8fc9e8" '
              f'stroke-width="2.5"/>')
        p.add(f'<path d="{line_d(arc_points(x, y, r * 0.62, 200, 250, 6))}" fill="none" stroke="#ffffff" '
              f'stroke-width="{fmt(max(2, r / 4))}"/>')
        p.grow(Point(x, y).buffer(r + 2), 0)
    return p.text()


def hint_card_svg():
    p = Picture()
    card = rounded_box(-150, -100, 150, 100, 26)
    p.fill(card, "#fffaf0", outline=False)
    p.add(f'<path d="{path_d(card)}" fill="none" stroke="#c9b3ff" stroke-width="6"/>')
    p.grow(card, 4)
    return p.text()


def replay_svg():
    p = Picture()
    disc = Point(0, 0).buffer(26, 32)
    part(p, disc, GREEN)
    band = LineString(arc_points(0, 0, 13, -60, 220, 24)).buffer(3.5, 8)
    a = math.radians(-60)
    tip = (13 * math.cos(a), 13 * math.sin(a))
    head = Polygon([(tip[0] + 9, tip[1] + 4), (tip[0] - 6, tip[1] - 8), (tip[0] - 3, tip[1] + 9)])
    p.fill(unary_union([band, head]), WHITE, outline=False)
    return p.text()


def tip_arrow_svg():
    """A small arrow that points to the left, the way the wrench goes onto the pedal."""
    p = Picture()
    arrow = unary_union([rounded_box(-6, -7, 34, 7, 7),
                         Polygon([(-22, 0), (-2, -18), (-2, 18)]).buffer(3, 6)])
    part(p, arrow, GREEN)
    return p.text()


def backdrop_svg():
    """The workshop corner: a back wall with a pegboard and a shelf, a side wall with a window at the right,
    and a wooden floor. Pale and without outlines."""
    corner_x, wall_foot = 1010, 590
    out = []
    add = out.append
    defs = [
        '<linearGradient id="wall" x2="0" y2="1"><stop stop-color="#f1e8fc"/><stop offset="1" stop-color="#e3d5f7"/>'
        '</linearGradient>',
        '<linearGradient id="side" x2="1"><stop stop-color="#ddd0f2"/><stop offset="1" stop-color="#ebe2fa"/>'
        '</linearGradient>',
        f'<linearGradient id="floor" x1="0" y1="{wall_foot}" x2="0" y2="{STAGE_H}" gradientUnits="userSpaceOnUse">'
        '<stop stop-color="#e6c39a"/><stop offset="1" stop-color="#f3dbb9"/></linearGradient>',
        '<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#bfe6fb"/><stop offset="1" stop-color="#eaf8ff"/>'
        '</linearGradient>',
        '<radialGradient id="soft"><stop stop-color="#6d6080" stop-opacity=".24"/><stop offset=".6" '
        'stop-color="#6d6080" stop-opacity=".1"/><stop offset="1" stop-color="#6d6080" stop-opacity="0"/>'
        '</radialGradient>',
        '<radialGradient id="glow"><stop stop-color="#fff6c8" stop-opacity=".8"/><stop offset="1" '
        'stop-color="#fff6c8" stop-opacity="0"/></radialGradient>',
    ]
    add(f'<rect width="{corner_x}" height="{wall_foot}" fill="url(#wall)"/>')
    add('<path d="' + "".join(f"M{x} 0V{wall_foot}" for x in range(80, corner_x, 140)) +
        '" stroke="#e6dbf6" stroke-width="3"/>')
    # a panelled lower wall with a rail, deeper than the wall above, so that the room has a floor to stand on
    add(f'<rect y="430" width="{corner_x}" height="{wall_foot - 430}" fill="#d8cbf3"/>')
    add('<path d="' + "".join(f"M{x} 452h112v118h-112z" for x in range(24, corner_x - 100, 140)) +
        '" fill="#e2d7f7" stroke="#cbbcec" stroke-width="3"/>')
    add(f'<rect y="420" width="{corner_x}" height="16" rx="6" fill="#c7b6ee"/>')
    add(f'<rect y="420" width="{corner_x}" height="5" rx="2.5" fill="#ece4fb"/>')
    # the side wall, running towards the viewer
    add(f'<path d="M{corner_x} 0H{STAGE_W}V{wall_foot + 150}L{corner_x} {wall_foot}z" fill="url(#side)"/>')
    add(f'<path d="M{corner_x} 0V{wall_foot}" stroke="#d3c3ec" stroke-width="6"/>')
    # a window in the side wall, in perspective
    add('<path d="M1060 96L1232 64V330L1060 320z" fill="#f6ecff"/>')
    add('<path d="M1074 110L1218 84V314L1074 306z" fill="url(#sky)"/>')
    add('<path d="M1074 250Q1130 220 1218 236V314L1074 306z" fill="#c9ebc9"/>')
    add('<circle cx="1180" cy="140" r="26" fill="#fff1a8"/>')
    add('<path d="M1146 97V310M1074 208L1218 198" stroke="#f6ecff" stroke-width="10"/>')
    add('<path d="M1052 330L1240 342V356L1052 342z" fill="#d8c8f0"/>')
    # the pegboard with pale tools
    bx0, by0, bx1, by1 = 60, 60, 520, 330
    add(f'<rect x="{bx0 - 10}" y="{by0 - 10}" width="{bx1 - bx0 + 20}" height="{by1 - by0 + 20}" rx="16" '
        f'fill="#e2bb8e"/>')
    add(f'<rect x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="{by1 - by0}" rx="10" fill="#f3d7b0"/>')
    holes = "".join(f"M{x} {y}h.1" for x in range(bx0 + 22, bx1 - 10, 30) for y in range(by0 + 20, by1 - 10, 30))
    add(f'<path d="{holes}" stroke="#dcb185" stroke-width="6" stroke-linecap="round"/>')
    add('<g transform="translate(120 110) rotate(-8)"><path d="M-7 0h14v90a7 7 0 0 1 -14 0z" fill="#8fd9d3"/>'
        '<path d="M-17 -6a18 18 0 1 1 34 0l-8 -4v-14h-18v14z" fill="#8fd9d3"/></g>')
    add('<g transform="translate(200 100)"><rect x="-6" y="0" width="12" height="96" rx="6" fill="#ffd98a"/>'
        '<rect x="-32" y="-16" width="64" height="26" rx="8" fill="#c3aaf7"/></g>')
    add('<g transform="translate(290 96)"><rect x="-12" y="0" width="24" height="46" rx="9" fill="#ffa9c9"/>'
        '<rect x="-3" y="46" width="6" height="50" fill="#e4e9f5"/></g>')
    add('<g transform="translate(350 96)"><rect x="-12" y="0" width="24" height="46" rx="9" fill="#8fd9d3"/>'
        '<rect x="-3" y="46" width="6" height="50" fill="#e4e9f5"/></g>')
    # spare pedals and a chain hanging on the pegboard: this is where bicycles are mended
    add('<g transform="translate(440 110)" fill="#c9b5fa"><rect x="-36" y="0" width="72" height="26" rx="9"/>'
        '<rect x="-36" y="46" width="72" height="26" rx="9"/></g>')
    add('<path d="M410 104q30 -30 60 0M410 150q30 -30 60 0" fill="none" stroke="#d9c4a8" stroke-width="4"/>')
    add('<path d="M90 250q120 70 240 0" fill="none" stroke="#a99cc4" stroke-width="10" stroke-dasharray="9 5"/>')
    add('<path d="' + "".join(f"M{x} {y}v-12" for x, y in [(120, 100), (200, 100), (290, 96), (350, 96),
                                                           (440, 100), (90, 250), (330, 250)]) +
        '" stroke="#cdb08f" stroke-width="5" stroke-linecap="round"/>')
    # a shelf with tins, at the right of the back wall
    add('<rect x="640" y="200" width="300" height="14" rx="5" fill="#e3c49f"/>')
    add('<rect x="640" y="200" width="300" height="5" rx="2.5" fill="#f4e0c6"/>')
    add('<path d="M680 214l20 30M900 214l-20 30" stroke="#e3c49f" stroke-width="8" stroke-linecap="round"/>')
    for x, w, h, colour in [(660, 50, 62, "#ffabc6"), (722, 44, 48, "#ffd98a"), (780, 56, 70, "#8fd9d3"),
                            (852, 46, 54, "#c3aaf7")]:
        add(f'<rect x="{x}" y="{200 - h}" width="{w}" height="{h}" rx="8" fill="{colour}"/>'
            f'<rect x="{x + 6}" y="{200 - h * 0.62}" width="{w - 12}" height="{h * 0.3:.0f}" rx="4" '
            f'fill="#fff6ea" opacity=".8"/>')
    add('<path d="M905 146l26 -22l4 5l-22 24z" fill="#f7d9a6"/>')
    # a hanging lamp
    add('<path d="M600 0v70" stroke="#d8c3b0" stroke-width="4"/>')
    add('<ellipse cx="600" cy="124" rx="80" ry="44" fill="url(#glow)"/>')
    add('<path d="M566 104q0 -34 34 -34t34 34z" fill="#6fcfc8"/><circle cx="600" cy="108" r="10" fill="#fff6c8"/>')
    # the floor
    add(f'<path d="M0 {wall_foot}H{corner_x}L{STAGE_W} {wall_foot + 150}V{STAGE_H}H0z" fill="url(#floor)"/>')
    joints = []
    for y in (620, 656, 704, 760):
        joints.append(f"M0 {y}H{corner_x + (y - wall_foot) * 1.8:.0f}L{STAGE_W} {y + (STAGE_W - corner_x) * 0.2:.0f}")
    for k in range(-6, 8):
        x_top = 520 + k * 110
        joints.append(f"M{x_top} {wall_foot}L{520 + k * 190} {STAGE_H}")
    add(f'<path d="{"".join(joints)}" fill="none" stroke="#e0c39f" stroke-width="2.5"/>')
    add(f'<rect y="{wall_foot - 12}" width="{corner_x}" height="14" fill="#e6c9a6"/>')
    add(f'<path d="M{corner_x} {wall_foot - 12}L{STAGE_W} {wall_foot + 136}V{wall_foot + 152}L{corner_x} '
        f'{wall_foot + 2}z" fill="#e6c9a6"/>')
    # a round rug under the bicycle, teal with a pink middle and a stitched border, and the bicycle's soft shadow
    add(f'<ellipse cx="640" cy="{FLOOR_Y + 6}" rx="486" ry="52" fill="#d9b287" opacity=".55"/>')
    add(f'<ellipse cx="640" cy="{FLOOR_Y}" rx="480" ry="50" fill="#8fd9d3"/>')
    add(f'<ellipse cx="640" cy="{FLOOR_Y}" rx="444" ry="38" fill="#ffc2d8"/>')
    add(f'<ellipse cx="640" cy="{FLOOR_Y}" rx="462" ry="44" fill="none" stroke="#e9fbf8" stroke-width="4" '
        f'stroke-dasharray="14 10"/>')
    add(f'<ellipse cx="640" cy="{FLOOR_Y - 4}" rx="330" ry="22" fill="#ffdbe8"/>')
    # a toolbox on the floor at the left and a stool at the right
    add('<ellipse cx="110" cy="676" rx="84" ry="12" fill="url(#soft)"/>')
    add('<rect x="40" y="600" width="140" height="74" rx="10" fill="#ff9fc0"/>'
        '<rect x="40" y="600" width="140" height="20" rx="8" fill="#f487ad"/>'
        '<path d="M84 600v-16h52v16" fill="none" stroke="#e07fa3" stroke-width="8"/>'
        '<rect x="98" y="628" width="24" height="12" rx="3" fill="#fde2e8"/>')
    add('<ellipse cx="1150" cy="748" rx="90" ry="12" fill="url(#soft)"/>')
    add('<path d="M1096 640l-14 104M1204 640l14 104M1150 640v106" stroke="#dcb48b" stroke-width="14" '
        'stroke-linecap="round"/><rect x="1078" y="620" width="144" height="28" rx="12" fill="#e8c59c"/>'
        '<rect x="1078" y="620" width="144" height="8" rx="4" fill="#f6dfc0"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 768" stroke-linecap="round" '
            'stroke-linejoin="round">\n  <defs>\n    ' + "\n    ".join(defs) + "\n  </defs>\n  "
            + "\n  ".join(out) + "\n</svg>\n")


# ---- the clips -----------------------------------------------------------------------------------------------

def at(point, **extra):
    return {"x": round(point[0], 1), "y": round(point[1], 1), **extra}


def pointing_hand(note, bob=(0, -12), turn=0, frames=30):
    """A looping pointing hand whose fingertip bobs between `bob` distances from the origin, counted the way it
    points (a negative distance is behind the origin); it points up, or right with turn 90."""
    ux, uy = math.sin(math.radians(turn)), -math.cos(math.radians(turn))
    near, far = bob

    def spot(d):
        return {"x": round(ux * d, 1) + 0.0, "y": round(uy * d, 1) + 0.0}

    return {"note": note, "frames": frames, "layers": [{"picture": HAND, "rotation": turn, "keys": [
        {"frame": 1, **spot(far), "ease": "inOut"}, {"frame": frames // 2, **spot(near), "ease": "inOut"},
        {"frame": frames, **spot(far)}]}]}


def pedal_end(offset, turn):
    """Where the pedal's outer end is, when the pedal lies `offset` out along its length and turned by `turn`."""
    return (offset + (PEDAL_HALF + 2) * math.cos(math.radians(turn)),
            (PEDAL_HALF + 2) * math.sin(math.radians(turn)))


def hammer_arm(scale):
    """The hammer as held: an in-place clip whose origin is the grip, so that turning it swings the head."""
    gx, gy = HAMMER_GRIP
    return {"layers": [{"picture": DIR + "tool-hammer.svg", "x": round(-gx * scale, 1), "y": round(-gy * scale, 1),
                        "scale": scale}]}


def grip_for(end, scale):
    """Where the grip goes so that the hammer's face meets `end` when the arm is not turned."""
    return end[0] + HAMMER_GRIP[0] * scale, end[1] + HAMMER_GRIP[1] * scale


RAISED, WIND_UP = 32, 40
POUR = -60          # the oil can tilted to pour, its spout a little below level


def hit_spot():
    return {"frames": 24, "layers": [
        {"ellipse": [-45, -45, 90, 90], "alpha": 0},
        {"picture": DIR + "hit-ring.svg", "keys": [
            {"frame": 1, "scale": 0.86, "alpha": 0.7, "ease": "inOut"}, {"frame": 12, "scale": 1.08, "alpha": 1,
                                                                       "ease": "inOut"},
            {"frame": 24, "scale": 0.86, "alpha": 0.7}]},
        # the game's tapping hand, its fingertip on the spot, so the tap is shown as well as ringed
        {"clip": "buttonsHandTap"}]}


# the new pedal: how far out and how crooked it sits before each tap and after the last
PEDAL_STEPS = [(26, 9), (18, 6), (11, 3.5), (5, 1.5), (0, 0)]
TAP_WAITS = [2, 40, 86, 131]
TAP_ENDS = [39, 85, 130, 169]


def hammer_clip():
    pedal_keys = [{"frame": 1, "x": PEDAL_STEPS[0][0], "rotation": PEDAL_STEPS[0][1]}]
    arm_keys = [{"frame": 2, "rotation": RAISED, "alpha": 1,
                 **at(grip_for(pedal_end(*PEDAL_STEPS[0]), HAMMER_SCALE))}]
    layers = [{"picture": DIR + "pedal-new.svg", "keys": pedal_keys}]
    stars, hits = [], []
    for k, wait in enumerate(TAP_WAITS):
        start = wait + 1
        hit = start + 6
        end = pedal_end(*PEDAL_STEPS[k])
        grip = grip_for(end, HAMMER_SCALE)
        after = PEDAL_STEPS[k + 1]
        pedal_keys += [{"frame": hit, "x": PEDAL_STEPS[k][0], "rotation": PEDAL_STEPS[k][1], "ease": "backOut"},
                       {"frame": hit + 4, "x": after[0], "rotation": after[1]}]
        arm_keys += [{"frame": start, "rotation": RAISED, "ease": "in"},
                     {"frame": start + 3, "rotation": WIND_UP, "ease": "in"},
                     {"frame": hit, "rotation": 0, "ease": "out"},
                     {"frame": hit + 2, "rotation": 6, "ease": "backOut"},
                     {"frame": hit + 12, "rotation": RAISED, **at(grip), "ease": "inOut"}]
        if k + 1 < len(TAP_WAITS):
            arm_keys.append({"frame": hit + 18, **at(grip_for(pedal_end(*after), HAMMER_SCALE))})
        stars.append({"picture": DIR + "pop-star.svg", "from": hit, "to": hit + 10, **at((end[0] + 6, end[1] - 30)),
                      "keys": [{"frame": hit, "scale": 0.3, "alpha": 1, "ease": "backOut"},
                               {"frame": hit + 5, "scale": 0.9, "alpha": 1, "ease": "in"},
                               {"frame": hit + 10, "scale": 1.1, "alpha": 0}]})
        hits.append({"name": f"hit{k + 1}", "spans": [wait], **at((end[0] + 10, end[1] - 6)), "clip": hit_spot()})
    arm_keys += [{"frame": 158, "alpha": 1, "ease": "in"}, {"frame": 166, "alpha": 0}]
    layers.append({"clip": hammer_arm(HAMMER_SCALE), "from": 2, "to": 169, "keys": arm_keys})
    layers += stars
    layers.append({"picture": DIR + "sparkles.svg", "from": 160, "keys": [
        {"frame": 160, "scale": 0.3, "alpha": 0, "ease": "backOut"}, {"frame": 168, "scale": 1.05, "alpha": 1}]})
    layers += hits
    return {"note": "The new pedal on the crank end, centred on its spindle. 1 it sits loose and crooked; 2 the hammer "
                    "is raised and waits for hit1; each tap drives the pedal a bit further on and straighter; 170 it "
                    "sits tight and shines.",
            "frames": 170, "stops": [1] + TAP_WAITS[:1] + TAP_WAITS[1:] + [170], "layers": layers}


def wrench_clip():
    turn_from, turn_to = 6, 26
    full = -355       # a turn that never lands on a half turn on any frame
    leave = [{"frame": 27, "x": 0, "y": 0, "ease": "backOut"}, {"frame": 30, "x": 24, "y": -6, "ease": "in"},
             {"frame": 36, "x": 80, "y": 200}]
    return {
        "note": "The old pedal on the crank end, centred on its spindle. 1 it waits; the wrench lands on its nut and "
                "turns it round once, the pedal pops off and falls away; 37 the crank end is empty.",
        "frames": 37, "stops": [1, 37],
        "layers": [
            {"picture": DIR + "pedal-old.svg", "to": 36, "keys": leave + [
                {"frame": 27, "rotation": 0, "alpha": 1, "ease": "in"}, {"frame": 36, "rotation": 70, "alpha": 0.3}]},
            {"picture": DIR + "nut-old.svg", "to": 36, "keys": leave + [
                {"frame": turn_from, "rotation": 0, "alpha": 1, "ease": "inOut"}, {"frame": turn_to, "rotation": full},
                {"frame": 27, "rotation": full, "ease": "in"}, {"frame": 36, "rotation": full + 70, "alpha": 0.3}]},
            {"picture": DIR + "turn-arrow.svg", "from": turn_from, "to": turn_to - 1, "keys": [
                {"frame": turn_from, "rotation": 10, "alpha": 0}, {"frame": turn_from + 3, "alpha": 1},
                {"frame": turn_to - 4, "alpha": 1}, {"frame": turn_to - 1, "rotation": -310, "alpha": 0}]},
            {"picture": DIR + "tool-wrench.svg", "from": 2, "to": 31, "keys": [
                {"frame": 2, "scale": 1.25, "alpha": 0.2, "rotation": 0, "y": 0, "ease": "backOut"},
                {"frame": 5, "scale": 1, "alpha": 1},
                {"frame": turn_from, "rotation": 0, "ease": "inOut"}, {"frame": turn_to, "rotation": full},
                {"frame": turn_to + 1, "y": 0, "alpha": 1, "ease": "in"}, {"frame": 31, "y": -60, "alpha": 0}]},
            {"picture": DIR + "pop-star.svg", "from": 28, "to": 35, "x": 60, "y": -30, "keys": [
                {"frame": 28, "scale": 0.3, "alpha": 1, "ease": "backOut"}, {"frame": 32, "scale": 0.9, "alpha": 1},
                {"frame": 35, "scale": 1.1, "alpha": 0}]},
        ]}


def chain_clip():
    nozzle_from, nozzle_to = (-104, -74), (74, -60)
    pour_from, pour_to = 5, 18

    def nozzle_at(frame):
        t = (frame - pour_from) / (pour_to - pour_from)
        return (nozzle_from[0] + (nozzle_to[0] - nozzle_from[0]) * t,
                nozzle_from[1] + (nozzle_to[1] - nozzle_from[1]) * t)

    drops = []
    for f in range(6, 18, 2):
        x, y = nozzle_at(f)
        drops.append({"picture": DIR + "oil-drop.svg", "from": f, "to": f + 4, "x": round(x, 1), "keys": [
            {"frame": f, "y": round(y + 8, 1), "scale": 0.6, "alpha": 1, "ease": "in"},
            {"frame": f + 3, "y": round(y + 26, 1), "scale": 1, "alpha": 1},
            {"frame": f + 4, "scale": 1.3, "alpha": 0}]})
    return {
        "note": "The chain between the chainring and the rear cog, in the chain's coordinates (origin at bicycle "
                "(470, 320)). 1 it is dull and rusty; the oil can runs along it, golden drops fall, and it shines.",
        "frames": 24, "stops": [1, 24],
        "layers": [
            {"picture": DIR + "chain-dull.svg"},
            {"picture": DIR + "chain-shiny.svg", "from": 2, "keys": [
                {"frame": 2, "alpha": 0}, {"frame": 8, "alpha": 0, "ease": "inOut"}, {"frame": 21, "alpha": 1}]},
            *drops,
            {"picture": DIR + "tool-oil-can.svg", "from": 2, "to": 23, "rotation": POUR, "keys": [
                {"frame": 2, "x": nozzle_from[0], "y": nozzle_from[1] - 60, "alpha": 0, "ease": "out"},
                {"frame": pour_from, "x": nozzle_from[0], "y": nozzle_from[1], "alpha": 1, "ease": "inOut"},
                {"frame": pour_to, "x": nozzle_to[0], "y": nozzle_to[1], "alpha": 1, "ease": "in"},
                {"frame": 23, "y": nozzle_to[1] - 70, "alpha": 0}]},
            {"picture": DIR + "sparkles.svg", "from": 19, "y": -24, "keys": [
                {"frame": 19, "scale": 0.4, "alpha": 0, "ease": "backOut"}, {"frame": 24, "scale": 1, "alpha": 1}]},
            {"name": "hand_mc", "to": 1, "x": 30, "y": 14, "clip": "Board3PointUp"},
        ]}


def zoom_clip():
    return {
        "note": "The close-up of the crank: a round window of radius 172 centred on the origin, with its rim and "
                "magnifier handle. place11 holds the pedal at the crank arm's end: frame 1 the old pedal, frame 2 "
                "the new one.",
        "stops": "all",
        "layers": [
            {"picture": DIR + "lens-inside.svg"},
            {"picture": DIR + "lens-rim.svg"},
            {"name": "place11", **at(SEAT), "clip": {"stops": "all", "layers": [
                # An unseen spot over the crank end on both frames, where a carried tool counts as brought.
                {"ellipse": [-100, -100, 200, 200], "alpha": 0},
                {"name": "mc", "spans": [1], "clip": "Symbol23copy2_761"},
                {"name": "mc", "spans": [2], "clip": "Symbol16copy5_766"}]}},
            {"name": "hand_mc", **at((SEAT[0] + 6, SEAT[1] + 44)), "clip": "Board3PointUp"},
        ]}


def mini_lens(centre, scale, pedal_layers):
    """A small close-up for the hints: the window, the pedal layers at the crank's end, then the rim."""
    return [{"picture": DIR + "lens-inside.svg", **at(centre), "scale": scale},
            {"picture": DIR + "lens-rim.svg", **at(centre), "scale": scale},
            *pedal_layers]


def seat_in(centre, scale):
    return centre[0] + SEAT[0] * scale, centre[1] + SEAT[1] * scale


def hint(note, scene):
    return {"note": note + " Waits on frame 1; the game plays it from frame 2; play_mc replays it.",
            "frames": 40, "stops": [1, 40],
            "layers": [{"picture": DIR + "hint-card.svg"}, *scene,
                       {"name": "play_mc", "from": 40, "x": 118, "y": 70, "picture": DIR + "replay.svg"}]}


def wrench_hint():
    centre, s = (-50, -14), 0.34
    nut = seat_in(centre, s)
    ws = 0.42
    start = (90, 6)

    def hand_for(p):
        return {"x": round(p[0], 1), "y": round(p[1] + 62 * ws, 1)}

    return hint("The wrench carried onto the old pedal in the close-up, where it turns its nut.", mini_lens(
        centre, s, [{"picture": DIR + "pedal-old.svg", **at(nut), "scale": s},
                    {"picture": DIR + "nut-old.svg", **at(nut), "scale": s},
                    {"name": "step8_tip1", "picture": DIR + "tip-arrow.svg", "x": 40, "y": -56, "keys": [
                        {"frame": 1, "x": 44, "alpha": 1, "ease": "inOut"}, {"frame": 12, "x": 30, "ease": "inOut"},
                        {"frame": 24, "x": 44, "alpha": 1}, {"frame": 28, "alpha": 0}]},
                    {"picture": DIR + "tool-wrench.svg", "scale": ws, "keys": [
                        {"frame": 1, **at(start), "rotation": 0}, {"frame": 6, **at(start), "ease": "inOut"},
                        {"frame": 24, **at(nut), "ease": "inOut"}, {"frame": 27, "rotation": 0, "ease": "inOut"},
                        {"frame": 36, "rotation": -70}]},
                    {"picture": HAND, "scale": 0.45, "keys": [
                        {"frame": 1, **hand_for(start)}, {"frame": 6, **hand_for(start), "ease": "inOut"},
                        {"frame": 24, **hand_for(nut), "alpha": 1}, {"frame": 28, "alpha": 1},
                        {"frame": 34, "alpha": 0}]}]))


def hammer_hint():
    centre, s = (-44, -12), 0.38
    nut = seat_in(centre, s)
    hs = HAMMER_SCALE * s
    pedal_keys = [{"frame": 1, "x": round(nut[0] + 26 * s, 1), "rotation": 9}]
    ends = []
    for k, hit in enumerate((12, 28)):
        off, turn = PEDAL_STEPS[k * 2]
        after = PEDAL_STEPS[k * 2 + 2]
        ends.append((hit, (nut[0] + pedal_end(off, turn)[0] * s, nut[1] + pedal_end(off, turn)[1] * s)))
        pedal_keys += [{"frame": hit, "x": round(nut[0] + off * s, 1), "rotation": turn, "ease": "backOut"},
                       {"frame": hit + 4, "x": round(nut[0] + after[0] * s, 1), "rotation": after[1]}]
    arm_keys = [{"frame": 1, "rotation": RAISED, **at(grip_for(ends[0][1], hs))}]
    hand_keys = [{"frame": 1, "x": 100, "y": 20, "scale": 0.5}]
    for hit, end in ends:
        grip = grip_for(end, hs)
        arm_keys += [{"frame": hit - 6, "rotation": RAISED, **at(grip), "ease": "in"},
                     {"frame": hit - 3, "rotation": WIND_UP, "ease": "in"}, {"frame": hit, "rotation": 0, "ease": "out"},
                     {"frame": hit + 8, "rotation": RAISED, "ease": "inOut"}]
        tap = (end[0] + 30, end[1] - 4)
        hand_keys += [{"frame": hit - 6, "x": round(tap[0], 1), "y": round(tap[1] + 8, 1), "scale": 0.5,
                       "ease": "in"},
                      {"frame": hit - 1, "y": round(tap[1], 1), "scale": 0.43, "ease": "out"},
                      {"frame": hit + 4, "y": round(tap[1] + 10, 1), "scale": 0.5}]
    stars = [{"picture": DIR + "pop-star.svg", "from": hit, "to": hit + 8, **at((end[0], end[1] - 14)), "keys": [
        {"frame": hit, "scale": 0.2, "alpha": 1, "ease": "backOut"}, {"frame": hit + 8, "scale": 0.55, "alpha": 0}]}
        for hit, end in ends]
    rings = [{"picture": DIR + "hit-ring.svg", "to": hit, **at((end[0] + 30 * s * 2, end[1] - 4)), "scale": 0.6,
              "from": hit - 10} for hit, end in ends]
    return hint("A hand taps the raised hammer twice and it drives the new pedal on.", mini_lens(
        centre, s, [{"picture": DIR + "pedal-new.svg", "y": round(nut[1], 1), "scale": s, "keys": pedal_keys},
                    {"clip": hammer_arm(hs), "keys": arm_keys}, *stars, *rings,
                    {"picture": HAND, "keys": hand_keys}]))


def oil_hint():
    cs, chain_at = 0.78, (-22, 56)
    nozzle_from, nozzle_to = (-86, 2), (70, 12)
    os_ = 0.45

    def chain_pt(p):
        return chain_at[0] + p[0] * cs, chain_at[1] + p[1] * cs

    a, b = chain_pt(nozzle_from), chain_pt(nozzle_to)
    a, b = (a[0], a[1] - 58 * cs), (b[0], b[1] - 58 * cs)
    start = (30, -76)
    body = (40, -50)             # the can's middle, from its spout, when it is tilted to pour

    def hand_at(p):
        return {"x": round(p[0] + body[0], 1), "y": round(p[1] + body[1] + 34, 1)}

    drops = []
    for f in (20, 24, 28, 32):
        t = (f - 18) / 16
        x = a[0] + (b[0] - a[0]) * t
        y = a[1] + (b[1] - a[1]) * t
        drops.append({"picture": DIR + "oil-drop.svg", "from": f, "to": f + 4, "x": round(x, 1), "keys": [
            {"frame": f, "y": round(y + 6, 1), "scale": 0.5, "ease": "in"},
            {"frame": f + 3, "y": round(y + 22, 1), "scale": 0.8, "alpha": 1}, {"frame": f + 4, "alpha": 0}]})
    return hint("The oil can carried onto the chain: golden drops fall and the chain shines.", [
        {"picture": DIR + "chain-dull.svg", **at(chain_at), "scale": cs},
        {"picture": DIR + "chain-shiny.svg", **at(chain_at), "scale": cs, "keys": [
            {"frame": 1, "alpha": 0}, {"frame": 20, "alpha": 0, "ease": "inOut"}, {"frame": 36, "alpha": 1}]},
        *drops,
        {"picture": DIR + "tool-oil-can.svg", "scale": os_, "keys": [
            {"frame": 1, **at(start), "rotation": 0}, {"frame": 4, **at(start), "rotation": 0, "ease": "inOut"},
            {"frame": 16, **at(a), "rotation": POUR, "ease": "inOut"}, {"frame": 34, **at(b), "ease": "inOut"},
            {"frame": 38, "rotation": POUR}, {"frame": 40, "rotation": -60}]},
        {"picture": HAND, "scale": 0.5, "keys": [
            {"frame": 1, **hand_at((start[0] + 10, start[1] + 40))},
            {"frame": 4, **hand_at((start[0] + 10, start[1] + 40)), "ease": "inOut"},
            {"frame": 16, **hand_at(a), "ease": "inOut"}, {"frame": 34, **hand_at(b), "alpha": 1},
            {"frame": 38, "alpha": 0}]},
        {"picture": DIR + "sparkles.svg", "from": 34, **at(chain_at), "keys": [
            {"frame": 34, "scale": 0.2, "alpha": 0, "ease": "backOut"}, {"frame": 40, "scale": 0.7, "alpha": 1}]},
    ])


def icon_layer(name, text, size=84):
    x, y, w, h = view_box(text)
    s = size / max(w, h)
    return {"picture": f"{DIR}tool-{name}.svg", "x": round(-(x + w / 2) * s, 1), "y": round(-(y + h / 2) * s, 1),
            "scale": round(s, 3)}


def panel_clip(tools):
    layers = [{"picture": DIR + "panel-board.svg"}]
    for page, numbers in enumerate(PAGES, start=1):
        for slot, number in enumerate(numbers):
            name, text = tools[number - 1]
            layers.append({"name": f"item{number}", "spans": [page], "x": BUTTON_X, "y": BUTTON_YS[slot], "clip": {
                "stops": "all", "layers": [{"picture": DIR + "button.svg"}, icon_layer(name, text)]}})
    layers.append({"name": "hand_mc", "x": BUTTON_X - 100, "y": BUTTON_YS[0], "clip": "Board3PointRight"})
    return {"note": "The tool panel, one page a frame: 1 magnifier and wrench, 2 new pedal and hammer, 3 oil can. "
                    "The game slides it from x 300 to x 0 and back.",
            "frames": len(PAGES), "stops": "all", "layers": layers}


def bike_layers():
    bike1 = json.loads(BICYCLES.read_text())["bike1"]
    layers = []
    for layer in bike1["layers"]:
        layer = dict(layer)
        for key in ("picture", "pictures"):
            if key in layer:
                value = layer[key]
                layer[key] = ["../bicycles/" + v if v else v for v in value] if key == "pictures" \
                    else "../bicycles/" + value
        if "pictures" in layer:
            # One picture a model: on a board of one frame they stand in a clip of their own, named for the game
            # to move to the chosen model.
            pictures = layer.pop("pictures")
            side = "Back" if "back" in pictures[0] else "Front"
            layer["name"] = layer.get("name", f"hardware{side}")
            layer["clip"] = {"frames": len(pictures), "stops": "all", "layers": [{"pictures": pictures}]}
        layer["x"] = layer.get("x", 0) + BIKE[0]
        layer["y"] = layer.get("y", 0) + BIKE[1]
        layers.append(layer)
    return layers


def in_order(value):
    """Sorts every layer's keys by frame and joins the keys of one frame, so that a clip can be written as a few
    moves, each with the properties it changes."""
    if isinstance(value, dict):
        value = {k: in_order(v) for k, v in value.items()}
        if "keys" in value:
            joined = {}
            for key in value["keys"]:
                joined.setdefault(key["frame"], {}).update(key)
            value["keys"] = [joined[frame] for frame in sorted(joined)]
        return value
    if isinstance(value, list):
        return [in_order(v) for v in value]
    return value


def library(tools):
    return in_order({
        "Symbol71_756": {
            "note": "Tool board 3: the magnifier opens a close-up of the crank, the wrench takes the old pedal off, "
                    "the new pedal goes on and the hammer taps it tight; then the oil can oils the chain.",
            "frames": 1,
            "layers": [{"picture": DIR + "backdrop.svg"}, *bike_layers(),
                       {"name": "bike", **at(BIKE), "clip": "Symbol9copy2_775"},
                       {"name": "panel1", **at(ZOOM_AT), "scale": 1, "clip": "Symbol72_757"},
                       {"name": "angle", "x": 150, "y": 420, "clip": "Board3Angle"},
                       {"name": "dreenbubble", "x": 1000, "y": 600, "clip": "Board3Bubbles"},
                       {"name": "hand_mc", **at(HAND_AT), "clip": "Board3PointUp"},
                       {"name": "loader", **at(LOADER_AT), "clip": "Board3Loader"},
                       {"name": "panel", **at(PANEL_AT), "clip": "Board3Panel"},
                       {"name": "obj", **at(OBJ_AT), "clip": "Board3Tools"}]},
        "Symbol9copy2_775": {
            "note": "Over the bicycle, in its coordinates: the unseen area where the magnifier is dropped, the chain "
                    "(place51) and a hand that points at the crank.",
            "frames": 1,
            "layers": [{"rect": [-60, -150, 800, 600], "alpha": 0},
                       {"name": "place51", **at(CHAIN_AT), "clip": "Layer36copy_776"},
                       {"name": "hand_mc", **at((CRANK[0], CRANK[1] + 44)), "clip": "Board3PointUp"}]},
        "Layer36copy_776": chain_clip(),
        "Symbol72_757": zoom_clip(),
        "Symbol23copy2_761": wrench_clip(),
        "Symbol16copy5_766": hammer_clip(),
        "Symbol34_718": wrench_hint(),
        "Symbol37_726": hammer_hint(),
        "BoardHint11": oil_hint(),
        "Board3Tools": {"note": "The carried tool, one a frame, the point where it works at (0, 0).",
                        "stops": "all", "layers": [{"pictures": [f"{DIR}tool-{name}.svg" for name, _ in tools]}]},
        "Board3Panel": panel_clip(tools),
        "Board3PointRight": pointing_hand("The panel's hand: its fingertip bobs 78..88 px right of its origin, "
                                          "pointing right.", bob=(88, 78), turn=90),
        "Board3PointUp": pointing_hand("A hand whose fingertip bobs 0..12 px below its origin, pointing up."),
        "Board3Loader": {
            "note": "A bar that fills from the left, a little more each frame.",
            "frames": 86, "stops": "all",
            "layers": [{"picture": DIR + "loader-track.svg"},
                       {"name": "fill", "rect": [0, -14, 212, 28], "x": -106, "keys": [
                           {"frame": 1, "scaleX": 0.01}, {"frame": 86, "scaleX": 1}]},
                       {"picture": DIR + "loader-fill.svg", "mask": "fill"}]},
        "Board3Bubbles": {"stops": "all", "layers": [{"picture": DIR + "bubbles.svg"}]},
        "Board3Angle": {"note": "A small corner decoration: bubbles over a twinkle.", "frames": 30, "layers": [
            {"picture": DIR + "sparkles.svg", "scale": 0.4, "keys": [
                {"frame": 1, "alpha": 0.4, "ease": "inOut"}, {"frame": 15, "alpha": 1, "ease": "inOut"},
                {"frame": 30, "alpha": 0.4}]},
            {"name": "dreenbubble", "x": 10, "y": -10, "clip": "Board3Bubbles"}]},
    })


def main():
    pictures = {
        "backdrop.svg": backdrop_svg(),
        "panel-board.svg": panel_board_svg(),
        "button.svg": button_svg(),
        "lens-inside.svg": lens_inside_svg(),
        "lens-rim.svg": lens_rim_svg(),
        "pedal-old.svg": old_pedal_svg(),
        "nut-old.svg": old_nut_svg(),
        "pedal-new.svg": new_pedal_svg(),
        "turn-arrow.svg": turn_arrow_svg(),
        "pop-star.svg": pop_star_svg(),
        "sparkles.svg": sparkles_svg(),
        "hit-ring.svg": hit_ring_svg(),
        "chain-dull.svg": chain_svg(False),
        "chain-shiny.svg": chain_svg(True),
        "oil-drop.svg": oil_drop_svg(),
        "loader-track.svg": loader_track_svg(),
        "loader-fill.svg": loader_fill_svg(),
        "bubbles.svg": bubbles_svg(),
        "hint-card.svg": hint_card_svg(),
        "replay.svg": replay_svg(),
        "tip-arrow.svg": tip_arrow_svg(),
    }
    tools = [(name, draw()) for name, draw in TOOLS]
    pictures.update({f"tool-{name}.svg": text for name, text in tools})
    for name, text in pictures.items():
        write(OUT / name, text)
    write(CLIPS, clips_text(library(tools), ensure_ascii=False))


if __name__ == "__main__":
    main()
