#!/usr/bin/python3
"""Draws the workshop screens (the wrench, the pump and the wheel change) and writes their clips file.

Writes, under assets/art/workshop/:
  workshop.svg            the backdrop of all three screens, 1280 x 768
  wrench-hand.svg         the gloved hand holding the toy wrench; (0, 0) is the wrench's open jaw
  hub-nut.svg             the hex nut on the rear hub, centred on its origin
  hub-thread.svg          the threaded axle end that shows once the nut has come loose
  wrench-swish.svg        motion marks that trail the hand as the wrench turns round the hub
  nut-pop.svg             the little burst round the nut when it comes loose
  hold-ring.svg           the ring that grows under a finger that presses and holds
  pump-hands.svg          the pump's T-bar handle with its shaft; (0, 0) is the middle of the bar
  pump-body.svg           the barrel, foot, gauge and hose of the floor pump
  rack.svg                the wheel bin, in stage coordinates
  rack-front.svg          the front of the bin alone, drawn over a wheel that falls in
  old-wheel.svg           a grey, worn single wheel, centred on its hub
  dust-puff.svg           the puff of dust where the old wheel lands
  tip-arrow-N-FF.svg      frame FF of the dashed, marching arrow of tip N, in stage coordinates
  panel-board.svg         the tall board of the new wheels' panel
  panel-card.svg          the round card under each new wheel
  panel-rim.svg           the rim over the edge of the panel's window
  workshop.clips.json     the clips of the three screens

The things a child touches are toys: a plum outline, a base colour, one darker shade at the lower right and one
highlight at the upper left. The backdrop is paler and has no plum outline. Coordinates that the game relies on
(the stage places, the pump's travel, the panel's spacing) are the constants below.

Run it with the system's Python 3 (it needs python3-shapely), from anywhere.
"""
import math
import pathlib
import sys

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import (BLUSH, CHROME, CHROME_SHADE, CREAM, GREEN, ORANGE, PINK, PLUM, TEAL, VIOLET, WHITE,  # noqa: E402
                     YELLOW, Picture, clips_text, ellipse, fmt, light_colour, line_d, path_d, quad, rounded_box,
                     shade_colour, shade_within, tube, write)

WORKSHOP = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "workshop"

STAGE_W, STAGE_H = 1280, 768
BIKE_ORIGIN = (310, 258)
REAR_HUB = (885, 553)
GROUND_Y = 711            # where the bicycle's tyres touch the floor

# The pump: the game drags `hands` between y -150 and 0; the barrel runs from its top down to the floor.
PUMP_UP, PUMP_DOWN = -150, 0
BARREL_TOP, BARREL_FOOT = 20, 330
SHAFT_END = 190           # the bottom of the shaft, in the handle's coordinates: inside the barrel either way
VALVE = (-245, 20)        # the rear tyre's valve, in the pump's coordinates

# The panel of new wheels: item k stands at (PANEL_X, PANEL_TOP + (k - 1) * PANEL_STEP).
WHEELS = 26
PANEL_X, PANEL_TOP, PANEL_STEP = 815, 160, 129
PANEL_WINDOW = [730, 100, 170, 630]
CARD_R = 61               # the cards are as big as the spacing lets them be without touching
CARD_HIT = (150, 128)     # each item takes taps over its whole slot

TIP_FRAMES = 12
TIPS = [((900, 420), (1060, 500)), ((500, 620), (1040, 640))]

ORANGE_SHADE = shade_colour(ORANGE)
ORANGE_LIGHT = light_colour(ORANGE)
TEAL_SHADE = shade_colour(TEAL)
TEAL_LIGHT = light_colour(TEAL)
YELLOW_SHADE = shade_colour(YELLOW)
YELLOW_LIGHT = light_colour(YELLOW)
PINK_SHADE = shade_colour(PINK)
PINK_LIGHT = light_colour(PINK)
VIOLET_SHADE = shade_colour(VIOLET)
VIOLET_LIGHT = light_colour(VIOLET)


# ---- small helpers -------------------------------------------------------------------------------------------

def toy_part(p, shape, base, shift=(-7, -9), light=None, highlight=None, width=None):
    """A toy part: base colour, its shade at the lower right, an optional highlight stroke, then the outline."""
    p.toy(shape, base, shift=shift)
    if highlight:
        p.add(f'<path d="{line_d(highlight)}" fill="none" stroke="{light or light_colour(base)}" '
              f'stroke-width="{fmt(width or 5)}"/>')
    p.outline_of(shape)


def face(p, cx, cy, size=1.0):
    """Two glinting eyes, rosy cheeks and a smile: a tool that is a friend."""
    ex, ey, r = 9 * size, 6 * size, size
    p.add(f'<g fill="{PLUM}" stroke="none"><ellipse cx="{fmt(cx - ex)}" cy="{fmt(cy)}" rx="{fmt(4.2 * r)}" '
          f'ry="{fmt(5.4 * r)}"/><ellipse cx="{fmt(cx + ex)}" cy="{fmt(cy)}" rx="{fmt(4.2 * r)}" '
          f'ry="{fmt(5.4 * r)}"/></g>')
    p.add(f'<g fill="#ffffff" stroke="none"><circle cx="{fmt(cx - ex - 1.4 * r)}" cy="{fmt(cy - 2 * r)}" '
          f'r="{fmt(1.8 * r)}"/><circle cx="{fmt(cx + ex - 1.4 * r)}" cy="{fmt(cy - 2 * r)}" r="{fmt(1.8 * r)}"/></g>')
    p.add(f'<g fill="{BLUSH}" stroke="none" opacity=".85"><ellipse cx="{fmt(cx - ex - 6 * r)}" '
          f'cy="{fmt(cy + ey + r)}" rx="{fmt(4.5 * r)}" ry="{fmt(3 * r)}"/><ellipse cx="{fmt(cx + ex + 6 * r)}" '
          f'cy="{fmt(cy + ey + r)}" rx="{fmt(4.5 * r)}" ry="{fmt(3 * r)}"/></g>')
    p.add(f'<path d="M{fmt(cx - 5 * r)} {fmt(cy + ey)}Q{fmt(cx)} {fmt(cy + ey + 6 * r)} {fmt(cx + 5 * r)} '
          f'{fmt(cy + ey)}" fill="none" stroke-width="{fmt(3 * r)}"/>')


def hexagon(r, turn=0.0):
    return Polygon([(r * math.cos(math.radians(60 * i + turn)), r * math.sin(math.radians(60 * i + turn)))
                    for i in range(6)])


