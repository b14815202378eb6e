#!/usr/bin/python3
"""Draws the second tool board, the new rear brake, and writes its clips file.

The child taps the bicycle and a round close-up of the rear brake pops open. The wrench loosens the old, cracked
brake in two turns, each started by a tap; the old brake goes into a dustbin that slides in; the new brake is put
on and the wrench tightens it in two more turns.

Writes, under assets/art/boards/:
  board2/close-window.svg  the inside of the close-up: the seat stays, their bridge and the tyre, seen from behind
  board2/close-rim.svg     the thick rim and handle of the magnifier round the close-up
  board2/brake-old.svg     the old brake, cracked and rusty; (0, 0) is the middle of the caliper
  board2/brake-new.svg     the new brake, glossy and bright, likewise
  board2/brake-holes.svg   the bridge's empty bolt hole, where no brake is fitted
  board2/sparkle.svg       the sparkle over the new brake as it is put on
  board2/shine.svg         the shine over the brake when the job is done
  board2/bin-back.svg      the dustbin's inside, seen through its open top; (0, 0) is the middle of its foot
  board2/bin-front.svg     the dustbin's body, drawn over what falls in
  board2/bin-lid.svg       the lid, hinged at its left end, which is its origin
  board2/dust.svg          the puff where the old brake lands in the bin
  board2/tool-board.svg    the board of the tool panel
  board2/tool-button.svg   the round toy button under each tool
  board2/loader-track.svg  the progress bar's track; board2/loader-fill.svg its filling, from its left end
  board2/bubbles.svg       a few soap bubbles, the boards' small decoration
  board2/star.svg          a little star
  board2/hint-card.svg     the rounded card of the hints
  board2/replay.svg        the round arrow that plays a hint again
  board2.clips.json        the clips of the board

The backdrop is the workshop's wall; the bicycle is the saved-design bicycle `bike1`, whose layers are copied
into the board. The gloved hand with the wrench, the nut, the swish and the pop are the workshop's own pictures,
so that the wrench is the one the child already knows.

Run it with the system's Python 3 (it needs python3-shapely), from anywhere.
"""
import json
import math
import pathlib
import sys

from shapely import affinity
from shapely.geometry import Point, Polygon, box
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import (CHROME, CHROME_SHADE, CREAM, GREEN, ORANGE, PINK, PLUM, TEAL, VIOLET, WHITE,  # noqa: E402
                     YELLOW, Picture, clips_text, ellipse, fmt, light_colour, line_d, quad, rounded_box,
                     shade_colour, shade_within, tube, write)

ART = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art"
BOARDS = ART / "boards"
OUT = BOARDS / "board2"

BIKE_ORIGIN = (310, 258)
TYRE = "#62557f"
FRAME = "#b9a8e8"          # the bicycle's frame in the close-up: a soft violet, since the paint is the child's
OLD = "#8f7d6c"            # the old brake's worn grey-brown
RUST = "#b8713d"
PAD = "#4d4060"

# The close-up, in its own coordinates: a window of radius WINDOW_R round (0, 0).
WINDOW_R = 158
RIM_OUT = 184
BOLT = (0, -122)           # the bolt through the bridge, where the wrench turns the nut
BRAKE_AT = (0, -50)        # where the brake pictures' origin stands in the close-up
TYRE_HALF = 40
TYRE_TOP = -74

# The wrench's rest angle on the bolt (its handle up and to the right), for loosening and for tightening. No
# frame of a turn may land on a half turn: the renderer fails on a picture turned by exactly 180 degrees.
LOOSE_REST = -120
TIGHT_REST = -125

# The tool panel: buttons at x 1180 and y 230, 390, 550.
BUTTON_X = 1180
BUTTON_Y = [230, 390, 550]

# The dustbin: origin at its foot's middle.
BIN_W_TOP, BIN_W_FOOT, BIN_H = 150, 124, 172
LID_HINGE = (-BIN_W_TOP / 2 - 4, -BIN_H - 4)


def toy_part(p, shape, base, shift=(-7, -9), highlight=None, width=5, light=None):
    p.toy(shape, base, shift=shift)
    if highlight:
        p.add(f'<path d="{line_d(highlight)}" fill="none" stroke="{light or light_colour(base)}" '
              f'stroke-width="{fmt(width)}"/>')
    p.outline_of(shape)


def star_shape(cx, cy, r_out, r_in, points=4, turn=-90):
    corners = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / points)
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(corners).buffer(1.5, 6)


# ---- the close-up ----------------------------------------------------------------------------------------------

def stays():
    """The two seat stays, converging upwards, and the bridge between them above the tyre."""
    left = tube([(-24, -320), (-200, 260)], 34)
    right = tube([(24, -320), (200, 260)], 34)
    bridge = tube([(-86, BOLT[1]), (86, BOLT[1])], 32)
    return unary_union([left, right, bridge])


def tyre_shape():
    return unary_union([Point(0, TYRE_TOP + TYRE_HALF).buffer(TYRE_HALF, 32),
                        box(-TYRE_HALF, TYRE_TOP + TYRE_HALF, TYRE_HALF, 260)])


