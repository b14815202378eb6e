#!/usr/bin/python3
"""Draws the pictures of the sample catalogue that the local site offers as the maker's other games.

Writes, under site/content/images/:
  uploads/icon-SLUG.png              the app icon of game SLUG, 192 x 192: a rounded square with its main object
  creatives/SLUG-RATIO.jpg           its full-screen advert for screens RATIO/100 times as wide as high:
                                     133 (1280 x 960), 150 (1280 x 853), 167 (1280 x 768), 178 (1280 x 720) and
                                     222 (1600 x 720)
  uploads/banner-h.png               the soft background of the wide banner, 780 x 300
  uploads/banner-v.png               the soft background of the tall banner, 300 x 780
  uploads/frame-interstitial.png     a border with a clear window, 1280 x 768, laid over a creative
  uploads/frame-SHAPE.png            the interstitial's frame and close button for screens of SHAPE, the screen's
  uploads/close-SHAPE.png            shape against 4:3 times 100 (100, 112, 125, 133 and 166, those of the
                                     adverts), drawn so that they look round and even once stretched onto it
  samples.json                       the twelve games: slug, title and genre

Every game is a different activity with a main object that a child names at a glance (a cupcake, a fire
engine, a flower, a fish and so on). The object is drawn once, as a toy with a plum outline, a base colour, a
darker shade at the lower right and a highlight at the upper left, and placed big on the icon and in the middle
of the advert. An advert is one scene drawn wider and taller than any screen; each ratio shows its middle, so
that the object and what happens around it stay inside the middle 60 % of every screen. The top right corner,
where the close button sits, is left as plain sky or wall. No picture holds a letter: titles are data.

The SVG is drawn here and rasterised with rsvg-convert; the JPEGs are written by ImageMagick with fixed options
and no metadata, so that running the script again gives the same files.

Run it with the system's Python 3 (it needs python3-shapely, rsvg-convert and ImageMagick), from anywhere.
"""
import json
import math
import pathlib
import random
import subprocess
import sys
import tempfile

from shapely import affinity
from shapely.geometry import Point, Polygon, box
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import (BLUSH, CHROME, CHROME_SHADE, CREAM, GREEN, ORANGE, OUTLINE, PINK, PLUM, TEAL,  # noqa: E402
                     VIOLET, WHITE, YELLOW, Picture, blob, ellipse, fmt, light_colour, mix, path_d, quad,
                     rounded_box, tube, write)

IMAGES = pathlib.Path(__file__).resolve().parents[3] / "site" / "content" / "images"

RED = "#f2484f"
TYRE = "#62557f"
WOOD = "#d08a55"
TAN = "#e9ad74"
GLASS = "#bfeefa"
SKY_TOP, SKY_BOTTOM = "#9fdcfb", "#e3f6ff"

# Screen shapes of the adverts: width over height times 100, and the size in pixels.
RATIOS = {133: (1280, 960), 150: (1280, 853), 167: (1280, 768), 178: (1280, 720), 222: (1600, 720)}
SCENE_W, SCENE_H = 1600, 960          # the whole scene, centred on (0, 0); every ratio shows its middle
HORIZON = 90                           # where the ground meets the sky or the wall
OBJECT_SCALE = 2.1                     # the main object's 200 units, as scene pixels
CALM = box(380, -480, 800, -170)       # the top right corner that every screen keeps for its close button

ICON = 192


# ---- drawing ----------------------------------------------------------------------------------------------------

class Pen:
    """Draws shapes given in an object's own units (about -100 to 100) into a picture at a place and scale,
    keeping the outline and the shade as wide in pixels whatever the scale."""

    def __init__(self, picture, x, y, scale, width=OUTLINE, shift=(-7, -9)):
        self.picture, self.x, self.y, self.s, self.width, self.shift = picture, x, y, scale, width, shift

    def at(self, shape):
        return affinity.translate(affinity.scale(shape, self.s, self.s, origin=(0, 0)), self.x, self.y)

    def point(self, x, y):
        return self.x + x * self.s, self.y + y * self.s

    def toy(self, shape, colour, shade=None, gloss=True, thin=False):
        """A touchable part: base colour, shade at the lower right, a highlight at the upper left, outline."""
        g = self.at(shape)
        shift = tuple(v * 0.55 for v in self.shift) if thin else self.shift
        self.picture.toy(g, colour, shade, shift)
        if gloss:
            self.gloss(g, colour)
        self.picture.outline_of(g, self.width * (0.7 if thin else 1))

    def gloss(self, g, colour):
        x0, y0, x1, y1 = g.bounds
        size = min(x1 - x0, y1 - y0)
        inner = g.buffer(-max(self.width * 0.9, size * 0.07), 8)
        if inner.is_empty:
            return
        d = max(2.5, size * 0.06)
        band = inner.difference(affinity.translate(inner, d, d * 1.2))
        band = band.intersection(box(x0, y0, x0 + (x1 - x0) * 0.5, y0 + (y1 - y0) * 0.5))
        self.picture.fill(band, light_colour(colour, 0.6), outline=False)

    def flat(self, shape, colour, opacity=None):
        extra = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
        self.picture.fill(self.at(shape), colour, extra, outline=False)

    def line(self, points, colour=PLUM, width=None, opacity=None):
        width = self.width * 0.8 if width is None else width
        extra = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
        d = "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in (self.point(*p) for p in points))
        self.picture.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}"{extra}/>')

    def face(self, cx, cy, r, blush=True):
        """Two round eyes with a glint, a smile and pink cheeks, `r` units wide from the middle to an eye."""
        if blush:
            for side in (-1, 1):
                self.flat(ellipse(cx + side * r * 1.35, cy + r * 0.55, r * 0.32, r * 0.2), BLUSH, 0.8)
        for side in (-1, 1):
            self.flat(ellipse(cx + side * r * 0.8, cy, r * 0.24, r * 0.3), PLUM)
            self.flat(Point(cx + side * r * 0.8 - r * 0.07, cy - r * 0.1).buffer(r * 0.09, 12), WHITE)
        self.line(quad((cx - r * 0.42, cy + r * 0.42), (cx, cy + r * 0.85), (cx + r * 0.42, cy + r * 0.42), 12))


def star(cx, cy, r, inner=0.48, points=5, turn=0.0):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2 + turn
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return Polygon(pts).buffer(r * 0.06, 4)


def rotated(shape, angle, origin):
    return affinity.rotate(shape, angle, origin=origin)


def note_shape(x, y, size, double=False):
    """A music note (a symbol, not a letter) with its head at (x, y)."""
    head = rotated(ellipse(x, y, size * 0.42, size * 0.3), -22, (x, y))
    stem = box(x + size * 0.28, y - size * 1.5, x + size * 0.42, y)
    parts = [head, stem]
    if double:
        head2 = rotated(ellipse(x + size * 1.1, y - size * 0.25, size * 0.42, size * 0.3), -22,
                        (x + size * 1.1, y - size * 0.25))
        stem2 = box(x + size * 1.38, y - size * 1.75, x + size * 1.52, y - size * 0.25)
        beam = Polygon([(x + size * 0.28, y - size * 1.5), (x + size * 1.52, y - size * 1.75),
                        (x + size * 1.52, y - size * 1.45), (x + size * 0.28, y - size * 1.2)])
        parts += [head2, stem2, beam]
    else:
        parts.append(Polygon([(x + size * 0.42, y - size * 1.5), (x + size * 0.95, y - size * 0.95),
                              (x + size * 0.85, y - size * 0.8), (x + size * 0.42, y - size * 1.1)]))
    return unary_union(parts).buffer(size * 0.03)


# ---- the twelve main objects, each in units of about -100 to 100, standing on y = 100 ---------------------------

def cupcake(p):
    wrapper = Polygon([(-64, 22), (64, 22), (48, 100), (-48, 100)]).buffer(3)
    p.toy(wrapper, TEAL)
    for i in range(-3, 4):
        x = i * 17
        p.line([(x, 30), (x * 0.75, 94)], mix(TEAL, PLUM, 0.35), p.width * 0.6)
    frosting = unary_union([ellipse(0, 16, 80, 24), ellipse(0, -10, 64, 24), ellipse(0, -34, 46, 20),
                            ellipse(0, -54, 26, 16), rotated(ellipse(6, -68, 12, 10), 30, (6, -68))])
    p.toy(frosting, "#ffb8d6")
    cherry = Point(0, -80).buffer(17, 24)
    p.line(quad((2, -94), (8, -110), (20, -114), 8), PLUM, p.width * 1.1)
    p.toy(cherry, RED)
    rng = random.Random(4)
    for x, y, a in ((-48, 10, 30), (-20, 22, -20), (24, 14, 50), (50, 6, -40), (-32, -18, 70), (10, -22, 10),
                    (36, -30, -60), (-10, -46, 40), (-56, -6, -10)):
        colour = rng.choice([YELLOW, VIOLET, WHITE, ORANGE, GREEN])
        p.toy(rotated(tube([(x - 7, y), (x + 7, y)], 6), a, (x, y)), colour, gloss=False, thin=True)
    p.face(0, 54, 18)


