#!/usr/bin/python3
"""Draws the cross-promotion service's pages, banner and built-in pictures, and writes their clips.

Writes, under assets/art/crosspromotion/:
  page.svg                   the more-games page's background, 1280 x 960 from the top left: sky, hills, toys
  header.svg                 the band across the top of the page, 1280 x 110
  close.svg, up.svg, down.svg  the page's round buttons, centred on their origin
  row-card.svg               one row's card, in the row's own coordinates (x 40 to 1120, y 6 to 122)
  icon-wait.svg              the 108 x 108 stand-in for a game icon that has not arrived yet
  spinner.svg                the loading spinner, about 60 across, centred on its origin
  new-ribbon.svg             the "new" ribbon of a featured game, 110 x 40 from its top left
  install.svg                the green "get it" button of a row, 250 x 80 from its top left
  banner-panel.svg           the board of the banner carousel, 290 x 240, origin at the middle of its top edge
  banner-left.svg, banner-right.svg  the carousel's arrows, centred on their origin
  bee-wings-up.svg, bee-wings-down.svg  the bee that flies round the carousel, centred on its body
  sparkle.svg, twinkle.svg   a four-pointed sparkle and a five-pointed star, centred on their origin
  crosspromotion.clips.json  the clips McMoreGamesAppSkin, McMoreGamesAppBtn, McZentiqBanner and Zentiq
  DsIntrsFrame150.png        the interstitial's frame for a 3:2 screen, 1200 x 800, with a clear window
  DsIntrsFrame177.png        the same for a 16:9 screen, 1280 x 720
  DsIntrsBtnClose150.png     the interstitial's close button, squeezed to 98 x 110 (looks round on 3:2)
  DsIntrsBtnClose177.png     the same squeezed to 82 x 110 (looks round on 16:9)
  DsIntrsADS.png             the little badge that marks an advert, 120 x 60, without letters

The things a child touches are toys: a plum outline, a base colour, one darker shade at the lower right and one
highlight at the upper left. The page's background is paler and has no outline, so the rows stand out on it.
Text fields are left empty: code writes the captions.

Run it with the system's Python 3 (it needs python3-shapely and rsvg-convert), from anywhere.
"""
import math
import pathlib
import subprocess
import sys
import tempfile

from shapely import affinity
from shapely.geometry import Point, Polygon, box
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import (BLUSH, CREAM, GREEN, ORANGE, OUTLINE, PINK, PLUM, TEAL, VIOLET, WHITE,  # noqa: E402
                     YELLOW, Picture, clips_text, ellipse, fmt, light_colour, line_d, mix, path_d, quad,
                     rounded_box, shade_colour, tube, write)

OUT = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "crosspromotion"

PAGE_W, PAGE_H = 1280, 960
HEADER_H = 110
ROW_H = 128
ROWS_TOP = 116                # the first row's top edge on the page
ROW_X0, ROW_X1 = 40, 1120     # what a row draws keeps inside these
TITLE_INK = "#3d4766"         # dark blue-grey of the row titles
RED = "#f2484f"


# ---- toys ----------------------------------------------------------------------------------------------------

def star(cx, cy, r, inner=0.5, points=5, turn=0.0):
    """A star with round tips, pointing up unless turned (degrees)."""
    corners = []
    for i in range(points * 2):
        a = math.radians(turn - 90 + 180 * i / points)
        d = r if i % 2 == 0 else r * inner
        corners.append((cx + d * math.cos(a), cy + d * math.sin(a)))
    return Polygon(corners).buffer(r * 0.06, 6).buffer(-r * 0.03, 6)


def gloss(picture, shape, colour, width=None):
    """The highlight at the upper left: the rim of the shape that a move down and right uncovers, kept to the
    upper left quarter of its box."""
    x0, y0, x1, y1 = shape.bounds
    size = min(x1 - x0, y1 - y0)
    inner = shape.buffer(-max(OUTLINE * 0.9, size * 0.08), 8)
    if inner.is_empty:
        return
    d = width or max(3.0, size * 0.07)
    band = inner.difference(affinity.translate(inner, d, d * 1.2))
    band = band.intersection(box(x0, y0, x0 + (x1 - x0) * 0.55, y0 + (y1 - y0) * 0.55))
    picture.fill(band, light_colour(colour, 0.65), outline=False)


def toy(picture, shape, colour, shade=None, shift=(-7, -9), shine=True, width=OUTLINE):
    picture.toy(shape, colour, shade, shift)
    if shine:
        gloss(picture, shape, colour)
    picture.outline_of(shape, width)


def raised(picture, shape, colour, depth=8):
    """A toy standing on its own darker base, so that it looks like a button that can be pressed."""
    base = affinity.translate(shape, 0, depth)
    picture.fill(base, shade_colour(colour, 0.45), outline=False)
    picture.outline_of(base)
    toy(picture, shape, colour)


