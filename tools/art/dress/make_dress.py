#!/usr/bin/python3
"""Draws the dress-up screen: the boutique, the category buttons, the sliding item panel and the SHOW button,
and writes their clips.

Writes, under assets/art/dress/:
  boutique.svg              the backdrop, 1280 x 768: a bicycle boutique with bunting, shelves, a mirror and a rug
  buttons/category-C.svg    the round toy button of category C (the item's icon is laid over it by the clip)
  panel/card.svg            the cream card of one item in the list, centred on its origin
  panel/board.svg           the tall board the list hangs in
  panel/rim.svg             the rim over the edge of the list's window, so the cards slide under it
  panel/close.svg           the round close button of the panel, centred on its origin
  show.svg                  the SHOW button's body with a camera and sparkles; the caption is a text field
  dress.clips.json          DressCategoryButtons, DressControllerPanel, DressIcons4 .. 6, Item1 .. 6, DressPanel,
                            ShowButton

The items themselves are the icons of the bicycle parts (assets/art/bicycles/parts/C/icon-NN.svg). Each icon is
measured (its drawn extent, not its viewBox) and scaled so that it fills its card or button as far as it fits.

Things a child touches are toys with a plum outline, a shade at the lower right and a highlight at the upper
left; the boutique is paler and has no plum outline. The drawing helpers come from tools/art/toy_kit.py.

Run it with the system's Python 3 (it needs python3-shapely, rsvg-convert and ImageMagick), from anywhere.
"""
import math
import pathlib
import re
import subprocess
import sys
import tempfile

from shapely import affinity
from shapely.geometry import Point, Polygon
from shapely.ops import unary_union

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "art"))
from toy_kit import (CHROME, CHROME_SHADE, CREAM, CREAM_SHADE, GREEN, ORANGE, PINK, PLUM, TEAL, VIOLET,  # noqa: E402
                     WHITE, YELLOW, Picture, clips_text, ellipse, fmt, light_colour, mix, path_d,
                     rounded_box, shade_colour, shade_of, tube, write)

ART = ROOT / "assets" / "art"
DRESS = ART / "dress"
PARTS = ART / "bicycles" / "parts"

STAGE_W, STAGE_H = 1280, 768

# The items of each category by number, in list order.
ITEMS = {1: range(2, 26), 2: range(2, 26), 3: range(1, 25), 4: range(1, 26), 5: range(1, 26), 6: range(1, 26)}
# Categories whose items show their icon through an inner clip `mc` that the game sends to the item's number.
ICON_CLIPS = (4, 5, 6)
PLAIN_ICON = {"p4_1"}

# The list: item k of a category is centred at (ITEM_X, ITEM_TOP + (k - 1) * ITEM_STEP) of the scrolled page.
ITEM_X, ITEM_TOP, ITEM_STEP = 110, 180, 128
CARD_W, CARD_H = 176, 114
CARD_FIT = (160, 96)      # the room on a card for its icon's drawn extent

# The panel, in its own coordinates; the game puts it at x -270 when open, so x 270 is the stage's left edge.
BOARD = (270, 95, 490, 745)
WINDOW = (280, 115, 200, 615)
PAGE_AT = (280, 0)
CLOSE_AT, CLOSE_R = (478, 100), 32

# Category buttons: a disc of BUTTON_R, with its icon inside a face of FACE_R; one colour and icon each.
BUTTON_R, FACE_R = 52, 41
BUTTONS = {1: (TEAL, 3), 2: (VIOLET, 2), 3: (YELLOW, 1), 4: (PINK, 5), 5: (GREEN, 6), 6: (ORANGE, 3)}

SHOW_W, SHOW_H = 230, 96


# ---- the icons -----------------------------------------------------------------------------------------------

def icon_path(category, number):
    return PARTS / str(category) / f"icon-{number:02d}.svg"


def icon_ref(category, number):
    """The icon's path as the clips file names it."""
    return f"../bicycles/parts/{category}/icon-{number:02d}.svg"


_extent_cache = {}