def arc_d(cx, cy, r, a0, a1):
    """An arc from angle a0 to a1 (degrees, clockwise on screen from +x)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{fmt(x0)} {fmt(y0)}A{fmt(r)} {fmt(r)} 0 {large} {sweep} {fmt(x1)} {fmt(y1)}"


def cubic(p0, p1, p2, p3, steps=32):
    def at(t, a, b, c, d):
        return (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d
    return [(at(t, p0[0], p1[0], p2[0], p3[0]), at(t, p0[1], p1[1], p2[1], p3[1]))
            for t in (i / steps for i in range(steps + 1))]


# ---- the wrench and the hand ---------------------------------------------------------------------------------

NUT_R = 20                # the nut's corners; 34.6 across its flats
JAW_HALF = 18.5           # half the jaw's opening, a little wider than the nut's flats
HANDLE_W = 38
HANDLE_END = 176
FIST_Y = (104, 166)


def wrench_shape():
    """The open-end wrench, jaw at (0, 0) opening upwards, handle running down."""
    head = ellipse(0, 4, 46, 44)
    slot = unary_union([box(-JAW_HALF, -80, JAW_HALF, 0), Point(0, 0).buffer(JAW_HALF, 24)])
    head = head.difference(slot)
    # round the prong tips
    head = head.buffer(-4, 12).buffer(4, 12)
    handle = rounded_box(-HANDLE_W / 2, 20, HANDLE_W / 2, HANDLE_END, HANDLE_W / 2)
    neck = Polygon([(-30, 24), (30, 24), (HANDLE_W / 2, 62), (-HANDLE_W / 2, 62)])
    return unary_union([head, handle, neck]).buffer(3, 12).buffer(-3, 12)


def fist_shape():
    """The white glove's fist wrapped round the handle, the wrist to the right."""
    y0, y1 = FIST_Y
    body = rounded_box(-32, y0, 34, y1, 20)
    knuckles = unary_union([Point(-30, y0 + 9 + i * 15).buffer(9.5, 16) for i in range(4)])
    return unary_union([body, knuckles])


def wrench_hand_svg():
    p = Picture()
    wrench = wrench_shape()
    toy_part(p, wrench, ORANGE, shift=(-6, -8), light=ORANGE_LIGHT,
             highlight=[(-33, 6), (-30, -14), (-24, -26)], width=6)
    p.add(f'<path d="{line_d([(-10, 70), (-10, 96)])}" fill="none" stroke="{ORANGE_LIGHT}" stroke-width="5"/>')
    # the inside of the jaw: a chrome lining where it bites the nut
    p.add(f'<path d="M{-JAW_HALF} -22V0A{JAW_HALF} {JAW_HALF} 0 0 0 {JAW_HALF} 0V-22" fill="none" '
          f'stroke="{CHROME_SHADE}" stroke-width="3"/>')
    face(p, 0, 52, 0.95)
    # the round end below the fist
    p.add(f'<circle cx="0" cy="{HANDLE_END - 14}" r="6" fill="{ORANGE_SHADE}" stroke="none"/>')

    fist = fist_shape()
    p.fill(fist, WHITE, outline=False)
    p.fill(shade_within(fist, (-6, -7)), CHROME, outline=False)
    y0, y1 = FIST_Y
    p.outline_of(fist)
    grooves = "".join(line_d([(-30, y0 + 16.5 + i * 15), (-6, y0 + 16.5 + i * 15)]) for i in range(3))
    p.add(f'<path d="{grooves}" fill="none" stroke-width="3.5"/>')
    # the thumb across the top of the fist
    thumb = rounded_box(-22, y0 - 8, 30, y0 + 12, 10)
    p.fill(thumb, WHITE, outline=False)
    p.fill(shade_within(thumb, (-4, -5)), CHROME, outline=False)
    p.outline_of(thumb, 4)
    # the pink cuff at the wrist, as on the game's pointing hand
    cuff = rounded_box(30, y0 + 2, 54, y1 + 2, 11)
    toy_part(p, cuff, PINK, shift=(-4, -6), light=PINK_LIGHT, highlight=[(37, y0 + 14), (37, y0 + 34)],
             width=4)
    p.add(f'<path d="{line_d([(-14, y0 + 4), (6, y0 + 2)])}" fill="none" stroke="#ffffff" stroke-width="3"/>')
    return p.text()


def nut_svg():
    p = Picture()
    nut = hexagon(NUT_R)
    toy_part(p, nut, CHROME, shift=(-4, -5))
    p.fill(Point(0, 0).buffer(8.5, 24), "#b9c2da", ' stroke-width="3.5"')
    p.add(f'<path d="M-13 -8L-5 -14" fill="none" stroke="#ffffff" stroke-width="3.5"/>')
    return p.text()


def thread_svg():
    """The axle's threaded end, seen a little from the side: it pokes out once the nut has been turned off."""
    p = Picture()
    stub = rounded_box(-9, -9, 26, 9, 6)
    stub = affinity.rotate(stub, 45, origin=(0, 0))
    toy_part(p, stub, CHROME, shift=(-3, -4))
    marks = []
    for t in (8, 14, 20):
        x, y = t * math.cos(math.radians(45)), t * math.sin(math.radians(45))
        marks.append(line_d([(x + 6, y - 6), (x - 6, y + 6)]))
    p.add(f'<path d="{"".join(marks)}" fill="none" stroke="{CHROME_SHADE}" stroke-width="2.5"/>')
    return p.text()


def swish_svg():
    """Arcs behind the hand as the wrench turns: drawn in the wrench's own frame (handle downwards), the hand
    moves to the right there, so the marks trail to its left."""
    p = Picture()
    arcs = []
    for r, a0, a1, w in [(112, 100, 150, 7), (140, 98, 140, 6), (168, 103, 128, 5)]:
        arcs.append(f'<path d="{arc_d(0, 0, r, a0, a1)}" fill="none" stroke="#ffffff" stroke-width="{w + 6}" '
                    f'stroke-opacity=".85"/>')
        arcs.append(f'<path d="{arc_d(0, 0, r, a0, a1)}" fill="none" stroke="{YELLOW}" stroke-width="{w}"/>')
        p.grow(Point(0, 0).buffer(r + 8).intersection(box(-200, 0, 0, 200)), 0)
    p.add("".join(arcs))
    return p.text()


def pop_svg():
    """Short bright strokes round the nut: it is loose."""
    p = Picture()
    strokes = []
    for a in range(0, 360, 45):
        c, s = math.cos(math.radians(a + 22)), math.sin(math.radians(a + 22))
        strokes.append(line_d([(30 * c, 30 * s), (46 * c, 46 * s)]))
    d = "".join(strokes)
    p.add(f'<path d="{d}" fill="none" stroke-width="10"/>')
    p.add(f'<path d="{d}" fill="none" stroke="{YELLOW}" stroke-width="5"/>')
    p.grow(Point(0, 0).buffer(52), 0)
    return p.text()


def hold_ring_svg():
    """A fat yellow ring with a plum rim, radius 60: it reads on the pale rim as on the dark tyre."""
    p = Picture()
    ring = Point(0, 0).buffer(64, 48).difference(Point(0, 0).buffer(52, 48))
    p.fill(ring, YELLOW, ' stroke-width="3.5"')
    p.add(f'<path d="{arc_d(0, 0, 58, 200, 250)}" fill="none" stroke="{YELLOW_LIGHT}" stroke-width="4"/>')
    return p.text()


# ---- the pump ------------------------------------------------------------------------------------------------

def pump_hands_svg():
    """The T-bar and its shaft. (0, 0) is the middle of the bar; the shaft runs down to SHAFT_END."""
    p = Picture()
    shaft = rounded_box(-8, -2, 8, SHAFT_END, 6)
    toy_part(p, shaft, CHROME, shift=(-3, -4), light="#ffffff", highlight=[(-3, 24), (-3, SHAFT_END - 20)],
             width=3)
    bar = rounded_box(-70, -15, 70, 15, 14)
    toy_part(p, bar, YELLOW, shift=(-5, -7), light=YELLOW_LIGHT, highlight=[(-52, -6), (52, -6)], width=4)
    for side in (-1, 1):
        grip = rounded_box(-34, -24, 34, 24, 22)
        grip = affinity.translate(grip, side * 94, 0)
        toy_part(p, grip, PINK, shift=(-6, -8), light=PINK_LIGHT,
                 highlight=[(side * 94 - 18, -12), (side * 94 + 6, -15)], width=5)
        ribs = "".join(line_d([(side * 94 + dx, -14), (side * 94 + dx, 14)]) for dx in (-12, 0, 12))
        p.add(f'<path d="{ribs}" fill="none" stroke="{PINK_SHADE}" stroke-width="3"/>')
    # a cap where the shaft meets the bar
    cap = rounded_box(-15, 10, 15, 24, 6)
    toy_part(p, cap, CHROME, shift=(-3, -3))
    return p.text()