def fire_engine(p):
    for x in (-58, 58):
        p.toy(Point(x, 74).buffer(26, 32), TYRE)
        p.toy(Point(x, 74).buffer(11, 24), CHROME, gloss=False, thin=True)
    body = rounded_box(-104, -8, 104, 72, 12)
    cab = rounded_box(-104, -58, -26, 40, 16)
    p.toy(unary_union([body, cab]), RED)
    p.flat(box(-22, 22, 100, 36), YELLOW)
    p.line([(-22, 22), (100, 22)], PLUM, p.width * 0.6)
    p.line([(-22, 36), (100, 36)], PLUM, p.width * 0.6)
    for x0 in (-10, 38):
        p.toy(rounded_box(x0, -2, x0 + 40, 16, 4), mix(RED, PLUM, 0.15), gloss=False, thin=True)
    p.toy(rounded_box(-92, -46, -42, -8, 8), GLASS)
    p.toy(Polygon([(-104, 48), (-92, 48), (-92, 60), (-104, 60)]).buffer(2), YELLOW, thin=True)
    ladder = rounded_box(-24, -44, 100, -24, 5)
    for i in range(6):
        x = -12 + i * 19
        ladder = ladder.difference(box(x, -39, x + 11, -29))
    p.toy(ladder, CHROME, CHROME_SHADE)
    p.toy(rounded_box(-10, -24, 0, -8, 2), CHROME, CHROME_SHADE, gloss=False, thin=True)
    p.toy(rounded_box(80, -24, 90, -8, 2), CHROME, CHROME_SHADE, gloss=False, thin=True)
    p.toy(unary_union([ellipse(-66, -60, 16, 14), box(-82, -60, -50, -54)]).intersection(box(-90, -80, -40, -54)),
          "#4fb3ff")


def flower_pot(p):
    p.line([(0, 28), (0, -34)], PLUM, 19)
    p.line([(0, 28), (0, -34)], GREEN, 10)
    for cx, cy, a in ((-30, 2, -30), (30, -10, 30)):
        leaf = rotated(ellipse(cx, cy, 26, 12), a, (cx, cy))
        p.toy(leaf, GREEN, thin=True)
    petals = unary_union([rotated(ellipse(0, -88, 15, 24), i * 45, (0, -55)) for i in range(8)])
    p.toy(petals, PINK)
    p.toy(Point(0, -55).buffer(24, 32), YELLOW)
    p.face(0, -57, 11, blush=False)
    pot = Polygon([(-52, 36), (52, 36), (40, 100), (-40, 100)]).buffer(3)
    p.toy(pot, ORANGE)
    p.toy(rounded_box(-64, 20, 64, 44, 8), mix(ORANGE, WHITE, 0.15))
    for x, y in ((-22, 68), (0, 78), (22, 68)):
        p.flat(Point(x, y).buffer(5, 12), light_colour(ORANGE, 0.5))


def fish(p):
    tail = Polygon([(60, 0), (106, -44), (112, -30), (96, 0), (112, 30), (106, 44)]).buffer(6)
    p.toy(tail, ORANGE)
    top_fin = Polygon([(-30, -40), (10, -74), (36, -66), (34, -38)]).buffer(5)
    p.toy(top_fin, ORANGE)
    body = ellipse(-6, 0, 80, 54)
    p.toy(body, ORANGE)
    for x, w in ((-34, 14), (20, 14)):
        band = ellipse(x, 0, w, 60).intersection(body.buffer(-1))
        p.toy(band, WHITE, gloss=False, thin=True)
    p.toy(rotated(ellipse(4, 28, 22, 10), 30, (4, 28)), mix(ORANGE, RED, 0.3), thin=True)
    p.toy(Point(-54, -10).buffer(17, 24), WHITE, gloss=False, thin=True)
    p.flat(Point(-57, -9).buffer(10, 20), PLUM)
    p.flat(Point(-60, -13).buffer(3.5, 12), WHITE)
    p.line(quad((-80, 18), (-72, 28), (-60, 24), 8))
    p.flat(ellipse(-52, 14, 7, 4), BLUSH, 0.8)


def dinosaur(p):
    for x in (-30, 36):
        p.toy(rounded_box(x - 15, 40, x + 15, 98, 10), mix(GREEN, PLUM, 0.2), thin=True)
    tail = Polygon([(40, 10), (112, 64), (100, 70), (40, 60)]).buffer(8)
    plates = unary_union([rotated(Polygon([(x - 13, 0), (x, -26), (x + 13, 0)]).buffer(3), a, (x, 0))
                          for x, a in ((-28, -25), (-2, -5), (24, 12), (48, 30))])
    plates = affinity.translate(plates, 0, -12)
    p.toy(plates, ORANGE, thin=True)
    neck = Polygon([(-62, 10), (-86, -56), (-58, -64), (-22, 0)]).buffer(6)
    body = ellipse(6, 24, 62, 44)
    p.toy(unary_union([tail, neck, body, ellipse(-76, -66, 30, 22)]), GREEN)
    for x in (-10, 50):
        p.toy(rounded_box(x - 15, 46, x + 15, 100, 10), GREEN, thin=True)
    belly = ellipse(0, 42, 40, 18).intersection(body.buffer(-4))
    p.flat(belly, light_colour(GREEN, 0.45))
    for x, y in ((-18, 6), (22, 0), (34, 30), (-4, 24)):
        p.flat(Point(x, y).buffer(5.5, 16), mix(GREEN, PLUM, 0.18))
    p.flat(Point(-84, -72).buffer(6.5, 16), PLUM)
    p.flat(Point(-86, -74).buffer(2.4, 10), WHITE)
    p.line(quad((-100, -58), (-92, -50), (-78, -54), 8))
    p.flat(ellipse(-70, -58, 6, 3.5), BLUSH, 0.8)


def rocket(p):
    flame = unary_union([ellipse(0, 82, 20, 26), Polygon([(-20, 80), (20, 80), (0, 118)])])
    p.toy(flame, ORANGE, gloss=False)
    p.flat(unary_union([ellipse(0, 80, 10, 14), Polygon([(-10, 80), (10, 80), (0, 102)])]), YELLOW)
    fins = unary_union([Polygon([(-34, 20), (-66, 62), (-60, 76), (-30, 60)]).buffer(5),
                        Polygon([(34, 20), (66, 62), (60, 76), (30, 60)]).buffer(5)])
    p.toy(fins, PINK)
    body = unary_union([ellipse(0, -8, 40, 90).intersection(box(-50, -120, 50, 40)), rounded_box(-34, 20, 34, 66, 14)])
    p.toy(body, CHROME, CHROME_SHADE)
    nose = ellipse(0, -8, 40, 90).intersection(box(-50, -120, 50, -58))
    p.toy(nose, PINK, gloss=False)
    p.toy(rounded_box(-22, 62, 22, 74, 5), VIOLET, thin=True)
    p.toy(Point(0, -18).buffer(24, 32), VIOLET)
    p.toy(Point(0, -18).buffer(15, 32), GLASS)
    p.flat(rotated(ellipse(-5, -24, 6, 3), -40, (-5, -24)), WHITE)
    p.toy(rounded_box(-4, 22, 4, 60, 3), PINK, gloss=False, thin=True)


def puppy(p):
    ears = [rotated(ellipse(x, 8, 20, 42), a, (x, -20)) for x, a in ((-62, 18), (62, -18))]
    for ear in ears:
        p.toy(ear, "#b9784c")
    head = unary_union([ellipse(0, 0, 62, 58), ellipse(0, 26, 52, 38)])
    p.toy(head, TAN)
    p.flat(ellipse(0, 34, 32, 24), CREAM)
    p.flat(rotated(ellipse(-28, -16, 15, 17), -10, (-28, -16)), "#d89460")
    p.flat(Point(-24, -6).buffer(8, 16), PLUM)
    p.flat(Point(24, -6).buffer(8, 16), PLUM)
    for x in (-26, 22):
        p.flat(Point(x, -9).buffer(3, 10), WHITE)
    p.toy(ellipse(0, 20, 14, 10), PLUM, gloss=False, thin=True)
    p.flat(ellipse(-4, 16, 5, 3), "#8b6aa8")
    p.line([(0, 30), (0, 38)])
    p.toy(unary_union([ellipse(0, 50, 9, 11).intersection(box(-10, 44, 10, 70))]), "#ff7aa6", gloss=False, thin=True)
    p.line(quad((-18, 36), (-9, 46), (0, 38), 8))
    p.line(quad((0, 38), (9, 46), (18, 36), 8))
    for side in (-1, 1):
        p.flat(ellipse(side * 40, 24, 9, 5), BLUSH, 0.8)
    for angle in (-35, 35):
        plaster = rotated(rounded_box(8, -60, 72, -40, 9), angle, (40, -50))
        p.toy(plaster, "#ffe1b8", gloss=False, thin=True)
    p.flat(rounded_box(32, -58, 48, -42, 3), "#f5c28e")
    # a round collar with a tag, so that the head sits on a little dog
    p.toy(rounded_box(-40, 60, 40, 76, 8), RED, thin=True)
    p.toy(Point(0, 86).buffer(12, 24), YELLOW, thin=True)
    p.flat(star(0, 86, 7), mix(YELLOW, ORANGE, 0.5))


