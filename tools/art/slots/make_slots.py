#!/usr/bin/python3
"""Draws the design slots of the paint screen and the dialog that opens on a slot, and writes their clips.

Writes, under assets/art/slots/:
  backbg11.svg         the plate behind a design's thumbnail: a little scene card of sky, hills and ground
  board.svg            the slot panel's board: a toy box lid with a ribbon for the title
  slot-back.svg        a slot's picture frame and its empty mat, under the thumbnail
  slot-rim.svg         the frame's rim, over the edge of the thumbnail
  slot-badge-N.svg     slot N's die: a coloured tile with N pips, so that a child finds the same slot again
  card.svg             the dialog's card, with a green and an orange pad for the two captions
  continue-back.svg    CONTINUE: a big green button with a window for the design
  continue-front.svg   its window's rim and the round "go on" arrow on its lower right corner
  new.svg              NEW: an orange button with a fresh blank sheet, sparkles and a plus
  close.svg            the dialog's close button: a plum cross on a pink disc
  slots.clips.json     the clips backbg11, SlotButton, McSlotPanel and McSlotDialog

The game puts into every `cont1` the plate backbg11 at scale 0.25 and over it a whole bicycle at scale 0.28.
The bicycle's own extent x -104..760, y -180..460 then covers x -29..213, y -50..129 of the holder, and the
plate's x -160..900, y -260..560 covers x -40..225, y -65..140. Frames and windows are drawn round that.

Things a child touches are toys: a plum outline, a base colour, one darker shade at the lower right and one
highlight at the upper left. CONTINUE and NEW are told apart without reading: green with the design and an
arrow, against orange with a blank sheet and a plus.

Run it with the system's Python 3 (it needs python3-shapely), from anywhere.
"""
import functools
import math
import pathlib
import sys

from shapely import affinity
from shapely.geometry import Point, Polygon, box
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import toy_kit  # noqa: E402
from toy_kit import (CREAM, CREAM_SHADE, GREEN, ORANGE, OUTLINE, PINK, PLUM, TEAL, VIOLET, WHITE,  # noqa: E402
                     YELLOW, clips_text, fmt, mix, shade_within, write)

SLOTS = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "slots"

SKY = "#4fb3ff"

STAGE_W, STAGE_H = 1280, 768

# where a thumbnail lies in its holder, and the plate's own extent
THUMB = (-40, -65, 225, 140)
PLATE = (-160, -260, 900, 560)
PLATE_GROUND = 508      # the wheels touch y 453 of the bicycle, y 127 of the holder, y 508 of the plate

# a slot button in its own coordinates, and where the six stand on the panel
SLOT_FRAME = (-55, -80, 240, 150)
SLOT_PLACES = [(230, 250), (540, 250), (850, 250), (230, 520), (540, 520), (850, 520)]
BADGE_AT = (-36, -58)
BADGE_COLOURS = [PINK, TEAL, VIOLET, ORANGE, GREEN, SKY]

BOARD = (140, 40, 1140, 720)
RIBBON = (640, 50, 700, 66)  # the title's band: centre x, top, width, height
CARD = (250, 130, 1030, 650)
YES = (290, 190, 640, 520)
YES_THUMB = (390, 300)
NO = (680, 190, 990, 520)
PAD_INSET = 10           # of the pad under a button's caption, from the button's sides
PAD_TOP, PAD_BOTTOM = 532, 588
CLOSE_AT = (1020, 140)
CLOSE_R = 35


# ---- the kit, as the slots draw with it ----------------------------------------------------------------------

# The slots are drawn a little coarser than the other toys (paths simplified further, fewer segments to a
# curve), and their shade and gloss keep to fixed steps towards plum and white whatever the base colour.
TOLERANCE = 0.15
path_d = functools.partial(toy_kit.path_d, tolerance=TOLERANCE)
rounded_box = functools.partial(toy_kit.rounded_box, segments=16)
tube = functools.partial(toy_kit.tube, segments=12)
shade_colour = functools.partial(toy_kit.shade_colour, depth=0.3, dark_depth=0.3)
light_colour = functools.partial(toy_kit.light_colour, t=0.6)