def pump_hose_points():
    foot = (-34, BARREL_FOOT - 22)
    points = cubic(foot, (-90, BARREL_FOOT - 10), (-96, 200), (-90, 90), 30)
    points += cubic((-90, 90), (-86, -20), (-180, -58), (-230, -40), 30)[1:]
    points += quad((-230, -40), (-246, -32), (VALVE[0], VALVE[1] - 26), 12)[1:]
    return points


def pump_body_svg():
    """The floor pump: a teal barrel with a face, a gauge, a wide foot and a hose to the rear tyre's valve."""
    p = Picture()
    # the hose, behind the barrel
    points = pump_hose_points()
    hose = tube(points, 15)
    toy_part(p, hose, "#5f5478", shift=(-3, -4))
    p.add(f'<path d="{line_d(points[4:40])}" fill="none" stroke="#8f84aa" stroke-width="3.5"/>')
    # the head that clips on the valve
    vx, vy = VALVE
    head = rounded_box(vx - 13, vy - 34, vx + 13, vy - 4, 7)
    toy_part(p, head, ORANGE, shift=(-4, -5))
    lever = rounded_box(vx + 8, vy - 36, vx + 34, vy - 28, 4)
    toy_part(p, lever, ORANGE, shift=(-2, -3))
    tip = rounded_box(vx - 7, vy - 8, vx + 7, vy + 4, 3)
    toy_part(p, tip, CHROME, shift=(-2, -3))

    # the foot: a wide plate on the floor with two treads
    plate = rounded_box(-82, BARREL_FOOT - 22, 82, BARREL_FOOT, 11)
    toy_part(p, plate, VIOLET, shift=(-5, -6), light=VIOLET_LIGHT, highlight=[(-66, BARREL_FOOT - 15),
                                                                              (-40, BARREL_FOOT - 15)], width=4)
    for side in (-1, 1):
        tread = rounded_box(-22, -7, 22, 7, 6)
        tread = affinity.translate(tread, side * 56, BARREL_FOOT - 26)
        toy_part(p, tread, "#5f5478", shift=(-3, -3))
    base = rounded_box(-44, BARREL_FOOT - 56, 44, BARREL_FOOT - 18, 14)
    toy_part(p, base, VIOLET, shift=(-5, -6))

    # the barrel, with a collar at the top where the shaft goes in
    barrel = rounded_box(-34, BARREL_TOP + 6, 34, BARREL_FOOT - 40, 14)
    toy_part(p, barrel, TEAL, shift=(-8, -9), light=TEAL_LIGHT,
             highlight=[(-20, BARREL_TOP + 34), (-20, BARREL_FOOT - 120)], width=7)
    collar = rounded_box(-40, BARREL_TOP - 6, 40, BARREL_TOP + 18, 10)
    toy_part(p, collar, VIOLET, shift=(-4, -6), light=VIOLET_LIGHT, highlight=[(-28, BARREL_TOP + 1),
                                                                              (-6, BARREL_TOP + 1)], width=4)
    p.add(f'<ellipse cx="0" cy="{BARREL_TOP - 4}" rx="12" ry="3.5" fill="{PLUM}" stroke="none"/>')
    face(p, 0, 92, 1.25)
    # the gauge, a round dial low on the barrel with its needle in the green
    gy = BARREL_FOOT - 100
    dial = Point(0, gy).buffer(29, 32)
    p.fill(dial, WHITE)
    p.add(f'<path d="{arc_d(0, gy, 20, 150, 250)}" fill="none" stroke="{PINK}" stroke-width="6" stroke-linecap="butt"/>')
    p.add(f'<path d="{arc_d(0, gy, 20, 250, 330)}" fill="none" stroke="{YELLOW}" stroke-width="6" '
          f'stroke-linecap="butt"/>')
    p.add(f'<path d="{arc_d(0, gy, 20, 330, 390)}" fill="none" stroke="{GREEN}" stroke-width="6" '
          f'stroke-linecap="butt"/>')
    p.add(f'<path d="M0 {gy}L14 {gy - 12}" fill="none" stroke-width="4"/>')
    p.add(f'<circle cx="0" cy="{gy}" r="4.5" fill="{PLUM}" stroke="none"/>')
    p.add(f'<path d="{arc_d(0, gy, 25, 200, 240)}" fill="none" stroke="{CHROME_SHADE}" stroke-width="3"/>')
    p.outline_of(dial)
    # the hose leaves the barrel's foot through a little collar
    knob = rounded_box(-46, BARREL_FOOT - 34, -30, BARREL_FOOT - 12, 5)
    toy_part(p, knob, CHROME, shift=(-2, -3))
    return p.text()


# ---- the wheel rack, the falling wheel ----------------------------------------------------------------------

RACK_FRONT_TOP = 596      # the bin's front edge
RACK_BACK_TOP = 572       # its back edge, seen a little from above


def rack_front_shape():
    return Polygon([(1000, RACK_FRONT_TOP), (1270, RACK_FRONT_TOP), (1256, 732), (1014, 732)]).buffer(
        8, 12).buffer(-8, 12)


def rack_front(p):
    front = rack_front_shape()
    p.toy(front, TEAL, shift=(-8, -10))
    slats = "".join(line_d([(1010 + i * 0, y), (1260, y)]) for i, y in enumerate((640, 686)))
    p.add(f'<path d="{slats}" fill="none" stroke="{TEAL_SHADE}" stroke-width="4"/>')
    p.add(f'<path d="{line_d([(1016, 612), (1080, 612)])}" fill="none" stroke="{TEAL_LIGHT}" stroke-width="6"/>')
    # a wheel emblem on the front: old wheels go in here
    cx, cy = 1135, 664
    emblem = Point(cx, cy).buffer(34, 32).difference(Point(cx, cy).buffer(21, 32))
    p.fill(emblem, "#5f5478", ' stroke-width="3.5"')
    spokes = "".join(line_d([(cx + 21 * math.cos(a), cy + 21 * math.sin(a)), (cx, cy)])
                     for a in (i * math.pi / 3 for i in range(6)))
    p.add(f'<path d="{spokes}" fill="none" stroke="#ffffff" stroke-width="4"/>')
    p.add(f'<circle cx="{cx}" cy="{cy}" r="6" fill="{CHROME}" stroke-width="3"/>')
    p.outline_of(front)
    for x in (1034, 1236):
        caster = Point(x, 738).buffer(9, 16)
        p.fill(caster, "#5f5478", ' stroke-width="4"')