def window_svg():
    p = Picture()
    disc = Point(0, 0).buffer(WINDOW_R, 96)
    p.defs.append('<radialGradient id="glow" cx="0" cy="-20" r="190" gradientUnits="userSpaceOnUse">'
                  '<stop stop-color="#fffaf0"/><stop offset="1" stop-color="#f3e2cc"/></radialGradient>')
    p.add(f'<circle r="{WINDOW_R}" fill="url(#glow)" stroke="none"/>')
    p.grow(disc, 0)
    # soft plank lines of the wall behind
    for x in (-110, -40, 30, 100):
        line = box(x - 1.5, -200, x + 1.5, 200).intersection(disc)
        p.fill(line, "#efdcc4", outline=False)
    # the wheel's rim sides, a little wider than the tyre where the pads grip, and the tyre over them
    rim = box(-TYRE_HALF - 7, -20, TYRE_HALF + 7, 260).intersection(disc)
    p.fill(rim, CHROME, outline=False)
    p.fill(shade_within(rim, (-4, -4)), CHROME_SHADE, outline=False)
    p.outline_of(rim, 4)
    tyre = tyre_shape().intersection(disc)
    p.fill(tyre, TYRE, outline=False)
    p.fill(shade_within(tyre, (-6, -6)), shade_colour(TYRE), outline=False)
    p.outline_of(tyre)
    # tread marks across the tyre's crown
    treads = "".join(line_d([(-20, y), (0, y - 9), (20, y)]) for y in range(-40, 160, 26))
    p.add(f'<path d="{treads}" fill="none" stroke="#7d70a0" stroke-width="5"/>')
    p.add(f'<path d="{line_d([(-22, -66), (-30, -40)])}" fill="none" stroke="#8d81b0" stroke-width="5"/>')
    frame = stays().intersection(disc)
    p.fill(frame, FRAME, outline=False)
    p.fill(shade_within(frame, (-6, -7)), shade_colour(FRAME), outline=False)
    p.outline_of(frame)
    p.add(f'<path d="{line_d([(-70, BOLT[1] - 8), (-40, BOLT[1] - 8)])}" fill="none" stroke="{light_colour(FRAME)}" '
          'stroke-width="5"/>')
    # the close-up's inner shadow, which sets the glass into the rim
    p.defs.append(f'<radialGradient id="inner" r="{WINDOW_R}" gradientUnits="userSpaceOnUse">'
                  f'<stop offset=".8" stop-color="{PLUM}" stop-opacity="0"/>'
                  f'<stop offset="1" stop-color="{PLUM}" stop-opacity=".2"/></radialGradient>')
    p.add(f'<circle r="{WINDOW_R}" fill="url(#inner)" stroke="none"/>')
    return p.text()


def rim_svg():
    """The magnifier: a thick yellow rim with a handle to the lower right, and a gleam on the glass."""
    p = Picture()
    a = math.radians(45)
    start = ((RIM_OUT - 6) * math.cos(a), (RIM_OUT - 6) * math.sin(a))
    end = ((RIM_OUT + 92) * math.cos(a), (RIM_OUT + 92) * math.sin(a))
    handle = tube([start, end], 44)
    toy_part(p, handle, VIOLET, shift=(-6, -8),
             highlight=[(start[0] + 10, start[1] + 2), (end[0] - 8, end[1] - 18)], width=6)
    collar = affinity.rotate(rounded_box(-26, -14, 26, 14, 8), 45, origin=(0, 0))
    collar = affinity.translate(collar, (RIM_OUT + 4) * math.cos(a), (RIM_OUT + 4) * math.sin(a))
    toy_part(p, collar, VIOLET)
    ring = Point(0, 0).buffer(RIM_OUT, 128).difference(Point(0, 0).buffer(WINDOW_R, 128))
    p.fill(ring, YELLOW, outline=False)
    p.fill(shade_within(ring, (-8, -10)), shade_colour(YELLOW), outline=False)
    p.fill(ring.difference(affinity.translate(ring, 7, 9)).intersection(ring), light_colour(YELLOW), outline=False)
    p.outline_of(ring)
    # a gleam across the glass
    gleam = ("M-118 -60A128 128 0 0 1 -60 -118")
    p.add(f'<path d="{gleam}" fill="none" stroke="#ffffff" stroke-width="9" opacity=".7"/>')
    p.add('<path d="M-126 -26A130 130 0 0 1 -122 -42" fill="none" stroke="#ffffff" stroke-width="9" opacity=".7"/>')
    return p.text()


# ---- the brake -------------------------------------------------------------------------------------------------

def caliper(worn):
    """The caliper in its own coordinates (origin between its pads): its pivot block under the bolt, two arms
    round the tyre and a pad at each arm's foot. The bolt stands at (0, -68) here."""
    by = BOLT[1] - BRAKE_AT[1]
    block = rounded_box(-36, by - 18, 36, by + 20, 14)
    arms = []
    for side in (-1, 1):
        arms.append(tube(quad((0, by + 12), (side * 104, by - 2), (side * 84, 34)), 28))
        arms.append(tube([(side * 84, 34), (side * 66, 52)], 24))
    pads = []
    thick = 10 if worn else 18
    for side in (-1, 1):
        x_in = side * (TYRE_HALF + 7)
        x_out = x_in + side * thick
        pads.append(rounded_box(min(x_in, x_out), 22, max(x_in, x_out), 88, 5))
    return block, unary_union(arms), unary_union(pads)