# ---- geometry ------------------------------------------------------------------------------------------------

def star(cx, cy, outer, inner, points=5, turn=-90):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + 180 * i / points)
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(corners)


def sparkle(cx, cy, r):
    """A four-pointed twinkle with curved sides."""
    points = []
    for i in range(4):
        a = math.radians(-90 + 90 * i)
        b = math.radians(-45 + 90 * i)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        points.append((cx + r * 0.22 * math.cos(b), cy + r * 0.22 * math.sin(b)))
    return Polygon(points)


def gloss_of(shape, inset=9, shift=(7, 9)):
    """A thin highlight inside the upper left rim of a shape."""
    inner = shape.buffer(-inset, 8)
    if inner.is_empty:
        return inner
    return inner.difference(affinity.translate(inner, *shift)).difference(shape.buffer(-inset - 7, 8))


class Picture(toy_kit.Picture):
    """The kit's picture, whose fills are never outlined nor measured: each toy is outlined on its own."""

    tolerance = TOLERANCE

    def fill(self, geometry, colour, extra=""):
        super().fill(geometry, colour, extra, outline=False)

    def toy(self, shape, base, shade=None, light=None, shift=(-7, -9), outline=OUTLINE):
        """A shape in its base colour, its shade at the lower right, a gloss at the upper left and its outline."""
        self.fill(shape, base)
        self.fill(shade_within(shape, shift), shade or shade_colour(base))
        if light is not False:
            self.fill(gloss_of(shape, inset=max(6, -shift[0] + 1)), light or light_colour(base), ' opacity=".9"')
        self.outline_of(shape, outline)

    def shadow(self, shape, offset=(6, 8), opacity=0.2):
        self.fill(affinity.translate(shape, *offset), PLUM, f' opacity="{fmt(opacity)}"')
        self.grow(affinity.translate(shape, *offset), 0)


# ---- the thumbnail's plate -----------------------------------------------------------------------------------

def cloud(cx, cy, s):
    return unary_union([Point(cx - 55 * s, cy + 6 * s).buffer(34 * s, 16), Point(cx, cy - 14 * s).buffer(48 * s, 16),
                        Point(cx + 52 * s, cy + 4 * s).buffer(36 * s, 16),
                        rounded_box(cx - 90 * s, cy + 2 * s, cx + 90 * s, cy + 40 * s, 19 * s)])