def train(p):
    puffs = unary_union([Point(-70, -92).buffer(15, 24), Point(-52, -104).buffer(18, 24), Point(-28, -112).buffer(14, 24)])
    p.toy(puffs, WHITE, CHROME, gloss=False, thin=True)
    p.toy(Polygon([(-84, -78), (-56, -78), (-62, -60), (-78, -60)]).buffer(3), VIOLET, thin=True)
    p.toy(rounded_box(-76, -62, -64, -14, 2), VIOLET, thin=True)
    p.toy(ellipse(-18, -20, 13, 12), YELLOW, thin=True)
    boiler = rounded_box(-98, -18, 24, 50, 22)
    p.toy(boiler, TEAL)
    p.line([(-50, -16), (-50, 48)], mix(TEAL, PLUM, 0.3), p.width * 0.6)
    p.line([(-2, -16), (-2, 48)], mix(TEAL, PLUM, 0.3), p.width * 0.6)
    cab = rounded_box(14, -62, 96, 56, 8)
    p.toy(cab, PINK)
    p.toy(rounded_box(4, -80, 106, -60, 8), VIOLET)
    p.toy(rounded_box(32, -48, 78, -12, 8), GLASS)
    p.toy(Polygon([(-98, 44), (-84, 44), (-84, 70), (-114, 70)]).buffer(3), YELLOW, thin=True)
    p.toy(Point(-98, 4).buffer(10, 20), YELLOW, thin=True)
    p.toy(rounded_box(-98, 48, 96, 62, 6), mix(VIOLET, PLUM, 0.2), gloss=False, thin=True)
    for x, r in ((-66, 22), (-18, 22), (56, 30)):
        p.toy(Point(x, 100 - r).buffer(r, 32), TYRE)
        p.toy(Point(x, 100 - r).buffer(r * 0.4, 24), YELLOW, gloss=False, thin=True)
    p.toy(rounded_box(-70, 74, 60, 82, 4), CHROME, CHROME_SHADE, gloss=False, thin=True)


def pirate_ship(p):
    p.line([(0, 30), (0, -104)], PLUM, 18)
    p.line([(0, 30), (0, -104)], WOOD, 9)
    flag = Polygon([(4, -112), (48, -104), (4, -90)]).buffer(3)
    p.toy(flag, RED, thin=True)
    sail = Polygon([(-58, -86), (58, -86), (66, 4), (-66, 4)]).buffer(6)
    sail = sail.union(ellipse(0, 4, 66, 12))
    p.toy(sail, "#5b4378", "#43295c")
    p.flat(Point(0, -46).buffer(22, 32).union(rounded_box(-12, -36, 12, -20, 5)), CREAM)
    for side in (-1, 1):
        p.flat(Point(side * 9, -48).buffer(6, 16), "#5b4378")
        bone = rotated(tube([(-34, -8), (34, -8)], 8), side * 22, (0, -8))
        p.flat(bone, CREAM)
        for end in ((-34, -8), (34, -8)):
            ex, ey = rotated(Point(*end), side * 22, (0, -8)).coords[0]
            p.flat(Point(ex, ey).buffer(6, 12), CREAM)
    p.line(quad((-8, -32), (0, -28), (8, -32), 6), "#5b4378", p.width * 0.6)
    hull = Polygon([(-110, 18), (104, 18), (84, 86), (-78, 86)]).buffer(6)
    p.toy(hull, WOOD)
    p.toy(rounded_box(-100, 26, 98, 40, 6), YELLOW, gloss=False, thin=True)
    for x in (-50, -10, 30, 70):
        p.toy(Point(x, 60).buffer(9, 20), GLASS, gloss=False, thin=True)
    waves = unary_union([Point(x, 100).buffer(18, 24) for x in range(-120, 140, 32)] + [box(-128, 100, 132, 118)])
    p.toy(waves, "#58c6f0", gloss=False)


def drum(p):
    """A side drum seen a little from above, with a cord zigzagging round it and two sticks about to beat it."""
    for side, tip in ((-1, TEAL), (1, PINK)):
        p.toy(tube([(side * 104, -104), (side * 26, -44)], 10), "#f2c48d", thin=True)
        p.toy(Point(side * 104, -104).buffer(12, 20), tip, thin=True)
    shell = unary_union([box(-78, -30, 78, 64), ellipse(0, 64, 78, 22)])
    p.toy(shell, PINK)
    for i in range(6):
        x0 = -66 + i * 26.4
        p.line([(x0, -12), (x0 + 13.2, 54 + 10 * math.sin(math.pi * (i + 0.5) / 6)), (x0 + 26.4, -12)],
               WHITE, p.width * 1.1)
    bottom_hoop = unary_union([box(-80, 50, 80, 64), ellipse(0, 64, 80, 22)]).difference(ellipse(0, 50, 80, 22))
    p.toy(bottom_hoop, YELLOW, gloss=False)
    top_hoop = unary_union([box(-80, -30, 80, -16), ellipse(0, -16, 80, 22).intersection(box(-90, -16, 90, 40))])
    p.toy(top_hoop, YELLOW, gloss=False)
    p.toy(ellipse(0, -30, 80, 24), CREAM, gloss=False)
    p.flat(ellipse(-20, -36, 30, 8), WHITE, 0.8)
    # the sticks' ends lie on the skin
    for side in (-1, 1):
        p.toy(tube([(side * 56, -72), (side * 26, -44)], 10), "#f2c48d", gloss=False, thin=True)


def ice_cream(p):
    cone = Polygon([(-46, -4), (46, -4), (0, 104)]).buffer(4)
    p.toy(cone, "#f0b46a")
    hatch = []
    for i in range(-4, 5):
        hatch.append([(i * 22 - 30, -10), (i * 22 + 30, 104)])
        hatch.append([(i * 22 + 30, -10), (i * 22 - 30, 104)])
    inner = cone.buffer(-4)
    for a, b in hatch:
        seg = tube([a, b], 0.1).intersection(inner)
        if not seg.is_empty:
            x0, y0, x1, y1 = seg.bounds
            pa, pb = (x0, y0), (x1, y1)
            if a[0] > b[0]:
                pa, pb = (x1, y0), (x0, y1)
            p.line([pa, pb], mix("#f0b46a", PLUM, 0.35), p.width * 0.55)
    low = unary_union([Point(0, -30).buffer(52, 40)] + [Point(x, -2).buffer(12, 16) for x in (-40, -16, 10, 36)])
    p.toy(low, "#8fe3c8")
    p.toy(unary_union([Point(0, -76).buffer(40, 40)] + [Point(x, -48).buffer(10, 16) for x in (-26, -4, 20)]), PINK)
    p.line(quad((2, -114), (6, -128), (18, -132), 8), PLUM, p.width * 1.1)
    p.toy(Point(0, -112).buffer(14, 24), RED)
    p.face(0, -32, 15)


def dolls_house(p):
    p.toy(rounded_box(34, -88, 56, -30, 3), mix(VIOLET, PLUM, 0.1), thin=True)
    walls = rounded_box(-72, -26, 72, 100, 6)
    p.toy(walls, "#ffc7dd")
    roof = Polygon([(-96, -14), (0, -98), (96, -14)]).buffer(8)
    p.toy(roof, VIOLET)
    heart = unary_union([Point(-6, -50).buffer(8, 16), Point(6, -50).buffer(8, 16),
                         Polygon([(-13.5, -46), (13.5, -46), (0, -32)])])
    p.toy(heart, PINK, gloss=False, thin=True)
    p.toy(unary_union([rounded_box(-18, 44, 18, 100, 4), Point(0, 44).buffer(18, 24)]), YELLOW)
    p.flat(Point(10, 72).buffer(4, 12), PLUM)
    for x in (-46, 46):
        p.toy(rounded_box(x - 18, 0, x + 18, 34, 5), GLASS)
        p.line([(x, 4), (x, 30)], PLUM, p.width * 0.6)
        p.line([(x - 14, 17), (x + 14, 17)], PLUM, p.width * 0.6)
        p.toy(rounded_box(x - 22, 36, x + 22, 46, 4), GREEN, thin=True, gloss=False)
        for dx in (-12, 0, 12):
            p.toy(Point(x + dx, 36).buffer(5, 12), dx == 0 and YELLOW or PINK, thin=True, gloss=False)


# ---- the scenes behind the objects: pale, without an outline ------------------------------------------------------

def soft(colour, t=0.5, into="#fbf7ff"):
    return mix(colour, into, t)