def drawn_extent(path, zoom=4):
    """The box (x0, y0, x1, y1) of what an SVG draws, in its own units: rasterised and trimmed to its ink."""
    if path in _extent_cache:
        return _extent_cache[path]
    view = [float(v) for v in re.search(r'viewBox="([^"]+)"', path.read_text()).group(1).split()]
    with tempfile.TemporaryDirectory() as tmp:
        png = pathlib.Path(tmp) / "icon.png"
        subprocess.run(["rsvg-convert", "-z", str(zoom), str(path), "-o", str(png)], check=True)
        trim = subprocess.run(["convert", str(png), "-format", "%@", "info:"], check=True, capture_output=True,
                              text=True).stdout
    w, h, x, y = (int(v) for v in re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", trim).groups())
    extent = (view[0] + x / zoom, view[1] + y / zoom, view[0] + (x + w) / zoom, view[1] + (y + h) / zoom)
    _extent_cache[path] = extent
    return extent


def fitted(category, number, scale_for):
    """The placement (x, y, scale) that centres the icon's drawn extent on (0, 0) at the scale `scale_for` picks."""
    x0, y0, x1, y1 = drawn_extent(icon_path(category, number))
    scale = scale_for(x1 - x0, y1 - y0)
    return {"x": round(-scale * (x0 + x1) / 2, 1), "y": round(-scale * (y0 + y1) / 2, 1), "scale": round(scale, 3)}


def card_scale(w, h):
    return min(CARD_FIT[0] / w, CARD_FIT[1] / h, 2.2)


def button_scale(w, h):
    """As large as fits in the button's face: the corners of the extent on a circle a little inside the face."""
    return (FACE_R - 5) / math.hypot(w / 2, h / 2)


def icon_layer(category, number, scale_for):
    return {"picture": icon_ref(category, number), **fitted(category, number, scale_for)}


# ---- the toys ------------------------------------------------------------------------------------------------

def soft_shadow(p, shape, dx=4, dy=7, opacity=0.16):
    p.add(f'<path d="{path_d(affinity.translate(shape, dx, dy))}" fill="{PLUM}" opacity="{opacity:g}" stroke="none"/>')


def category_button_svg(category):
    """A chunky round toy button of the category's colour, with a paler face sunk into it for the icon."""
    colour, _ = BUTTONS[category]
    shade, light = shade_colour(colour), light_colour(colour)
    p = Picture()
    disc = Point(0, 0).buffer(BUTTON_R, 64)
    face = Point(1, 1).buffer(FACE_R, 64)
    soft_shadow(p, disc)
    p.toy(disc, colour, shade, shift=(-7, -9))
    p.add(f'<path d="M{-BUTTON_R + 9} -8A{BUTTON_R - 9} {BUTTON_R - 9} 0 0 1 -8 {-BUTTON_R + 9}" fill="none" '
          f'stroke="{light}" stroke-width="6"/>')
    p.outline_of(disc)
    # the face is sunk in: its shade lies at the upper left, where the rim casts it
    p.fill(face, mix(colour, WHITE, 0.72), outline=False)
    p.fill(face.difference(affinity.translate(face, 4, 5)), mix(colour, WHITE, 0.35), outline=False)
    p.add(f'<path d="{path_d(face)}" fill="none" stroke="{shade}" stroke-width="3"/>')
    p.add(f'<circle cx="{-BUTTON_R + 14}" cy="{-BUTTON_R + 26}" r="3.5" fill="#ffffff" stroke="none"/>')
    return p.text()


def card_svg():
    """One item's card: cream, rounded, plum outlined, with a stitched edge like a boutique's label."""
    p = Picture()
    hw, hh = CARD_W / 2, CARD_H / 2
    card = rounded_box(-hw, -hh, hw, hh, 20)
    soft_shadow(p, card, 3, 6, 0.14)
    p.toy(card, CREAM, CREAM_SHADE, shift=(-6, -7))
    stitch = rounded_box(-hw + 9, -hh + 9, hw - 9, hh - 9, 13)
    p.add(f'<path d="{path_d(stitch)}" fill="none" stroke="#efd3a8" stroke-width="2.5" stroke-dasharray="7 6"/>')
    p.add(f'<path d="M{-hw + 8} {-hh + 30}Q{-hw + 8} {-hh + 8} {-hw + 30} {-hh + 8}" fill="none" '
          f'stroke="#ffffff" stroke-width="5"/>')
    p.outline_of(card)
    return p.text()


def board_svg():
    """The tall pastel board of the panel: a plum-outlined toy with a pale recess behind the list's window."""
    p = Picture()
    x0, y0, x1, y1 = BOARD
    base, shade = "#ffc4dc", "#f196bd"
    outer = rounded_box(x0, y0, x1, y1, 26)
    soft_shadow(p, outer, 6, 8, 0.18)
    p.toy(outer, base, shade, shift=(-6, -8))
    p.add(f'<path d="M{x0 + 6} {y0 + 40}Q{x0 + 6} {y0 + 6} {x0 + 40} {y0 + 6}H{x0 + 120}" fill="none" '
          f'stroke="#ffe3ef" stroke-width="5"/>')
    p.outline_of(outer)
    wx, wy, ww, wh = WINDOW
    recess = rounded_box(wx, wy, wx + ww, wy + wh, 12)
    p.fill(recess, "#fff4f8", outline=False)
    # soft polka dots on the recess, so that the page's movement shows where it has no cards
    dots = "".join(f"M{fmt(x - 4)} {fmt(y)}a4 4 0 1 0 8 0a4 4 0 1 0 -8 0"
                   for i, y in enumerate(range(wy + 30, wy + wh - 10, 44))
                   for x in ((wx + 40, wx + 120) if i % 2 else (wx + 80, wx + 160)))
    p.add(f'<path d="{dots}" fill="#ffe0ec" stroke="none"/>')
    return p.text()


def rim_svg():
    """The rim over the edge of the window: the board's colour, outlined on its inner edge, which casts a soft
    shade into the window so that the cards seem to slide under it."""
    p = Picture()
    wx, wy, ww, wh = WINDOW
    outer = rounded_box(wx - 6, wy - 6, wx + ww + 6, wy + wh + 6, 18)
    inner = rounded_box(wx + 6, wy + 6, wx + ww - 2, wy + wh - 6, 12)
    rim = outer.difference(inner)
    p.fill(rim, "#ffc4dc", outline=False)
    p.fill(shade_of(inner.buffer(3), (6, 8)).intersection(rim), "#f196bd", outline=False)
    p.fill(inner.difference(affinity.translate(inner, 5, 7)), PLUM, extra=' opacity=".12"', outline=False)
    p.add(f'<path d="{path_d(inner)}" fill="none" stroke-width="4"/>')
    p.grow(outer, 1)
    return p.text()


def close_svg():
    """The panel's close button: a plum X on a pink disc, about 64 across."""
    p = Picture()
    r = CLOSE_R
    disc = Point(0, 0).buffer(r, 48)
    soft_shadow(p, disc, 3, 5)
    p.toy(disc, PINK, shade_colour(PINK), shift=(-5, -7))
    p.add(f'<path d="M{-r + 8} -5A{r - 8} {r - 8} 0 0 1 -5 {-r + 8}" fill="none" stroke="{light_colour(PINK)}" '
          f'stroke-width="5"/>')
    p.outline_of(disc)
    p.add('<path d="M-11 -11L11 11M11 -11L-11 11" fill="none" stroke-width="11"/>')
    return p.text()


def star(cx, cy, r, inner=0.45, points=5, turn=-90):
    coords = []
    for i in range(points * 2):
        a = math.radians(turn + 180 * i / points)
        d = r if i % 2 == 0 else r * inner
        coords.append((cx + d * math.cos(a), cy + d * math.sin(a)))
    return Polygon(coords).buffer(r * 0.08, 8)


def sparkle(cx, cy, r):
    """A four-pointed twinkle."""
    return star(cx, cy, r, 0.28, 4, 0)


def show_svg():
    """The SHOW button: a big glossy gold pill with a camera at its left end and stars at its right; the caption
    is a text field laid over the middle."""
    p = Picture()
    hw, hh = SHOW_W / 2, SHOW_H / 2
    gold, gold_shade = "#ffc93c", "#f0a12a"
    pill = rounded_box(-hw, -hh, hw, hh, hh)
    soft_shadow(p, pill, 4, 8, 0.2)
    p.toy(pill, gold, gold_shade, shift=(-8, -11))
    p.add(f'<path d="M{-hw + 22} {-hh + 24}Q{-hw + 34} {-hh + 10} {-hw + 60} {-hh + 10}H{hw - 60}" fill="none" '
          f'stroke="#fff0b8" stroke-width="7"/>')
    p.outline_of(pill)

    # a camera at the left end: body, lens, flash and shutter button
    cx, cy = -hw + 40, 4
    body = rounded_box(cx - 22, cy - 14, cx + 22, cy + 17, 7)
    hump = rounded_box(cx - 9, cy - 22, cx + 9, cy - 10, 4)
    button = rounded_box(cx + 9, cy - 19, cx + 18, cy - 12, 2)
    camera = unary_union([body, hump])
    p.toy(button, PINK, shade_colour(PINK), shift=(-2, -2))
    p.outline_of(button, 3.5)
    p.toy(camera, VIOLET, shade_colour(VIOLET), shift=(-4, -5))
    p.outline_of(camera, 4)
    lens = Point(cx, cy + 2).buffer(11, 32)
    p.toy(lens, CHROME, CHROME_SHADE, shift=(-3, -3))
    p.outline_of(lens, 3.5)
    p.add(f'<circle cx="{fmt(cx)}" cy="{cy + 2}" r="5.5" fill="#5a4c7e" stroke="none"/>'
          f'<circle cx="{fmt(cx - 2)}" cy="{cy}" r="2" fill="#ffffff" stroke="none"/>'
          f'<circle cx="{fmt(cx - 15)}" cy="{cy - 7}" r="2.6" fill="{YELLOW}" stroke="none"/>')

    # stars and twinkles at the right end and over the rim, so that it looks like a moment to shine
    big = star(hw - 34, -4, 17)
    p.toy(big, "#ffffff", "#ffe7a6", shift=(-3, -4))
    p.outline_of(big, 4)
    small = star(hw - 16, -hh + 2, 10, turn=-80)
    p.toy(small, PINK, shade_colour(PINK), shift=(-2, -3))
    p.outline_of(small, 3.5)
    for x, y, r, colour in [(hw - 40, hh - 16, 7, "#ffffff"), (-hw + 16, -hh + 4, 9, "#ffffff"),
                            (hw - 62, -hh + 14, 5, "#fff6c8")]:
        p.fill(sparkle(x, y, r), colour, outline=False)
    return p.text()


# ---- the boutique --------------------------------------------------------------------------------------------

FLOOR_Y = 600            # where the wall meets the floor
RUG = (690, 706, 400, 50)  # the rug the bicycle stands on: centre and radii


def pale(colour, t=0.55):
    """A toy colour faded into the wall, for the props of the backdrop."""
    return mix(colour, "#fff7f2", t)


def edge(colour):
    """The soft line round a backdrop prop: its own colour, darker, never plum."""
    return mix(colour, "#8a7292", 0.32)


def prop(shape, colour, width=2.5):
    return f'<path d="{path_d(shape)}" fill="{colour}" stroke="{edge(colour)}" stroke-width="{width}"/>'


def circle_d(points):
    """Path data of many small circles in one path: (x, y, r) each."""
    return "".join(f"M{fmt(x - r)} {fmt(y)}a{fmt(r)} {fmt(r)} 0 1 0 {fmt(2 * r)} 0a{fmt(r)} {fmt(r)} 0 1 0 "
                   f"{fmt(-2 * r)} 0" for x, y, r in points)


def bunting(x0, x1, y, sag, colours, flags):
    """A string of triangle flags sagging between two pins."""
    def at(t):
        return x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)
    out = [f'<path d="M{x0} {y}Q{(x0 + x1) / 2} {y + 2 * sag} {x1} {y}" fill="none" stroke="#d9c3cf" stroke-width="3"/>']
    for i in range(flags):
        ta, tb = (i + 0.12) / flags, (i + 0.88) / flags
        (ax, ay), (bx, by) = at(ta), at(tb)
        mx, my = (ax + bx) / 2, (ay + by) / 2
        colour = pale(colours[i % len(colours)], 0.5)
        out.append(f'<path d="M{fmt(ax)} {fmt(ay)}L{fmt(bx)} {fmt(by)}L{fmt(mx)} {fmt(my + 38)}Z" fill="{colour}" '
                   f'stroke="{edge(colour)}" stroke-width="2"/>')
        if i % 3 == 1:
            out.append(f'<circle cx="{fmt(mx)}" cy="{fmt(my + 13)}" r="4.5" fill="#ffffff" opacity=".8"/>')
    for x in (x0, x1):
        out.append(f'<circle cx="{x}" cy="{y}" r="5" fill="#e8cfc0"/>')
    return "".join(out)