def white_cross(picture, cx, cy, arm, width):
    """The plum-edged white cross of a close button."""
    d = (f"M{fmt(cx - arm)} {fmt(cy - arm)}L{fmt(cx + arm)} {fmt(cy + arm)}"
         f"M{fmt(cx + arm)} {fmt(cy - arm)}L{fmt(cx - arm)} {fmt(cy + arm)}")
    picture.add(f'<path d="{d}" fill="none" stroke-width="{fmt(width + 9)}"/>')
    picture.add(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="{fmt(width)}"/>')


def arrow(cx, cy, length, turn):
    """A fat arrow pointing right, turned by `turn` degrees clockwise about (cx, cy)."""
    head, shaft = length * 0.5, length * 0.22
    points = [(-length / 2, -shaft), (length / 2 - head, -shaft), (length / 2 - head, -head * 0.95), (length / 2, 0),
              (length / 2 - head, head * 0.95), (length / 2 - head, shaft), (-length / 2, shaft)]
    shape = Polygon(points).buffer(length * 0.05, 6).buffer(-length * 0.02, 6)
    return affinity.translate(affinity.rotate(shape, turn, origin=(0, 0)), cx, cy)


def plum_white(picture, shape):
    """A white symbol with a plum rim, like the ones on the game's other buttons."""
    picture.fill(shape, WHITE, outline=False)
    picture.outline_of(shape, 4.5)


# ---- the more-games page -------------------------------------------------------------------------------------

def soft(colour, t=0.55):
    return mix(colour, "#f4fbff", t)


def cloud(cx, cy, s):
    parts = [ellipse(cx, cy, 62 * s, 22 * s), Point(cx - 26 * s, cy - 12 * s).buffer(24 * s, 24),
             Point(cx + 8 * s, cy - 22 * s).buffer(30 * s, 24), Point(cx + 36 * s, cy - 6 * s).buffer(20 * s, 24)]
    return unary_union(parts).intersection(box(cx - 200 * s, cy - 200 * s, cx + 200 * s, cy + 22 * s * 0.9))


def page_svg():
    """Sky with a sun and clouds, three soft hills with flowers, a kite in the column right of the rows, a stack
    of blocks and a ball on the grass. No outline: the rows and buttons are the toys here."""
    picture = Picture()
    picture.defs += [
        '<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#9fdcfb"/><stop offset=".75" stop-color="#e3f6ff"/></linearGradient>',
        '<radialGradient id="sun"><stop offset=".55" stop-color="#fff1a8"/><stop offset=".65" stop-color="#fff6c8" stop-opacity=".7"/><stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>',
        '<radialGradient id="shadow"><stop stop-color="#5d7a58" stop-opacity=".28"/><stop offset="1" stop-color="#5d7a58" stop-opacity="0"/></radialGradient>',
        '<linearGradient id="far" x2="0" y2="1"><stop stop-color="#d3f0cf"/><stop offset="1" stop-color="#c3e9c0"/></linearGradient>',
        '<linearGradient id="near" x2="0" y2="1"><stop stop-color="#b2e3ad"/><stop offset="1" stop-color="#a3dc9f"/></linearGradient>',
    ]
    add = picture.add
    add(f'<rect width="{PAGE_W}" height="{PAGE_H}" fill="url(#sky)" stroke="none"/>')
    add('<circle cx="150" cy="240" r="110" fill="url(#sun)" stroke="none"/>')
    add('<circle cx="150" cy="240" r="56" fill="#ffe98a" stroke="none"/>')
    for cx, cy, s in [(430, 190, 1.0), (880, 150, 0.8), (1200, 330, 0.7), (620, 420, 0.9), (150, 520, 0.75),
                      (1010, 560, 0.85)]:
        picture.fill(cloud(cx, cy, s), WHITE, ' opacity=".92"', outline=False)

    far = Polygon([(0, 760)] + [(x, 760 - 70 * math.sin(math.pi * x / 700) ** 2) for x in range(0, 1281, 20)]
                  + [(1280, 960), (0, 960)])
    picture.fill(far, "url(#far)", outline=False)
    near = Polygon([(0, 850)] + [(x, 830 - 60 * math.sin(math.pi * (x + 260) / 900) ** 2) for x in range(0, 1281, 20)]
                   + [(1280, 960), (0, 960)])
    picture.fill(near, "url(#near)", outline=False)
    front = Polygon([(x, 912 - 24 * math.sin(math.pi * x / 640)) for x in range(0, 1281, 20)] + [(1280, 960), (0, 960)])
    picture.fill(front, "#97d593", outline=False)

    # flowers along the front hill
    for i, x in enumerate(range(30, 1280, 85)):
        y = 926 - 24 * math.sin(math.pi * x / 640) + (i % 3) * 8
        colour = soft([PINK, YELLOW, VIOLET, WHITE][i % 4], 0.3)
        petals = unary_union([Point(x + 7 * math.cos(a), y + 7 * math.sin(a)).buffer(5.5, 12)
                              for a in (math.tau * k / 5 for k in range(5))])
        picture.fill(petals, colour, outline=False)
        picture.fill(Point(x, y).buffer(4, 12), "#ffd86a" if colour != soft(YELLOW, 0.3) else "#ffffff",
                     outline=False)

    # a kite high in the column right of the rows, its string running down to the blocks
    kx, ky = 1200, 500
    kite = Polygon([(kx, ky - 62), (kx + 40, ky - 8), (kx, ky + 58), (kx - 40, ky - 8)])
    picture.fill(kite, soft(PINK, 0.35), outline=False)
    picture.fill(Polygon([(kx, ky - 62), (kx + 40, ky - 8), (kx, ky - 8)]), soft(YELLOW, 0.3), outline=False)
    picture.fill(Polygon([(kx, ky - 8), (kx - 40, ky - 8), (kx, ky + 58)]), soft(YELLOW, 0.3), outline=False)
    add(f'<path d="M{kx} {ky - 62}V{ky + 58}M{kx - 40} {ky - 8}H{kx + 40}" fill="none" stroke="#ffffff" stroke-width="3" opacity=".8"/>')
    tail = quad((kx, ky + 58), (kx - 30, ky + 120), (kx + 6, ky + 170), 20)
    add(f'<path d="{line_d(tail)}" fill="none" stroke="{soft(VIOLET, 0.4)}" stroke-width="3"/>')
    for t in (0.3, 0.6, 0.9):
        x, y = tail[int(t * 20)]
        bow = unary_union([Polygon([(x, y), (x - 11, y - 7), (x - 11, y + 7)]), Polygon([(x, y), (x + 11, y - 7), (x + 11, y + 7)])])
        picture.fill(bow, soft([TEAL, ORANGE, PINK][int(t * 3) - 1], 0.3), outline=False)
    string = quad((kx, ky + 58), (1250, 650), (1146, 790), 20)
    add(f'<path d="{line_d(string)}" fill="none" stroke="#ffffff" stroke-width="2" opacity=".9"/>')

    # a stack of blocks standing on the near hill, right of the rows and above the down button
    bx, by = 1192, 806
    add(f'<ellipse cx="{bx}" cy="{by + 4}" rx="62" ry="12" fill="url(#shadow)" stroke="none"/>')
    for x, y, colour in [(bx - 48, by - 46, TEAL), (bx + 2, by - 46, ORANGE), (bx - 24, by - 92, PINK)]:
        block = rounded_box(x, y, x + 46, y + 46, 7)
        picture.fill(block, soft(colour, 0.28), outline=False)
        picture.fill(rounded_box(x + 12, y + 12, x + 34, y + 34, 5), soft(colour, 0.5), outline=False)
    picture.fill(star(bx - 1, by - 69, 9), WHITE, ' opacity=".85"', outline=False)

    # a beach ball on the grass at the lower left, and a little one far away
    for cx, cy, r in [(96, 880, 42), (1040, 776, 20)]:
        add(f'<ellipse cx="{cx}" cy="{cy + r + 2}" rx="{fmt(r * 1.2)}" ry="{fmt(r * 0.25)}" fill="url(#shadow)" stroke="none"/>')
        ball = Point(cx, cy).buffer(r, 32)
        picture.fill(ball, soft(WHITE, 0.1), outline=False)
        for k, colour in enumerate([PINK, YELLOW, TEAL]):
            a0 = math.tau * k / 3 - 0.4
            wedge = Polygon([(cx, cy)] + [(cx + 2 * r * math.cos(a0 + math.pi / 3 * j / 8),
                                           cy + 2 * r * math.sin(a0 + math.pi / 3 * j / 8)) for j in range(9)])
            picture.fill(wedge.intersection(ball), soft(colour, 0.25), outline=False)
        picture.fill(Point(cx, cy).buffer(r * 0.18, 16), "#ffffff", outline=False)
        picture.fill(ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.2, r * 0.12), "#ffffff", ' opacity=".7"', outline=False)
    return picture.text((0, 0, PAGE_W, PAGE_H))