def rack_svg():
    """The bin for the old wheels: a violet back board with hooks and a teal bin in front, on casters."""
    p = Picture()
    p.defs.append('<radialGradient id="floorShadow"><stop stop-color="#6d6080" stop-opacity=".3"/>'
                  '<stop offset="1" stop-color="#6d6080" stop-opacity="0"/></radialGradient>')
    p.add('<ellipse cx="1135" cy="742" rx="150" ry="14" fill="url(#floorShadow)" stroke="none"/>')
    back = rounded_box(1020, 432, 1250, 600, 26)
    toy_part(p, back, VIOLET, shift=(-7, -9), light=VIOLET_LIGHT, highlight=[(1036, 470), (1036, 450), (1060, 446)],
             width=6)
    # a wheel painted on the board, dashed like the tips' arrows: old wheels go here
    p.add(f'<circle cx="1135" cy="508" r="50" fill="none" stroke="{VIOLET_LIGHT}" stroke-width="12" '
          f'stroke-dasharray="20 12"/>')
    spokes = "".join(line_d([(1135 + 12 * math.cos(a), 508 + 12 * math.sin(a)),
                             (1135 + 38 * math.cos(a), 508 + 38 * math.sin(a))])
                     for a in (i * math.pi / 3 + math.pi / 6 for i in range(6)))
    p.add(f'<path d="{spokes}" fill="none" stroke="{VIOLET_LIGHT}" stroke-width="6"/>')
    p.add(f'<circle cx="1135" cy="508" r="9" fill="{VIOLET_LIGHT}" stroke="none"/>')
    for x in (1042, 1228):
        screw = Point(x, 456).buffer(7, 16)
        p.fill(screw, CHROME, ' stroke-width="3"')
    # the inside of the bin, seen over its front edge
    inside = Polygon([(1010, RACK_FRONT_TOP), (1024, RACK_BACK_TOP), (1246, RACK_BACK_TOP), (1260, RACK_FRONT_TOP)])
    p.fill(inside, TEAL_SHADE)
    p.fill(inside.intersection(box(0, RACK_BACK_TOP, 2000, RACK_BACK_TOP + 9)), shade_colour(TEAL_SHADE),
           outline=False)
    p.outline_of(inside, 4)
    rack_front(p)
    return p.text()


def rack_front_svg():
    p = Picture()
    rack_front(p)
    return p.text()


OLD_R = 78


def old_wheel_svg():
    """A grey, worn wheel: a faded tyre with a patch and a bent spoke, centred on its hub."""
    p = Picture()
    tyre = Point(0, 0).buffer(OLD_R, 64).difference(Point(0, 0).buffer(OLD_R - 20, 64))
    p.fill(tyre, "#8c849c", outline=False)
    p.fill(shade_within(tyre, (-5, -6)), "#6f6882", outline=False)
    treads = "".join(line_d([((OLD_R - 2) * math.cos(a), (OLD_R - 2) * math.sin(a)),
                             ((OLD_R - 8) * math.cos(a), (OLD_R - 8) * math.sin(a))])
                     for a in (i * math.pi / 12 for i in range(24)))
    p.add(f'<path d="{treads}" fill="none" stroke="#6f6882" stroke-width="3"/>')
    rim = Point(0, 0).buffer(OLD_R - 20, 64).difference(Point(0, 0).buffer(OLD_R - 28, 64))
    p.fill(rim, "#c3c6d2", ' stroke-width="3"')
    spokes = []
    for i in range(8):
        a = i * math.pi / 4
        end = OLD_R - 27
        if i == 3:
            spokes.append(line_d([(9 * math.cos(a), 9 * math.sin(a)), (30 * math.cos(a + 0.25), 30 * math.sin(a + 0.25)),
                                  (end * math.cos(a), end * math.sin(a))]))
        else:
            spokes.append(line_d([(9 * math.cos(a), 9 * math.sin(a)), (end * math.cos(a), end * math.sin(a))]))
    p.add(f'<path d="{"".join(spokes)}" fill="none" stroke="#9aa0b3" stroke-width="3.5"/>')
    p.add(f'<circle r="12" fill="#b6bccc" stroke-width="3.5"/>')
    patch = affinity.rotate(rounded_box(-13, -9, 13, 9, 3), -30, origin=(0, 0))
    patch = affinity.translate(patch, 50, -44)
    p.fill(patch, "#b39a7a", ' stroke-width="3"')
    p.add('<path d="M43 -47l14 6M47 -38l8 -12" fill="none" stroke="#8c7356" stroke-width="2"/>')
    p.outline_of(Point(0, 0).buffer(OLD_R, 64))
    p.outline_of(Point(0, 0).buffer(OLD_R - 20, 64), 3.5)
    return p.text()