def plate_svg():
    """A soft scene card behind a thumbnail: sky, a sun, clouds, far hills and a strip of ground whose path
    runs under the wheels, with a soft shadow where they touch. No plum outline: the bicycle stands in front.
    Drawn chunky, since it is shown at a quarter of its size."""
    x0, y0, x1, y1 = PLATE
    card = rounded_box(x0, y0, x1, y1, 64)
    p = Picture()
    p.defs += [
        f'<clipPath id="card"><path d="{path_d(card)}"/></clipPath>',
        '<linearGradient id="sky" x1="0" y1="-260" x2="0" y2="480" gradientUnits="userSpaceOnUse">'
        '<stop stop-color="#8fd3fb"/><stop offset="1" stop-color="#e4f6ff"/></linearGradient>',
        '<linearGradient id="path" x1="0" y1="470" x2="0" y2="560" gradientUnits="userSpaceOnUse">'
        '<stop stop-color="#f1d9b8"/><stop offset="1" stop-color="#f8e8d0"/></linearGradient>',
        '<radialGradient id="sun"><stop offset=".55" stop-color="#fff0a0"/><stop offset=".7" stop-color="#fff6c8" '
        'stop-opacity=".6"/><stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>',
        '<radialGradient id="shadow"><stop stop-color="#5b4a73" stop-opacity=".3"/><stop offset="1" '
        'stop-color="#5b4a73" stop-opacity="0"/></radialGradient>',
    ]
    p.add('<g clip-path="url(#card)" stroke="none">')
    p.add(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#sky)"/>')
    # the sun in the top right, where the bicycle leaves the sky free; clouds at the left
    p.add('<circle cx="790" cy="-150" r="130" fill="url(#sun)"/>')
    p.fill(cloud(60, -150, 1.0), WHITE, ' opacity=".95"')
    p.fill(cloud(560, -40, 0.7), WHITE, ' opacity=".8"')
    # far hills, then the near grass and the path
    p.add('<path d="M-160 420Q-20 300 160 380Q330 290 520 370Q700 300 900 360V560H-160Z" fill="#c6ecc4"/>')
    p.add('<path d="M-160 450Q120 400 380 440Q640 400 900 440V560H-160Z" fill="#9edc96"/>')
    p.add('<path d="M-160 486Q370 462 900 486V560H-160Z" fill="url(#path)"/>')
    p.add('<path d="M-160 486Q370 462 900 486" fill="none" stroke="#86cf7f" stroke-width="10"/>')
    # little flowers in the grass, clear of the wheels
    for x, y, colour in [(-100, 452, "#ff8fb8"), (-60, 466, "#ffe27a"), (810, 452, "#ff8fb8"), (856, 468, "#ffffff")]:
        p.add(f'<circle cx="{x}" cy="{y}" r="12" fill="{colour}"/><circle cx="{x}" cy="{y}" r="4.5" fill="#ffc94a"/>')
    # the shadow under the bicycle, where its wheels stand
    p.add(f'<ellipse cx="370" cy="{PLATE_GROUND + 2}" rx="400" ry="30" fill="url(#shadow)"/>')
    p.add("</g>")
    # a soft pale rim so that the card reads as a card on any frame
    p.add(f'<path d="{path_d(card.buffer(-5, 8))}" fill="none" stroke="#ffffff" stroke-width="10" opacity=".55"/>')
    return p.text((x0, y0, x1 - x0, y1 - y0))


# ---- the slot panel ------------------------------------------------------------------------------------------

def ribbon(cx, top, width, height, colour):
    """A title ribbon with folded tails: the middle band and the two tails behind it."""
    half = width / 2
    band = rounded_box(cx - half, top, cx + half, top + height, 18)
    tails = []
    for side in (-1, 1):
        edge = cx + side * half
        tail = Polygon([(edge - side * 30, top + 22), (edge + side * 70, top + 22), (edge + side * 46, top + height / 2 + 22),
                        (edge + side * 70, top + height + 22), (edge - side * 30, top + height + 22)])
        tails.append(tail)
    return band, tails


def board_svg():
    """The slot panel's board: a violet toy box lid with round bolts at its corners and a pale lilac wall inside,
    dotted with little hearts and stars, and a pink ribbon for the title."""
    x0, y0, x1, y1 = BOARD
    p = Picture()
    lid = rounded_box(x0, y0, x1, y1, 48)
    p.shadow(lid, (8, 12), 0.25)
    p.toy(lid, VIOLET, shift=(-9, -12))
    inner = rounded_box(x0 + 22, y0 + 96, x1 - 22, y1 - 22, 30)
    p.fill(inner, "#f6efff")
    p.fill(shade_within(inner.buffer(6), (9, 12)).intersection(inner), "#e2d3fb")
    # the wall's pattern: soft stripes and a few hearts and stars between the frames
    stripes = unary_union([box(x, y0 + 96, x + 34, y1 - 22) for x in range(x0 + 40, x1 - 20, 80)]).intersection(inner)
    p.fill(stripes, "#efe4fd", ' opacity=".8"')
    deco = []
    for cx, cy, kind in [(510, 395, "heart"), (820, 395, "star"), (510, 670, "star"), (820, 672, "heart"),
                         (1108, 410, "star"), (172, 410, "heart")]:
        if kind == "star":
            deco.append((star(cx, cy, 14, 6), YELLOW))
        else:
            heart = unary_union([Point(cx - 6, cy - 3).buffer(7.5, 12), Point(cx + 6, cy - 3).buffer(7.5, 12),
                                 Polygon([(cx - 13, cy), (cx + 13, cy), (cx, cy + 14)])])
            deco.append((heart, "#ffb3cf"))
    for shape, colour in deco:
        p.fill(shape, colour)
    p.outline_of(inner, 4)
    # bolts at the lid's corners
    for bx, by in [(x0 + 34, y0 + 34), (x1 - 34, y0 + 34), (x0 + 11, y1 - 60), (x1 - 11, y1 - 60)]:
        bolt = Point(bx, by).buffer(10, 12)
        p.fill(bolt, "#dfe6f5")
        p.fill(shade_within(bolt, (-3, -3)), "#a3aecb")
        p.outline_of(bolt, 3.5)
    # the title ribbon: tails first, then the band
    band, tails = ribbon(*RIBBON, PINK)
    for tail in tails:
        p.toy(tail, shade_colour(PINK), mix(PINK, PLUM, 0.5), light=False, shift=(-5, -6))
    p.toy(band, PINK, shift=(-6, -8))
    for side in (-1, 1):
        p.add(f'<path d="M{fmt(640 + side * 335)} 62V104" fill="none" stroke="#ffd0e4" stroke-width="4" '
              f'stroke-dasharray="1 10"/>')
    return p.text()


def faint_bicycle(x, y):
    """A pale line bicycle, facing left, drawn at a thumbnail's place and size: what an empty window is for."""
    lines = ("M85 295L178 -30M120 170L352 300L575 295L447 40L352 300M150 80L447 40M447 40V0M400 -6Q447 -22 505 -2"
             "M178 -30Q186 -88 240 -90H300")
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale(0.28)" fill="none" stroke="#eadcc8" stroke-width="26">'
            f'<circle cx="85" cy="295" r="140"/><circle cx="575" cy="295" r="140"/><path d="{lines}"/></g>')