def shelf(x0, x1, y):
    """A wall shelf on two brackets, with its soft shadow on the wall."""
    return (f'<path d="M{x0 + 4} {y + 12}H{x1 - 4}L{x1 - 18} {y + 40}H{x0 + 18}Z" fill="url(#shelfShadow)"/>'
            f'<path d="M{x0 + 26} {y + 10}h12v14l-12 16zM{x1 - 38} {y + 10}h12v30l-12 -16z" fill="#ead0b4"/>'
            f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="13" rx="4" fill="#efd6bc"/>'
            f'<rect x="{x0 + 3}" y="{y + 2}" width="{x1 - x0 - 6}" height="3" rx="1.5" fill="#fcf0e2"/>')


def wicker_basket(cx, y, w, h, colour="#f2c48d", flowers=False):
    """A woven basket standing at y, its mouth w wide."""
    body = Polygon([(cx - w / 2, y - h), (cx + w / 2, y - h), (cx + w * 0.4, y), (cx - w * 0.4, y)]).buffer(4, 8)
    tone = pale(colour, 0.35)
    out = []
    if flowers:
        for dx, dy, c in [(-w * 0.25, -h - 10, PINK), (0, -h - 18, YELLOW), (w * 0.25, -h - 9, VIOLET)]:
            out.append(f'<path d="M{fmt(cx + dx * 0.6)} {fmt(y - h)}L{fmt(cx + dx)} {fmt(y + dy)}" stroke="#bfe0b6" '
                       f'stroke-width="3"/>')
            petals = unary_union([Point(cx + dx + 8 * math.cos(a), y + dy + 8 * math.sin(a)).buffer(6, 12)
                                  for a in (k * math.tau / 5 for k in range(5))])
            out.append(prop(petals, pale(c, 0.45), 2))
            out.append(f'<circle cx="{fmt(cx + dx)}" cy="{fmt(y + dy)}" r="4" fill="{pale(YELLOW, 0.3)}"/>')
    out.append(prop(body, tone))
    weave = "".join(f"M{fmt(cx - w * 0.46 + i * 0.02 * w)} {fmt(y - h + h * i / 4)}H{fmt(cx + w * 0.46 - i * 0.02 * w)}"
                    for i in range(1, 4))
    weave += "".join(f"M{fmt(cx + w * f)} {fmt(y - h + 4)}L{fmt(cx + w * f * 0.82)} {fmt(y - 3)}"
                     for f in (-0.3, -0.1, 0.1, 0.3))
    out.append(f'<path d="{weave}" fill="none" stroke="{edge(tone)}" stroke-width="2" opacity=".7"/>')
    out.append(f'<rect x="{fmt(cx - w / 2 - 6)}" y="{fmt(y - h - 7)}" width="{fmt(w + 12)}" height="12" rx="6" '
               f'fill="{pale(colour, 0.2)}" stroke="{edge(tone)}" stroke-width="2.5"/>')
    return "".join(out)