def dust_svg():
    p = Picture()
    puffs = [(-60, 0, 20), (-30, -12, 26), (6, -16, 30), (40, -10, 24), (68, 2, 17), (-88, 6, 12), (92, 8, 11)]
    p.add('<g fill="#f4ede4" stroke="#d8cdbf" stroke-width="3">' + "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in puffs) + "</g>")
    p.add('<g fill="#ffffff" stroke="none">' + "".join(
        f'<circle cx="{x - r * 0.3}" cy="{y - r * 0.35}" r="{fmt(r * 0.35)}"/>' for x, y, r in puffs) + "</g>")
    for x, y, r in puffs:
        p.grow(Point(x, y).buffer(r), 2)
    return p.text()


# ---- the tips ------------------------------------------------------------------------------------------------

def tip_curve(start, end):
    (x0, y0), (x1, y1) = start, end
    length = math.dist(start, end)
    mid = ((x0 + x1) / 2, (y0 + y1) / 2 - length * 0.22)
    return quad(start, mid, end, 60)


def tip_arrow_svg(start, end, frame):
    """A dashed arrow bowing upwards from start to end; its dashes march towards the head as frames go."""
    p = Picture()
    points = tip_curve(start, end)
    line = LineString(points)
    head_len = 46
    body_len = line.length - head_len + 6
    dash, gap = 20, 24
    period = dash + gap
    shift = period * frame / TIP_FRAMES
    dashes = []
    s = -period + shift
    while s < body_len:
        a, b = max(0, s), min(body_len, s + dash)
        if b - a > 3:
            seg = [line.interpolate(t).coords[0] for t in (a + (b - a) * i / 6 for i in range(7))]
            dashes.append(tube(seg, 20, 8))
        s += period
    body = unary_union(dashes)
    # the head: a fat triangle along the curve's last direction
    tail = line.interpolate(line.length - head_len).coords[0]
    ux, uy = (end[0] - tail[0]) / head_len, (end[1] - tail[1]) / head_len
    n = math.hypot(ux, uy)
    ux, uy = ux / n, uy / n
    bx, by = end[0] - ux * head_len, end[1] - uy * head_len
    head = Polygon([(end[0] + ux * 4, end[1] + uy * 4), (bx - uy * 32, by + ux * 32), (bx + uy * 32, by - ux * 32)])
    head = head.buffer(4, 8)
    shape = unary_union([body, head])
    p.fill(shape, YELLOW, outline=False)
    p.fill(shade_within(shape, (-3, -4)), YELLOW_SHADE, outline=False)
    p.outline_of(shape, 4.5)
    return p.text()


# ---- the panel -----------------------------------------------------------------------------------------------

def board_svg():
    """The tall board of the panel: a teal plank with rounded corners and two screws."""
    p = Picture()
    board = rounded_box(720, 85, 910, 745, 30)
    toy_part(p, board, TEAL, shift=(-8, -10), light=TEAL_LIGHT, highlight=[(732, 150), (732, 110), (756, 97)],
             width=6)
    x0, y0, w, h = PANEL_WINDOW
    well = rounded_box(x0, y0, x0 + w, y0 + h, 20)
    p.fill(well, CREAM, outline=False)
    return p.text()


def card_svg():
    p = Picture()
    card = Point(0, 0).buffer(CARD_R, 64)
    p.fill(card, WHITE, outline=False)
    p.fill(shade_within(card, (-5, -6)), "#e8e2f2", outline=False)
    p.outline_of(card, 4)
    return p.text()


def rim_svg():
    """The rim over the edge of the window, with soft fades at the top and bottom that say "there is more"."""
    p = Picture()
    x0, y0, w, h = PANEL_WINDOW
    p.defs.append(f'<linearGradient id="fadeTop" x1="0" y1="{y0}" x2="0" y2="{y0 + 40}" gradientUnits="userSpaceOnUse">'
                  f'<stop stop-color="{TEAL_SHADE}" stop-opacity=".45"/><stop offset="1" stop-color="{TEAL_SHADE}" '
                  f'stop-opacity="0"/></linearGradient>')
    p.defs.append(f'<linearGradient id="fadeBottom" x1="0" y1="{y0 + h - 40}" x2="0" y2="{y0 + h}" '
                  f'gradientUnits="userSpaceOnUse"><stop stop-color="{TEAL_SHADE}" stop-opacity="0"/>'
                  f'<stop offset="1" stop-color="{TEAL_SHADE}" stop-opacity=".45"/></linearGradient>')
    p.add(f'<rect x="{x0}" y="{y0}" width="{w}" height="40" fill="url(#fadeTop)" stroke="none"/>')
    p.add(f'<rect x="{x0}" y="{y0 + h - 40}" width="{w}" height="40" fill="url(#fadeBottom)" stroke="none"/>')
    outer = rounded_box(x0 - 6, y0 - 6, x0 + w + 6, y0 + h + 6, 24)
    inner = rounded_box(x0 + 2, y0 + 2, x0 + w - 2, y0 + h - 2, 18)
    frame = outer.difference(inner)
    p.fill(frame, TEAL, outline=False)
    p.fill(shade_within(frame, (4, 5)), TEAL_SHADE, outline=False)
    p.outline_of(inner, 4)
    return p.text()


# ---- the backdrop --------------------------------------------------------------------------------------------

WALL_FOOT = 540           # where the back wall meets the floor
FLOOR_EDGE = 716          # the front edge of the wooden floor the bicycle stands on


def peg_tool(kind, x, y, colour, turn=0):
    """A pale tool hanging on the pegboard, as a flat silhouette with a lighter stroke."""
    light = light_colour(colour, 0.45)
    if kind == "wrench":
        d = (f'<g transform="translate({x} {y}) rotate({turn})"><path d="M-7 0h14v86a7 7 0 0 1 -14 0z" fill="{colour}"/>'
             f'<path d="M-17 -6a18 18 0 1 1 34 0l-8 -4v-14h-18v14z" fill="{colour}"/></g>')
    elif kind == "hammer":
        d = (f'<g transform="translate({x} {y}) rotate({turn})"><rect x="-6" y="0" width="12" height="92" rx="6" '
             f'fill="{light}"/><rect x="-30" y="-16" width="60" height="24" rx="7" fill="{colour}"/></g>')
    elif kind == "screwdriver":
        d = (f'<g transform="translate({x} {y}) rotate({turn})"><rect x="-11" y="0" width="22" height="44" rx="9" '
             f'fill="{colour}"/><rect x="-3" y="44" width="6" height="46" fill="{light}"/>'
             f'<path d="M-3 90h6l-3 8z" fill="{light}"/></g>')
    elif kind == "pliers":
        d = (f'<g transform="translate({x} {y}) rotate({turn})"><path d="M-4 30Q-22 70 -16 96" fill="none" '
             f'stroke="{colour}" stroke-width="10"/><path d="M4 30Q22 70 16 96" fill="none" stroke="{colour}" '
             f'stroke-width="10"/><path d="M-9 0L-4 34h8L9 0Q0 -8 -9 0z" fill="{light}"/>'
             f'<circle cx="0" cy="30" r="6" fill="{light}"/></g>')
    else:  # a coil of cable
        d = (f'<g transform="translate({x} {y})" fill="none" stroke="{colour}" stroke-width="7">'
             f'<ellipse cx="0" cy="34" rx="30" ry="34"/><ellipse cx="0" cy="36" rx="22" ry="26"/></g>')
    return d


def workshop_svg():
    defs = [
        '<linearGradient id="wall" x2="0" y2="1"><stop stop-color="#fdf1e2"/><stop offset="1" stop-color="#f7e4cf"/>'
        '</linearGradient>',
        f'<linearGradient id="wallShade" x1="0" y1="360" x2="0" y2="{WALL_FOOT}" gradientUnits="userSpaceOnUse">'
        '<stop stop-color="#c7a58c" stop-opacity="0"/><stop offset="1" stop-color="#c7a58c" stop-opacity=".22"/>'
        '</linearGradient>',
        '<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#bfe6fb"/><stop offset="1" stop-color="#eaf8ff"/>'
        '</linearGradient>',
        f'<linearGradient id="floor" x1="0" y1="{WALL_FOOT}" x2="0" y2="{FLOOR_EDGE}" gradientUnits="userSpaceOnUse">'
        '<stop stop-color="#e9cfae"/><stop offset="1" stop-color="#f6e3c8"/></linearGradient>',
        f'<linearGradient id="floorShade" x1="0" y1="{WALL_FOOT}" x2="0" y2="{WALL_FOOT + 40}" '
        'gradientUnits="userSpaceOnUse"><stop stop-color="#8a6a5a" stop-opacity=".2"/>'
        '<stop offset="1" stop-color="#8a6a5a" stop-opacity="0"/></linearGradient>',
        f'<linearGradient id="edge" x1="0" y1="{FLOOR_EDGE}" x2="0" y2="{STAGE_H}" gradientUnits="userSpaceOnUse">'
        '<stop stop-color="#dcbb95"/><stop offset="1" stop-color="#e9d0b2"/></linearGradient>',
        '<radialGradient id="soft"><stop stop-color="#6d6080" stop-opacity=".22"/><stop offset=".6" '
        'stop-color="#6d6080" stop-opacity=".09"/><stop offset="1" stop-color="#6d6080" stop-opacity="0"/>'
        '</radialGradient>',
        '<radialGradient id="lampGlow"><stop stop-color="#fff6c8" stop-opacity=".75"/><stop offset="1" '
        'stop-color="#fff6c8" stop-opacity="0"/></radialGradient>',
        '<radialGradient id="sun"><stop offset=".5" stop-color="#fff1a8"/><stop offset=".62" stop-color="#fff6c8" '
        'stop-opacity=".7"/><stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>',
    ]
    out = []
    add = out.append

    # the wall: warm planks
    add(f'<rect width="{STAGE_W}" height="{WALL_FOOT}" fill="url(#wall)"/>')
    add('<path d="' + "".join(f"M{x} 0V{WALL_FOOT}" for x in range(64, STAGE_W, 128)) +
        '" stroke="#efd9c0" stroke-width="3"/>')
    add(f'<rect y="360" width="{STAGE_W}" height="{WALL_FOOT - 360}" fill="url(#wallShade)"/>')

    # the window, top left, with a sunny garden outside
    wx, wy, ww, wh = 56, 70, 236, 200
    add(f'<rect x="{wx - 14}" y="{wy - 14}" width="{ww + 28}" height="{wh + 28}" rx="14" fill="#ecd1b2"/>')
    add(f'<rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" rx="6" fill="url(#sky)"/>')
    add(f'<circle cx="{wx + 176}" cy="{wy + 52}" r="40" fill="url(#sun)"/>')
    add(f'<path d="M{wx} {wy + 150}Q{wx + 60} {wy + 112} {wx + 124} {wy + 140}T{wx + ww} {wy + 128}V{wy + wh}H{wx}z" '
        f'fill="#c9ebc9"/>')
    add(f'<path d="M{wx} {wy + 176}Q{wx + 90} {wy + 150} {wx + ww} {wy + 170}V{wy + wh}H{wx}z" fill="#b6e2b8"/>')
    add(f'<g transform="translate({wx + 62} {wy + 52})" fill="#ffffff" opacity=".9"><ellipse cx="0" cy="8" rx="46" '
        f'ry="12"/><circle cx="-22" cy="2" r="13"/><circle cx="0" cy="-4" r="18"/><circle cx="24" cy="2" r="12"/></g>')
    add(f'<path d="M{wx + ww / 2} {wy}V{wy + wh}M{wx} {wy + wh / 2}H{wx + ww}" stroke="#ecd1b2" stroke-width="12"/>')
    add(f'<path d="M{wx + 20} {wy + 80}L{wx + 70} {wy + 24}M{wx + 30} {wy + 94}L{wx + 52} {wy + 70}" '
        f'stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity=".7"/>')
    add(f'<rect x="{wx - 24}" y="{wy + wh + 8}" width="{ww + 48}" height="16" rx="6" fill="#e5c6a3"/>')
    add(f'<rect x="{wx - 24}" y="{wy + wh + 8}" width="{ww + 48}" height="5" rx="2.5" fill="#f6e3cc"/>')
    # a little pot plant on the sill
    px = wx + 40
    py = wy + wh + 8
    add(f'<path d="M{px - 16} {py - 30}h32l-5 30h-22z" fill="#f6bfa8"/>'
        f'<path d="M{px} {py - 30}q-22 -10 -18 -34q14 4 18 20q2 -26 20 -34q6 24 -16 48z" fill="#b9e3b4"/>')

    # the pegboard with its tools, over the bench
    bx0, by0, bx1, by1 = 336, 54, 930, 372
    add(f'<rect x="{bx0 - 10}" y="{by0 - 10}" width="{bx1 - bx0 + 20}" height="{by1 - by0 + 20}" rx="16" '
        f'fill="#ecd1b2"/>')
    add(f'<rect x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="{by1 - by0}" rx="10" fill="#f4dfc3"/>')
    holes = "".join(f"M{x} {y}h.1" for x in range(bx0 + 22, bx1 - 10, 30) for y in range(by0 + 20, by1 - 10, 30))
    add(f'<path d="{holes}" stroke="#dfc2a0" stroke-width="6" stroke-linecap="round"/>')
    tools = [("wrench", 386, 112, "#f5c9a0", -8), ("wrench", 430, 104, "#f7d9a6", 6), ("hammer", 510, 100,
             "#c9d8ef", 0), ("screwdriver", 580, 96, "#f8bcd2", 0), ("screwdriver", 622, 96, "#bfe7e3", 0),
             ("screwdriver", 664, 96, "#fbe2a2", 0), ("pliers", 740, 92, "#d7c8f5", 0), ("coil", 830, 96, "#bfe7e3", 0),
             ("wrench", 884, 118, "#d7c8f5", 10)]
    add("".join(peg_tool(*tool) for tool in tools))
    add('<path d="' + "".join(f"M{x} {y}v-12" for _, x, y, _, _ in tools) + '" stroke="#cdb08f" stroke-width="5" '
        'stroke-linecap="round"/>')
    # a small shelf on the pegboard with jars of screws
    add(f'<rect x="{bx0 + 40}" y="{by1 - 72}" width="250" height="10" rx="4" fill="#e3c49f"/>')
    for i, (jx, colour) in enumerate([(bx0 + 64, "#f8bcd2"), (bx0 + 118, "#fbe2a2"), (bx0 + 172, "#bfe7e3"),
                                      (bx0 + 226, "#d7c8f5")]):
        add(f'<rect x="{jx - 18}" y="{by1 - 112}" width="36" height="40" rx="8" fill="#eef6fa" opacity=".9"/>'
            f'<rect x="{jx - 20}" y="{by1 - 118}" width="40" height="10" rx="4" fill="{colour}"/>'
            f'<rect x="{jx - 12}" y="{by1 - 96}" width="24" height="20" rx="5" fill="{colour}" opacity=".6"/>')
    add(f'<path d="M{bx0 + 310} {by1 - 110}h170M{bx0 + 310} {by1 - 110}v40M{bx0 + 480} {by1 - 110}v40" '
        f'stroke="#e3c49f" stroke-width="0"/>')

    # the workbench at the back, under the pegboard
    tx0, tx1, ty = 320, 960, 404
    add(f'<ellipse cx="{(tx0 + tx1) / 2}" cy="{WALL_FOOT + 6}" rx="{(tx1 - tx0) / 2 + 30}" ry="14" fill="url(#soft)"/>')
    for lx in (tx0 + 24, tx1 - 48):
        add(f'<rect x="{lx}" y="{ty + 20}" width="24" height="{WALL_FOOT - ty - 14}" rx="5" fill="#dcb48b"/>')
    add(f'<rect x="{tx0 + 48}" y="{ty + 90}" width="{tx1 - tx0 - 96}" height="12" rx="4" fill="#dcb48b"/>')
    add(f'<rect x="{tx0}" y="{ty}" width="{tx1 - tx0}" height="26" rx="7" fill="#e8c59c"/>')
    add(f'<rect x="{tx0}" y="{ty}" width="{tx1 - tx0}" height="7" rx="3.5" fill="#f6dfc0"/>')
    # on the bench: a toolbox, an oil can and a vice
    add(f'<rect x="{tx0 + 60}" y="{ty - 56}" width="130" height="56" rx="9" fill="#f8c2cf"/>'
        f'<rect x="{tx0 + 60}" y="{ty - 56}" width="130" height="16" rx="7" fill="#f3aabd"/>'
        f'<path d="M{tx0 + 100} {ty - 56}v-14h50v14" fill="none" stroke="#e69bb0" stroke-width="7"/>'
        f'<rect x="{tx0 + 114}" y="{ty - 40}" width="22" height="10" rx="3" fill="#fde2e8"/>')
    add(f'<path d="M{tx1 - 120} {ty}v-40q0 -10 12 -14h28q12 4 12 14v40z" fill="#bfe7e3"/>'
        f'<path d="M{tx1 - 96} {ty - 54}l40 -26l4 6l-36 28z" fill="#a9dcd7"/>'
        f'<rect x="{tx1 - 110}" y="{ty - 30}" width="32" height="14" rx="4" fill="#e2f6f4"/>')
    add(f'<rect x="{tx0 + 380}" y="{ty - 30}" width="70" height="30" rx="6" fill="#c9d3e8"/>'
        f'<rect x="{tx0 + 372}" y="{ty - 44}" width="86" height="16" rx="5" fill="#dbe2f2"/>'
        f'<path d="M{tx0 + 458} {ty - 36}h26" stroke="#c9d3e8" stroke-width="7" stroke-linecap="round"/>')

    # a spare tyre hanging on the wall at the right, high up
    cx, cy = 1120, 176
    add(f'<path d="M{cx} {cy - 92}v22" stroke="#cdb08f" stroke-width="8" stroke-linecap="round"/>')
    add(f'<circle cx="{cx}" cy="{cy}" r="74" fill="none" stroke="#b6abc9" stroke-width="26"/>')
    add(f'<circle cx="{cx}" cy="{cy}" r="84" fill="none" stroke="#a89cbe" stroke-width="6" '
        f'stroke-dasharray="8 9"/>')
    add(f'<circle cx="{cx}" cy="{cy}" r="58" fill="none" stroke="#d9d4e4" stroke-width="8"/>')
    add(f'<path d="{arc_d(cx, cy, 78, 200, 260)}" fill="none" stroke="#e2dcec" stroke-width="6" '
        f'stroke-linecap="round"/>')
    # and a hanging lamp between the window and the pegboard
    add('<path d="M1000 0v58" stroke="#d8c3b0" stroke-width="4"/>')
    add('<ellipse cx="1000" cy="112" rx="70" ry="40" fill="url(#lampGlow)"/>')
    add('<path d="M966 92q0 -34 34 -34t34 34z" fill="#bfe7e3"/><circle cx="1000" cy="96" r="10" fill="#fff6c8"/>')

    # the floor: wooden boards in perspective, with a soft shade along the wall
    add(f'<rect y="{WALL_FOOT}" width="{STAGE_W}" height="{FLOOR_EDGE - WALL_FOOT}" fill="url(#floor)"/>')
    joints = []
    y, step = WALL_FOOT, 22
    while True:
        y += step
        step *= 1.28
        if y >= FLOOR_EDGE - 6:
            break
        joints.append(f"M0 {fmt(y)}H{STAGE_W}")
    vx, vy = 640, 260
    for k in range(-9, 10):
        x_top = vx + k * 96
        x_bottom = vx + (x_top - vx) * (FLOOR_EDGE - vy) / (WALL_FOOT - vy)
        joints.append(f"M{fmt(x_top)} {WALL_FOOT}L{fmt(x_bottom)} {FLOOR_EDGE}")
    add(f'<path d="{"".join(joints)}" fill="none" stroke="#e2c6a2" stroke-width="2.5"/>')
    add(f'<rect y="{WALL_FOOT}" width="{STAGE_W}" height="40" fill="url(#floorShade)"/>')
    add(f'<rect y="{WALL_FOOT - 12}" width="{STAGE_W}" height="14" fill="#e6c9a6"/>'
        f'<rect y="{WALL_FOOT - 12}" width="{STAGE_W}" height="4" fill="#f4e0c6"/>')
    # the floor's front edge, a thick plank, and a soft rug under the bicycle
    add(f'<rect y="{FLOOR_EDGE}" width="{STAGE_W}" height="{STAGE_H - FLOOR_EDGE}" fill="url(#edge)"/>')
    add(f'<rect y="{FLOOR_EDGE - 2}" width="{STAGE_W}" height="6" fill="#f8e9d4"/>')
    add(f'<path d="' + "".join(f"M{x} {FLOOR_EDGE + 10}v{STAGE_H - FLOOR_EDGE - 20}" for x in range(180, STAGE_W, 300)) +
        '" stroke="#d7b48d" stroke-width="3" stroke-linecap="round"/>')
    add('<g fill="#d7b48d">' + "".join(f'<circle cx="{x}" cy="{FLOOR_EDGE + 26}" r="4"/>'
                                       for x in range(40, STAGE_W, 300)) + "</g>")
    add(f'<path d="M150 {FLOOR_EDGE - 4}L210 640H880L960 {FLOOR_EDGE - 4}z" fill="#f5d9d2" opacity=".7"/>')
    add(f'<path d="M176 {FLOOR_EDGE - 12}L222 650H868L930 {FLOOR_EDGE - 12}" fill="none" stroke="#fbeae6" '
        f'stroke-width="4" stroke-dasharray="14 10"/>')
    # an oil can and a rag on the floor at the left
    add(f'<ellipse cx="82" cy="{FLOOR_EDGE - 10}" rx="56" ry="9" fill="url(#soft)"/>')
    add(f'<path d="M58 {FLOOR_EDGE - 12}v-46q0 -10 10 -12h32q10 2 10 12v46z" fill="#fbd9a2"/>'
        f'<path d="M84 {FLOOR_EDGE - 70}v-14M72 {FLOOR_EDGE - 84}h24" stroke="#f0c27f" stroke-width="7" '
        f'stroke-linecap="round"/><rect x="64" y="{FLOOR_EDGE - 50}" width="40" height="18" rx="5" fill="#fff1d6"/>')
    add(f'<path d="M118 {FLOOR_EDGE - 10}q10 -22 34 -14q18 -6 26 10q-30 10 -60 4z" fill="#cfe0f6"/>')

    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 768" stroke-linecap="round" '
            'stroke-linejoin="round">\n  <defs>\n    ' + "\n    ".join(defs) + "\n  </defs>\n  "
            + "\n  ".join(out) + "\n</svg>\n")