def brake_svg(new):
    p = Picture()
    block, arms, pads = caliper(worn=not new)
    colour = PINK if new else OLD
    by = BOLT[1] - BRAKE_AT[1]
    # the cable comes in from the upper right and ends in the right arm
    cable = tube(quad((112, by - 30), (100, by - 6), (90, by + 18)), 13)
    toy_part(p, cable, "#6f6385" if not new else TEAL, shift=(-3, -4))
    p.fill(pads, PAD if new else "#6a5a58", outline=False)
    p.outline_of(pads, 4)
    body = unary_union([arms, block])
    p.fill(body, colour, outline=False)
    p.fill(shade_within(body, (-6, -8)), shade_colour(colour), outline=False)
    if new:
        p.add(f'<path d="{line_d(quad((-16, by + 2), (-84, by - 6), (-80, 16)))}" fill="none" stroke="#ffffff" '
              'stroke-width="7" opacity=".85"/>')
        p.add(f'<path d="{line_d([(-18, by - 6), (14, by - 6)])}" fill="none" stroke="#ffc2dc" stroke-width="5"/>')
    else:
        # rust blotches and a crack across the left arm
        for cx, cy, r in ((-76, -22, 9), (64, -48, 8), (82, 14, 7), (-22, by + 8, 6), (-82, 20, 6)):
            p.fill(ellipse(cx, cy, r * 1.3, r).intersection(body), RUST, outline=False)
    p.outline_of(body)
    # the bolt's stub in the middle of the block
    p.add(f'<circle cx="0" cy="{fmt(by)}" r="8" fill="{CHROME_SHADE}" stroke-width="3.5"/>')
    if not new:
        crack = [(-96, -30), (-82, -24), (-90, -12), (-74, -6), (-80, 6)]
        p.add(f'<path d="{line_d(crack)}" fill="none" stroke-width="4"/>')
        crack2 = [(22, by + 4), (30, by + 12), (26, by + 18)]
        p.add(f'<path d="{line_d(crack2)}" fill="none" stroke-width="3.5"/>')
    else:
        for sx, sy, r in ((-70, -40, 13), (96, by + 40, 10)):
            p.fill(star_shape(sx, sy, r, r * 0.35), WHITE, outline=False)
    return p.text()


def holes_svg():
    p = Picture()
    by = BOLT[1] - BRAKE_AT[1]
    hole = Point(0, by).buffer(11, 32)
    p.fill(hole.buffer(5, 16).difference(hole), CHROME_SHADE, outline=False)
    p.fill(hole, "#3a2d4a", outline=False)
    p.outline_of(hole.buffer(5, 16), 3.5)
    return p.text()


def sparkle_svg():
    p = Picture()
    shapes = [star_shape(0, 0, 46, 12), star_shape(-70, -40, 22, 7), star_shape(72, -30, 26, 8),
              star_shape(60, 48, 18, 6), star_shape(-56, 46, 16, 5)]
    for s in shapes:
        p.fill(s, YELLOW, outline=False)
        p.fill(shade_within(s, (-3, -4)), ORANGE, outline=False)
        p.outline_of(s, 4)
    return p.text()


def shine_svg():
    """Rays and glints round the finished brake."""
    p = Picture()
    rays = []
    for i in range(10):
        a = math.radians(i * 36 + 10)
        rays.append(tube([(70 * math.cos(a), 70 * math.sin(a)), (100 * math.cos(a), 100 * math.sin(a))], 10))
    rays = unary_union(rays)
    p.fill(rays, YELLOW, outline=False)
    p.outline_of(rays, 3.5)
    for sx, sy, r in ((-36, -30, 24), (44, 20, 18), (8, -74, 14)):
        s = star_shape(sx, sy, r, r * 0.3)
        p.fill(s, WHITE, outline=False)
        p.outline_of(s, 3.5)
    return p.text()


# ---- the dustbin -----------------------------------------------------------------------------------------------

def bin_body():
    top, foot = BIN_W_TOP / 2, BIN_W_FOOT / 2
    return Polygon([(-top, -BIN_H), (top, -BIN_H), (foot, 0), (-foot, 0)]).buffer(8, 12).buffer(-8, 12)


def bin_back_svg():
    p = Picture()
    mouth = ellipse(0, -BIN_H, BIN_W_TOP / 2, 20)
    p.fill(mouth, "#3d5a58", outline=False)
    p.fill(ellipse(0, -BIN_H + 8, BIN_W_TOP / 2 - 10, 12), "#2f4645", outline=False)
    p.outline_of(mouth)
    return p.text()


def bin_front_svg():
    p = Picture()
    p.defs.append('<radialGradient id="binShadow"><stop stop-color="#6d6080" stop-opacity=".3"/>'
                  '<stop offset="1" stop-color="#6d6080" stop-opacity="0"/></radialGradient>')
    p.add('<ellipse cy="2" rx="110" ry="16" fill="url(#binShadow)" stroke="none"/>')
    body = bin_body().difference(ellipse(0, -BIN_H, BIN_W_TOP / 2, 20))
    body = unary_union([body, ellipse(0, -BIN_H, BIN_W_TOP / 2, 20).difference(box(-200, -400, 200, -BIN_H))])
    toy_part(p, body, TEAL, shift=(-8, -10), highlight=[(-52, -140), (-44, -30)], width=7)
    ribs = "".join(line_d([(x, -BIN_H + 40), (x * 0.92, -26)]) for x in (-26, 0, 26))
    p.add(f'<path d="{ribs}" fill="none" stroke="{shade_colour(TEAL)}" stroke-width="6"/>')
    # the rim band round the mouth
    band = ellipse(0, -BIN_H, BIN_W_TOP / 2 + 6, 24).difference(ellipse(0, -BIN_H, BIN_W_TOP / 2 - 4, 16))
    band = band.difference(box(-200, -400, 200, -BIN_H))
    toy_part(p, band, light_colour(TEAL, 0.35), shift=(-3, -4))
    # the foot
    foot = rounded_box(-BIN_W_FOOT / 2 - 6, -12, BIN_W_FOOT / 2 + 6, 4, 6)
    toy_part(p, foot, shade_colour(TEAL, 0.15), shift=(-3, -4))
    return p.text()