def teddy(cx, y, s=1.0):
    """A teddy bear sitting at y."""
    fur = pale("#d9a36a", 0.45)
    head = Point(cx, y - 62 * s).buffer(22 * s, 24)
    ears = unary_union([Point(cx - 17 * s, y - 80 * s).buffer(9 * s, 16), Point(cx + 17 * s, y - 80 * s).buffer(9 * s, 16)])
    body = ellipse(cx, y - 22 * s, 24 * s, 24 * s)
    feet = unary_union([ellipse(cx - 15 * s, y - 5 * s, 11 * s, 8 * s), ellipse(cx + 15 * s, y - 5 * s, 11 * s, 8 * s)])
    out = [prop(ears, fur), prop(body, fur), prop(feet, pale(fur, 0.25)), prop(head, fur)]
    out.append(f'<ellipse cx="{fmt(cx)}" cy="{fmt(y - 55 * s)}" rx="{fmt(10 * s)}" ry="{fmt(7 * s)}" fill="{pale(fur, 0.5)}"/>')
    out.append(f'<g fill="#9b8094"><circle cx="{fmt(cx - 8 * s)}" cy="{fmt(y - 66 * s)}" r="{fmt(2.6 * s)}"/>'
               f'<circle cx="{fmt(cx + 8 * s)}" cy="{fmt(y - 66 * s)}" r="{fmt(2.6 * s)}"/>'
               f'<ellipse cx="{fmt(cx)}" cy="{fmt(y - 57 * s)}" rx="{fmt(3.5 * s)}" ry="{fmt(2.6 * s)}"/></g>')
    bow = unary_union([Polygon([(cx, y - 42 * s), (cx - 13 * s, y - 49 * s), (cx - 13 * s, y - 35 * s)]),
                       Polygon([(cx, y - 42 * s), (cx + 13 * s, y - 49 * s), (cx + 13 * s, y - 35 * s)])]).buffer(2, 8)
    out.append(prop(bow, pale(PINK, 0.45), 2))
    return "".join(out)