class Backdrop:
    """The flat elements of a scene, in scene pixels, outside the plum outline."""

    def __init__(self):
        self.defs, self.body = [], []

    def add(self, text):
        self.body.append(text)

    def gradient(self, name, top, bottom, y0=-480, y1=480):
        self.defs.append(f'<linearGradient id="{name}" x1="0" y1="{y0}" x2="0" y2="{y1}" gradientUnits="userSpaceOnUse">'
                         f'<stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
        return f"url(#{name})"

    def fill(self, shape, colour, opacity=None):
        extra = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
        self.add(f'<path d="{path_d(shape, 0.4)}" fill="{colour}"{extra}/>')

    def rect(self, x0, y0, x1, y1, colour, opacity=None):
        extra = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
        self.add(f'<rect x="{fmt(x0)}" y="{fmt(y0)}" width="{fmt(x1 - x0)}" height="{fmt(y1 - y0)}" fill="{colour}"{extra}/>')

    def sky(self, top=SKY_TOP, bottom=SKY_BOTTOM):
        self.rect(-800, -480, 800, HORIZON + 40, self.gradient("sky", top, bottom, -480, HORIZON))

    def sun(self, x=-560, y=-330):
        self.fill(Point(x, y).buffer(110, 48), "#fff6c8", 0.7)
        self.fill(Point(x, y).buffer(72, 48), "#ffe98a")

    def cloud(self, x, y, s=1.0, colour=WHITE, opacity=0.95):
        shape = unary_union([ellipse(x + dx * s, y + dy * s, r * s, r * s * 0.85)
                             for dx, dy, r in ((-52, 8, 38), (-6, -14, 52), (46, 6, 40))] +
                            [rounded_box(x - 86 * s, y + 4 * s, x + 84 * s, y + 40 * s, 18 * s)])
        self.fill(shape, colour, opacity)

    def hills(self, far="#c9efc6", near="#aee6a8"):
        self.fill(unary_union([ellipse(-520, HORIZON + 40, 460, 170), ellipse(120, HORIZON + 50, 520, 150),
                               ellipse(700, HORIZON + 40, 400, 190)]), far)
        self.fill(unary_union([ellipse(-300, HORIZON + 70, 600, 110), ellipse(520, HORIZON + 80, 560, 120)]), near)

    def ground(self, top, bottom, y=HORIZON):
        self.rect(-800, y, 800, 480, self.gradient("ground", top, bottom, y, 480))

    def shadow(self, x, y, rx, ry=None):
        if not any('id="shadow"' in d for d in self.defs):
            self.defs.append('<radialGradient id="shadow"><stop stop-color="#5b4a78" stop-opacity=".28"/>'
                             '<stop offset=".65" stop-color="#5b4a78" stop-opacity=".12"/>'
                             '<stop offset="1" stop-color="#5b4a78" stop-opacity="0"/></radialGradient>')
        self.add(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rx)}" ry="{fmt(ry or rx * 0.14)}" fill="url(#shadow)"/>')


def tree(b, x, y, s=1.0, leaves="#9edc95", fruit=None):
    b.fill(rounded_box(x - 16 * s, y - 120 * s, x + 16 * s, y, 8 * s), "#d8b08a")
    crown = unary_union([Point(x + dx * s, y + dy * s).buffer(r * s, 24)
                         for dx, dy, r in ((-50, -150, 60), (40, -160, 62), (0, -210, 66), (-10, -130, 56))])
    b.fill(crown, leaves)
    for dx, dy in (fruit and ((-40, -170), (30, -200), (50, -140), (-10, -130)) or ()):
        b.fill(Point(x + dx * s, y + dy * s).buffer(11 * s, 16), fruit)


def palm(b, x, y, s=1.0, lean=1):
    trunk = tube(quad((x, y), (x + 20 * s * lean, y - 120 * s), (x + 40 * s * lean, y - 230 * s), 10), 26 * s)
    b.fill(trunk, "#dcb58a")
    top = (x + 40 * s * lean, y - 234 * s)
    leaves = unary_union([rotated(ellipse(top[0] + 70 * s, top[1], 76 * s, 20 * s), a, top)
                          for a in (-20, 20, 160, 200, -90 + 30 * lean, 60, 120)])
    b.fill(leaves, "#8ed68c")


def flowers_row(b, y, seed, colours=(PINK, YELLOW, VIOLET, WHITE), count=26, x0=-800, x1=800):
    rng = random.Random(seed)
    for i in range(count):
        x = x0 + (x1 - x0) * (i + rng.uniform(0.1, 0.9)) / count
        yy = y + rng.uniform(-14, 14)
        c = soft(rng.choice(colours), 0.35)
        b.fill(unary_union([Point(x + 9 * math.cos(a), yy + 9 * math.sin(a)).buffer(7, 10)
                            for a in (k * math.tau / 5 for k in range(5))]), c)
        b.fill(Point(x, yy).buffer(5, 10), "#fff1a0")


def confetti(b, seed, count=22, spread=(-760, -420, 760, 440), keep_out=None):
    """Little bright bits and stars flying around the middle, none in the calm corner or over the object."""
    rng = random.Random(seed)
    colours = [PINK, TEAL, YELLOW, VIOLET, ORANGE, GREEN]
    placed = 0
    while placed < count:
        x, y = rng.uniform(spread[0], spread[2]), rng.uniform(spread[1], spread[3])
        spot = Point(x, y)
        if CALM.buffer(40).contains(spot) or (keep_out is not None and keep_out.contains(spot)):
            continue
        c = rng.choice(colours)
        if rng.random() < 0.35:
            b.fill(star(x, y, rng.uniform(12, 20), turn=rng.uniform(-0.3, 0.3)), soft(c, 0.1))
        else:
            b.fill(rotated(rounded_box(x - 9, y - 4, x + 9, y + 4, 3), rng.uniform(0, 180), (x, y)), soft(c, 0.15))
        placed += 1


def bubbles(b, seed, count, area, colour=WHITE):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(area[0], area[2]), rng.uniform(area[1], area[3])
        if CALM.buffer(30).contains(Point(x, y)):
            continue
        r = rng.uniform(6, 18)
        b.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="none" stroke="{colour}" stroke-width="3" opacity=".8"/>'
              f'<circle cx="{fmt(x - r * 0.35)}" cy="{fmt(y - r * 0.35)}" r="{fmt(r * 0.25)}" fill="{colour}" opacity=".8"/>')


def scene_bakery(b):
    b.rect(-800, -480, 800, HORIZON, b.gradient("wall", "#fff0f4", "#ffe6ee", -480, HORIZON))
    for x in range(-800, 800, 80):
        b.rect(x, -480, x + 40, HORIZON, WHITE, 0.45)
    # a shelf with loaves and a cake stand, high on the left
    b.rect(-760, -190, -330, -170, "#e9c6a6")
    for x in (-700, -590):
        b.fill(unary_union([ellipse(x, -214, 50, 30), box(x - 50, -214, x + 50, -190)]), "#f3c98f")
        for k in (-20, 0, 20):
            b.fill(rotated(ellipse(x + k, -222, 5, 14), 30, (x + k, -222)), "#ffe6bd")
    b.fill(unary_union([box(-490, -270, -370, -200), ellipse(-430, -270, 60, 16)]), "#ffd3e4")
    b.fill(ellipse(-430, -268, 60, 16), "#fff6fa")
    b.fill(Point(-430, -292).buffer(14, 16), "#ff9dbf")
    b.rect(-450, -200, -410, -190, "#e9c6a6")
    # bunting across the wall, left of the calm corner
    for i, x in enumerate(range(-760, 320, 90)):
        y = -410 + 0.00006 * (x + 220) ** 2
        b.fill(Polygon([(x, y), (x + 70, y + 6), (x + 34, y + 62)]), soft([PINK, YELLOW, TEAL, VIOLET][i % 4], 0.35))
    b.add(f'<path d="M-800 {fmt(-410 + 0.00006 * (-580) ** 2)}Q-240 -420 360 {fmt(-410 + 0.00006 * 580 ** 2)}" '
          f'fill="none" stroke="#e7c2cf" stroke-width="4"/>')
    # the counter, with flour marks and an oven to the right
    b.ground("#f4d6b6", "#f9e8d6")
    b.rect(-800, HORIZON, 800, HORIZON + 18, "#e4b98f")
    b.fill(rounded_box(470, -200, 760, HORIZON, 20), "#e6e1f0")
    b.fill(rounded_box(505, -120, 725, 50, 16), "#cdc6e0")
    b.fill(rounded_box(525, -100, 705, 30, 12), "#ffd7a0", 0.8)
    for x in (540, 600, 660):
        b.fill(Point(x, -165).buffer(14, 16), "#f7b6c9")
    for x, y in ((-540, 250), (-420, 330), (430, 280), (560, 360)):
        b.fill(blob(x, y, 50, 20, 5, x), WHITE, 0.55)
    b.fill(unary_union([ellipse(-560, 200, 70, 18), box(-640, 120, -480, 200), ellipse(-560, 120, 80, 20)]), "#dfe6f5")
    b.fill(ellipse(-560, 120, 80, 20), "#f2f5fb")
    b.fill(ellipse(-560, 122, 60, 13), "#fff6e0")