def bin_lid_svg():
    """The lid, with its hinge (its origin) at the left end, closed when unturned."""
    p = Picture()
    w = BIN_W_TOP + 14
    lid = unary_union([ellipse(w / 2, -6, w / 2, 22).intersection(box(-10, -60, w + 10, -4)),
                       rounded_box(0, -10, w, 8, 8)])
    toy_part(p, lid, GREEN, shift=(-6, -7), highlight=[(18, -14), (50, -24)], width=6)
    knob = rounded_box(w / 2 - 18, -40, w / 2 + 18, -24, 8)
    toy_part(p, knob, YELLOW, shift=(-3, -4))
    hinge = Point(4, 0).buffer(8, 16)
    toy_part(p, hinge, CHROME, shift=(-2, -3))
    return p.text()


def dust_svg():
    p = Picture()
    puffs = unary_union([Point(x, y).buffer(r, 20) for x, y, r in
                         ((-30, 0, 14), (-10, -10, 17), (14, -8, 15), (34, 2, 12), (0, 6, 12))])
    p.fill(puffs, "#efe6dc", outline=False)
    p.outline_of(puffs, 3.5)
    return p.text()


# ---- the panel, the loader and the small decorations ------------------------------------------------------------

def tool_board_svg():
    p = Picture()
    plank = rounded_box(1090, 110, 1270, 660, 34)
    toy_part(p, plank, ORANGE, shift=(-8, -10), highlight=[(1104, 180), (1104, 140), (1124, 124)], width=7)
    # pegboard holes
    holes = unary_union([Point(x, y).buffer(4, 10) for x in (1118, 1242) for y in range(160, 640, 80)])
    p.fill(holes, shade_colour(ORANGE, 0.45), outline=False)
    return p.text()


def button_svg():
    p = Picture()
    disc = Point(0, 0).buffer(60, 64)
    p.fill(disc, CREAM, outline=False)
    p.fill(shade_within(disc, (-6, -8)), "#ecd6ad", outline=False)
    p.add('<path d="M-40 -24A46 46 0 0 1 -18 -44" fill="none" stroke="#ffffff" stroke-width="7"/>')
    p.outline_of(disc)
    return p.text()


def loader_track_svg():
    p = Picture()
    track = rounded_box(-160, -18, 160, 18, 18)
    p.fill(track, CREAM, outline=False)
    p.fill(shade_within(track, (3, 4)), "#ecd6ad", outline=False)
    p.outline_of(track)
    return p.text()


def loader_fill_svg():
    p = Picture()
    fill = rounded_box(0, -11, 308, 11, 11)
    p.fill(fill, GREEN, outline=False)
    p.add(f'<path d="M10 -4H296" fill="none" stroke="{light_colour(GREEN)}" stroke-width="5"/>')
    p.grow(fill, 0)
    return p.text()


def bubbles_svg():
    p = Picture()
    for x, y, r in ((0, 0, 16), (26, -20, 10), (-20, -26, 8), (14, 22, 7)):
        b = Point(x, y).buffer(r, 32)
        p.fill(b, "#e8f7ff", ' opacity=".85"', outline=False)
        p.outline_of(b, 3)
        p.add(f'<path d="M{fmt(x - r * 0.55)} {fmt(y - r * 0.1)}A{fmt(r * 0.6)} {fmt(r * 0.6)} 0 0 1 '
              f'{fmt(x - r * 0.05)} {fmt(y - r * 0.6)}" fill="none" stroke="#ffffff" stroke-width="3"/>')
    return p.text()


def star_svg():
    p = Picture()
    s = star_shape(0, 0, 22, 9, points=5)
    toy_part(p, s, YELLOW, shift=(-3, -4))
    return p.text()


def hint_card_svg():
    p = Picture()
    card = rounded_box(-150, -100, 150, 100, 28)
    p.fill(card, "#fffaf0", outline=False)
    p.fill(shade_within(card, (-6, -8)), "#efe2cc", outline=False)
    p.outline_of(card)
    return p.text()


def replay_svg():
    """A green round button with a round arrow: play it again."""
    p = Picture()
    disc = Point(0, 0).buffer(28, 48)
    toy_part(p, disc, GREEN, shift=(-4, -5))
    arc = []
    for i in range(25):
        a = math.radians(-60 + i * 11.5)
        arc.append((14 * math.cos(a), 14 * math.sin(a)))
    arrow = tube(arc, 7, 8)
    tip_a = math.radians(-60)
    tx, ty = 14 * math.cos(tip_a), 14 * math.sin(tip_a)
    head = Polygon([(tx + 10, ty + 2), (tx - 4, ty - 10), (tx - 5, ty + 10)])
    shape = unary_union([arrow, head])
    p.fill(shape, WHITE, outline=False)
    p.outline_of(shape, 3)
    return p.text()


# ---- the clips ----------------------------------------------------------------------------------------------

HAND = "../controls/hand.svg"