def duck(cx, y):
    yellow = pale(YELLOW, 0.35)
    body = unary_union([ellipse(cx, y - 16, 28, 16), Polygon([(cx + 18, y - 26), (cx + 36, y - 36), (cx + 26, y - 10)])])
    head = Point(cx - 14, y - 40).buffer(14, 24)
    beak = ellipse(cx - 31, y - 37, 9, 5)
    return (prop(beak, pale(ORANGE, 0.4), 2) + prop(body, yellow) + prop(head, yellow)
            + f'<circle cx="{cx - 18}" cy="{y - 43}" r="2.6" fill="#9b8094"/>'
            + f'<path d="M{cx - 6} {y - 18}q10 8 20 -2" fill="none" stroke="{edge(yellow)}" stroke-width="2.5"/>')


def bell(cx, y):
    gold = pale(YELLOW, 0.3)
    dome = unary_union([Point(cx, y - 20).buffer(20, 32).intersection(
        Polygon([(cx - 30, y - 20), (cx + 30, y - 20), (cx + 30, y - 60), (cx - 30, y - 60)])),
        Polygon([(cx - 20, y - 20), (cx + 20, y - 20), (cx + 23, y - 8), (cx - 23, y - 8)])]).buffer(1)
    base = rounded_box(cx - 27, y - 10, cx + 27, y - 2, 4)
    stem = rounded_box(cx - 6, y - 2, cx + 6, y, 2)
    return (prop(stem, pale(CHROME, 0.2)) + prop(dome, gold) + prop(base, pale(gold, 0.1))
            + f'<circle cx="{cx}" cy="{y - 44}" r="4" fill="{gold}" stroke="{edge(gold)}" stroke-width="2"/>'
            + f'<path d="M{cx - 11} {y - 24}q2 -9 9 -12" fill="none" stroke="#ffffff" stroke-width="3"/>')


def pinwheel_pot(cx, y):
    """A pinwheel on a stick in a little pot."""
    pot = Polygon([(cx - 16, y - 26), (cx + 16, y - 26), (cx + 12, y), (cx - 12, y)]).buffer(2)
    hub = (cx, y - 78)
    out = [f'<path d="M{cx} {y - 26}V{hub[1]}" stroke="#d8c2b0" stroke-width="4"/>']
    for k, c in enumerate((PINK, TEAL, YELLOW, VIOLET)):
        a = math.radians(45 + 90 * k)
        tip = (hub[0] + 26 * math.cos(a), hub[1] + 26 * math.sin(a))
        side = (hub[0] + 26 * math.cos(a + 0.9), hub[1] + 26 * math.sin(a + 0.9))
        out.append(prop(Polygon([hub, tip, side]).buffer(1.5), pale(c, 0.45), 2))
    out.append(f'<circle cx="{hub[0]}" cy="{hub[1]}" r="4" fill="#fff6e8" stroke="#d8c2b0" stroke-width="2"/>')
    out.append(prop(pot, pale(ORANGE, 0.5)))
    return "".join(out)


def tyre(cx, cy, r, colour="#62557f"):
    t = pale(colour, 0.62)
    ring = Point(cx, cy).buffer(r, 48).difference(Point(cx, cy).buffer(r * 0.62, 48))
    treads = "".join(f"M{fmt(cx + r * 0.7 * math.cos(a))} {fmt(cy + r * 0.7 * math.sin(a))}"
                     f"L{fmt(cx + r * 0.93 * math.cos(a))} {fmt(cy + r * 0.93 * math.sin(a))}"
                     for a in (k * math.tau / 14 for k in range(14)))
    return (prop(ring, t) + f'<path d="{treads}" fill="none" stroke="{edge(t)}" stroke-width="3"/>'
            + f'<circle cx="{cx}" cy="{cy}" r="{fmt(r * 0.62)}" fill="{pale(CHROME, 0.3)}" opacity=".8"/>')