def header_svg():
    """A violet band with a scalloped lower edge and a few stars at its left end; the title lies in its middle and
    the close button at its right end."""
    picture = Picture()
    picture.defs.append(f'<linearGradient id="band" x2="0" y2="1"><stop stop-color="{mix(VIOLET, WHITE, 0.18)}"/>'
                        f'<stop offset="1" stop-color="{VIOLET}"/></linearGradient>')
    scallops = [Point(x, 90).buffer(18, 16) for x in range(-10, 1300, 40)]
    band = unary_union([box(-10, -10, 1290, 90)] + scallops).intersection(box(0, 0, 1280, HEADER_H - 3))
    picture.fill(band, "url(#band)", outline=False)
    picture.fill(band.difference(affinity.translate(band, 0, -8)), mix(VIOLET, PLUM, 0.3), outline=False)
    picture.fill(box(0, 8, 1280, 16), light_colour(VIOLET, 0.5), ' opacity=".7"', outline=False)
    picture.add(f'<path d="{path_d(band)}" fill="none" stroke-width="4"/>')
    for x, y, r, colour in [(70, 56, 26, YELLOW), (150, 40, 15, PINK), (190, 74, 12, TEAL), (1090, 42, 13, YELLOW)]:
        toy(picture, star(x, y, r), colour, shift=(-3, -4), width=4)
    picture.add(f'<g fill="{WHITE}" stroke="none" opacity=".55"><circle cx="115" cy="84" r="5"/>'
                f'<circle cx="216" cy="32" r="4"/><circle cx="1066" cy="80" r="5"/><circle cx="1118" cy="70" r="3.5"/></g>')
    return picture.text((0, 0, 1280, HEADER_H))