def pointing_hand(rotation, bob=10, offset=0):
    """A pointing hand whose fingertip is at (offset, 0) turned by `rotation` (0 points up, 90 right); it bobs
    back and forth along its finger. Loops."""
    a = math.radians(rotation - 90)
    ux, uy = math.cos(a), math.sin(a)
    x0, y0 = ux * offset, uy * offset
    x1, y1 = x0 - ux * bob, y0 - uy * bob
    return {"frames": 30, "layers": [{"picture": HAND, "rotation": rotation, "keys": [
        {"frame": 1, "x": round(x0, 1), "y": round(y0, 1), "ease": "inOut"},
        {"frame": 15, "x": round(x1, 1), "y": round(y1, 1), "ease": "inOut"},
        {"frame": 30, "x": round(x0, 1), "y": round(y0, 1)}]}]}


def pulse_ring():
    return {"frames": 30, "layers": [
        {"picture": "../buttons/hint-ring.svg", "keys": [
            {"frame": 1, "scale": 1.25, "alpha": 0.7, "ease": "inOut"},
            {"frame": 15, "scale": 1.5, "alpha": 1, "ease": "inOut"},
            {"frame": 30, "scale": 1.25, "alpha": 0.7}]}]}


def hit(name, frame):
    x, y = BOLT
    return {"name": name, "spans": [frame], "x": x, "y": y, "clip": {"layers": [
        {"ellipse": [-45, -45, 90, 90], "alpha": 0},
        {"clip": pulse_ring()},
        # the game's tapping hand, its fingertip on the spot, so the tap is shown as well as ringed
        {"clip": "buttonsHandTap"}]}}


def check_turn(first, last, start, end):
    for f in range(first, last + 1):
        value = start + (end - start) * (f - first) / (last - first)
        assert abs((value % 360) - 180) > 0.5, (first, last, f, value)


def wrench_work():
    """Symbol6copy7_744: the wrench's four turns on the bolt, in close-up coordinates."""
    bx, by = BOLT
    l2 = LOOSE_REST - 360          # after the first loosening turn
    l3 = LOOSE_REST - 720          # after the second
    t2 = TIGHT_REST + 360
    t3 = TIGHT_REST + 720
    turns = [(3, 36, LOOSE_REST, l2), (38, 66, l2, l3), (90, 144, TIGHT_REST, t2), (146, 173, t2, t3)]
    for first, last, start, end in turns:
        check_turn(first - 1, last, start, end)

    def turn_keys():
        return [
            {"frame": 2, "rotation": LOOSE_REST}, {"frame": 36, "rotation": l2},
            {"frame": 37, "rotation": l2}, {"frame": 66, "rotation": l3},
            {"frame": 89, "rotation": TIGHT_REST}, {"frame": 144, "rotation": t2},
            {"frame": 145, "rotation": t2}, {"frame": 173, "rotation": t3, "ease": "hold"}]

    nut = {"picture": "../workshop/hub-nut.svg", "spans": [[1, 80], [88, 174]], "keys": [
        {"frame": 1, "x": bx, "y": by, "rotation": LOOSE_REST, "scale": 1, "alpha": 1},
        {"frame": 2, "rotation": LOOSE_REST}, {"frame": 36, "rotation": l2},
        {"frame": 37, "rotation": l2},
        {"frame": 66, "x": bx, "y": by, "rotation": l3, "scale": 1, "alpha": 1, "ease": "out"},
        {"frame": 80, "x": bx + 70, "y": by - 60, "rotation": l3 - 150, "scale": 1.3, "alpha": 0, "ease": "hold"},
        {"frame": 88, "x": bx, "y": by, "rotation": TIGHT_REST, "scale": 1.15, "alpha": 1, "ease": "backOut"},
        {"frame": 89, "scale": 1, "rotation": TIGHT_REST},
        {"frame": 144, "rotation": t2}, {"frame": 145, "rotation": t2},
        {"frame": 173, "rotation": t3}]}
    swish = {"picture": "../workshop/wrench-swish.svg", "x": bx, "y": by,
             "spans": [[3, 36], [38, 66], [90, 144], [146, 173]], "keys": turn_keys(), "alpha": 0.8}
    wrench = {"picture": "../workshop/wrench-hand.svg", "spans": [[2, 86], [89, 173]], "keys": [
        {"frame": 2, "x": bx, "y": by, "alpha": 1, "rotation": LOOSE_REST}, {"frame": 36, "rotation": l2},
        {"frame": 37, "rotation": l2},
        {"frame": 66, "x": bx, "y": by, "rotation": l3, "alpha": 1, "ease": "inOut"},
        {"frame": 86, "x": bx + 190, "y": by - 120, "rotation": l3 + 30, "alpha": 0, "ease": "hold"},
        {"frame": 89, "x": bx, "y": by, "rotation": TIGHT_REST, "alpha": 1},
        {"frame": 144, "rotation": t2}, {"frame": 145, "rotation": t2},
        {"frame": 173, "rotation": t3}]}
    pop = {"picture": "../workshop/nut-pop.svg", "x": bx + 20, "y": by - 16, "from": 67, "to": 80, "keys": [
        {"frame": 67, "scale": 0.4, "alpha": 1, "ease": "out"}, {"frame": 80, "scale": 1.3, "alpha": 0}]}
    sparkle = {"picture": "board2/sparkle.svg", "x": BRAKE_AT[0], "y": BRAKE_AT[1], "spans": [88], "scale": 1}
    shine = {"picture": "board2/shine.svg", "x": BRAKE_AT[0], "y": BRAKE_AT[1] - 10, "spans": [174]}
    return {
        "note": "In close-up coordinates. 1 rest, the nut on the old brake; 2 the wrench on the nut, waiting for "
                "hit1; 3..36 a loosening turn; 37 waits for hit2; 38..66 a second turn and the nut comes off "
                "(67..86) as the wrench leaves; 87 rest; 88 a sparkle over the new brake; 89 the wrench on its nut, "
                "waiting for hit3; 90..144 a tightening turn; 145 waits for hit4; 146..173 the last turn; 174 done, "
                "a shine.",
        "frames": 174,
        "stops": [1, 2, 37, 87, 88, 89, 145, 174],
        # An unseen spot on the bolt on every frame, where a carried tool or part counts as brought; it leaves
        # the brake below it free to be taken.
        "layers": [{"ellipse": [bx - 40, by - 40, 80, 80], "alpha": 0},
                   nut, swish, wrench, pop, sparkle, shine,
                   hit("hit1", 2), hit("hit2", 37), hit("hit3", 89), hit("hit4", 145)],
    }