def frame_shapes():
    x0, y0, x1, y1 = SLOT_FRAME
    outer = rounded_box(x0, y0, x1, y1, 26)
    opening = rounded_box(THUMB[0] + 2, THUMB[1] + 2, THUMB[2] - 2, THUMB[3] - 2, 14)
    return outer, opening


def slot_back_svg():
    """A slot's picture frame seen whole: a yellow frame on a soft shadow, and in it a cream mat with a faint
    bicycle where a design will show, so that an empty slot still says what it is for."""
    outer, opening = frame_shapes()
    p = Picture()
    p.shadow(outer, (6, 9), 0.22)
    p.fill(outer, YELLOW)
    p.fill(opening, CREAM)
    p.fill(shade_within(opening.buffer(4), (7, 9)).intersection(opening), CREAM_SHADE)
    # the faint bicycle of an empty slot, where a design will show
    p.add(faint_bicycle(0, 0))
    p.outline_of(opening, 3)
    p.outline_of(outer)
    return p.text()


def slot_rim_svg():
    """The frame's rim alone, laid over the edge of a thumbnail so that the design looks mounted in it."""
    outer, opening = frame_shapes()
    rim = outer.difference(opening)
    p = Picture()
    p.fill(rim, YELLOW)
    p.fill(shade_within(outer, (-6, -8)).intersection(rim), shade_colour(YELLOW))
    p.fill(affinity.translate(opening.buffer(6, 8), -3, -3).difference(opening).intersection(rim),
           shade_colour(YELLOW), ' opacity=".6"')
    p.fill(gloss_of(outer, 5, (5, 6)).intersection(rim), "#fff1b0")
    # little corner studs, as on a carved frame
    x0, y0, x1, y1 = SLOT_FRAME
    for cx, cy in [(x1 - 8, y0 + 8), (x0 + 8, y1 - 8), (x1 - 8, y1 - 8)]:
        p.add(f'<circle cx="{cx}" cy="{cy}" r="4" fill="#fff1b0" stroke="none"/>')
    p.outline_of(opening, 4)
    p.outline_of(outer)
    return p.text()


PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (-1, 0), (-1, 1), (1, -1), (1, 0), (1, 1)]}


def badge_svg(n):
    """Slot n's badge: a chunky die of its own colour, tilted a little, with n white pips."""
    colour = BADGE_COLOURS[n - 1]
    cx, cy = BADGE_AT
    half, step, pip = 31, 15.5, 7.2
    tile = affinity.rotate(rounded_box(cx - half, cy - half, cx + half, cy + half, 14), -8, origin=(cx, cy))
    p = Picture()
    p.shadow(tile, (4, 6), 0.25)
    p.toy(tile, colour, shift=(-6, -7))
    pips = [Point(cx + dx * step, cy + dy * step).buffer(pip, 16) for dx, dy in PIPS[n]]
    pips = affinity.rotate(unary_union(pips), -8, origin=(cx, cy))
    p.fill(pips, WHITE)
    p.outline_of(pips, 3)
    return p.text()