def round_button_svg(colour, symbol, r=44, depth=8):
    """A round button whose face is centred on the origin: a darker base under it, a highlight arc, a symbol."""
    picture = Picture()
    face = Point(0, 0).buffer(r, 48)
    raised(picture, face, colour, depth)
    symbol(picture)
    return picture.text()


def close_symbol(picture):
    white_cross(picture, 0, 0, 15, 13)


def up_symbol(picture):
    plum_white(picture, arrow(0, 1, 54, -90))


def down_symbol(picture):
    plum_white(picture, arrow(0, -1, 54, 90))


# ---- one row of the page -------------------------------------------------------------------------------------

CARD = (ROW_X0, 6, ROW_X1, 122)
ICON_AT = (60, 10)
ICON_SIZE = 108
STUB_X = 180                 # where the icon's stub of a row card ends


def row_card_svg():
    """A cream card like a ticket: a lilac stub at the left where the icon sits, cut off by a stitched line, a
    warm body where the title stands, a shade at the lower right, a gloss at the upper left and a plum rim."""
    x0, y0, x1, y1 = CARD
    picture = Picture()
    picture.defs.append('<linearGradient id="drop" x2="0" y2="1"><stop stop-color="#43295c" stop-opacity=".22"/>'
                        '<stop offset="1" stop-color="#43295c" stop-opacity="0"/></linearGradient>')
    picture.defs.append('<linearGradient id="cardBody" x2="0" y2="1"><stop stop-color="#fffbf0"/>'
                        '<stop offset="1" stop-color="#fff0cf"/></linearGradient>')
    picture.fill(rounded_box(x0 + 6, y0 + 10, x1 + 2, y1 + 6, 28), "url(#drop)", outline=False)
    # two notches in the rim, as a ticket has, where the stub is torn off
    notches = unary_union([Point(STUB_X, y).buffer(9, 16) for y in (y0, y1 - 4)])
    card = rounded_box(x0, y0, x1 - 4, y1 - 4, 26).difference(notches)
    picture.toy(card, "url(#cardBody)", "#f6deb0", shift=(-5, -6))
    stub = card.intersection(box(x0, y0, STUB_X, y1))
    picture.toy(stub, "#e6dafd", "#d3c2f6", shift=(-5, -6))
    # the stitches between the stub and the body
    picture.add(f'<path d="M{STUB_X} {y0 + 14}V{y1 - 18}" fill="none" stroke="#c7b3f0" stroke-width="4" '
                'stroke-dasharray="2 10"/>')
    picture.fill(rounded_box(x0 + 10, y0 + 9, x0 + 60, y0 + 15, 3), WHITE, ' opacity=".9"', outline=False)
    picture.fill(rounded_box(STUB_X + 22, y0 + 9, STUB_X + 330, y0 + 15, 3), WHITE, outline=False)
    picture.fill(rounded_box(STUB_X + 340, y0 + 9, STUB_X + 360, y0 + 15, 3), WHITE, outline=False)
    # a few little stars in the free space before the button, paler than the title
    for x, y, r, colour in ((792, y0 + 26, 9, "#ffd98a"), (808, y1 - 26, 6, "#ffb3cf")):
        picture.fill(star(x, y, r), colour, outline=False)
    picture.outline_of(card, 4.5)
    return picture.text((x0 - 4, 0, x1 - x0 + 8, ROW_H))


def puzzle_piece(cx, cy, s):
    """A jigsaw piece: a square with a knob on top and on the right, and a notch at the left."""
    body = box(cx - s, cy - s, cx + s, cy + s)
    knobs = [Point(cx, cy - s).buffer(s * 0.42, 24), Point(cx + s, cy).buffer(s * 0.42, 24)]
    notch = Point(cx - s, cy).buffer(s * 0.38, 24)
    return unary_union([body] + knobs).difference(notch).buffer(s * 0.12, 8).buffer(-s * 0.12, 8)