def brake_clip():
    ax, ay = BRAKE_AT
    return {
        "note": "In close-up coordinates: 1 the old, cracked brake; 2 no brake, only the bridge's bolt hole; 3 the "
                "new brake. hand_mc points at the old brake, to take it off.",
        "frames": 3,
        "stops": "all",
        "layers": [
            {"pictures": ["board2/brake-old.svg", "board2/brake-holes.svg", "board2/brake-new.svg"],
             "x": ax, "y": ay},
            {"name": "hand_mc", "x": 92, "y": ay + 40, "clip": pointing_hand(-60)},
        ],
    }


def close_up():
    return {
        "note": "The round close-up of the rear brake, about 370 across, centred on its origin. The game scales it "
                "from 0 to 1.",
        "stops": "all",
        "layers": [
            {"picture": "board2/close-window.svg"},
            {"name": "br_mc", "clip": "Symbol4copy_739", "x": 0, "y": 0},
            {"name": "place11", "clip": "Symbol6copy7_744", "x": 0, "y": 0},
            {"picture": "board2/close-rim.svg"},
            {"name": "hand_mc", "x": 46, "y": BOLT[1] + 30, "clip": pointing_hand(-40)},
        ],
    }


def dustbin():
    hx, hy = LID_HINGE
    return {
        "note": "The dustbin, origin at its foot's middle. 1 closed, hand_mc points at its lid; 2..24 the lid "
                "opens, the old brake drops in with a bounce and the lid closes.",
        "frames": 24,
        "stops": [1, 24],
        "layers": [
            {"picture": "board2/bin-back.svg", "from": 2},
            {"picture": "board2/brake-old.svg", "from": 6, "to": 20, "scale": 0.45, "keys": [
                {"frame": 6, "x": -14, "y": -330, "rotation": -20, "ease": "in"},
                {"frame": 13, "x": -10, "y": -120, "rotation": 6, "ease": "out"},
                {"frame": 16, "x": -10, "y": -160, "rotation": 10, "ease": "in"},
                {"frame": 19, "x": -10, "y": -90, "rotation": 12}]},
            {"picture": "board2/bin-front.svg"},
            {"picture": "board2/dust.svg", "x": 0, "y": -BIN_H - 6, "from": 13, "to": 22, "keys": [
                {"frame": 13, "scale": 0.3, "alpha": 1, "ease": "out"}, {"frame": 22, "scale": 1.2, "alpha": 0}]},
            {"picture": "board2/bin-lid.svg", "x": hx, "y": hy, "keys": [
                {"frame": 1, "rotation": 0, "ease": "out"}, {"frame": 6, "rotation": -84, "ease": "inOut"},
                {"frame": 18, "rotation": -80, "ease": "backOut"}, {"frame": 24, "rotation": 0}]},
            {"name": "hand_mc", "spans": [1], "x": -40, "y": -BIN_H - 40, "clip": pointing_hand(140)},
        ],
    }


def tool_button(name, icon, y, scale, dx=0, dy=0, rotation=0):
    return {"name": name, "x": BUTTON_X, "y": y, "clip": {"stops": "all", "layers": [
        {"picture": "board2/tool-button.svg"},
        {"picture": icon, "x": dx, "y": dy, "scale": scale, "rotation": rotation}]}}


WRENCH_ICON = dict(icon="../workshop/wrench-hand.svg", scale=0.5, dx=-12, dy=-38, rotation=-30)


def panel():
    return {
        "note": "The tool panel: page 1 the wrench (item1) and the new brake (item2), page 2 the wrench (item3). "
                "The game slides it from x 300 to x 0.",
        "frames": 2,
        "stops": "all",
        "layers": [
            {"picture": "board2/tool-board.svg"},
            dict(tool_button("item1", y=BUTTON_Y[0], **WRENCH_ICON), spans=[1]),
            dict(tool_button("item2", "board2/brake-new.svg", BUTTON_Y[1], 0.46, dx=-4, dy=12), spans=[1]),
            dict(tool_button("item3", y=BUTTON_Y[0], **WRENCH_ICON), spans=[2]),
            {"name": "hand_mc", "x": BUTTON_X - 100, "y": BUTTON_Y[0], "clip": pointing_hand(90, offset=82)},
        ],
    }


def carried():
    return {
        "note": "The carried tool, its working point at (0, 0): 1 and 3 (and 4) the wrench, its jaw; 2 the new "
                "brake; 5 the old brake.",
        "frames": 5,
        "stops": "all",
        "layers": [
            {"picture": "../workshop/wrench-hand.svg", "spans": [1, [3, 4]], "rotation": -30},
            {"picture": "board2/brake-new.svg", "spans": [2], "scale": 0.9},
            {"picture": "board2/brake-old.svg", "spans": [5], "scale": 0.9},
        ],
    }