def scene_fire(b):
    b.sky()
    b.sun()
    b.cloud(-180, -250, 0.8)
    # the fire station: brick front with a big garage door and a tower with a bell
    b.fill(box(-800, -290, -300, HORIZON + 10), "#f7c1bd")
    b.fill(box(-640, -400, -520, -290), "#f7c1bd")
    b.fill(Polygon([(-660, -400), (-580, -460), (-500, -400)]), "#eaa09e")
    b.fill(Point(-580, -350).buffer(24, 24), "#ffe7a0")
    b.fill(Polygon([(-820, -290), (-550, -340), (-280, -290)]), "#eaa09e")
    for y in range(-260, HORIZON, 40):
        b.rect(-800, y, -300, y + 3, "#f3b0ac")
    b.fill(rounded_box(-740, -190, -360, HORIZON + 10, 30).union(box(-740, -100, -360, HORIZON + 10)), "#fbe3dc")
    for y in range(-160, HORIZON, 45):
        b.rect(-730, y, -370, y + 5, "#f1c9c2")
    b.ground("#dcd8e6", "#ebe8f2")
    b.rect(-800, HORIZON, 800, HORIZON + 14, "#f0eef6")
    for x in range(-760, 800, 200):
        b.rect(x, 290, x + 110, 306, WHITE, 0.9)
    # a hydrant and a cone
    b.fill(unary_union([rounded_box(470, -60, 540, HORIZON + 20, 16), ellipse(505, -60, 35, 26),
                        rounded_box(450, -10, 560, 14, 10)]), "#f79a9a")
    b.fill(unary_union([Polygon([(-560, 330), (-520, 200), (-500, 200), (-460, 330)]), box(-590, 320, -430, 340)]),
           "#ffc58a")
    b.rect(-536, 250, -484, 266, WHITE)
    tree(b, 680, HORIZON + 10, 0.9, "#b5e4ab")


def scene_garden(b):
    b.sky()
    b.sun()
    b.cloud(-130, -270, 0.8)
    b.cloud(230, -310, 0.55)
    b.hills()
    tree(b, -600, HORIZON + 30, 1.1, "#a5dd98", "#ffb1c8")
    # a picket fence
    for x in range(-800, 820, 54):
        b.fill(Polygon([(x, HORIZON + 30), (x, -60), (x + 18, -80), (x + 36, -60), (x + 36, HORIZON + 30)]), "#fffaf0")
    b.rect(-800, -30, 800, -12, "#f2e8d6")
    b.rect(-800, 40, 800, 58, "#f2e8d6")
    b.ground("#bfeab3", "#dff6d6", HORIZON + 20)
    flowers_row(b, HORIZON + 36, 3)
    # a watering can, a spade and a butterfly
    b.fill(unary_union([rounded_box(430, 180, 560, 290, 24), tube([(430, 210), (360, 150)], 16),
                        ellipse(354, 146, 20, 12)]), "#b9e8f7")
    b.fill(tube(quad((470, 190), (495, 130), (530, 190), 10), 14).difference(rounded_box(430, 180, 560, 290, 24)),
           "#9fd8ec")
    b.fill(unary_union([tube([(-470, 120), (-420, 320)], 12), rounded_box(-450, 300, -390, 370, 14)]), "#d9c1a8")
    for x, y in ((-300, -200),):
        b.fill(unary_union([rotated(ellipse(x - 22, y, 22, 16), 30, (x - 22, y)),
                            rotated(ellipse(x + 22, y, 22, 16), -30, (x + 22, y))]), "#ffb8d6")
        b.fill(ellipse(x, y, 5, 16), "#9d83c6")


def scene_aquarium(b):
    b.rect(-800, -480, 800, 480, b.gradient("water", "#8fdcf5", "#d0f3fb", -480, 300))
    for i, x in enumerate((-600, -250, 120, 420)):
        b.fill(Polygon([(x, -480), (x + 120, -480), (x - 60, 300), (x - 160, 300)]), WHITE, 0.16)
    b.fill(unary_union([ellipse(-300, 400, 700, 190), ellipse(450, 420, 600, 170)]), "#fbe7bf")
    for x, y, r, c in ((-520, 300, 34, "#e8cfe8"), (-470, 320, 24, "#cfe7e0"), (380, 330, 30, "#f6d3c6"),
                       (560, 300, 22, "#e8cfe8"), (-120, 360, 20, "#f6d3c6")):
        b.fill(ellipse(x, y, r, r * 0.7), c)
    for x, h, c in ((-680, 420, "#8fdca0"), (-600, 320, "#a6e6a8"), (-420, 260, "#8fdca0"),
                    (560, 300, "#a6e6a8"), (660, 380, "#8fdca0"), (720, 240, "#a6e6a8")):
        pts = [(x + 24 * math.sin(k * 0.9), 330 - k * h / 10) for k in range(11)]
        b.fill(tube(pts, 30), c)
    # a little castle on the sand, left
    b.fill(unary_union([box(-420, 120, -260, 300), box(-440, 60, -380, 300), box(-300, 60, -240, 300)]
                       + [box(x, 40, x + 18, 70) for x in (-440, -404, -300, -264)]), "#f3d2e4")
    b.fill(unary_union([box(-360, 220, -320, 300), Point(-340, 220).buffer(20, 16)]), "#c9a8d6")
    for x, y, s, c in ((-620, -120, 0.6, "#ffd39a"), (560, -60, 0.5, "#d6c4ff"), (-200, 260, 0.4, "#ffc0d6")):
        b.fill(unary_union([ellipse(x, y, 60 * s, 36 * s),
                            Polygon([(x + 50 * s, y), (x + 90 * s, y - 34 * s), (x + 90 * s, y + 34 * s)])]), c)
        b.fill(Point(x - 30 * s, y - 6 * s).buffer(6 * s, 10), "#7a6a8a")
    bubbles(b, 7, 18, (-720, -420, 300, 260))
    bubbles(b, 8, 8, (300, -140, 720, 260))


def scene_dino(b):
    b.sky("#ffd9b0", "#fff3dc")
    b.sun(-560, -340)
    b.fill(Polygon([(-760, HORIZON + 30), (-560, -210), (-480, -210), (-260, HORIZON + 30)]), "#e6c3b0")
    b.fill(Polygon([(-560, -210), (-480, -210), (-460, -170), (-500, -150), (-540, -180), (-580, -160)]), "#ffab85")
    b.fill(unary_union([Point(-520, -250).buffer(40, 16), Point(-480, -300).buffer(30, 16)]), "#f5e6e0", 0.8)
    b.fill(unary_union([ellipse(-60, HORIZON + 60, 500, 110), ellipse(600, HORIZON + 50, 420, 150)]), "#f0d9a8")
    palm(b, 560, HORIZON + 60, 1.0, -1)
    palm(b, -700, HORIZON + 80, 0.8, 1)
    b.ground("#f3d79c", "#fbeccb", HORIZON + 30)
    # the dig: a pit of darker sand with bones in it, a spade and a bucket
    b.fill(ellipse(0, 330, 430, 80), "#e9c283")
    b.fill(ellipse(0, 322, 400, 64), "#e0b473")
    for x, y, a in ((-260, 330, 10), (260, 320, -20), (-80, 380, 30)):
        bone = unary_union([rotated(tube([(x - 40, y), (x + 40, y)], 14), a, (x, y))] +
                           [Point(*rotated(Point(x + dx, y + dy), a, (x, y)).coords[0]).buffer(10, 12)
                            for dx in (-44, 44) for dy in (-7, 7)])
        b.fill(bone, "#fffaf0")
    b.fill(unary_union([tube([(480, 150), (540, 330)], 12), rotated(rounded_box(520, 320, 580, 390, 14), -18, (550, 340))]),
           "#c7b6e6")
    b.fill(unary_union([Polygon([(-560, 220), (-440, 220), (-455, 320), (-545, 320)])]), "#ffb6c9")
    b.fill(tube(quad((-555, 222), (-500, 160), (-445, 222), 10), 8), "#f59ab2")
    for x, y in ((-200, 180), (230, 200), (420, 400), (-420, 420)):
        b.fill(ellipse(x, y, 22, 12), "#e5c48e")


def scene_space(b):
    b.rect(-800, -480, 800, 480, b.gradient("space", "#3d3384", "#7f63c8", -480, 300))
    rng = random.Random(5)
    for _ in range(90):
        x, y = rng.uniform(-800, 800), rng.uniform(-480, 200)
        if CALM.buffer(20).contains(Point(x, y)):
            continue
        r = rng.choice([2, 2, 3, 4])
        b.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{r}" fill="#fff6d8" opacity=".85"/>')
    for x, y, r in ((-640, -160, 16), (-300, -330, 14), (300, 10, 12), (640, 150, 14), (-520, 120, 12)):
        b.fill(star(x, y, r), "#ffe98a")
    # a ringed planet, a small earth and the moon's ground
    b.fill(Point(-560, -300).buffer(90, 48), "#ffb38a")
    b.fill(Point(-560, -300).buffer(90, 48).intersection(box(-660, -320, -460, -290)), "#ff9f7a")
    ring = ellipse(-560, -300, 160, 34).difference(ellipse(-560, -304, 124, 22))
    b.fill(ring.difference(box(-720, -400, -400, -300).intersection(Point(-560, -300).buffer(90, 48))), "#ffe0a8")
    b.fill(Point(560, 40).buffer(60, 40), "#7fd0f2")
    b.fill(blob(540, 30, 30, 22, 4, 9), "#8fe08a")
    b.fill(blob(585, 62, 16, 12, 3, 10), "#8fe08a")
    b.fill(unary_union([ellipse(0, 480, 1100, 230)]), "#d9d2f0")
    for x, y, r in ((-420, 340, 50), (380, 330, 60), (-100, 430, 40), (600, 420, 44), (-640, 420, 38)):
        b.fill(ellipse(x, y, r, r * 0.34), "#bfb4e2")