# ---- the dialog ----------------------------------------------------------------------------------------------

def card_svg():
    """The dialog's card: cream, plum-outlined, with confetti along its edges and a coloured pad under each
    caption, green under CONTINUE and orange under NEW, as their buttons are."""
    x0, y0, x1, y1 = CARD
    card = rounded_box(x0, y0, x1, y1, 44)
    p = Picture()
    p.shadow(card, (8, 12), 0.25)
    p.toy(card, CREAM, CREAM_SHADE, "#ffffff", shift=(-9, -12))
    confetti = []
    for i, (cx, cy, colour) in enumerate([(270, 160, PINK), (272, 610, TEAL), (660, 152, YELLOW),
                                          (1010, 620, VIOLET), (662, 630, PINK), (270, 380, YELLOW),
                                          (1012, 380, TEAL), (470, 154, VIOLET), (860, 152, TEAL)]):
        confetti.append(f'<rect x="{cx - 7}" y="{cy - 4}" width="14" height="8" rx="3" fill="{mix(colour, CREAM, .35)}" '
                        f'stroke="none" transform="rotate({(i * 37) % 90 - 45} {cx} {cy})"/>')
    p.add("".join(confetti))
    for (bx0, _, bx1, _), colour in [(YES, GREEN), (NO, ORANGE)]:
        pad = rounded_box(bx0 + PAD_INSET, PAD_TOP, bx1 - PAD_INSET, PAD_BOTTOM, 28)
        p.fill(pad, mix(colour, CREAM, 0.45))
        p.fill(shade_within(pad, (-4, -5)), mix(colour, CREAM, 0.2))
        p.outline_of(pad, 3.5)
    return p.text()


def yes_window():
    tx, ty = YES_THUMB
    outer = rounded_box(tx + THUMB[0] - 12, ty + THUMB[1] - 12, tx + THUMB[2] + 12, ty + THUMB[3] + 12, 26)
    opening = rounded_box(tx + THUMB[0] + 2, ty + THUMB[1] + 2, tx + THUMB[2] - 2, ty + THUMB[3] - 2, 16)
    return outer, opening


def yes_back_svg():
    """CONTINUE: a big green button with a cream window where the design shows, a faint bicycle in it while
    it is empty."""
    x0, y0, x1, y1 = YES
    button = rounded_box(x0, y0, x1, y1, 40)
    outer, opening = yes_window()
    p = Picture()
    p.shadow(button, (6, 10), 0.25)
    p.toy(button, GREEN, shift=(-9, -12))
    p.fill(opening, CREAM)
    p.add(faint_bicycle(*YES_THUMB))
    p.outline_of(opening, 3)
    return p.text()


def arrow_shape(cx, cy, s):
    """A fat arrow pointing right, s across."""
    h = s / 2
    return Polygon([(cx - h, cy - h * 0.34), (cx + h * 0.05, cy - h * 0.34), (cx + h * 0.05, cy - h * 0.8),
                    (cx + h, cy), (cx + h * 0.05, cy + h * 0.8), (cx + h * 0.05, cy + h * 0.34),
                    (cx - h, cy + h * 0.34)]).buffer(5, 8).buffer(-2, 8)


def yes_front_svg():
    """Over the design: the window's light green rim, and a round dark green badge with a big white arrow on the
    button's lower right corner, overlapping it a little, as the game's "go on" button is drawn."""
    outer, opening = yes_window()
    rim = outer.difference(opening)
    p = Picture()
    p.fill(rim, "#aef0a4")
    p.fill(shade_within(outer, (-5, -6)).intersection(rim), "#7fd477")
    p.outline_of(opening, 4)
    p.outline_of(outer, 4)
    cx, cy, r = 598, 476, 56
    disc = Point(cx, cy).buffer(r, 24)
    p.shadow(disc, (4, 7), 0.25)
    p.toy(disc, "#36b544", "#238a33", "#8fe38a", shift=(-6, -8))
    arrow = arrow_shape(cx + 3, cy, 70)
    p.fill(affinity.translate(arrow, 3, 4), "#1f7a2c", ' opacity=".6"')
    p.fill(arrow, WHITE)
    p.outline_of(arrow, 4.5)
    return p.text()