def loader():
    return {
        "note": "A bar that fills frame by frame, 86 frames.",
        "frames": 86,
        "stops": "all",
        "layers": [
            {"picture": "board2/loader-track.svg"},
            {"picture": "board2/loader-fill.svg", "x": -154, "keys": [
                {"frame": 1, "scaleX": 0.04}, {"frame": 86, "scaleX": 1}]},
        ],
    }


def bubbles():
    return {"frames": 40, "layers": [{"picture": "board2/bubbles.svg", "keys": [
        {"frame": 1, "y": 0, "scale": 1, "ease": "inOut"}, {"frame": 20, "y": -8, "scale": 1.06, "ease": "inOut"},
        {"frame": 40, "y": 0, "scale": 1}]}]}


def angle():
    return {"frames": 40, "layers": [
        {"picture": "board2/star.svg", "keys": [
            {"frame": 1, "rotation": -10, "scale": 0.9, "ease": "inOut"},
            {"frame": 20, "rotation": 10, "scale": 1.1, "ease": "inOut"},
            {"frame": 40, "rotation": -10, "scale": 0.9}]},
        {"name": "dreenbubble", "x": 26, "y": -20, "scale": 0.6, "clip": bubbles()},
    ]}


def bike_layers():
    """The layers of the saved-design bicycle, moved to the stage and with their pictures found from here."""
    library = json.loads((ART / "bicycles" / "bicycles.clips.json").read_text())
    ox, oy = BIKE_ORIGIN
    layers = []
    for layer in library["bike1"]["layers"]:
        layer = dict(layer)
        for key in ("picture",):
            if key in layer:
                layer[key] = "../bicycles/" + layer[key]
        if "pictures" in layer:
            # One picture a model: the board has one frame, so the row goes into a clip of its own that stops
            # on each model's frame, named for the game to move to the chosen model.
            pictures = [None if p is None else "../bicycles/" + p for p in layer.pop("pictures")]
            side = "Back" if "back" in pictures[0] else "Front"
            layer["name"] = layer.get("name", f"hardware{side}")
            layer["clip"] = {"frames": len(pictures), "stops": "all", "layers": [{"pictures": pictures}]}
        layer["x"] = layer.get("x", 0) + ox
        layer["y"] = layer.get("y", 0) + oy
        layers.append(layer)
    return layers


# ---- the hints: small demos on a card, played by the game from frame 2, ending on a replay button ---------------

def hint(note, layers):
    return {"note": note, "frames": 40, "stops": [1, 40], "layers": [
        {"picture": "board2/hint-card.svg"}] + layers + [
        {"name": "play_mc", "spans": [40], "x": 116, "y": -66, "clip": {"stops": "all", "layers": [
            {"picture": "board2/replay.svg"}]}}]}


def mini_close_up(x, y, brake, scale=0.42):
    """A small close-up with the given brake picture (or none)."""
    layers = [{"picture": "board2/close-window.svg", "x": x, "y": y, "scale": scale}]
    if brake:
        layers.append({"picture": brake, "x": x + BRAKE_AT[0] * scale, "y": y + BRAKE_AT[1] * scale, "scale": scale})
    layers.append({"picture": "board2/close-rim.svg", "x": x, "y": y, "scale": scale})
    return layers


def tap_hint(brake, rest):
    s = 0.42
    cx, cy = -20, 0
    nx, ny = cx + BOLT[0] * s, cy + BOLT[1] * s
    return mini_close_up(cx, cy, brake, s) + [
        {"picture": "../workshop/hub-nut.svg", "x": nx, "y": ny, "scale": s, "rotation": rest},
        {"picture": "../workshop/wrench-hand.svg", "x": nx, "y": ny, "scale": s, "keys": [
            {"frame": 1, "rotation": rest}, {"frame": 16, "rotation": rest, "ease": "inOut"},
            {"frame": 34, "rotation": rest + (-150 if rest == LOOSE_REST else 150)}]},
        {"picture": "../buttons/hint-ring.svg", "x": nx, "y": ny, "from": 9, "to": 20, "keys": [
            {"frame": 9, "scale": 0.4, "alpha": 1, "ease": "out"}, {"frame": 20, "scale": 1.3, "alpha": 0}]},
        {"picture": HAND, "x": nx, "y": ny, "keys": [
            {"frame": 1, "x": nx + 56, "y": ny + 44, "scale": 0.6, "ease": "inOut"},
            {"frame": 8, "x": nx, "y": ny, "scale": 0.6, "ease": "inOut"},
            {"frame": 10, "scale": 0.52, "ease": "out"}, {"frame": 14, "scale": 0.6, "ease": "inOut"},
            {"frame": 22, "x": nx + 56, "y": ny + 44}]},
    ]


def carried_part(picture, start, end, scale, drop=None):
    """The part a hint's hand carries from start to end; with `drop`, it then falls to that point."""
    (x0, y0), (x1, y1) = start, end
    keys = [{"frame": 1, "x": x0, "y": y0, "ease": "inOut"}, {"frame": 6, "x": x0, "y": y0, "ease": "inOut"},
            {"frame": 24, "x": x1, "y": y1, "ease": "backOut"}, {"frame": 27, "x": x1, "y": y1, "ease": "in"}]
    if drop:
        keys.append({"frame": 32, "x": drop[0], "y": drop[1]})
    return {"picture": picture, "scale": scale, "keys": keys}