def mirror(cx, cy, rx, ry):
    """The dressing-room mirror: an oval of glass in a pink frame ringed with bulbs, a bow on top."""
    frame = ellipse(cx, cy, rx + 16, ry + 16)
    glass = ellipse(cx, cy, rx, ry)
    out = [f'<path d="{path_d(affinity.translate(frame, 6, 9))}" fill="#c9a9c9" opacity=".22"/>',
           prop(frame, pale(PINK, 0.6), 3),
           f'<path d="{path_d(glass)}" fill="url(#glass)" stroke="{edge(pale(PINK, 0.6))}" stroke-width="2.5"/>',
           f'<path d="M{cx - rx * 0.55} {cy - ry * 0.1}L{cx - rx * 0.05} {cy - ry * 0.7}'
           f'M{cx - rx * 0.5} {cy + ry * 0.2}L{cx - rx * 0.15} {cy - ry * 0.22}" stroke="#ffffff" stroke-width="9" '
           f'opacity=".75"/>']
    bulbs = [(cx + (rx + 16) * math.cos(a), cy + (ry + 16) * math.sin(a), 7)
             for a in (math.tau * k / 14 + math.tau / 28 for k in range(14))]
    out.append(f'<path d="{circle_d(bulbs)}" fill="#fff3b8" stroke="#eed58e" stroke-width="2"/>')
    out.append(f'<path d="{circle_d([(x, y, r * 2.1) for x, y, r in bulbs])}" fill="url(#glow)" stroke="none"/>')
    bow_y = cy - ry - 16
    bow = unary_union([Polygon([(cx, bow_y), (cx - 26, bow_y - 14), (cx - 24, bow_y + 12)]),
                       Polygon([(cx, bow_y), (cx + 26, bow_y - 14), (cx + 24, bow_y + 12)])]).buffer(4, 8)
    tails = unary_union([tube([(cx - 4, bow_y), (cx - 14, bow_y + 30)], 8), tube([(cx + 4, bow_y), (cx + 14, bow_y + 30)], 8)])
    out.append(prop(unary_union([bow, tails]), pale(VIOLET, 0.5)))
    out.append(prop(Point(cx, bow_y).buffer(7, 16), pale(VIOLET, 0.35)))
    return "".join(out)