def icon_wait_svg():
    """The stand-in for a game icon: a lilac rounded square with a paler puzzle piece on it, filling exactly
    108 x 108 from the origin so that code sizes the icon by it."""
    picture = Picture()
    inset = 2.5
    tile = rounded_box(inset, inset, ICON_SIZE - inset, ICON_SIZE - inset, 24)
    picture.toy(tile, "#e4d8fb", "#d2c2f3", shift=(-4, -5))
    piece = puzzle_piece(ICON_SIZE / 2 - 3, ICON_SIZE / 2 + 4, 26)
    picture.fill(piece, "#f3edff", outline=False)
    picture.fill(piece.difference(affinity.translate(piece, -4, -5)).intersection(piece), "#e9e0fc", outline=False)
    picture.add(f'<path d="{path_d(tile)}" fill="none" stroke="#b9a6e6" stroke-width="4"/>')
    return picture.text((0, 0, ICON_SIZE, ICON_SIZE))


def spinner_svg():
    """Ten beads on a ring, growing from small and pale to big and pink, so that the turning reads."""
    picture = Picture()
    picture.add('<circle r="23" fill="none" stroke="#ffffff" stroke-width="9" opacity=".75"/>')
    count = 10
    for i in range(count):
        t = i / (count - 1)
        a = -math.pi / 2 + math.tau * i / count
        r = 3.2 + 4.4 * t
        colour = mix(light_colour(VIOLET, 0.5), PINK, t)
        bead = Point(23 * math.cos(a), 23 * math.sin(a)).buffer(r, 20)
        picture.fill(bead, colour, outline=False)
        picture.outline_of(bead, 2.5 if i < count - 3 else 3.5)
    return picture.text((-31, -31, 62, 62))


def new_ribbon_svg():
    """A pink ribbon with notched ends and a fold under its left end, 110 x 40 from the top left; the word of
    the badge is written on it by code."""
    picture = Picture()
    fold = Polygon([(4, 28), (14, 28), (14, 40), (4, 36)])
    picture.fill(fold, shade_colour(PINK, 0.5), outline=False)
    picture.outline_of(fold, 3.5)
    ribbon = Polygon([(3, 4), (107, 4), (99, 18), (107, 32), (3, 32), (11, 18)])
    ribbon = ribbon.buffer(2, 6).buffer(-2, 6)
    picture.toy(ribbon, PINK, shift=(-3, -4))
    picture.fill(box(14, 8, 60, 11), light_colour(PINK, 0.6), outline=False)
    picture.outline_of(ribbon, 3.5)
    return picture.text((0, 0, 110, 40))


def install_svg():
    """A green rounded button, 250 x 80 from the top left, with a white arrow at its right end; the caption is
    written over its left part by code."""
    picture = Picture()
    face = rounded_box(3, 3, 247, 70, 30)
    raised(picture, face, GREEN, depth=7)
    plum_white(picture, arrow(214, 36, 36, 0))
    return picture.text((0, 0, 250, 80))


# ---- the banner carousel -------------------------------------------------------------------------------------

def banner_panel_svg():
    """A yellow board with a plum rim: a violet caption strip at the top, a pale well for the icon and a cream
    plate for the title at the bottom. 290 x 240, origin at the middle of the top edge."""
    picture = Picture()
    board = rounded_box(-142, 3, 142, 237, 26)
    toy(picture, board, YELLOW, shift=(-5, -6))
    inner = rounded_box(-130, 44, 130, 186, 18)
    picture.fill(inner, "#e9f7ff", outline=False)
    picture.outline_of(inner, 3.5)
    strip = rounded_box(-134, 6, 134, 40, 15)
    picture.toy(strip, VIOLET, shift=(-3, -4))
    picture.fill(box(-120, 10, 0, 14), light_colour(VIOLET, 0.5), outline=False)
    picture.outline_of(strip, 3.5)
    plate = rounded_box(-138, 190, 138, 232, 16)
    picture.toy(plate, CREAM, "#f1dfba", shift=(-3, -4))
    picture.outline_of(plate, 3.5)
    well = rounded_box(-70, 44, 70, 184, 22)
    picture.fill(well.buffer(4, 12).intersection(inner), "#d7eefb", outline=False)
    for x, y, colour in [(-112, 170, PINK), (112, 170, TEAL), (-112, 58, TEAL), (112, 58, PINK)]:
        picture.fill(Point(x, y).buffer(6, 16), light_colour(colour, 0.35), outline=False)
    return picture.text((-145, 0, 290, 240))


def banner_arrow_svg(turn):
    """A tall orange button, 48 x 72 about its centre, with a white arrow."""
    picture = Picture()
    face = rounded_box(-21, -33, 21, 29, 18)
    raised(picture, face, ORANGE, depth=5)
    plum_white(picture, arrow(0, -2, 28, turn))
    return picture.text((-24, -36, 48, 72))