def carrying_hand(start, end):
    (x0, y0), (x1, y1) = start, end
    return {"picture": HAND, "scale": 0.55, "keys": [
        {"frame": 1, "x": x0 + 30, "y": y0 + 24, "ease": "out"},
        {"frame": 6, "x": x0 + 4, "y": y0 + 6, "ease": "inOut"},
        {"frame": 24, "x": x1 + 4, "y": y1 + 6, "ease": "inOut"},
        {"frame": 34, "x": x1 + 24, "y": y1 + 16}]}


def hints():
    bin_x, bin_y, bin_s = 86, 84, 0.42
    return {
        "BoardHint5": hint("A hand taps the wrench on the old brake's nut, and it turns.",
                           tap_hint("board2/brake-old.svg", LOOSE_REST)),
        "BoardHint6": hint("A hand carries the old brake from the close-up to the dustbin.",
                           mini_close_up(-72, -6, "board2/brake-holes.svg", 0.36) + [
                               {"picture": "board2/bin-back.svg", "x": bin_x, "y": bin_y, "scale": bin_s},
                               {"picture": "board2/brake-old.svg", "scale": 0.3, "from": 25, "to": 33, "keys": [
                                   {"frame": 25, "x": bin_x - 2, "y": -40, "ease": "in"},
                                   {"frame": 31, "x": bin_x - 2, "y": 40}]},
                               {"picture": "board2/bin-front.svg", "x": bin_x, "y": bin_y, "scale": bin_s},
                               {"picture": "board2/bin-lid.svg", "x": bin_x + LID_HINGE[0] * bin_s,
                                "y": bin_y + LID_HINGE[1] * bin_s, "scale": bin_s, "keys": [
                                    {"frame": 1, "rotation": 0, "ease": "out"}, {"frame": 10, "rotation": -80},
                                    {"frame": 31, "rotation": -80, "ease": "backOut"}, {"frame": 38, "rotation": 0}]},
                               dict(carried_part("board2/brake-old.svg", (-72, -24), (bin_x - 2, -40), 0.3), to=24),
                               carrying_hand((-72, -24), (bin_x - 2, -40)),
                           ]),
        "BoardHint7": hint("A hand taps the wrench on the new brake's nut, and it turns.",
                           tap_hint("board2/brake-new.svg", TIGHT_REST)),
        "BoardHint8": hint("A hand carries the new brake from the panel onto the close-up.",
                           mini_close_up(-60, 0, "board2/brake-holes.svg", 0.42) + [
                               {"picture": "board2/tool-button.svg", "x": 100, "y": 10, "scale": 0.6},
                               carried_part("board2/brake-new.svg", (100, 10), (-60, BRAKE_AT[1] * 0.42), 0.42),
                               carrying_hand((100, 10), (-60, BRAKE_AT[1] * 0.42)),
                           ]),
    }


def clips():
    library = {
        "Symbol66_736": {
            "note": "The brake board, in stage coordinates.",
            "frames": 1,
            "stops": "all",
            "layers": [{"picture": "../workshop/workshop.svg"}] + bike_layers() + [
                {"name": "bike", "clip": "Symbol9copy_737", "x": BIKE_ORIGIN[0], "y": BIKE_ORIGIN[1]},
                {"name": "panel1", "clip": "Symbol67_738", "x": 900, "y": 330, "scale": 1},
                {"name": "dusbin", "clip": "Symbol11_750", "x": 1942, "y": 560},
                {"name": "panel", "clip": panel(), "x": 300, "y": 0},
                {"name": "obj", "clip": carried(), "x": 640, "y": 380},
                {"name": "loader", "clip": loader(), "x": 640, "y": 110},
                {"name": "hand_mc", "clip": pointing_hand(0), "x": 640, "y": 300},
                {"name": "dreenbubble", "clip": bubbles(), "x": 560, "y": 180},
                {"name": "angle", "clip": angle(), "x": 720, "y": 180},
            ],
        },
        "Symbol9copy_737": {
            "note": "In bicycle coordinates: an unseen tap area over the whole bicycle, and a hand that points at the "
                    "rear wheel.",
            "stops": "all",
            "layers": [
                {"name": "hit", "rect": [-60, -150, 800, 600], "alpha": 0},
                {"name": "hand_mc", "x": 560, "y": 120, "clip": pointing_hand(160)},
            ],
        },
        "Symbol67_738": close_up(),
        "Symbol4copy_739": brake_clip(),
        "Symbol6copy7_744": wrench_work(),
        "Symbol11_750": dustbin(),
    }
    library.update(hints())
    return library


def main():
    pictures = {
        "close-window.svg": window_svg(), "close-rim.svg": rim_svg(),
        "brake-old.svg": brake_svg(new=False), "brake-new.svg": brake_svg(new=True), "brake-holes.svg": holes_svg(),
        "sparkle.svg": sparkle_svg(), "shine.svg": shine_svg(),
        "bin-back.svg": bin_back_svg(), "bin-front.svg": bin_front_svg(), "bin-lid.svg": bin_lid_svg(),
        "dust.svg": dust_svg(), "tool-board.svg": tool_board_svg(), "tool-button.svg": button_svg(),
        "loader-track.svg": loader_track_svg(), "loader-fill.svg": loader_fill_svg(),
        "bubbles.svg": bubbles_svg(), "star.svg": star_svg(), "hint-card.svg": hint_card_svg(),
        "replay.svg": replay_svg(),
    }
    for name, text in pictures.items():
        write(OUT / name, text)
    write(BOARDS / "board2.clips.json", clips_text(clips()))


if __name__ == "__main__":
    main()