# ---- the clips -----------------------------------------------------------------------------------------------

def turning_layers(frames, turn_until):
    """The hand and wrench turning the hub nut anticlockwise, one turn in 30 frames, until `turn_until`; then the
    nut sits out on its thread. Ends with the handle pointing down and to the right."""
    step = 12
    end_rotation = -58  # never exactly upside down on a frame: the renderer fails on a picture turned by 180
    start_rotation = end_rotation + step * (turn_until - 1)
    turn = [{"frame": 1, "rotation": start_rotation}, {"frame": turn_until, "rotation": end_rotation}]
    pop_from = turn_until + 1
    return [
        {"picture": "hub-thread.svg", "from": pop_from, "keys": [
            {"frame": pop_from, "scale": 0.4, "ease": "backOut"}, {"frame": min(frames, pop_from + 5), "scale": 1}]},
        {"picture": "hub-nut.svg", "keys": [
            {"frame": 1, "rotation": start_rotation, "x": 0, "y": 0, "scale": 1},
            {"frame": turn_until, "rotation": end_rotation, "x": 0, "y": 0, "scale": 1, "ease": "backOut"},
            {"frame": min(frames, turn_until + 6), "x": -9, "y": -9, "scale": 1.16}]},
        {"picture": "wrench-swish.svg", "from": 2, "to": turn_until - 1, "keys": turn},
        {"picture": "wrench-hand.svg", "keys": turn},
        {"picture": "nut-pop.svg", "x": -9, "y": -9, "from": pop_from, "keys": [
            {"frame": pop_from, "scale": 0.5, "alpha": 1, "ease": "out"},
            {"frame": frames, "scale": 1.15, "alpha": 0.9}]},
    ]