def bee_svg(wings_up):
    """A round friendly bee, about 44 across, looking left; its wings up or down."""
    picture = Picture()
    if wings_up:
        wings = [ellipse(-4, -17, 9, 13), ellipse(8, -16, 8, 12)]
        wings = [affinity.rotate(w, a, origin=(x, -8)) for w, a, x in zip(wings, (-20, 18), (-2, 6))]
    else:
        wings = [ellipse(-8, -12, 12, 7), ellipse(10, -12, 11, 6)]
    for wing in wings:
        picture.fill(wing, "#eef9ff", ' opacity=".9"', outline=False)
        picture.outline_of(wing, 3)
    stinger = Polygon([(16, -2), (24, 2), (16, 6)])
    picture.fill(stinger, PLUM, outline=False)
    body = ellipse(0, 2, 18, 14)
    picture.toy(body, YELLOW, shift=(-3, -4))
    for x in (2, 11):
        picture.fill(box(x, -14, x + 5, 18).intersection(body), "#5b4270", outline=False)
    picture.outline_of(body, 3.5)
    picture.fill(Point(-9, -1).buffer(2.6, 12), PLUM, outline=False)
    picture.fill(Point(-9.8, -2).buffer(0.9, 8), WHITE, outline=False)
    picture.fill(ellipse(-10, 6, 3, 2), BLUSH, ' opacity=".9"', outline=False)
    picture.add(f'<path d="{line_d(quad((-15, 4), (-13, 8), (-9, 9), 6))}" fill="none" stroke-width="2"/>')
    picture.add('<path d="M-6-11Q-9-20-14-22M-1-12Q-1-21 3-24" fill="none" stroke-width="2.2"/>')
    picture.fill(Point(-14, -22).buffer(2.4, 10), PLUM, outline=False)
    picture.fill(Point(3, -24).buffer(2.4, 10), PLUM, outline=False)
    return picture.text((-26, -30, 52, 50))


def sparkle_svg():
    """A white four-pointed glint with a yellow heart."""
    picture = Picture()
    glint = star(0, 0, 20, 0.28, 4)
    picture.fill(glint, WHITE, outline=False)
    picture.outline_of(glint, 2.5)
    picture.fill(Point(0, 0).buffer(4, 12), YELLOW, outline=False)
    return picture.text((-22, -22, 44, 44))


def twinkle_svg():
    picture = Picture()
    toy(picture, star(0, 0, 16), YELLOW, shift=(-2, -3), width=3.5)
    return picture.text((-20, -20, 40, 40))


# ---- the interstitial's built-in pictures --------------------------------------------------------------------

def frame_svg(width, height):
    """A teal border with pink piping, confetti dots and stars in three corners; its window, with rounded
    corners, is left fully clear. The top right corner stays plain for the close button."""
    rim = round(min(width, height) * 0.045)
    picture = Picture()
    outer = box(0, 0, width, height)
    window = rounded_box(rim, rim, width - rim, height - rim, rim * 1.1)
    band = outer.difference(window)
    picture.fill(band, TEAL, outline=False)
    picture.fill(band.difference(affinity.translate(band, -5, -6)).intersection(band), shade_colour(TEAL, 0.3),
                 outline=False)
    picture.fill(band.difference(affinity.translate(band, 4, 5)).intersection(band).difference(window.buffer(8)),
                 light_colour(TEAL, 0.45), outline=False)
    piping = window.buffer(6, 16).difference(window)
    picture.fill(piping, PINK, outline=False)
    picture.outline_of(window.buffer(6, 16), 3.5)
    picture.outline_of(box(2, 2, width - 2, height - 2), 4)
    colours = [YELLOW, WHITE, PINK, VIOLET]
    k = 0
    half = rim / 2
    step = 70
    spots = [(x, half) for x in range(rim + 40, width - rim - 20, step)]
    spots += [(x, height - half) for x in range(rim + 40, width - rim - 20, step)]
    spots += [(half, y) for y in range(rim + 40, height - rim - 20, step)]
    spots += [(width - half, y) for y in range(rim + 40, height - rim - 20, step)]
    for x, y in spots:
        if x > width - 240 and y < 200:
            continue
        if (x < 110 or x > width - 110) and (y < 110 or y > height - 110):
            continue
        dot = Point(x, y).buffer(rim * 0.17, 16)
        picture.fill(dot, colours[k % len(colours)], outline=False)
        picture.outline_of(dot, 2.5)
        k += 1
    r = rim * 0.95
    for x, y, colour in [(r + 4, r + 4, YELLOW), (r + 4, height - r - 4, PINK), (width - r - 4, height - r - 4, VIOLET)]:
        toy(picture, star(x, y, r), colour, shift=(-3, -4), width=4)
    return picture.text((0, 0, width, height))


def interstitial_close_svg():
    """A red-pink button with a thick white ring and a white cross, 110 x 110; squeezed when rasterised."""
    picture = Picture()
    ring = Point(0, 0).buffer(50, 64)
    picture.fill(ring, WHITE, outline=False)
    picture.outline_of(ring, 4.5)
    face = Point(0, 0).buffer(40, 64)
    picture.toy(face, RED, shift=(-4, -5))
    gloss(picture, face, RED)
    picture.outline_of(face, 4)
    white_cross(picture, 0, 0, 14, 12)
    return picture.text((-55, -55, 110, 110))