def scene_vet(b):
    b.rect(-800, -480, 800, HORIZON, b.gradient("wall", "#e2f7f3", "#f2fbf8", -480, HORIZON))
    b.rect(-800, -40, 800, HORIZON, "#d2efe9")
    b.rect(-800, -48, 800, -34, "#bfe6dd")
    # a round window with a tree outside, left, and a cabinet with jars
    b.fill(Point(-520, -260).buffer(120, 48), "#f3e6d8")
    b.fill(Point(-520, -260).buffer(100, 48), "#c7ecfb")
    b.fill(Point(-520, -260).buffer(100, 48).intersection(ellipse(-520, -160, 140, 60)), "#b8e6b0")
    b.fill(Point(-560, -290).buffer(40, 24), "#a8dca0")
    b.rect(-540, -290, -530, -200, "#d8b08a")
    b.fill(rounded_box(340, -130, 720, HORIZON + 10, 14), "#f6efe6")
    b.rect(350, -40, 710, -28, "#e6dacb")
    for x, c in ((390, "#ffc2d4"), (470, "#c9e7ff"), (550, "#fff0a8"), (630, "#d6c8ff")):
        b.fill(unary_union([rounded_box(x - 26, -110, x + 26, -44, 10), box(x - 16, -122, x + 16, -108)]), c)
    b.rect(530, 0, 540, 60, "#e6dacb")
    # a heart and a plus on the wall, as a child knows them from the doctor's
    b.fill(unary_union([Point(-230, -330).buffer(28, 24), Point(-190, -330).buffer(28, 24),
                        Polygon([(-254, -318), (-166, -318), (-210, -268)])]), "#ffc2d4")
    b.fill(unary_union([box(-100, -380, -60, -280), box(-130, -350, -30, -310)]), "#ffb1b5")
    b.ground("#e8ddf3", "#f6f1fb")
    for x in range(-800, 800, 120):
        b.rect(x, HORIZON, x + 4, 480, "#ddd0ec")
    # a pet bed with a ball, and a bone on the floor
    b.fill(unary_union([ellipse(520, 330, 200, 60), ellipse(520, 300, 170, 40)]), "#c9b6ee")
    b.fill(ellipse(520, 300, 140, 28), "#e5dbfa")
    b.fill(Point(600, 280).buffer(28, 24), "#ffe08a")
    bone = unary_union([tube([(-560, 320), (-460, 320)], 20)] + [Point(x, y).buffer(14, 12) for x in (-566, -454)
                                                                 for y in (310, 330)])
    b.fill(bone, "#fff6e6")


def scene_train(b):
    b.sky()
    b.sun()
    b.cloud(-160, -262, 0.8)
    b.hills("#cdeec7", "#b4e6ad")
    # a tunnel in a hill on the left
    b.fill(ellipse(-640, HORIZON + 60, 260, 300), "#a7dea0")
    b.fill(unary_union([Point(-640, -40).buffer(110, 32), box(-750, -40, -530, HORIZON + 60)]), "#8c79a8")
    b.fill(unary_union([Point(-640, -40).buffer(86, 32), box(-726, -40, -554, HORIZON + 60)]), "#5f5280")
    tree(b, 620, HORIZON + 20, 0.9, "#aadf9f")
    tree(b, 470, HORIZON, 0.6, "#bde6b0")
    b.ground("#c3eab5", "#e1f6d9", HORIZON + 10)
    # the track that the engine stands on: sleepers and two rails
    rail_y = 100 * OBJECT_SCALE
    for x in range(-800, 820, 60):
        b.fill(Polygon([(x, rail_y - 4), (x + 34, rail_y - 4), (x + 40, rail_y + 26), (x - 6, rail_y + 26)]), "#d8b896")
    b.rect(-800, rail_y - 8, 800, rail_y + 2, "#a9a3c4")
    b.rect(-800, rail_y + 12, 800, rail_y + 22, "#bdb7d6")
    flowers_row(b, 330, 11, count=18)
    flowers_row(b, 120, 12, count=14)