def boutique_svg():
    """The boutique: dotted wallpaper over a mint wainscot, bunting, two shelves of baskets and toys, a mirror
    ringed with bulbs, a honey floor and a round rug where the bicycle stands. The strip on the left (where the
    panel slides in) and the column on the right (the buttons) are left plain."""
    defs = [
        '<linearGradient id="wall" x2="0" y2="1"><stop stop-color="#fdebf2"/><stop offset="1" stop-color="#fff4ec"/></linearGradient>',
        '<linearGradient id="wallShade" x1="0" y1="320" x2="0" y2="600" gradientUnits="userSpaceOnUse"><stop stop-color="#c9a9c9" stop-opacity="0"/><stop offset="1" stop-color="#c9a9c9" stop-opacity=".2"/></linearGradient>',
        '<linearGradient id="floor" x1="0" y1="600" x2="0" y2="768" gradientUnits="userSpaceOnUse"><stop stop-color="#efd6bb"/><stop offset=".4" stop-color="#f5e2cc"/><stop offset="1" stop-color="#faeedf"/></linearGradient>',
        '<linearGradient id="floorShade" x1="0" y1="600" x2="0" y2="640" gradientUnits="userSpaceOnUse"><stop stop-color="#7a6a8a" stop-opacity=".18"/><stop offset="1" stop-color="#7a6a8a" stop-opacity="0"/></linearGradient>',
        '<linearGradient id="shelfShadow" x2="0" y2="1"><stop stop-color="#a98aa9" stop-opacity=".22"/><stop offset="1" stop-color="#a98aa9" stop-opacity="0"/></linearGradient>',
        '<linearGradient id="glass" x1="0" y1="0" x2="1" y2="1"><stop stop-color="#e4f5fb"/><stop offset=".55" stop-color="#f6fcff"/><stop offset="1" stop-color="#d6ebf4"/></linearGradient>',
        '<radialGradient id="glow"><stop stop-color="#fff6c8" stop-opacity=".7"/><stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>',
        '<radialGradient id="rugShade"><stop offset=".75" stop-color="#7a6a8a" stop-opacity=".16"/><stop offset="1" stop-color="#7a6a8a" stop-opacity="0"/></radialGradient>',
        '<radialGradient id="spot" cx=".5" cy=".5" r=".5"><stop stop-color="#fffbe8" stop-opacity=".75"/><stop offset="1" stop-color="#fffbe8" stop-opacity="0"/></radialGradient>',
    ]
    out = []
    add = out.append

    # the wall: blush wallpaper with soft white dots in a diamond lattice, and a mint wainscot below a rail
    add(f'<rect width="{STAGE_W}" height="{FLOOR_Y}" fill="url(#wall)"/>')
    dots = [(x + (24 if row % 2 else 0), 24 + row * 36, 4.5) for row in range(12) for x in range(12, STAGE_W, 48)]
    add(f'<path d="{circle_d(dots)}" fill="#ffffff" opacity=".6"/>')
    add(f'<rect y="320" width="{STAGE_W}" height="{FLOOR_Y - 320}" fill="url(#wallShade)"/>')
    add(f'<rect y="448" width="{STAGE_W}" height="{FLOOR_Y - 448}" fill="#e8f6f1"/>')
    add('<g fill="none" stroke="#d2ebe3" stroke-width="3">' + "".join(
        f'<rect x="{x}" y="470" width="124" height="110" rx="12"/>' for x in range(-30, STAGE_W, 152)) + "</g>")
    add(f'<rect y="440" width="{STAGE_W}" height="13" rx="4" fill="#f3e2d6"/>'
        f'<rect y="440" width="{STAGE_W}" height="4" fill="#fffaf4"/>'
        f'<rect y="453" width="{STAGE_W}" height="4" fill="#d9cbc4" opacity=".6"/>')
    # a soft pool of light behind the bicycle, so the middle glows like a shop window
    add('<ellipse cx="690" cy="360" rx="430" ry="300" fill="url(#spot)"/>')

    # bunting in two swags across the top, pinned between the buttons' column and the panel's strip
    colours = [PINK, YELLOW, TEAL, VIOLET, ORANGE, GREEN]
    add(bunting(270, 690, 22, 30, colours, 9))
    add(bunting(690, 1120, 22, 30, colours[3:] + colours[:3], 9))

    # the mirror in the middle of the wall
    add(mirror(690, 250, 74, 112))

    # the left shelf: baskets and a teddy
    add(shelf(292, 548, 270))
    add(wicker_basket(340, 266, 70, 42, flowers=True))
    add(wicker_basket(428, 266, 62, 36, colour="#ffb3cc"))
    add(teddy(506, 266, 0.9))
    # the right shelf: a bell, a duck and a pinwheel
    add(shelf(832, 1100, 270))
    add(bell(872, 266))
    add(duck(950, 266))
    add(pinwheel_pot(1040, 266))
    # a little row of saddles on pegs and a hanging tyre lower down, half hidden by the bicycle
    for x, c in [(340, VIOLET), (420, PINK), (500, TEAL)]:
        seat = unary_union([ellipse(x, 372, 30, 12), ellipse(x - 14, 366, 16, 10)])
        add(f'<path d="M{x} 346V360" stroke="#d8c2b0" stroke-width="4"/><circle cx="{x}" cy="344" r="4" fill="#e6d2c0"/>')
        add(prop(seat, pale(c, 0.55)))
    add('<path d="M960 328V346" stroke="#d8c2b0" stroke-width="4"/><circle cx="960" cy="326" r="4" fill="#e6d2c0"/>')
    add(tyre(960, 386, 42))

    # the floor: honey boards, a skirting board and the shadow of the wall
    add(f'<rect y="{FLOOR_Y}" width="{STAGE_W}" height="{STAGE_H - FLOOR_Y}" fill="url(#floor)"/>')
    lines = [f"M0 {y}H{STAGE_W}" for y in (618, 644, 680, 730)]
    vanish = (690, 300)
    for x in range(-360, 1760, 110):
        t = (FLOOR_Y - vanish[1]) / (STAGE_H - vanish[1])
        top = vanish[0] + (x - vanish[0]) * t
        lines.append(f"M{fmt(top)} {FLOOR_Y}L{x} {STAGE_H}")
    add(f'<path d="{"".join(lines)}" fill="none" stroke="#e6cdb2" stroke-width="2.5"/>')
    add(f'<rect y="{FLOOR_Y}" width="{STAGE_W}" height="40" fill="url(#floorShade)"/>')
    add(f'<rect y="{FLOOR_Y - 16}" width="{STAGE_W}" height="18" fill="#fbefe6"/>'
        f'<rect y="{FLOOR_Y - 16}" width="{STAGE_W}" height="4" fill="#ffffff"/>'
        f'<rect y="{FLOOR_Y}" width="{STAGE_W}" height="3" fill="#e1cbbd"/>')

    # the rug: a round pink rug with a scalloped border, where the bicycle's wheels stand
    cx, cy, rx, ry = RUG
    add(f'<ellipse cx="{cx + 6}" cy="{cy + 8}" rx="{rx + 14}" ry="{ry + 10}" fill="url(#rugShade)"/>')
    scallops = unary_union([ellipse(cx, cy, rx - 8, ry - 4)] +
                           [ellipse(cx + (rx - 8) * math.cos(a), cy + (ry - 4) * math.sin(a), 14, 7)
                            for a in (math.tau * k / 44 for k in range(44))])
    add(f'<path d="{path_d(scallops)}" fill="#f8c9d8"/>')
    add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 20}" ry="{ry - 10}" fill="#fbd9e4"/>')
    add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 36}" ry="{ry - 18}" fill="none" stroke="#ffffff" stroke-width="3" '
        f'stroke-dasharray="10 9" opacity=".8"/>')
    hearts = []
    for k in range(8):
        a = math.tau * k / 8 + 0.2
        hx, hy = cx + (rx - 60) * math.cos(a) * 0.86, cy + (ry - 24) * math.sin(a) * 0.7
        hearts.append(f"M{fmt(hx)} {fmt(hy + 5)}c-9 -6 -9 -13 -4 -14c2.5 -.5 4 1 4 3c0 -2 1.5 -3.5 4 -3c5 1 5 8 -4 14z")
    add(f'<path d="{"".join(hearts)}" fill="#ffeef4"/>')

    body = "\n".join("  " + element for element in out)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {STAGE_W} {STAGE_H}" stroke-linecap="round" '
            f'stroke-linejoin="round">\n  <defs>{"".join(defs)}</defs>\n{body}\n</svg>\n')