def advert_badge_svg():
    """A yellow pill with a violet loudspeaker and a little star: the mark of an advert, without letters."""
    picture = Picture()
    pill = rounded_box(3, 3, 117, 57, 27)
    toy(picture, pill, YELLOW, shift=(-3, -4), width=4)
    horn = Polygon([(30, 24), (40, 24), (60, 12), (60, 48), (40, 36), (30, 36)]).buffer(2.5, 6)
    picture.fill(horn, VIOLET, outline=False)
    picture.outline_of(horn, 3.5)
    picture.add('<path d="M68 22Q74 30 68 38M75 16Q86 30 75 44" fill="none" stroke-width="4"/>')
    toy(picture, star(96, 30, 12), PINK, shift=(-2, -2), width=3)
    return picture.text((0, 0, 120, 60))


# ---- the clips -------------------------------------------------------------------------------------------------

def text(width, height, size, colour, align="center", outline=None):
    field = {"width": width, "height": height, "size": size, "color": colour, "align": align, "bold": True}
    if outline:
        field["outline"] = {"color": PLUM, "width": outline}
    return field


def pressable(picture, layers=None, note=None):
    """A button clip that darkens a little while it is held; `layers` lie over both states."""
    clip = {}
    if note:
        clip["note"] = note
    clip["button"] = {"up": picture, "down": {"picture": picture, "tint": [PLUM, 0.18]}}
    clip["layers"] = layers or []
    return clip


def bee_clip():
    """24 frames of a small round loop from where the bee sits and back, the wings beating every frame."""
    keys = []
    for frame in range(1, 25, 3):
        a = math.tau * (frame - 1) / 24
        keys.append({"frame": frame, "x": round(8 * math.sin(a), 1), "y": round(6 * (math.cos(a) - 1), 1),
                     "rotation": round(-8 * math.sin(a), 1), "ease": "inOut"})
    keys.append({"frame": 24, "x": 0, "y": 0, "rotation": 0})
    wings = ["bee-wings-up.svg", "bee-wings-down.svg"] * 12
    return {"frames": 24, "layers": [{"pictures": wings, "scale": 0.8, "keys": keys}]}


def twinkle_clip():
    """Three stars around the panel, each swelling and shrinking once in its own third of the 24 frames."""
    layers = []
    for x, y, size, start in [(-146, 12, 0.9, 1), (150, 196, 1.0, 9), (-150, 228, 0.7, 16)]:
        keys = [{"frame": start, "scale": 0.3, "rotation": 0, "ease": "inOut"},
                {"frame": start + 4, "scale": size, "rotation": 25, "ease": "inOut"},
                {"frame": start + 8, "scale": 0.3, "rotation": 50}]
        if start > 1:
            keys.insert(0, {"frame": 1, "scale": 0.3, "rotation": 0})
        if start + 8 < 24:
            keys.append({"frame": 24, "scale": 0.3, "rotation": 50})
        layers.append({"picture": "twinkle.svg", "x": x, "y": y, "keys": keys})
    return {"frames": 24, "layers": layers}


def sparkle_clip():
    """Glints pop over the icon's 140 x 140 and go; frame 12 shows nothing, and the clip stops there."""
    layers = []
    for x, y, start, size in [(30, 28, 1, 1.0), (112, 42, 2, 0.8), (70, 70, 3, 1.3), (26, 108, 4, 0.7),
                              (116, 114, 5, 0.9)]:
        layers.append({"picture": "sparkle.svg", "x": x, "y": y, "from": start, "to": min(start + 6, 11), "keys": [
            {"frame": start, "scale": 0.2, "rotation": 0, "alpha": 1, "ease": "backOut"},
            {"frame": start + 3, "scale": size, "rotation": 30, "alpha": 1, "ease": "in"},
            {"frame": min(start + 6, 11), "scale": 0.3, "rotation": 60, "alpha": 0}]})
    return {"frames": 12, "stops": [12], "layers": layers}