def no_svg():
    """NEW: an orange button with a fresh white sheet of paper on it, tilted, its corner curling up, with yellow
    sparkles round it and a round teal badge with a white plus on the lower right corner."""
    x0, y0, x1, y1 = NO
    button = rounded_box(x0, y0, x1, y1, 40)
    p = Picture()
    p.shadow(button, (6, 10), 0.25)
    p.toy(button, ORANGE, shift=(-9, -12))
    # the sheet
    cx, cy, w, h, tilt = 828, 344, 170, 214, -7
    fold = 38
    sheet = Polygon([(cx - w / 2, cy - h / 2), (cx + w / 2 - fold, cy - h / 2), (cx + w / 2, cy - h / 2 + fold),
                     (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2)]).buffer(6, 8).buffer(-6, 8)
    corner = Polygon([(cx + w / 2 - fold, cy - h / 2), (cx + w / 2 - fold + 3, cy - h / 2 + fold - 3),
                      (cx + w / 2, cy - h / 2 + fold)])
    turn = lambda g: affinity.rotate(g, tilt, origin=(cx, cy))
    sheet, corner = turn(sheet), turn(corner)
    p.shadow(sheet, (6, 9), 0.25)
    p.fill(sheet, WHITE)
    p.fill(shade_within(sheet, (-6, -7)), "#dde7f3")
    p.outline_of(sheet)
    p.fill(corner, "#e6edf7")
    p.outline_of(corner, 4)
    # a sparkle on the fresh paper and yellow ones round it
    p.fill(turn(sparkle(cx - 20, cy - 10, 34)), "#ffe27a")
    p.outline_of(turn(sparkle(cx - 20, cy - 10, 34)), 3.5)
    for sx, sy, r in [(712, 232, 26), (958, 262, 20), (724, 410, 16), (748, 486, 12)]:
        twinkle = sparkle(sx, sy, r)
        p.fill(twinkle, YELLOW)
        p.outline_of(twinkle, 3.5)
    # the plus badge
    bx, by, r = 938, 476, 50
    disc = Point(bx, by).buffer(r, 24)
    p.shadow(disc, (4, 7), 0.25)
    p.toy(disc, TEAL, shift=(-6, -8))
    plus = unary_union([box(bx - 30, by - 10, bx + 30, by + 10), box(bx - 10, by - 30, bx + 10, by + 30)])
    plus = plus.buffer(4, 8).buffer(-2, 8)
    p.fill(affinity.translate(plus, 3, 4), "#168a84", ' opacity=".6"')
    p.fill(plus, WHITE)
    p.outline_of(plus, 4.5)
    return p.text()


def close_svg():
    """The close button, centred on its origin: a glossy pink disc with a fat plum cross."""
    r = CLOSE_R
    disc = Point(0, 0).buffer(r, 32)
    p = Picture()
    p.fill(Point(0, 6).buffer(r, 32), shade_colour(PINK))
    p.grow(Point(0, 6).buffer(r, 32))
    p.toy(disc, PINK, shift=(-5, -6))
    cross = unary_union([tube([(-12, -12), (12, 12)], 13), tube([(12, -12), (-12, 12)], 13)])
    p.fill(cross, PLUM)
    return p.text()


# ---- the clips -----------------------------------------------------------------------------------------------

def caption(name, button, text):
    """A button's caption, as large as the pad under it: the fitter centres the text on its field."""
    x0, _, x1, _ = button
    return {"name": name, "x": x0 + PAD_INSET, "y": PAD_TOP,
            "text": {"width": x1 - x0 - 2 * PAD_INSET, "height": PAD_BOTTOM - PAD_TOP, "size": 28, "color": "#ffffff",
                     "align": "center", "bold": True, "wrap": True, "outline": {"color": PLUM, "width": 5},
                     "text": text}}