def spot():
    return {"note": "The unseen spot that takes the press, radius 90 round the rear hub.",
            "stops": "all", "layers": [{"ellipse": [-90, -90, 180, 180], "alpha": 0}]}


def hold_hint(note):
    return {
        "note": note,
        "frames": 40,
        "layers": [
            {"picture": "../buttons/hint-ring.svg", "keys": [
                {"frame": 1, "scale": 1.7, "alpha": 0.55, "ease": "inOut"}, {"frame": 20, "scale": 2.1, "alpha": 0.95,
                                                                           "ease": "inOut"},
                {"frame": 40, "scale": 1.7, "alpha": 0.55}]},
            {"picture": "hold-ring.svg", "from": 7, "to": 32, "keys": [
                {"frame": 7, "scale": 0.25, "alpha": 1, "ease": "out"}, {"frame": 28, "scale": 1.05, "alpha": 1,
                                                                        "ease": "in"},
                {"frame": 32, "scale": 1.15, "alpha": 0}]},
            {"picture": "../controls/hand.svg", "keys": [
                {"frame": 1, "y": 18, "scale": 1, "ease": "inOut"}, {"frame": 7, "y": 0, "scale": 0.84, "ease": "inOut"},
                {"frame": 18, "scale": 0.8, "ease": "inOut"}, {"frame": 30, "y": 0, "scale": 0.84, "ease": "out"},
                {"frame": 36, "y": 18, "scale": 1}]},
        ],
    }