# ---- the clips -----------------------------------------------------------------------------------------------

def item_name(category, number):
    return f"p{category}_{number}"


def item_layer(category, number, k):
    name = item_name(category, number)
    if category in ICON_CLIPS and name not in PLAIN_ICON:
        icon = {"name": "mc", "clip": f"DressIcons{category}", "frame": number}
    else:
        icon = icon_layer(category, number, card_scale)
    return {"name": name, "x": ITEM_X, "y": ITEM_TOP + (k - 1) * ITEM_STEP, "from": category, "to": category,
            "clip": {"stops": "all", "layers": [{"picture": "panel/card.svg"}, icon]}}


def icons_clip(category):
    return {"note": f"The icon of item n of category {category} on frame n, centred on (0, 0) and scaled to fill an "
                    f"item's card.",
            "stops": "all", "frames": 25,
            "layers": [{**icon_layer(category, n, card_scale), "from": n, "to": n} for n in range(1, 26)]}


def carried_item_clip(category):
    """The item of category C that a finger carries onto the bicycle: item n on frame n."""
    return {"note": f"Item n of category {category} on frame n, as it is carried to the bicycle, centred on (0, 0).",
            "stops": "all", "frames": 25,
            "layers": [{**icon_layer(category, n, card_scale), "from": n, "to": n} for n in ITEMS[category]]}


def clips():
    buttons = [{"ellipse": [-55, -55, 110, 110], "alpha": 0},
               {"pictures": [f"buttons/category-{c}.svg" for c in range(1, 7)]}]
    for c, (_, number) in BUTTONS.items():
        buttons.append({**icon_layer(c, number, button_scale), "from": c, "to": c})

    page = [item_layer(c, n, k) for c in range(1, 7) for k, n in enumerate(ITEMS[c], 1)]

    wx, wy, ww, wh = WINDOW
    cx, cy = CLOSE_AT
    hit = CLOSE_R + 13
    library = {
        "DressCategoryButtons": {
            "note": "Frame C is the button of dress category C (1 baskets, 2 handlebar toys, 3 saddles, 4 chain guards, "
                    "5 mudguard decorations, 6 tyres), a disc of 104 centred on (0, 0) that takes taps over 110.",
            "stops": "all", "frames": 6, "layers": buttons},
        "DressControllerPanel": {
            "note": "The scrolled page of the item list: frame C holds the items of category C, item k (from 1) "
                    "centred at (110, 180 + (k - 1) * 128), each a card of 176 x 114 that takes taps. Frames 7 and 8 "
                    "are empty.",
            "stops": "all", "frames": 8, "layers": page},
        **{f"DressIcons{c}": icons_clip(c) for c in ICON_CLIPS},
        **{f"Item{c}": carried_item_clip(c) for c in range(1, 7)},
        "DressPanel": {
            "note": "The item panel, at x -700 when closed and x -270 when open: its board spans x 270 .. 490. The game "
                    "scrolls pann's y between 0 and -2600 behind the window.",
            "stops": "all",
            "layers": [
                {"picture": "panel/board.svg"},
                {"name": "window", "rect": [wx, wy, ww, wh]},
                {"name": "pann", "clip": "DressControllerPanel", "x": PAGE_AT[0], "y": PAGE_AT[1], "mask": "window"},
                {"picture": "panel/rim.svg"},
                {"name": "btnClose", "x": cx, "y": cy, "clip": {"stops": "all", "layers": [
                    {"ellipse": [-hit, -hit, 2 * hit, 2 * hit], "alpha": 0}, {"picture": "panel/close.svg"}]}},
            ]},
        "ShowButton": {
            "note": "The SHOW button, 230 x 96 centred on (0, 0); txt holds the caption, between the camera and "
                    "the star.",
            "stops": "all",
            "layers": [
                {"picture": "show.svg"},
                {"name": "txt", "x": -49, "y": -22, "text": {"width": 108, "height": 44, "size": 32, "color": "#ffffff",
                                                             "align": "center", "bold": True,
                                                             "outline": {"color": PLUM, "width": 5}, "text": "SHOW"}},
            ]},
    }
    return library


def main():
    write(DRESS / "boutique.svg", boutique_svg())
    for c in range(1, 7):
        write(DRESS / "buttons" / f"category-{c}.svg", category_button_svg(c))
    write(DRESS / "panel" / "card.svg", card_svg())
    write(DRESS / "panel" / "board.svg", board_svg())
    write(DRESS / "panel" / "rim.svg", rim_svg())
    write(DRESS / "panel" / "close.svg", close_svg())
    write(DRESS / "show.svg", show_svg())
    write(DRESS / "dress.clips.json", clips_text(clips()))


if __name__ == "__main__":
    main()