def library():
    skin = {
        "note": "The more-games page in a 1280 x 960 design from its top left corner. Code puts the rows between "
                "y 116 and 959 above the background and below the header and the arrows.",
        "stops": "all",
        "layers": [
            {"picture": "page.svg"},
            {"name": "mcHead", "clip": {"stops": "all", "layers": [
                {"picture": "header.svg"},
                {"name": "txt", "x": 240, "y": 20, "text": text(800, 70, 52, WHITE, outline=5)},
                {"name": "btnClose", "x": 1200, "y": 56, "clip": pressable("close.svg")}]}},
            {"name": "btnUp", "x": 1200, "y": 220, "clip": pressable("up.svg")},
            {"name": "btnDown", "x": 1200, "y": 880, "clip": pressable("down.svg")},
        ],
    }
    row = {
        "note": "One row of the page, 128 high, origin at its top left; its art keeps to x 40 ... 1120.",
        "stops": "all",
        "layers": [
            {"picture": "row-card.svg"},
            {"name": "ico", "x": ICON_AT[0], "y": ICON_AT[1], "clip": {"stops": "all", "layers": [
                {"name": "skeleton", "picture": "icon-wait.svg"}]}},
            {"name": "loadingCircle", "x": ICON_AT[0] + ICON_SIZE // 2, "y": ICON_AT[1] + ICON_SIZE // 2, "clip": {
                "note": "Frame k is turned by (k - 1) / 19 of a turn, so frames 1 to 19 in turn spin evenly.",
                "frames": 20, "stops": "all", "layers": [
                    {"picture": "spinner.svg", "keys": [{"frame": 1, "rotation": 0}, {"frame": 20, "rotation": 360}]}]}},
            {"name": "txtTitle", "x": 190, "y": 34, "text": text(600, 60, 38, TITLE_INK, "left")},
            {"name": "featured", "x": 40, "y": 2, "clip": {"stops": "all", "layers": [
                {"picture": "new-ribbon.svg"},
                {"name": "txt", "x": 12, "y": 3, "text": text(86, 30, 24, WHITE, outline=3)}]}},
            {"name": "btnInstall", "x": 830, "y": 24, "clip": pressable("install.svg", [
                {"name": "txt", "x": 12, "y": 12, "text": text(178, 46, 34, WHITE, outline=4)}])},
        ],
    }
    banner = {
        "note": "The house banner's carousel: a 290 x 240 design box with its origin at the middle of its top edge.",
        "stops": "all",
        "layers": [
            {"picture": "banner-panel.svg"},
            {"name": "txtMG", "x": -135, "y": 6, "text": text(270, 34, 24, WHITE, outline=4)},
            {"name": "icoCont", "x": -70, "y": 44, "clip": {"stops": "all", "layers": [
                {"name": "osv", "clip": sparkle_clip()}]}},
            {"name": "txt", "x": -140, "y": 190, "text": text(280, 44, 15, TITLE_INK)},
            {"name": "btnLeft", "x": -118, "y": 114, "clip": pressable("banner-left.svg")},
            {"name": "btnRight", "x": 118, "y": 114, "clip": pressable("banner-right.svg")},
            {"name": "bee", "x": 128, "y": 4, "clip": bee_clip()},
            {"name": "fx", "clip": twinkle_clip()},
        ],
    }
    placeholder = {
        "note": "Marks where a screen wants a house banner: code reads the area of zentiq_btn and hides it.",
        "stops": "all",
        "layers": [
            {"name": "zentiq_btn", "clip": {"button": {
                "up": {"rect": [0, 0, 780, 300], "color": VIOLET, "alpha": 0.35}}}},
        ],
    }
    return {"McMoreGamesAppSkin": skin, "McMoreGamesAppBtn": row, "McZentiqBanner": banner, "Zentiq": placeholder}


# ---- writing the files -----------------------------------------------------------------------------------------

def rasterise(svg_text, width, height, out, work):
    source = work / (out.stem + ".svg")
    source.write_text(svg_text)
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(out), str(source)], check=True)


def main():
    pictures = {
        "page.svg": page_svg(),
        "header.svg": header_svg(),
        "close.svg": round_button_svg(PINK, close_symbol),
        "up.svg": round_button_svg(TEAL, up_symbol),
        "down.svg": round_button_svg(TEAL, down_symbol),
        "row-card.svg": row_card_svg(),
        "icon-wait.svg": icon_wait_svg(),
        "spinner.svg": spinner_svg(),
        "new-ribbon.svg": new_ribbon_svg(),
        "install.svg": install_svg(),
        "banner-panel.svg": banner_panel_svg(),
        "banner-left.svg": banner_arrow_svg(180),
        "banner-right.svg": banner_arrow_svg(0),
        "bee-wings-up.svg": bee_svg(True),
        "bee-wings-down.svg": bee_svg(False),
        "sparkle.svg": sparkle_svg(),
        "twinkle.svg": twinkle_svg(),
    }
    for name, svg in pictures.items():
        write(OUT / name, svg)
    write(OUT / "crosspromotion.clips.json", clips_text(library()))
    with tempfile.TemporaryDirectory() as scratch:
        work = pathlib.Path(scratch)
        rasterise(frame_svg(1200, 800), 1200, 800, OUT / "DsIntrsFrame150.png", work)
        rasterise(frame_svg(1280, 720), 1280, 720, OUT / "DsIntrsFrame177.png", work)
        close = interstitial_close_svg()
        rasterise(close, 98, 110, OUT / "DsIntrsBtnClose150.png", work)
        rasterise(close, 82, 110, OUT / "DsIntrsBtnClose177.png", work)
        rasterise(advert_badge_svg(), 120, 60, OUT / "DsIntrsADS.png", work)


if __name__ == "__main__":
    main()