def scene_house(b):
    b.rect(-800, -480, 800, HORIZON, b.gradient("wall", "#fde9f4", "#f8e2f4", -480, HORIZON))
    rng = random.Random(2)
    for y in range(-460, HORIZON, 70):
        for x in range(-780 + (y // 70 % 2) * 35, 800, 70):
            if not CALM.contains(Point(x, y)):
                b.add(f'<circle cx="{x}" cy="{y}" r="6" fill="#f5cfe6"/>')
    b.rect(-800, HORIZON - 40, 800, HORIZON, "#f4d7ea")
    # a window with curtains, left, and a shelf of toys, right and low
    b.fill(rounded_box(-650, -360, -400, -110, 16), "#f3e3d3")
    b.fill(rounded_box(-635, -345, -415, -125, 10), "#c9ecfb")
    b.fill(ellipse(-525, -150, 130, 40).intersection(rounded_box(-635, -345, -415, -125, 10)), "#bfe8b4")
    b.fill(unary_union([Polygon([(-680, -380), (-600, -380), (-630, -100), (-690, -100)]),
                        Polygon([(-450, -380), (-370, -380), (-360, -100), (-420, -100)])]), "#ffc7dd")
    b.rect(-700, -392, -350, -378, "#e9c6a6")
    b.ground("#f2d6b4", "#f9e8d3")
    for x in range(-800, 800, 110):
        b.rect(x, HORIZON, x + 4, 480, "#e8c8a4")
    b.fill(ellipse(0, 320, 520, 120), "#e7dcfb")
    b.fill(ellipse(0, 320, 440, 92), "#f3edff")
    # blocks and a ball on the floor, a teddy's chair on the right
    for x, y, c in ((-560, 260, "#ffd39a"), (-470, 280, "#b9e8f7"), (-515, 200, "#ffc2d4")):
        b.fill(rounded_box(x - 40, y - 40, x + 40, y + 40, 8), c)
        b.fill(star(x, y, 18), WHITE, 0.8)
    b.fill(Point(520, 300).buffer(56, 32), "#c9e9a8")
    b.fill(Point(520, 300).buffer(56, 32).intersection(box(460, 284, 580, 316)), "#fff1b0")
    b.fill(unary_union([rounded_box(560, -120, 720, HORIZON + 30, 16), rounded_box(540, 0, 740, 50, 12)]), "#d6c8ff")


def scene_pirate(b):
    b.sky("#a4e0fb", "#e6f7ff")
    b.sun()
    b.cloud(-200, -262, 0.8)
    b.cloud(220, -310, 0.5)
    b.rect(-800, HORIZON - 20, 800, 480, b.gradient("sea", "#7fd4f2", "#b9ecfa", HORIZON - 20, 480))
    # an island with a palm and a chest, left
    b.fill(ellipse(-600, HORIZON + 10, 240, 70), "#fbe3b0")
    palm(b, -620, HORIZON - 10, 0.9, 1)
    b.fill(rounded_box(-520, -10, -420, 50, 10), "#e0a878")
    b.fill(unary_union([ellipse(-470, -10, 50, 24).intersection(box(-530, -40, -410, -10))]), "#d49363")
    b.fill(Point(-470, 16).buffer(8, 12), "#ffe08a")
    for y in range(HORIZON + 40, 480, 70):
        for x in range(-800 + (y % 140), 800, 160):
            b.fill(tube(quad((x, y), (x + 30, y - 14), (x + 60, y), 8), 6), WHITE, 0.55)
    for x, y in ((-260, -250), (-180, -290), (260, -200)):
        b.add(f'<path d="M{x - 24} {y}Q{x - 12} {y - 14} {x} {y}Q{x + 12} {y - 14} {x + 24} {y}" fill="none" '
              f'stroke="#8a7fa8" stroke-width="5" stroke-linecap="round"/>')


def scene_band(b):
    b.rect(-800, -480, 800, HORIZON, b.gradient("back", "#6e4fb0", "#a77fd8", -480, HORIZON))
    # beams of light from above the stage, none from the calm corner
    for x0, x1, c in ((-520, -220, "#fff1a8"), (-120, 0, "#ffc7e4"), (180, 120, "#c2f2ec")):
        b.fill(Polygon([(x0 - 30, -480), (x0 + 30, -480), (x1 + 220, HORIZON + 100), (x1 - 220, HORIZON + 100)]), c, 0.22)
    for x, c in ((-520, "#fff1a8"), (-120, "#ffc7e4"), (180, "#c2f2ec")):
        b.fill(rounded_box(x - 40, -480, x + 40, -420, 16), "#4d3980")
        b.fill(ellipse(x, -420, 30, 10), c)
    # curtains at both sides
    for side in (-1, 1):
        x0 = side * 800
        b.fill(Polygon([(x0, -480), (x0 - side * 240, -480), (x0 - side * 170, -120), (x0 - side * 220, HORIZON),
                        (x0, HORIZON)]), "#e95a8e")
        for k in range(1, 4):
            x = x0 - side * 55 * k
            b.rect(min(x, x + side * 8), -480, max(x, x + side * 8), HORIZON, "#d44c7e")
    b.ground("#f2c48d", "#f8dcb5")
    b.rect(-800, HORIZON, 800, HORIZON + 16, "#e2a96c")
    for x in range(-800, 800, 130):
        b.rect(x, HORIZON + 16, x + 4, 480, "#e8b77e")
    # a little keyboard and a guitar on the stage
    b.fill(unary_union([rounded_box(-640, 140, -380, 200, 12), tube([(-600, 200), (-620, 300)], 14),
                        tube([(-420, 200), (-400, 300)], 14)]), "#a7d8f2")
    for x in range(-630, -390, 26):
        b.rect(x, 142, x + 18, 176, WHITE)
    b.fill(unary_union([Point(520, 280).buffer(60, 24), Point(560, 220).buffer(44, 24),
                        rotated(rounded_box(560, 60, 584, 220, 8), 20, (572, 220))]), "#ffc58a")
    b.fill(Point(532, 262).buffer(16, 16), "#c57b3e")
    for x, y, s, c, dbl in ((-600, -160, 30, "#fff1a8", True), (-320, -300, 26, "#c2f2ec", False),
                            (300, -60, 24, "#ffc7e4", False), (-430, -20, 22, "#ffc7e4", False)):
        b.fill(note_shape(x, y, s, dbl), c)


def scene_icecream(b):
    b.sky("#9fdcfb", "#e7f8ff")
    b.sun()
    b.cloud(-190, -270, 0.8)
    b.rect(-800, HORIZON - 70, 800, HORIZON + 20, b.gradient("sea", "#78d0ef", "#a8e6f6", HORIZON - 70, HORIZON + 20))
    for x in range(-780, 800, 140):
        b.fill(tube(quad((x, HORIZON - 30), (x + 30, HORIZON - 42), (x + 60, HORIZON - 30), 8), 5), WHITE, 0.6)
    b.ground("#fbe6b8", "#fff3d8", HORIZON + 10)
    # the ice-cream van at the left, a parasol and a beach ball
    vx = -560
    b.fill(unary_union([rounded_box(vx - 210, -200, vx + 170, HORIZON + 60, 30),
                        rounded_box(vx + 120, -100, vx + 250, HORIZON + 60, 26)]), "#fff3f7")
    b.fill(rounded_box(vx - 170, -160, vx + 60, -30, 14), "#c9ecfb")
    for i in range(6):
        x = vx - 210 + i * 64
        b.fill(unary_union([box(x, -250, x + 64, -200), Point(x + 32, -200).buffer(32, 16)]).difference(
            box(x - 1, -300, x + 65, -250)), "#ffc2d6" if i % 2 == 0 else WHITE)
    b.fill(unary_union([Point(vx - 80, -260).buffer(40, 24), Polygon([(vx - 112, -240), (vx - 48, -240), (vx - 80, -180)])]),
           "#ffd6a0")
    b.fill(Point(vx - 80, -300).buffer(26, 24), "#ffb1c8")
    for x in (vx - 110, vx + 150):
        b.fill(Point(x, HORIZON + 60).buffer(40, 24), "#a79ec4")
    b.fill(tube([(460, -240), (520, 280)], 10), "#e5d8c0")
    canopy = unary_union([Point(460, -200).buffer(200, 48).intersection(box(200, -420, 720, -210))])
    b.fill(canopy, "#ffc2d6")
    for k in range(-2, 3, 2):
        b.fill(Polygon([(460, -400), (460 + k * 60 - 30, -210), (460 + k * 60 + 30, -210)]).intersection(canopy), WHITE)
    b.fill(Point(-260, 330).buffer(50, 32), "#ffe08a")
    b.fill(Point(-260, 330).buffer(50, 32).intersection(box(-300, 280, -250, 380)), "#b9e8f7")
    b.fill(Point(-260, 330).buffer(50, 32).intersection(box(-230, 280, -205, 380)), "#ffc2d6")
    for x, y in ((320, 360), (420, 300), (-420, 410)):
        b.fill(Polygon([(x - 20, y), (x + 20, y), (x, y - 26)]).buffer(6), "#ffd3c4")


def heart(x, y, r):
    return unary_union([Point(x - r * 0.45, y - r * 0.2).buffer(r * 0.55, 16), Point(x + r * 0.45, y - r * 0.2).buffer(r * 0.55, 16),
                        Polygon([(x - r * 0.98, y), (x + r * 0.98, y), (x, y + r * 0.95)])])


def note(x, y, r):
    return note_shape(x - r * 0.3, y + r * 0.6, r * 0.9)


def drop(x, y, r):
    return unary_union([Point(x, y + r * 0.3).buffer(r * 0.7, 20), Polygon([(x - r * 0.66, y + r * 0.1), (x, y - r), (x + r * 0.66, y + r * 0.1)])])


def bubble(x, y, r):
    return Point(x, y).buffer(r * 0.8, 20).difference(Point(x - r * 0.25, y - r * 0.25).buffer(r * 0.2, 12))


# ---- the games ------------------------------------------------------------------------------------------------------

GAMES = [
    # slug, title, genre, main object, its scene, icon colour, how the object sits in the advert, its sparkle
    ("cupcake-bakery", "Cupcake Corner", "baking", cupcake, scene_bakery, "#ffd1e3", "ground", star),
    ("fire-station", "Fire Truck Heroes", "rescue", fire_engine, scene_fire, "#ffe2a6", "ground", drop),
    ("flower-garden", "Little Garden", "gardening", flower_pot, scene_garden, "#c9f2c0", "ground", drop),
    ("fish-tank", "Bubble Fish Tank", "pet care", fish, scene_aquarium, "#b7ecfb", "float", bubble),
    ("dino-dig", "Dino Dig", "discovery", dinosaur, scene_dino, "#ffe0b8", "ground", star),
    ("space-rocket", "Rocket to the Moon", "space", rocket, scene_space, "#d7ccff", "fly", star),
    ("pet-vet", "Puppy Vet", "caring", puppy, scene_vet, "#c6f1ea", "ground", heart),
    ("toy-train", "Choo Choo Track", "building", train, scene_train, "#fff0a6", "rail", star),
    ("dolls-house", "Dolly's Little House", "pretend play", dolls_house, scene_house, "#ffd8ec", "ground", heart),
    ("pirate-ship", "Pirate Splash", "adventure", pirate_ship, scene_pirate, "#bfe6ff", "sea", star),
    ("drum-band", "Boom Band", "music", drum, scene_band, "#e4d4ff", "ground", note),
    ("ice-cream-van", "Ice Cream Dream", "shop play", ice_cream, scene_icecream, "#ffe6f0", "ground", heart),
]


def icon_svg(draw, colour):
    picture = Picture()
    inner = rounded_box(4, 4, ICON - 4, ICON - 4, 40)
    picture.defs.append(f'<radialGradient id="bg" cx=".35" cy=".3" r=".9"><stop stop-color="{light_colour(colour, 0.55)}"/>'
                        f'<stop offset="1" stop-color="{mix(colour, PLUM, 0.08)}"/></radialGradient>')
    picture.add(f'<path d="{path_d(inner)}" fill="url(#bg)" stroke="none"/>')
    rng = random.Random(colour)
    for _ in range(7):
        x, y = rng.uniform(24, 168), rng.uniform(24, 168)
        if 40 < x < 152 and 36 < y < 160:
            continue
        picture.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(rng.uniform(4, 8))}" fill="{WHITE}" '
                    f'opacity=".55" stroke="none"/>')
    picture.add(f'<ellipse cx="96" cy="{ICON - 24}" rx="60" ry="9" fill="{mix(colour, PLUM, 0.3)}" opacity=".35" '
                'stroke="none"/>')
    picture.defs.append(f'<clipPath id="square"><path d="{path_d(inner)}"/></clipPath>')
    picture.add('<g clip-path="url(#square)">')
    pen = Pen(picture, 96, 94, 0.7, width=5, shift=(-4.5, -6))
    draw(pen)
    picture.add("</g>")
    picture.add(f'<path d="{path_d(inner)}" fill="none" stroke="{WHITE}" stroke-width="5" opacity=".75"/>')
    return picture.text((0, 0, ICON, ICON))