def clips():
    slots = [{"name": f"a{n}", "clip": "SlotButton", "frame": n, "stopped": True, "x": x, "y": y}
             for n, (x, y) in enumerate(SLOT_PLACES, 1)]
    hit = CLOSE_R + 13
    return {
        "backbg11": {
            "note": "The plate behind a design's thumbnail, shown at scale 0.25 under the bicycle at 0.28; its ground "
                    "line, where the wheels touch, is at y 508.",
            "stops": "all",
            "layers": [{"picture": "backbg11.svg"}]},
        "SlotButton": {
            "note": "A slot of the panel; frame n shows slot n's die. The game adds the design's thumbnail into cont1, "
                    "which it covers at x -40..225, y -65..140. The frame takes taps over x -55..240, y -80..150.",
            "stops": "all",
            "frames": 6,
            "layers": [
                {"picture": "slot-back.svg"},
                {"name": "cont1", "clip": {}},
                {"picture": "slot-rim.svg"},
                {"pictures": [f"slot-badge-{n}.svg" for n in range(1, 7)]}]},
        "McSlotPanel": {
            "note": "The design slots, over the whole stage at (0, 0): a cover that takes the taps meant for what is "
                    "below, the board, the title and six slots; overwriteMc holds the dialog of a chosen slot.",
            "stops": "all",
            "layers": [
                {"name": "cover", "rect": [0, 0, STAGE_W, STAGE_H], "color": "#2b1838", "alpha": 0.55},
                {"picture": "board.svg"},
                {"name": "txt", "x": RIBBON[0] - RIBBON[2] // 2, "y": RIBBON[1],
                 "text": {"width": RIBBON[2], "height": RIBBON[3], "size": 34, "color": "#ffffff", "align": "center", "bold": True,
                          "wrap": True, "outline": {"color": PLUM, "width": 5}, "text": "CHOOSE A SLOT"}},
                *slots,
                {"name": "overwriteMc", "clip": {"stops": "all", "layers": [{"name": "bsMc", "clip": "McSlotDialog"}]}}]},
        "McSlotDialog": {
            "note": "Asks what to do with a slot: yesBtn goes on with its design (green, the thumbnail in cont1 and an "
                    "arrow), noBtn starts afresh (orange, a blank sheet and a plus), closeBtn closes.",
            "stops": "all",
            "layers": [
                {"name": "shade", "rect": [0, 0, STAGE_W, STAGE_H], "color": PLUM, "alpha": 0.35},
                {"picture": "card.svg"},
                {"name": "yesBtn", "clip": {"stops": "all", "layers": [
                    {"picture": "continue-back.svg"},
                    {"name": "cont1", "clip": {}, "x": YES_THUMB[0], "y": YES_THUMB[1]},
                    {"picture": "continue-front.svg"}]}},
                {"name": "noBtn", "clip": {"stops": "all", "layers": [{"picture": "new.svg"}]}},
                caption("txt1", YES, "CONTINUE"),
                caption("txt2", NO, "NEW"),
                {"name": "closeBtn", "x": CLOSE_AT[0], "y": CLOSE_AT[1],
                 "button": {"up": "close.svg", "down": {"picture": "close.svg", "scale": 0.92},
                            "hit": {"ellipse": [-hit, -hit, 2 * hit, 2 * hit], "alpha": 0}}}]},
    }


def main():
    write(SLOTS / "backbg11.svg", plate_svg())
    write(SLOTS / "board.svg", board_svg())
    write(SLOTS / "slot-back.svg", slot_back_svg())
    write(SLOTS / "slot-rim.svg", slot_rim_svg())
    for n in range(1, 7):
        write(SLOTS / f"slot-badge-{n}.svg", badge_svg(n))
    write(SLOTS / "card.svg", card_svg())
    write(SLOTS / "continue-back.svg", yes_back_svg())
    write(SLOTS / "continue-front.svg", yes_front_svg())
    write(SLOTS / "new.svg", no_svg())
    write(SLOTS / "close.svg", close_svg())
    write(SLOTS / "slots.clips.json", clips_text(clips(), ensure_ascii=False))


if __name__ == "__main__":
    main()