def tip_clip(n):
    pictures = [f"tip-arrow-{n}-{f + 1:02d}.svg" for f in range(TIP_FRAMES)]
    return {"note": "A dashed arrow that marches and pulses from the bicycle's wheels to the wheel bin; in stage "
                    "coordinates.",
            "frames": TIP_FRAMES * 3,
            "layers": [{"pictures": pictures * 3, "keys": [
                {"frame": 1, "alpha": 0.85, "ease": "inOut"}, {"frame": 18, "alpha": 1, "ease": "inOut"},
                {"frame": 36, "alpha": 0.85}]}]}


def panel_items():
    items = []
    for k in range(1, WHEELS + 1):
        hw, hh = CARD_HIT
        items.append({"name": f"p{k}", "x": PANEL_X, "y": PANEL_TOP + (k - 1) * PANEL_STEP, "clip": {
            "stops": "all",
            "layers": [
                {"rect": [-hw / 2, -hh / 2, hw, hh], "alpha": 0},
                {"picture": "panel-card.svg"},
                {"picture": f"../bicycles/wheels/wheel-single-{k:02d}.svg", "scale": 0.46},
            ]}})
    return items


def clips():
    hub_x, hub_y = REAR_HUB
    return {
        "WrenchHand": {
            "note": "The gloved hand with the toy wrench; (0, 0) is the open jaw, where it grips the nut.",
            "stops": "all",
            "layers": [{"picture": "wrench-hand.svg"}],
        },
        "WrenchWork": {
            "note": "Placed at the rear hub. The hand turns the nut anticlockwise with the wrench, a turn every 30 "
                    "frames; from frame 82 the nut sits out on its thread. The game plays it while the finger holds "
                    "the hub, so it stops only at its end.",
            "frames": 90,
            "stops": [1, 90],
            "layers": turning_layers(90, 81),
        },
        "WrenchSpot": spot(),
        "WrenchHint": hold_hint("Placed at the rear hub: a pulsing ring, and a hand that presses and holds while a "
                                "ring grows under it. Loops."),
        "BicyclePump": {
            "note": "The floor pump. The game drags hands between y -150 (pulled up) and 0 (pushed down); its shaft "
                    "stays inside the barrel either way. The hose ends on the rear tyre's valve at (-245, 20).",
            "stops": "all",
            "layers": [
                {"name": "hands", "picture": "pump-hands.svg", "x": 0, "y": PUMP_UP},
                {"picture": "pump-body.svg"},
            ],
        },
        "WheelSpot": spot(),
        "WheelWrench": {
            "note": "Placed at the rear hub: the wrench turns the nut off so that the wheels can come off. The game "
                    "plays it.",
            "frames": 60,
            "stops": "all",
            "layers": turning_layers(60, 52),
        },
        "WheelHint": hold_hint("Placed at the rear hub: like WrenchHint, a pulsing ring and a hand that presses and "
                               "holds. Loops."),
        "WheelRack": {
            "note": "The bin the old wheels are dragged to, in stage coordinates; rack takes the drop over its "
                    "drawn shape.",
            "stops": "all",
            "layers": [{"name": "rack", "picture": "rack.svg"}],
        },
        "WheelTip1": tip_clip(1),
        "WheelTip2": tip_clip(2),
        "WheelTips": {
            "note": "The two tips that show where the old wheels go, in stage coordinates.",
            "layers": [
                {"name": "WheelTip1", "clip": "WheelTip1"},
                {"name": "WheelTip2", "clip": "WheelTip2", "frame": 7},
            ],
        },
        "WheelFall": {
            "note": "In stage coordinates: an old wheel drops into the bin, bounces once and puffs up dust. The bin's "
                    "front is drawn over it, so that it lands inside whatever lies beneath.",
            "frames": 30,
            "stops": [1, 30],
            "layers": [
                {"picture": "old-wheel.svg", "keys": [
                    {"frame": 1, "x": 1100, "y": 300, "rotation": 0, "ease": "in"},
                    {"frame": 13, "x": 1130, "y": 598, "rotation": 50, "ease": "out"},
                    {"frame": 18, "x": 1134, "y": 566, "rotation": 62, "ease": "in"},
                    {"frame": 23, "x": 1136, "y": 592, "rotation": 70, "ease": "out"},
                    {"frame": 26, "y": 586, "ease": "in"}, {"frame": 28, "y": 590}]},
                {"picture": "rack-front.svg"},
                {"picture": "dust-puff.svg", "x": 1135, "y": 596, "from": 13, "keys": [
                    {"frame": 13, "scale": 0.3, "alpha": 1, "ease": "out"},
                    {"frame": 24, "scale": 1.1, "alpha": 0.8, "ease": "in"},
                    {"frame": 30, "scale": 1.25, "alpha": 0}]},
            ],
        },
        "WheelPanel": {
            "note": "The panel of new wheels; the game slides it in from x 1000 to x 350 and scrolls wheelPanel's y "
                    "between 0 and -2760. Item pK shows wheel K and takes taps over its slot.",
            "stops": "all",
            "layers": [
                {"picture": "panel-board.svg"},
                {"name": "window", "rect": PANEL_WINDOW},
                {"name": "wheelPanel", "x": 0, "y": 0, "mask": "window", "clip": {"stops": "all",
                                                                                  "layers": panel_items()}},
                {"picture": "panel-rim.svg"},
            ],
        },
        "NewWheel": {
            "note": "The chosen pair of wheels on the bicycle, frame n for wheel n, in bicycle coordinates; placed "
                    "over the bicycle.",
            "frames": WHEELS,
            "stops": "all",
            "layers": [{"pictures": [f"../bicycles/wheels/wheel-{n:02d}.svg" for n in range(1, WHEELS + 1)]}],
        },
    }


def main():
    write(WORKSHOP / "workshop.svg", workshop_svg())
    write(WORKSHOP / "wrench-hand.svg", wrench_hand_svg())
    write(WORKSHOP / "hub-nut.svg", nut_svg())
    write(WORKSHOP / "hub-thread.svg", thread_svg())
    write(WORKSHOP / "wrench-swish.svg", swish_svg())
    write(WORKSHOP / "nut-pop.svg", pop_svg())
    write(WORKSHOP / "hold-ring.svg", hold_ring_svg())
    write(WORKSHOP / "pump-hands.svg", pump_hands_svg())
    write(WORKSHOP / "pump-body.svg", pump_body_svg())
    write(WORKSHOP / "rack.svg", rack_svg())
    write(WORKSHOP / "rack-front.svg", rack_front_svg())
    write(WORKSHOP / "old-wheel.svg", old_wheel_svg())
    write(WORKSHOP / "dust-puff.svg", dust_svg())
    for n, (start, end) in enumerate(TIPS, 1):
        for frame in range(TIP_FRAMES):
            write(WORKSHOP / f"tip-arrow-{n}-{frame + 1:02d}.svg", tip_arrow_svg(start, end, frame))
    write(WORKSHOP / "panel-board.svg", board_svg())
    write(WORKSHOP / "panel-card.svg", card_svg())
    write(WORKSHOP / "panel-rim.svg", rim_svg())
    write(WORKSHOP / "workshop.clips.json", clips_text(clips()))


if __name__ == "__main__":
    main()