def creative_svg(draw, scene, placement, sparkle, view):
    b = Backdrop()
    scene(b)
    cy = {"ground": 0, "float": -10, "fly": -30, "rail": 0, "sea": 10}[placement]
    scale = OBJECT_SCALE
    if placement in ("ground", "rail"):
        b.shadow(0, cy + 100 * scale, 120 * scale)
    keep_out = Point(0, cy).buffer(130 * scale)
    confetti(b, len(scene.__name__) * 7, 18, keep_out=keep_out)
    picture = Picture()
    picture.defs.extend(b.defs)
    picture.add('<g stroke="none">' + "".join(b.body) + "</g>")
    pen = Pen(picture, 0, cy, scale)
    draw(pen)
    # a few bright bits of the game's own kind around the object, so that the moment looks like a joy
    pen = Pen(picture, 0, 0, 1)
    for (x, y, r), c in zip(((-300, -170, 26), (300, 40, 22), (-320, 110, 18), (290, -200, 18)),
                            (YELLOW, PINK, TEAL, VIOLET)):
        pen.toy(sparkle(x, y, r), c if sparkle is not bubble else WHITE, gloss=False, thin=True)
    return picture.text(view)


def banner_svg(width, height, seed):
    picture = Picture()
    picture.defs.append(f'<linearGradient id="bg" x2="{1 if width > height else 0}" y2="{0 if width > height else 1}">'
                        f'<stop stop-color="#fff0f7"/><stop offset=".5" stop-color="#fdf6e4"/>'
                        f'<stop offset="1" stop-color="#e9f7fb"/></linearGradient>')
    picture.add(f'<rect width="{width}" height="{height}" fill="url(#bg)" stroke="none"/>')
    rng = random.Random(seed)
    colours = [PINK, TEAL, YELLOW, VIOLET, ORANGE, GREEN]
    long, short = max(width, height), min(width, height)

    def at(u, v):
        return (u, v) if width > height else (v, u)

    # two soft waves along the long edges and big pale dots
    for edge, colour in ((0, "#ffe0ee"), (1, "#d9f3f1")):
        pts = [(u, (short * 0.16 + 14 * math.sin(u / 46 + edge)) if edge == 0 else
                (short * 0.84 + 14 * math.sin(u / 52 + 2))) for u in range(0, long + 20, 20)]
        outer = [(long + 20, 0 if edge == 0 else short), (-20, 0 if edge == 0 else short)]
        shape = Polygon([at(u, v) for u, v in pts + outer])
        picture.fill(shape.buffer(0), colour, outline=False)
    for _ in range(16):
        u, v = rng.uniform(0, long), rng.uniform(0, short)
        r = rng.uniform(10, 30)
        x, y = at(u, v)
        picture.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="{soft(rng.choice(colours), 0.8, WHITE)}" '
                    'stroke="none"/>')
    for _ in range(22):
        u, v = rng.uniform(8, long - 8), rng.uniform(8, short - 8)
        x, y = at(u, v)
        c = soft(rng.choice(colours), 0.55, WHITE)
        if rng.random() < 0.4:
            picture.fill(star(x, y, rng.uniform(7, 12), turn=rng.uniform(-0.4, 0.4)), c, outline=False)
        else:
            picture.fill(rotated(rounded_box(x - 6, y - 2.5, x + 6, y + 2.5, 2), rng.uniform(0, 180), (x, y)), c,
                         outline=False)
    return picture.text((0, 0, width, height))


def frame_svg(w=1280, h=768):
    """A toy border, thick, with bulbs like a stage's; the window inside it, with round corners, is left clear.
    The border runs out to the picture's square edge: the advert behind it is a square picture, so a round outer
    edge would leave its corners showing or filled with something that is not the frame."""
    rim = 44
    picture = Picture()
    edge = 3
    window = rounded_box(rim, rim, w - rim, h - rim, 36)
    band = rounded_box(edge, edge, w - edge, h - edge, 10).difference(window)
    picture.defs.append('<linearGradient id="rim" x2="1" y2="1"><stop stop-color="#b690ff"/>'
                        f'<stop offset="1" stop-color="{VIOLET}"/></linearGradient>')
    # plum under the outline, so that the square corners outside its small rounding read as outline
    picture.fill(box(0, 0, w, h).difference(window), PLUM, outline=False)
    picture.fill(band, "url(#rim)", outline=False)
    picture.fill(band.difference(affinity.translate(band, 6, 7)).intersection(band), light_colour(VIOLET, 0.4),
                 outline=False)
    picture.fill(band.difference(affinity.translate(band, -6, -7)).intersection(band), mix(VIOLET, PLUM, 0.3),
                 outline=False)
    picture.outline_of(window)
    picture.outline_of(rounded_box(edge, edge, w - edge, h - edge, 10))
    colours = [YELLOW, PINK, TEAL, WHITE]
    k = 0
    spots = [(x, rim / 2 + 4) for x in range(90, w - 60, 80)] + [(x, h - rim / 2 - 4) for x in range(90, w - 60, 80)]
    spots += [(rim / 2 + 4, y) for y in range(110, h - 80, 80)] + [(w - rim / 2 - 4, y) for y in range(110, h - 80, 80)]
    pen = Pen(picture, 0, 0, 1, width=3.5, shift=(-3, -4))
    for x, y in spots:
        if x > w - 260 and y < 140:
            continue      # the close button's corner stays plain
        pen.toy(Point(x, y).buffer(9, 20), colours[k % len(colours)], gloss=False, thin=True)
        k += 1
    pen = Pen(picture, 0, 0, 1)
    for x, y, c in ((46, 46, YELLOW), (46, h - 46, PINK), (w - 46, h - 46, TEAL)):
        pen.toy(star(x, y, 34), c)
    return picture.text((0, 0, w, h))


# The interstitial lays its frame out in a 1280 x 960 design that is stretched onto the whole screen, so a wide
# screen widens it. Its frame of 88 % x 88 % of that design is drawn as wide as it will look on a screen of each
# shape, and the close button, which keeps its own size in the design, is drawn narrower by the same factor.
SHAPES = (100, 112, 125, 133, 166)
FRAME_W, FRAME_H = 1126, 844
CLOSE = 96


def close_svg():
    """A round red button with a white cross, in the toys' style."""
    picture = Picture()
    pen = Pen(picture, CLOSE / 2, CLOSE / 2, 1, width=4, shift=(-4, -5))
    pen.toy(Point(0, 0).buffer(CLOSE / 2 - 6, 32), RED)
    arm = rounded_box(-22, -6, 22, 6, 6)
    cross = unary_union([rotated(arm, 45, (0, 0)), rotated(arm, -45, (0, 0))])
    pen.toy(cross, WHITE, gloss=False, thin=True)
    return picture.text((0, 0, CLOSE, CLOSE))


def write_shapes(uploads, work):
    for shape in SHAPES:
        width = round(FRAME_W * shape / 100)
        rasterise(frame_svg(width, FRAME_H), width, FRAME_H, uploads / f"frame-{shape}.png", work)
        round_close = work / f"close-round-{shape}.png"
        rasterise(close_svg(), CLOSE, CLOSE, round_close, work)
        subprocess.run(["convert", str(round_close), "-resize", f"{round(CLOSE * 100 / shape)}x{CLOSE}!", "-strip",
                        str(uploads / f"close-{shape}.png")], check=True)


# ---- writing the files ----------------------------------------------------------------------------------------------

def rasterise(svg_text, width, height, out, work):
    source = work / (out.stem + ".svg")
    source.write_text(svg_text)
    out.parent.mkdir(parents=True, exist_ok=True)
    if out.suffix == ".png":
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(out), str(source)], check=True)
        return
    png = work / (out.stem + ".png")
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(png), str(source)], check=True)
    subprocess.run(["convert", str(png), "-background", WHITE, "-flatten", "-strip", "-sampling-factor", "4:2:0",
                    "-interlace", "none", "-quality", "88", str(out)], check=True)


def main():
    uploads, creatives = IMAGES / "uploads", IMAGES / "creatives"
    with tempfile.TemporaryDirectory() as scratch:
        work = pathlib.Path(scratch)
        for slug, _title, _genre, draw, scene, colour, placement, sparkle in GAMES:
            rasterise(icon_svg(draw, colour), ICON, ICON, uploads / f"icon-{slug}.png", work)
            for ratio, (width, height) in RATIOS.items():
                view = (-width / 2, -height / 2, width, height)
                rasterise(creative_svg(draw, scene, placement, sparkle, view), width, height,
                          creatives / f"{slug}-{ratio}.jpg", work)
        rasterise(banner_svg(780, 300, 1), 780, 300, uploads / "banner-h.png", work)
        rasterise(banner_svg(300, 780, 2), 300, 780, uploads / "banner-v.png", work)
        rasterise(frame_svg(), 1280, 768, uploads / "frame-interstitial.png", work)
        write_shapes(uploads, work)
    samples = {"note": "These are sample games made up for the local site; none of them exists.",
               "games": [{"slug": slug, "title": title, "genre": genre} for slug, title, genre, *_ in GAMES]}
    write(IMAGES / "samples.json", json.dumps(samples, indent=2) + "\n")


if __name__ == "__main__":
    main()
