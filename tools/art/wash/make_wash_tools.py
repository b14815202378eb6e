#!/usr/bin/python3
"""Draws the wash yard and the tools of the three wash screens, and writes their clips file.

Writes, under assets/art/wash/:
  wash-yard.svg              the backdrop of the sponge, shower and towel screens
  tools/sponge.svg           the sponge, centred on the finger
  tools/shower-head.svg      the shower head, handle and hose, above the finger
  tools/shower-spray-NN.svg  the frames of the looping spray; each holds the whole cone as one solid fill,
                             because the game tests what the spray covers by its drawn shape
  tools/towel.svg            the folded towel, centred on the finger
  tools/dryer.svg            the hair dryer, held at its grip
  tools/dryer-air.svg        the puff of warm air before the dryer's nozzle
  wash_tools.clips.json      the clips Sponge, Shower, ShowerSpray, Towel and Dryer

The tools are toys a child touches: a plum outline, a base colour, one darker shade at the lower right and one
highlight at the upper left. Shapes are built with shapely so that the shade is cut from the shape itself (the
rim the shape loses when moved up and left). The backdrop is paler and has no plum outline.

Run it with the system's Python 3 (it needs python3-shapely), from anywhere.
"""
import math
import pathlib
import random
import re
import sys

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import (BLUSH, CHROME, CHROME_SHADE, CREAM, GREEN, ORANGE, OUTLINE, PINK, PLUM, TEAL, VIOLET,  # noqa: E402
                     YELLOW, Picture, clips_text, ellipse, fmt, line_d, path_d, quad, rounded_box, shade_of, tube,
                     write)

WASH = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "wash"
TOOLS = WASH / "tools"

PINK_SHADE = "#d63384"
PINK_LIGHT = "#ffd0e4"
TEAL_SHADE = "#14969a"
TEAL_LIGHT = "#c6f7f2"
YELLOW_SHADE = "#eba51e"
YELLOW_LIGHT = "#fff3b0"
VIOLET_SHADE = "#7b48e0"
VIOLET_LIGHT = "#e0d0ff"
GREEN_SHADE = "#36a83e"
GREEN_LIGHT = "#c8f5c0"
CREAM_SHADE = "#f0d9ae"  # the yard's cream shades a little lighter than the kit's
WATER = "#5ec8f5"
WATER_DEEP = "#2d9bd6"
WATER_PALE = "#d4f1ff"

STAGE_W, STAGE_H = 1280, 768


# ---- geometry ------------------------------------------------------------------------------------------------

def cubic(p0, p1, p2, p3, steps=32):
    def at(t, a, b, c, d):
        return (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d
    return [(at(t, p0[0], p1[0], p2[0], p3[0]), at(t, p0[1], p1[1], p2[1], p3[1]))
            for t in (i / steps for i in range(steps + 1))]


def glint(cx, cy, r, start=200, end=260, width=3.5, colour="#ffffff"):
    """A short white arc on the upper left of a round thing."""
    a0, a1 = math.radians(start), math.radians(end)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    return (f'<path d="M{fmt(x0)} {fmt(y0)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x1)} {fmt(y1)}" fill="none" '
            f'stroke="{colour}" stroke-width="{width}"/>')


BUBBLE_GRADIENT = ('<radialGradient id="bubble" cx=".38" cy=".34" r=".7">'
                   '<stop stop-color="#ffffff" stop-opacity=".95"/>'
                   '<stop offset=".62" stop-color="#eef8ff" stop-opacity=".8"/>'
                   '<stop offset="1" stop-color="#a9dcfa" stop-opacity=".95"/></radialGradient>')


def bubbles(picture, circles):
    """Soap bubbles: pale, with a thin blue rim and a white glint."""
    picture.add('<g fill="url(#bubble)" stroke="#6fb6e6" stroke-width="2.5">' + "".join(
        f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}"/>' for x, y, r in circles) + "</g>")
    picture.add("".join(glint(x, y, r * 0.62, 195, 255, max(2, r * 0.22)) for x, y, r in circles))
    for x, y, r in circles:
        picture.grow(Point(x, y).buffer(r), 2)


# ---- the sponge ----------------------------------------------------------------------------------------------

SPONGE_TILT = -8


def sponge_svg():
    """A chunky kitchen sponge with a green scouring pad on top, a happy face and a few bubbles."""
    p = Picture()
    p.defs.append(BUBBLE_GRADIENT)
    turn = lambda g: affinity.rotate(g, SPONGE_TILT, origin=(0, 0))

    body = rounded_box(-71, -43, 71, 46, 21)
    pad = body.intersection(box(-80, -60, 80, -23))
    foam = body.difference(box(-80, -60, 80, -23))

    p.add(f'<g transform="rotate({SPONGE_TILT})">')
    # the yellow foam, its shade at the lower right and its pores
    p.fill(foam, YELLOW, outline=False)
    p.fill(shade_of(foam, (-8, -10)).intersection(foam), YELLOW_SHADE, outline=False)
    rng = random.Random(7)
    pores = []
    for x, y, r in [(-52, -8, 5), (-40, 18, 4), (-56, 26, 3.5), (-30, 31, 3), (50, -10, 4.5), (56, 12, 3.5),
                    (40, 28, 4), (22, 33, 3), (-8, 34, 3.5), (-46, 4, 2.5), (34, -12, 2.5), (60, 30, 2.5)]:
        pores.append(affinity.rotate(ellipse(x, y, r * 1.25, r), rng.uniform(-30, 30)))
    p.fill(unary_union(pores).intersection(foam.buffer(-6)), "#f2b424", outline=False)
    # the scouring pad, with its own shade and a scratchy texture
    p.fill(pad, GREEN, outline=False)
    p.fill(shade_of(pad, (-6, -7)).intersection(pad), GREEN_SHADE, outline=False)
    scratches = "".join(f'<path d="M{x} {y}l{dx} {dy}"/>' for x, y, dx, dy in
                        [(-44, -33, 9, 4), (-22, -30, 8, -4), (2, -34, 9, 3), (26, -30, 8, -3), (46, -34, 7, 4),
                         (-56, -27, 6, -3), (14, -27, 6, 3), (-8, -27, 7, -2)])
    p.add(f'<g fill="none" stroke="{GREEN_SHADE}" stroke-width="2.5">{scratches}</g>')
    p.add('<path d="M-71 -23H71" fill="none" stroke-width="4"/>')
    # highlights at the upper left of pad and foam
    p.add('<path d="M-54 -30Q-54 -35 -46 -36H-24" fill="none" stroke="#ecffe6" stroke-width="4.5"/>')
    p.add(f'<path d="M-58 -10V4" fill="none" stroke="{YELLOW_LIGHT}" stroke-width="5"/>')
    # the outline over everything
    p.add(f'<path d="{path_d(body)}" fill="none"/>')
    p.grow(turn(body))

    # the face: big eyes with glints, rosy cheeks and an open smile
    p.add(f'<g fill="{PLUM}" stroke="none"><ellipse cx="-19" cy="0" rx="7.5" ry="9.5"/>'
          f'<ellipse cx="19" cy="0" rx="7.5" ry="9.5"/></g>')
    p.add('<g fill="#ffffff" stroke="none"><circle cx="-21.5" cy="-3.5" r="3.2"/><circle cx="16.5" cy="-3.5" r="3.2"/>'
          '<circle cx="-16.5" cy="4" r="1.5"/><circle cx="21.5" cy="4" r="1.5"/></g>')
    p.add(f'<g fill="{BLUSH}" stroke="none" opacity=".85"><ellipse cx="-37" cy="13" rx="9" ry="5.5"/>'
          f'<ellipse cx="37" cy="13" rx="9" ry="5.5"/></g>')
    p.add(f'<path d="M-10 12Q0 14 10 12Q9 25 0 25Q-9 25 -10 12Z" fill="{PLUM}" stroke-width="3"/>')
    p.add(f'<path d="M-5.5 21.5Q0 17.5 5.5 21.5Q3 24 0 24Q-3 24 -5.5 21.5Z" fill="{PINK}" stroke="none"/>')
    p.add("</g>")

    # bubbles clinging to the lower left and upper right corners
    bubbles(p, [(-70, 34, 14), (-52, 51, 10), (-82, 15, 7.5), (66, -45, 11), (80, -32, 7), (54, -59, 6)])
    return p.text()


# ---- the shower ----------------------------------------------------------------------------------------------

NOZZLE_Y = -120          # the nozzle face, above the finger
NOZZLE_HALF = 35         # half the width of the cone at the nozzle
SPRAY_END_Y = 50         # where the water ends, below the finger
SPRAY_END_HALF = 85      # half the width of the cone at its end
SPRAY_FRAMES = 10
HEAD_RX, HEAD_RY = 44, 14  # the round face with its holes, seen a little from below
HANDLE_END = (104, -218)  # the top of the handle, where the hose leaves it


def cone_half(y):
    t = (y - NOZZLE_Y) / (SPRAY_END_Y - NOZZLE_Y)
    return NOZZLE_HALF + (SPRAY_END_HALF - NOZZLE_HALF) * t


def cone_shape():
    """The whole spray: a trapezoid from the nozzle face down to a rounded end."""
    top = NOZZLE_Y - 2
    end = SPRAY_END_Y
    outline = [(-NOZZLE_HALF, top), (NOZZLE_HALF, top)]
    outline += [(SPRAY_END_HALF, end - 10)]
    outline += quad((SPRAY_END_HALF, end - 10), (0, end + 12), (-SPRAY_END_HALF, end - 10))[1:]
    return Polygon(outline)


def shower_head_svg():
    """The head seen from the side and a little below, so its holes show; the handle rises to the right."""
    p = Picture()
    face_y = NOZZLE_Y - 4
    # the handle rises from the back of the bell to the upper right; `at` walks along it
    base, tip = (12, face_y - 34), HANDLE_END
    length = math.dist(base, tip)
    ux, uy = (tip[0] - base[0]) / length, (tip[1] - base[1]) / length
    at = lambda t, side=0.0: (base[0] + ux * length * t - uy * side, base[1] + uy * length * t + ux * side)
    angle = math.degrees(math.atan2(uy, ux))

    # the hose: it leaves the handle's end and curls away over and down, a ribbed teal tube with a chrome nut
    hx, hy = at(1.06)
    hose_points = cubic((hx, hy), (hx + 22, hy - 20), (hx + 62, hy - 28), (hx + 76, hy), 40)
    hose_points += cubic((hx + 76, hy), (hx + 84, hy + 18), (hx + 74, hy + 40), (hx + 58, hy + 48), 30)[1:]
    hose = tube(hose_points, 17)
    p.fill(hose, TEAL)
    p.fill(shade_of(hose, (-3, -4)).intersection(hose), TEAL_SHADE, outline=False)
    ribs = LineString(hose_points)
    rib_marks = []
    for i in range(1, 14):
        point = ribs.interpolate(i / 14, normalized=True)
        ahead = ribs.interpolate(min(1, i / 14 + 0.01), normalized=True)
        dx, dy = ahead.x - point.x, ahead.y - point.y
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n * 6.5, dx / n * 6.5
        rib_marks.append(f"M{fmt(point.x - nx)} {fmt(point.y - ny)}L{fmt(point.x + nx)} {fmt(point.y + ny)}")
    p.add(f'<path d="{"".join(rib_marks)}" fill="none" stroke="{TEAL_SHADE}" stroke-width="2.5"/>')
    p.add(f'<path d="{path_d(hose)}" fill="none"/>')
    end, before = hose_points[-1], hose_points[-4]
    nut_angle = math.degrees(math.atan2(end[1] - before[1], end[0] - before[0]))
    nut = affinity.rotate(rounded_box(-7, -12, 9, 12, 4), nut_angle, origin=(0, 0))
    nut = affinity.translate(nut, *end)
    p.fill(nut, CHROME, ' stroke-width="4"')

    # the handle: a chrome tube with a fat teal grip
    handle = tube([base, tip], 30)
    grip = tube([at(0.42), at(0.96)], 34)
    p.fill(handle, CHROME)
    p.fill(shade_of(handle, (-4, -6)).intersection(handle), CHROME_SHADE, outline=False)
    p.add(f'<path d="{line_d([at(0.2, -7), at(0.4, -7)])}" fill="none" stroke="#ffffff" stroke-width="4.5"/>')
    p.add(f'<path d="{path_d(handle)}" fill="none"/>')
    p.fill(grip, TEAL)
    p.fill(shade_of(grip, (-5, -7)).intersection(grip), TEAL_SHADE, outline=False)
    p.add(f'<path d="{"".join(line_d([at(t, -6), at(t, 12)]) for t in (0.58, 0.7, 0.82))}" fill="none" '
          f'stroke="{TEAL_SHADE}" stroke-width="3"/>')
    p.add(f'<path d="{line_d([at(0.5, -10), at(0.9, -10)])}" fill="none" stroke="{TEAL_LIGHT}" stroke-width="4"/>')
    p.add(f'<path d="{path_d(grip)}" fill="none"/>')
    end_cap = rounded_box(-9, -17, 9, 17, 6)
    end_cap = affinity.translate(affinity.rotate(end_cap, angle, origin=(0, 0)), *at(1.0))
    p.fill(end_cap, CHROME)

    # the head: a bell of chrome with a teal rim and the round face underneath
    bell = Polygon([(-HEAD_RX + 2, face_y)] + quad((-HEAD_RX + 2, face_y), (-40, face_y - 58), (0, face_y - 60))[1:]
                   + quad((0, face_y - 60), (40, face_y - 58), (HEAD_RX - 2, face_y))[1:])
    bell = unary_union([bell, ellipse(0, face_y, HEAD_RX - 2, HEAD_RY - 2)])
    p.fill(bell, CHROME)
    p.fill(shade_of(bell, (-9, -6)).intersection(bell), CHROME_SHADE, outline=False)
    p.add(f'<path d="M-30 {fmt(face_y - 12)}Q-30 {fmt(face_y - 46)} -6 {fmt(face_y - 52)}" fill="none" '
          f'stroke="#ffffff" stroke-width="6"/>')
    p.add(f'<path d="{path_d(bell)}" fill="none"/>')
    rim = ellipse(0, face_y, HEAD_RX + 3, HEAD_RY + 4)
    p.fill(rim, TEAL)
    p.fill(shade_of(rim, (-4, -4)).intersection(rim), TEAL_SHADE, outline=False)
    p.add(f'<path d="{path_d(rim)}" fill="none"/>')
    face = ellipse(0, face_y + 3, HEAD_RX - 6, HEAD_RY - 4)
    p.fill(face, CHROME, ' stroke-width="3"')
    holes = []
    for row, (dy, count, spread) in enumerate([(-1.5, 5, 26), (4.5, 6, 31), (9, 4, 20)]):
        for i in range(count):
            x = -spread + 2 * spread * i / (count - 1)
            holes.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(face_y + 3 + dy)}" rx="2.6" ry="1.6"/>')
    p.add(f'<g fill="{PLUM}" stroke="none">{"".join(holes)}</g>')
    p.add(f'<path d="M-32 {fmt(face_y - 4)}Q-20 {fmt(face_y - 11)} -2 {fmt(face_y - 12)}" fill="none" '
          f'stroke="{TEAL_LIGHT}" stroke-width="3.5"/>')
    # a face on the bell: the shower is a friend too
    eye_y = face_y - 38
    p.add(f'<g fill="{PLUM}" stroke="none"><ellipse cx="-11" cy="{eye_y}" rx="4.5" ry="6"/>'
          f'<ellipse cx="13" cy="{eye_y}" rx="4.5" ry="6"/></g>')
    p.add(f'<g fill="#ffffff" stroke="none"><circle cx="-12.5" cy="{eye_y - 2.5}" r="2"/>'
          f'<circle cx="11.5" cy="{eye_y - 2.5}" r="2"/></g>')
    p.add(f'<g fill="{BLUSH}" stroke="none" opacity=".8"><ellipse cx="-22" cy="{eye_y + 8}" rx="5.5" ry="3.5"/>'
          f'<ellipse cx="24" cy="{eye_y + 8}" rx="5.5" ry="3.5"/></g>')
    p.add(f'<path d="M-4 {eye_y + 8}Q1 {eye_y + 13} 6 {eye_y + 8}" fill="none" stroke-width="3.5"/>')
    return p.text()


def spray_streaks():
    """The streaks of water: each leaves a nozzle hole and fans out to the end of the cone."""
    streaks = []
    count = 7
    for i in range(count):
        t = i / (count - 1)
        top_x = -NOZZLE_HALF * 0.78 + 2 * NOZZLE_HALF * 0.78 * t
        end_x = -SPRAY_END_HALF * 0.82 + 2 * SPRAY_END_HALF * 0.82 * t
        end_y = SPRAY_END_Y - 8 - 10 * (1 - abs(2 * t - 1))
        streaks.append(((top_x, NOZZLE_Y + 4), (end_x, end_y)))
    return streaks


def shower_spray_svg(frame):
    """Frame `frame` (0 based) of the spray: the solid cone, moving streaks and drops, and splashes."""
    p = Picture()
    phase = frame / SPRAY_FRAMES
    p.defs.append(f'<linearGradient id="cone" x1="0" y1="{NOZZLE_Y}" x2="0" y2="{SPRAY_END_Y}" '
                  f'gradientUnits="userSpaceOnUse"><stop stop-color="#9fe0ff" stop-opacity=".42"/>'
                  f'<stop offset=".7" stop-color="#7fd0fb" stop-opacity=".34"/>'
                  f'<stop offset="1" stop-color="#b5e8ff" stop-opacity=".4"/></linearGradient>')
    cone = cone_shape()
    # one solid translucent fill of the whole cone, without holes: code hit-tests this shape
    p.add(f'<path d="{path_d(cone)}" fill="url(#cone)" stroke="none"/>')
    p.add(f'<path d="{path_d(cone.buffer(-4).difference(cone.buffer(-12)))}" fill="#ffffff" '
          f'fill-opacity=".28" stroke="none"/>')

    # streaks: dashed lines whose dashes run down two whole periods in one loop of the clip
    period = 46
    offset = -2 * period * phase
    streak_paths = []
    for i, ((x0, y0), (x1, y1)) in enumerate(spray_streaks()):
        shift = offset - (i * 17) % period
        streak_paths.append(f'<path d="M{fmt(x0)} {fmt(y0)}L{fmt(x1)} {fmt(y1)}" stroke-dashoffset="{fmt(shift)}"/>')
    p.add(f'<g fill="none" stroke="{WATER}" stroke-width="6" stroke-dasharray="30 16">'
          + "".join(streak_paths) + "</g>")
    p.add('<g fill="none" stroke="#ffffff" stroke-width="2" stroke-dasharray="30 16" opacity=".85">'
          + "".join(s.replace("/>", ' transform="translate(-1.2 0)"/>') for s in streak_paths) + "</g>")

    # drops between the streaks, falling along the cone
    drops = []
    lanes = 6
    for lane in range(lanes):
        for k in range(2):
            t = ((phase * 2 + k / 2 + lane * 0.37) % 1.0)
            y = NOZZLE_Y + 18 + t * (SPRAY_END_Y - 22 - NOZZLE_Y - 18)
            u = (lane + 0.5) / lanes * 2 - 1
            x = u * cone_half(y) * 0.86
            r = 3.6 + 1.0 * t
            drops.append(f'<path d="M{fmt(x)} {fmt(y - 2.1 * r)}C{fmt(x + 0.4 * r)} {fmt(y - 1.3 * r)} '
                         f'{fmt(x + r)} {fmt(y - 0.7 * r)} {fmt(x + r)} {fmt(y)}A{fmt(r)} {fmt(r)} 0 0 1 '
                         f'{fmt(x - r)} {fmt(y)}C{fmt(x - r)} {fmt(y - 0.7 * r)} {fmt(x - 0.4 * r)} '
                         f'{fmt(y - 1.3 * r)} {fmt(x)} {fmt(y - 2.1 * r)}Z"/>')
    p.add(f'<g fill="{WATER_PALE}" stroke="{WATER_DEEP}" stroke-width="2">' + "".join(drops) + "</g>")

    # splashes at the bottom: little crowns that spring up and settle, each in its own phase
    crowns, flying = [], []
    for j, x in enumerate([-60, -25, 10, 44, 70]):
        t = (phase + j * 0.37) % 1.0
        rise = math.sin(math.pi * t)
        y = SPRAY_END_Y - 6 + 7 * (1 - abs(x) / SPRAY_END_HALF)
        crowns.append(crown_d(x, y, 8 + 4 * t, 5 + 9 * rise))
        for side in (-1, 1):
            flying.append(f'<circle cx="{fmt(x + side * (8 + 9 * t))}" cy="{fmt(y - 10 - 10 * rise)}" '
                          f'r="{fmt(2.8 - t)}"/>')
    p.add(f'<path d="{"".join(crowns)}" fill="{WATER_PALE}" stroke="{WATER_DEEP}" stroke-width="2.5"/>')
    p.add(f'<g fill="{WATER_PALE}" stroke="{WATER_DEEP}" stroke-width="2">' + "".join(flying) + "</g>")
    view = spray_view()
    return p.text(view)


def crown_d(x, y, w, h):
    """A splash where water lands: a low crown of three points that lean outwards."""
    points = [(-w - 2, 0), (-w * 0.9, -h * 0.5), (-w * 1.05, -h * 0.9), (-w * 0.7, -h * 0.35), (-w * 0.42, -h * 0.42),
              (-w * 0.2, -h * 0.6), (0, -h * 1.1), (w * 0.2, -h * 0.6), (w * 0.42, -h * 0.42), (w * 0.7, -h * 0.35),
              (w * 1.05, -h * 0.9), (w * 0.9, -h * 0.5), (w + 2, 0), (0, h * 0.4), (-w - 2, 0)]
    d = f"M{fmt(x + points[0][0])} {fmt(y + points[0][1])}"
    for i in range(1, len(points), 2):
        (cx, cy), (ex, ey) = points[i], points[i + 1]
        d += f"Q{fmt(x + cx)} {fmt(y + cy)} {fmt(x + ex)} {fmt(y + ey)}"
    return d + "Z"


def spray_view():
    x0, y0 = -SPRAY_END_HALF - 12, NOZZLE_Y - 4
    x1, y1 = SPRAY_END_HALF + 12, SPRAY_END_Y + 12
    return (x0, y0, x1 - x0, y1 - y0)


# ---- the towel -----------------------------------------------------------------------------------------------

def towel_outline(left, right, top, hem, waves, lift=0.0):
    """A soft hanging towel: a rounded fold at the top, sides that flare a little, a wavy hem."""
    points = quad((left + 4, top + 18), (left + 2, top), (left + 22, top - 1))
    points += quad((left + 22, top - 1), ((left + right) / 2, top - 5 - lift), (right - 22, top - 1))[1:]
    points += quad((right - 22, top - 1), (right - 2, top), (right - 4, top + 18))[1:]
    points += quad((right - 4, top + 18), (right + 1, (top + hem) / 2), (right + 5, hem - 4))[1:]
    hem_points = []
    for i in range(61):
        t = i / 60
        x = right + 5 - t * (right - left + 10)
        hem_points.append((x, hem + 4 * math.sin(t * waves * math.pi)))
    points += hem_points
    points += quad((left - 5, hem - 4), (left - 1, (top + hem) / 2), (left + 4, top + 18))[1:]
    return Polygon(points).buffer(2, 8).buffer(-2, 8), hem_points


# the towel is drawn a third bigger than its outline's numbers, so that it is as big in the hand as the sponge
TOWEL_SCALE = 1.3


def towel_svg():
    """A fluffy bath towel folded in half: teal, striped in cream and pink near its hem, fringed, smiling."""
    p = Picture()
    front, front_hem = towel_outline(-78, 70, -52, 38, 3)
    back, back_hem = towel_outline(-68, 82, -44, 48, 3.5)

    def bands(shape):
        """Stripes that follow the wavy hem: the shape less its bottom, cut at two heights."""
        up = lambda d: affinity.translate(shape, 0, -d)
        cut = lambda d0, d1: shape.intersection(up(d0)).difference(up(d1))
        return [(cut(9, 14), CREAM), (cut(14, 23), PINK), (cut(23, 28), CREAM)]

    def fringe(hem_points):
        strands = []
        for i in range(4, len(hem_points) - 4, 5):
            x, y = hem_points[i]
            strands.append(rounded_box(x - 7, y - 6, x + 7, y + 19 + (i // 5 % 2) * 3, 6))
        gaps = [hem_points[i + 2] for i in range(4, len(hem_points) - 9, 5)]
        return unary_union(strands), gaps

    def layer(shape, hem_points, base, shade, fringed):
        tassels = Polygon()
        if fringed:
            tassels, gaps = fringe(hem_points)
            p.fill(tassels, CREAM, outline=False)
            p.fill(shade_of(tassels, (-2, -4)).intersection(tassels), CREAM_SHADE, outline=False)
            p.add(f'<path d="{"".join(f"M{fmt(x)} {fmt(y + 3)}v14" for x, y in gaps)}" fill="none" '
                  f'stroke="{CREAM_SHADE}" stroke-width="2.5"/>')
            p.add(f'<path d="{path_d(tassels)}" fill="none" stroke-width="4"/>')
        p.fill(shape, base, outline=False)
        for band, colour in bands(shape):
            p.fill(band, colour, outline=False)
        rim = shade_of(shape, (-9, -9)).intersection(shape)
        p.add(f'<path d="{path_d(rim)}" fill="{shade}" fill-opacity=".3" stroke="none"/>')
        p.add(f'<path d="{path_d(shape)}" fill="none"/>')
        p.grow(unary_union([shape, tassels]))

    layer(back, back_hem, TEAL_SHADE, PLUM, False)
    layer(front, front_hem, TEAL, TEAL_SHADE, True)
    # soft creases from the fold, and terry loops, so the cloth looks thick and fluffy
    p.add(f'<path d="M-50 -38Q-56 -16 -52 2M52 -36Q57 -16 54 4" fill="none" stroke="{TEAL_SHADE}" '
          f'stroke-width="3.5" opacity=".5"/>')
    # terry loops: small soft arcs, paler than the cloth
    loops = [(-64, -16), (-60, 8), (-30, -40), (28, -40), (58, -22), (58, 6)]
    p.add(f'<path d="{"".join(f"M{x} {y}a4 4 0 0 1 8 0" for x, y in loops)}" fill="none" stroke="#7fe3dc" '
          f'stroke-width="3"/>')
    # the highlight along the fold, at the upper left
    p.add(f'<path d="M-70 -28Q-71 -47 -52 -50H-20" fill="none" stroke="{TEAL_LIGHT}" stroke-width="5"/>')
    # the face: happy closed eyes, cheeks and a wide open smile
    cx, ey = -3, -16
    p.add(f'<g fill="none" stroke-width="5"><path d="M{cx - 29} {ey}Q{cx - 20} {ey - 10} {cx - 11} {ey}"/>'
          f'<path d="M{cx + 11} {ey}Q{cx + 20} {ey - 10} {cx + 29} {ey}"/></g>')
    p.add(f'<g fill="{BLUSH}" stroke="none" opacity=".9"><ellipse cx="{cx - 38}" cy="{ey + 11}" rx="8.5" ry="5"/>'
          f'<ellipse cx="{cx + 38}" cy="{ey + 11}" rx="8.5" ry="5"/></g>')
    p.add(f'<path d="M{cx - 10} {ey + 5}Q{cx} {ey + 7} {cx + 10} {ey + 5}Q{cx + 9} {ey + 17} {cx} {ey + 17}'
          f'Q{cx - 9} {ey + 17} {cx - 10} {ey + 5}Z" fill="{PLUM}" stroke-width="3"/>')
    p.add(f'<path d="M{cx - 5.5} {ey + 14.5}Q{cx} {ey + 10.5} {cx + 5.5} {ey + 14.5}Q{cx + 3} {ey + 16.5} {cx} '
          f'{ey + 16.5}Q{cx - 3} {ey + 16.5} {cx - 5.5} {ey + 14.5}Z" fill="{PINK}" stroke="none"/>')
    return scaled(p.text(), TOWEL_SCALE)


def scaled(svg, factor):
    """The picture `svg` drawn `factor` times as big about its origin, its outline kept at the usual width."""
    head, rest = svg.split(">", 1)
    view = re.search(r'viewBox="([^"]+)"', head)
    box_text = " ".join(fmt(float(v) * factor) for v in view.group(1).split())
    head = head.replace(view.group(0), f'viewBox="{box_text}"')
    body, tail = rest.rsplit("</svg>", 1)
    return (f'{head}>\n  <g transform="scale({fmt(factor)})" stroke-width="{fmt(OUTLINE / factor)}">{body}</g>\n'
            f'</svg>{tail}')


# ---- the dryer -----------------------------------------------------------------------------------------------

DRYER_BODY_Y = -62      # the barrel's axis, above the grip
DRYER_MOUTH_X = -98     # the nozzle's open end


def dryer_svg():
    """A chunky hair dryer pointing left; (0, 0) is the middle of its grip."""
    p = Picture()
    body_y = DRYER_BODY_Y
    # a short curly cord leaves the bottom of the grip, with a little plug at its end
    cord_points = cubic((8, 42), (10, 62), (38, 66), (42, 50), 30) + cubic((42, 50), (46, 36), (66, 38), (66, 56), 24)[1:]
    cord = tube(cord_points, 8)
    p.fill(cord, VIOLET)
    p.add(f'<path d="{path_d(cord)}" fill="none" stroke-width="3.5"/>')
    plug = affinity.translate(rounded_box(-7, -5, 7, 11, 4), 66, 60)
    p.fill(plug, VIOLET_SHADE, ' stroke-width="3.5"')
    p.add('<path d="M62 71v5M70 71v5" fill="none" stroke-width="3.5"/>')
    p.grow(LineString([(62, 71), (62, 76), (70, 76)]), 2.5)

    # the grip, slanted a little backwards, with a teal button and a violet foot
    grip = affinity.skew(rounded_box(-18, -40, 18, 42, 13), xs=-12, origin=(0, 0))
    p.fill(grip, PINK)
    p.fill(shade_of(grip, (-8, -6)).intersection(grip), PINK_SHADE, outline=False)
    p.add(f'<path d="M-11 -20L-15 14" fill="none" stroke="{PINK_LIGHT}" stroke-width="5"/>')
    p.add(f'<path d="{path_d(grip)}" fill="none"/>')
    button = affinity.translate(affinity.skew(rounded_box(-7, -18, 7, 3, 5.5), xs=-12, origin=(0, 0)), 3, 0)
    p.fill(button, TEAL, ' stroke-width="3.5"')
    p.add(f'<path d="M-0.5 -13V-5" fill="none" stroke="{TEAL_LIGHT}" stroke-width="3"/>')
    foot = affinity.skew(rounded_box(-20, 31, 20, 44, 6), xs=-12, origin=(0, 0))
    p.fill(foot, VIOLET, ' stroke-width="4"')

    # the nozzle: a violet cone that narrows to the left
    nozzle = Polygon([(-54, body_y - 27), (DRYER_MOUTH_X + 4, body_y - 19), (DRYER_MOUTH_X + 4, body_y + 19),
                      (-54, body_y + 27)]).buffer(4, 8)
    p.fill(nozzle, VIOLET)
    p.fill(shade_of(nozzle, (-4, -7)).intersection(nozzle), VIOLET_SHADE, outline=False)
    p.add(f'<path d="M-58 {body_y - 18}L{DRYER_MOUTH_X + 8} {body_y - 13}" fill="none" stroke="{VIOLET_LIGHT}" '
          f'stroke-width="4"/>')
    p.add(f'<path d="{path_d(nozzle)}" fill="none"/>')
    mouth = ellipse(DRYER_MOUTH_X, body_y, 7.5, 22)
    p.fill(mouth, VIOLET_SHADE)
    p.add(f'<ellipse cx="{DRYER_MOUTH_X}" cy="{body_y}" rx="3" ry="13" fill="{PLUM}" stroke="none"/>')

    # the barrel, a fat round pink body with a face
    barrel = rounded_box(-64, body_y - 40, 24, body_y + 40, 37)
    p.fill(barrel, PINK)
    p.fill(shade_of(barrel, (-10, -11)).intersection(barrel), PINK_SHADE, outline=False)
    p.add(f'<path d="M-51 {body_y - 6}Q-51 {body_y - 28} -27 {body_y - 32}" fill="none" stroke="{PINK_LIGHT}" '
          f'stroke-width="6"/>')
    p.add(f'<path d="{path_d(barrel)}" fill="none"/>')
    # the round back with the air grille, set in a violet ring
    ring = ellipse(32, body_y, 22, 41)
    p.fill(ring, VIOLET)
    back = ellipse(35, body_y, 17, 35)
    p.fill(back, CHROME, ' stroke-width="4"')
    p.fill(shade_of(back, (-4, -7)).intersection(back).buffer(-2), CHROME_SHADE, outline=False)
    slots = "".join(f'<path d="M{fmt(35 - 9 * math.sqrt(1 - (dy / 32) ** 2))} {body_y + dy}'
                    f'H{fmt(35 + 9 * math.sqrt(1 - (dy / 32) ** 2))}"/>' for dy in (-20, -10, 0, 10, 20))
    p.add(f'<g fill="none" stroke-width="3.5">{slots}</g>')
    p.add(glint(35, body_y, 12, 195, 250, 3))
    # the face
    eyes = [-33, -9]
    p.add(f'<g fill="{PLUM}" stroke="none">' + "".join(
        f'<ellipse cx="{x}" cy="{body_y - 6}" rx="5.5" ry="7.5"/>' for x in eyes) + "</g>")
    p.add('<g fill="#ffffff" stroke="none">' + "".join(
        f'<circle cx="{x - 2}" cy="{body_y - 9}" r="2.4"/>' for x in eyes) + "</g>")
    p.add(f'<g fill="{BLUSH}" stroke="none" opacity=".95"><ellipse cx="-46" cy="{body_y + 8}" rx="6.5" ry="4"/>'
          f'<ellipse cx="4" cy="{body_y + 8}" rx="6.5" ry="4"/></g>')
    p.add(f'<path d="M-27 {body_y + 7}Q-21 {body_y + 14} -15 {body_y + 7}" fill="none" stroke-width="3.5"/>')
    return p.text()


def dryer_air_svg():
    """Warm air blowing out of the nozzle: a soft ring and three wavy gusts, pale orange."""
    p = Picture()
    p.defs.append('<radialGradient id="warm" cx=".5" cy=".5" r=".5"><stop offset=".45" stop-color="#ffe0a8" '
                  'stop-opacity="0"/><stop offset=".8" stop-color="#ffc46b" stop-opacity=".55"/>'
                  '<stop offset="1" stop-color="#ffc46b" stop-opacity="0"/></radialGradient>')
    p.add('<ellipse cx="0" cy="0" rx="22" ry="36" fill="url(#warm)" stroke="none"/>')
    p.add(f'<ellipse cx="0" cy="0" rx="14" ry="26" fill="none" stroke="{ORANGE}" stroke-width="4" '
          f'stroke-dasharray="18 10"/>')
    gusts = []
    for dy, length in [(-24, 50), (0, 62), (24, 50)]:
        x0 = -14
        points = [(x0 - s, dy + 5 * math.sin(s / length * 2 * math.pi)) for s in range(0, length + 1, 4)]
        gusts.append(line_d(points))
    p.add(f'<path d="{"".join(gusts)}" fill="none" stroke="{ORANGE}" stroke-width="6.5"/>')
    p.add(f'<path d="{"".join(gusts)}" fill="none" stroke="#fff4dc" stroke-width="2.5"/>')
    return p.text((-82, -42, 106, 84))


# ---- the wash yard ------------------------------------------------------------------------------------------

WALL_TOP = 252      # the top of the yard's back wall; the sky and the garden show above it
FLOOR_TOP = 600     # where the wall meets the paving
GROUND = 711        # where the bicycle's tyres stand
VANISH = (640, 150) # the paving's joints run towards this point
TILE = 46


def yard_tiles():
    """The wall's glazed tiles: a calm grid in three close tints, with one band of coloured tiles."""
    rng = random.Random(11)
    tints = ["#e9f8f6", "#e3f5f3", "#eefaf8"]
    rows, cells = [], []
    y = WALL_TOP + 18
    while y < FLOOR_TOP - 20:
        rows.append(y)
        y += TILE
    for row, y in enumerate(rows):
        for column in range(STAGE_W // TILE + 1):
            x = column * TILE
            if row == 0:
                colour = ["#ffe8f1", "#fff4d2", "#e2f6ff", "#ede4ff"][column % 4]
            else:
                colour = rng.choice(tints)
            cells.append(f'<rect x="{x + 1.5}" y="{y + 1.5}" width="{TILE - 3}" height="{TILE - 3}" rx="4" '
                         f'fill="{colour}"/>')
    bottom = rows[-1] + TILE
    return bottom, cells


def hose_coil(cx, cy, shadow=None):
    """A green garden hose wound on a wall hook, one end running down to the tap; or its shadow's shape."""
    parts = []
    if shadow:
        return [f'<ellipse cx="{cx}" cy="{cy + 3}" rx="60" ry="56" fill="none" stroke="{shadow}" stroke-width="20"/>']
    parts.append(f'<rect x="{cx - 14}" y="{cy - 72}" width="28" height="16" rx="5" fill="#d3d8e6" stroke="#aab2c9" '
                 f'stroke-width="3"/><path d="M{cx - 6} {cy - 58}v10q0 6 6 6t6 -6v-10" fill="none" '
                 f'stroke="#aab2c9" stroke-width="5"/>')
    loops = [(0, 0, 58, 52), (-4, 6, 52, 48), (4, 4, 46, 44)]
    for dx, dy, rx, ry in loops:
        parts.append(f'<ellipse cx="{cx + dx}" cy="{cy + dy}" rx="{rx}" ry="{ry}" fill="none" stroke="#7fc487" '
                     f'stroke-width="15"/>')
        parts.append(f'<ellipse cx="{cx + dx}" cy="{cy + dy}" rx="{rx}" ry="{ry}" fill="none" stroke="#a8e3ad" '
                     f'stroke-width="9"/>')
        parts.append(f'<path d="M{cx + dx - rx * 0.75} {cy + dy - ry * 0.6}A{rx} {ry} 0 0 1 {cx + dx - rx * 0.1} '
                     f'{cy + dy - ry}" fill="none" stroke="#e4f8e4" stroke-width="3"/>')
    return parts


def yard_tap(x, y):
    """A chrome wall tap with a pink cross handle; its spout points down at (x, y + 52)."""
    metal, edge, light = "#e3e8f2", "#b9c1d6", "#f8faff"
    return (f'<ellipse cx="{x - 30}" cy="{y}" rx="9" ry="18" fill="{metal}" stroke="{edge}" stroke-width="3"/>'
            f'<path d="M{x - 30} {y - 11}H{x + 4}Q{x + 14} {y - 11} {x + 14} {y}V{y + 36}H{x - 14}V{y + 11}H{x - 30}z" '
            f'fill="{metal}" stroke="{edge}" stroke-width="3"/>'
            f'<rect x="{x - 19}" y="{y + 34}" width="38" height="16" rx="5" fill="{metal}" stroke="{edge}" '
            f'stroke-width="3"/>'
            f'<path d="M{x - 26} {y - 5}H{x + 2}" stroke="{light}" stroke-width="4"/>'
            f'<rect x="{x - 22}" y="{y - 29}" width="12" height="18" fill="{metal}" stroke="{edge}" stroke-width="3"/>'
            f'<path d="M{x - 40} {y - 34}H{x + 8}" stroke="#eb93b5" stroke-width="15"/>'
            f'<path d="M{x - 40} {y - 34}H{x + 8}" stroke="#ffbfd6" stroke-width="9"/>'
            f'<circle cx="{x - 16}" cy="{y - 34}" r="11" fill="#ffbfd6" stroke="#eb93b5" stroke-width="3"/>'
            f'<circle cx="{x - 19}" cy="{y - 37}" r="3.5" fill="#ffe6ef"/>')


def yard_svg():
    """The backdrop of the wash screens: a tiled wash yard under a summer sky, paler than the toys on it."""
    defs = [
        '<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#a6ddfb"/><stop offset="1" stop-color="#e6f7ff"/>'
        '</linearGradient>',
        f'<linearGradient id="wallShade" x1="0" y1="{WALL_TOP}" x2="0" y2="{FLOOR_TOP}" gradientUnits="userSpaceOnUse">'
        '<stop stop-color="#ffffff" stop-opacity=".35"/><stop offset=".55" stop-color="#ffffff" stop-opacity="0"/>'
        '<stop offset=".85" stop-color="#5f9c98" stop-opacity=".06"/><stop offset="1" stop-color="#5f9c98" '
        'stop-opacity=".22"/></linearGradient>',
        f'<linearGradient id="floor" x1="0" y1="{FLOOR_TOP}" x2="0" y2="{STAGE_H}" gradientUnits="userSpaceOnUse">'
        '<stop stop-color="#ecdcc8"/><stop offset=".3" stop-color="#f4e6d3"/><stop offset="1" stop-color="#fbf1e4"/>'
        '</linearGradient>',
        f'<linearGradient id="floorShade" x1="0" y1="{FLOOR_TOP}" x2="0" y2="{FLOOR_TOP + 40}" '
        'gradientUnits="userSpaceOnUse"><stop stop-color="#7a6f8a" stop-opacity=".22"/>'
        '<stop offset="1" stop-color="#7a6f8a" stop-opacity="0"/></linearGradient>',
        '<radialGradient id="soft"><stop stop-color="#6d6080" stop-opacity=".26"/><stop offset=".6" '
        'stop-color="#6d6080" stop-opacity=".12"/><stop offset="1" stop-color="#6d6080" stop-opacity="0"/>'
        '</radialGradient>',
        '<radialGradient id="sun"><stop offset=".55" stop-color="#fff3b0"/><stop offset=".62" stop-color="#fff6c8" '
        'stop-opacity=".7"/><stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>',
        '<linearGradient id="puddle" x2="0" y2="1"><stop stop-color="#bfe6fb"/><stop offset="1" stop-color="#d9f2ff"/>'
        '</linearGradient>',
        '<linearGradient id="bucket" x2="1"><stop stop-color="#ffe08a"/><stop offset=".35" stop-color="#ffeaa8"/>'
        '<stop offset="1" stop-color="#f4c95e"/></linearGradient>',
        '<linearGradient id="awning" x2="0" y2="1"><stop stop-color="#000" stop-opacity="0"/><stop offset="1" '
        'stop-color="#8a4b6a" stop-opacity=".12"/></linearGradient>',
        '<linearGradient id="shelfShadow" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#5f9c98" '
        'stop-opacity=".22"/><stop offset="1" stop-color="#5f9c98" stop-opacity="0"/></linearGradient>',
    ]
    out = []
    add = out.append

    # sky, sun, clouds
    add(f'<rect width="{STAGE_W}" height="{WALL_TOP + 10}" fill="url(#sky)"/>')
    add('<circle cx="1168" cy="104" r="86" fill="url(#sun)"/>')
    for cx, cy, scale in [(300, 178, 1.0), (905, 138, 0.8), (1010, 206, 0.6), (560, 200, 0.55)]:
        add(f'<g transform="translate({cx} {cy}) scale({scale})" fill="#ffffff" opacity=".85">'
            '<ellipse cx="0" cy="8" rx="74" ry="22"/><circle cx="-30" cy="-2" r="26"/><circle cx="8" cy="-14" r="34"/>'
            '<circle cx="44" cy="0" r="22"/></g>')
    # the garden behind the wall: a soft hedge and two trees
    add('<path d="M0 212Q40 184 84 198Q120 168 170 190Q214 172 250 196Q300 180 340 204V260H0z" fill="#c4eac7"/>')
    add('<path d="M820 206Q870 180 920 198Q960 176 1010 196Q1060 178 1100 200Q1150 182 1200 202Q1240 188 1280 200'
        'V260H820z" fill="#c4eac7"/>')
    add('<path d="M340 230Q480 214 640 226T820 230V260H340z" fill="#cdeed0"/>')
    add('<path d="M0 236Q30 214 66 226Q96 206 132 224Q150 214 170 230V260H0z" fill="#b3e2b8"/>'
        '<path d="M1100 232Q1130 212 1166 224Q1200 206 1236 222Q1260 214 1280 222V260H1100z" fill="#b3e2b8"/>')
    petals = []
    for x, y, colour in [(38, 214, "#ffd0dc"), (104, 202, "#fff1b8"), (150, 220, "#e6dcff"), (226, 196, "#ffd0dc"),
                         (300, 206, "#fff1b8"), (880, 200, "#ffd0dc"), (958, 190, "#e6dcff"), (1040, 198, "#fff1b8"),
                         (1122, 216, "#ffd0dc"), (1200, 212, "#fff1b8")]:
        petals.append(f'<g fill="{colour}">' + "".join(
            f'<circle cx="{fmt(x + 5 * math.cos(a * math.pi / 2.5))}" cy="{fmt(y + 5 * math.sin(a * math.pi / 2.5))}" '
            f'r="4"/>' for a in range(5)) + f'<circle cx="{x}" cy="{y}" r="2.6" fill="#ffe7a0"/></g>')
    add("".join(petals))
    add('<rect x="1206" y="150" width="18" height="80" rx="6" fill="#dcc2a4"/>')
    add('<path d="M1160 170Q1150 120 1196 110Q1210 74 1250 92Q1290 96 1288 140Q1300 180 1256 186Q1214 200 1160 170z" '
        'fill="#b5e4b9"/>')
    add('<g fill="#ffd0dc"><circle cx="1196" cy="138" r="7"/><circle cx="1238" cy="118" r="7"/>'
        '<circle cx="1262" cy="160" r="7"/></g>')

    # the wall: a cream cap, glazed tiles, and a skirting where it meets the floor
    add(f'<rect x="0" y="{WALL_TOP + 14}" width="{STAGE_W}" height="{FLOOR_TOP - WALL_TOP - 14}" fill="#cfe9e6"/>')
    bottom, cells = yard_tiles()
    add('<g>' + "".join(cells) + "</g>")
    add(f'<rect x="0" y="{bottom}" width="{STAGE_W}" height="{FLOOR_TOP - bottom}" fill="#bfe0dc"/>')
    add(f'<rect x="0" y="{bottom}" width="{STAGE_W}" height="4" fill="#d9efec"/>')
    add(f'<rect x="0" y="{WALL_TOP}" width="{STAGE_W}" height="20" rx="4" fill="#fbf1e1"/>')
    add(f'<rect x="0" y="{WALL_TOP + 16}" width="{STAGE_W}" height="6" fill="#e8dcc6"/>')
    add(f'<rect x="0" y="{WALL_TOP}" width="{STAGE_W}" height="5" fill="#fffaf2"/>')
    add(f'<rect x="0" y="{WALL_TOP + 20}" width="{STAGE_W}" height="{FLOOR_TOP - WALL_TOP - 20}" fill="url(#wallShade)"/>')

    # the awning over the shelf: soft pink and cream stripes on a rail, each ending in a scallop
    ax0, ax1, ay, depth, width = 1044, 1280, WALL_TOP + 26, 44, 28
    add(f'<path d="M{ax0 - 10} {ay}H{ax1}V{ay + depth + 40}Q{ax1 - 100} {ay + depth + 24} {ax0 - 10} {ay + depth + 8}z" '
        f'fill="url(#shelfShadow)" opacity=".8"/>')
    stripes = []
    for i, x in enumerate(range(ax0, ax1, width)):
        colour = "#ffc2d9" if i % 2 == 0 else "#fff3e4"
        stripes.append(f'<path d="M{x} {ay}h{width}v{depth}a{width / 2} {width * 0.42} 0 0 1 -{width} 0z" '
                       f'fill="{colour}"/>')
    add('<g stroke="#eba9c3" stroke-width="2">' + "".join(stripes) + "</g>")
    add(f'<path d="M{ax0} {ay + 2}H{ax1}V{ay + 12}H{ax0}z" fill="#8a4b6a" opacity=".08"/>')
    add(f'<rect x="{ax0 - 6}" y="{ay - 7}" width="{ax1 - ax0 + 12}" height="11" rx="5.5" fill="#e9a3bf"/>')
    add(f'<rect x="{ax0}" y="{ay - 5}" width="{ax1 - ax0}" height="3" rx="1.5" fill="#f7cfe0"/>')

    # the shelf with soap bottles and a little duck
    sx0, sx1, sy = 1072, 1262, 420
    add(f'<path d="M{sx0 + 4} {sy + 10}H{sx1 - 4}L{sx1 - 18} {sy + 34}H{sx0 + 18}z" fill="url(#shelfShadow)"/>')
    for bx in (sx0 + 26, sx1 - 26):
        add(f'<path d="M{bx - 5} {sy + 8}h10v12l-10 14z" fill="#d8c3a6" stroke="#c8ae8c" stroke-width="2"/>')
    bottles = [
        # pump bottle, pink
        f'<rect x="1088" y="{sy - 70}" width="40" height="70" rx="12" fill="#ffc6dc" stroke="#eea1c0" stroke-width="3"/>'
        f'<rect x="1100" y="{sy - 84}" width="16" height="14" rx="3" fill="#f3f0fa" stroke="#d2cde2" stroke-width="3"/>'
        f'<path d="M1104 {sy - 84}v-10h22v7" fill="none" stroke="#d2cde2" stroke-width="5"/>'
        f'<rect x="1096" y="{sy - 48}" width="24" height="22" rx="5" fill="#fff4f8"/>'
        f'<path d="M1096 {sy - 60}q0 -6 6 -6" fill="none" stroke="#ffe6f0" stroke-width="4"/>',
        # round bottle, teal
        f'<path d="M1146 {sy}q-6 0 -6 -8v-36q0 -14 14 -18v-10h16v10q14 4 14 18v36q0 8 -6 8z" fill="#b8ece8" '
        f'stroke="#8fd3cd" stroke-width="3"/>'
        f'<rect x="1152" y="{sy - 80}" width="20" height="12" rx="3" fill="#a2e0da" stroke="#8fd3cd" stroke-width="3"/>'
        f'<circle cx="1162" cy="{sy - 28}" r="9" fill="#f2fffd"/>',
        # spray bottle, violet
        f'<path d="M1196 {sy}q-6 0 -6 -8v-44q0 -10 10 -12h16q10 2 10 12v44q0 8 -6 8z" fill="#dccfff" stroke="#bfaaf2" '
        f'stroke-width="3"/>'
        f'<path d="M1200 {sy - 64}h18v-10h-4l-14 -6h-8v6h8z" fill="#f3f0fa" stroke="#d2cde2" stroke-width="3"/>'
        f'<path d="M1210 {sy - 64}v8" stroke="#d2cde2" stroke-width="3"/>'
        f'<rect x="1198" y="{sy - 40}" width="20" height="16" rx="4" fill="#f6f1ff"/>',
        # a rubber duck
        f'<ellipse cx="1240" cy="{sy - 14}" rx="17" ry="13" fill="#fff0a6" stroke="#f1d773" stroke-width="3"/>'
        f'<circle cx="1236" cy="{sy - 32}" r="10" fill="#fff0a6" stroke="#f1d773" stroke-width="3"/>'
        f'<path d="M1226 {sy - 32}l-8 3l8 3z" fill="#ffc98a" stroke="#f2ad6a" stroke-width="2"/>'
        f'<circle cx="1234" cy="{sy - 35}" r="2" fill="#8c7f9e"/>',
    ]
    add("".join(bottles))
    add(f'<rect x="{sx0}" y="{sy}" width="{sx1 - sx0}" height="12" rx="4" fill="#ead6b9" stroke="#d4bb98" '
        f'stroke-width="3"/>')
    add(f'<rect x="{sx0 + 4}" y="{sy + 2}" width="{sx1 - sx0 - 8}" height="3" rx="1.5" fill="#f7ead6"/>')

    # the tap and the hose on its hook, at the left; the hose runs down to the tap's spout
    add('<g transform="translate(7 9)" opacity=".13">' + "".join(hose_coil(86, 356, "#3f7f7a")) + "</g>")
    add("".join(hose_coil(86, 356)))
    hose = "M176 512C178 580 96 596 68 544C50 508 48 450 60 404"
    add(yard_tap(176, 462))
    add(f'<path d="{hose}" fill="none" stroke="#7fc487" stroke-width="15"/>'
        f'<path d="{hose}" fill="none" stroke="#a8e3ad" stroke-width="9"/>'
        '<rect x="164" y="508" width="24" height="14" rx="4" fill="#9fd8a6" stroke="#7fc487" stroke-width="3"/>')
    # the paving, in perspective, with a soft shade along the wall
    add(f'<rect x="0" y="{FLOOR_TOP}" width="{STAGE_W}" height="{STAGE_H - FLOOR_TOP}" fill="url(#floor)"/>')
    joints = []
    y, step = FLOOR_TOP, 16
    while y < STAGE_H:
        y += step
        step *= 1.45
        if y < STAGE_H:
            joints.append(f"M0 {fmt(y)}H{STAGE_W}")
    vx, vy = VANISH
    for k in range(-7, 8):
        x_top = vx + k * 112
        x_bottom = vx + (x_top - vx) * (STAGE_H - vy) / (FLOOR_TOP - vy)
        joints.append(f"M{fmt(x_top)} {FLOOR_TOP}L{fmt(x_bottom)} {STAGE_H}")
    add(f'<path d="{"".join(joints)}" fill="none" stroke="#e6d3bc" stroke-width="3"/>')
    add(f'<rect x="0" y="{FLOOR_TOP}" width="{STAGE_W}" height="40" fill="url(#floorShade)"/>')
    add(f'<rect x="0" y="{FLOOR_TOP - 3}" width="{STAGE_W}" height="5" fill="#c9c0cf"/>')

    # puddles, and the drain in front of the bicycle
    for cx, cy, rx, ry in [(640, 744, 120, 18), (250, 730, 52, 9), (948, 748, 66, 11)]:
        add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#puddle)"/>'
            f'<path d="M{cx - rx * 0.6} {cy - ry * 0.35}Q{cx - rx * 0.2} {cy - ry * 0.7} {cx + rx * 0.15} '
            f'{cy - ry * 0.55}" fill="none" stroke="#f4fbff" stroke-width="3"/>')
    add('<ellipse cx="640" cy="746" rx="44" ry="11" fill="#cfc8d6" stroke="#b9b0c4" stroke-width="3"/>')
    add('<path d="' + "".join(f"M{640 + dx} {746 - 8 * math.sqrt(max(0, 1 - (dx / 40) ** 2)):.1f}"
                              f"V{746 + 8 * math.sqrt(max(0, 1 - (dx / 40) ** 2)):.1f}"
                              for dx in range(-30, 31, 10)) + '" stroke="#a79db5" stroke-width="3.5"/>')

    # the bucket with foam, at the front left
    add('<ellipse cx="118" cy="708" rx="84" ry="14" fill="url(#soft)"/>')
    add('<path d="M56 620L68 696Q118 712 168 696L180 620z" fill="url(#bucket)" stroke="#e5b84f" stroke-width="3"/>')
    add('<path d="M62 656Q118 668 174 656" fill="none" stroke="#f2c65a" stroke-width="6"/>')
    add('<path d="M60 620Q60 560 118 556Q176 560 176 620" fill="none" stroke="#c9cfe0" stroke-width="5"/>')
    add('<ellipse cx="118" cy="620" rx="62" ry="13" fill="#f7d777" stroke="#e5b84f" stroke-width="3"/>')
    add('<g fill="#ffffff" stroke="#cfe8f7" stroke-width="2.5"><circle cx="84" cy="612" r="14"/>'
        '<circle cx="106" cy="604" r="17"/><circle cx="132" cy="606" r="15"/><circle cx="154" cy="614" r="12"/>'
        '<circle cx="120" cy="614" r="12"/><circle cx="176" cy="600" r="6"/><circle cx="64" cy="596" r="5"/></g>')
    add('<path d="M74 640L82 690" fill="none" stroke="#fff3c4" stroke-width="5"/>')

    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 768" stroke-linecap="round" '
            'stroke-linejoin="round">\n  <defs>\n    ' + "\n    ".join(defs) + "\n  </defs>\n  "
            + "\n  ".join(out) + "\n</svg>\n")


# ---- the clips -----------------------------------------------------------------------------------------------

def clips():
    spray_pictures = [f"tools/shower-spray-{i + 1:02d}.svg" for i in range(SPRAY_FRAMES)]
    x0, y0, w, h = spray_view()
    mask = [x0 - 4, y0 - 4, w + 8, h + 8]
    return {
        "Sponge": {
            "note": "Follows the finger on the sponge screen; (0, 0) is the middle of the sponge.",
            "stops": "all",
            "layers": [{"picture": "tools/sponge.svg"}],
        },
        "ShowerSpray": {
            "note": "The shower's water, looping. Every frame holds the whole cone as one solid fill, which is "
                    "what the shower's wash test hits.",
            "layers": [{"pictures": spray_pictures}],
        },
        "Shower": {
            "note": "Follows the finger on the rinse screen; (0, 0) is the middle of where the water lands, the "
                    "head above it. Code fades b by its alpha.",
            "stops": "all",
            "layers": [
                {"name": "maskRect", "rect": mask},
                {"name": "b", "clip": "ShowerSpray", "mask": "maskRect"},
                {"picture": "tools/shower-head.svg"},
            ],
        },
        "Towel": {
            "note": "Follows the finger on the towel screen; (0, 0) is the middle of the towel. innerCircle is the "
                    "wiping area that code measures.",
            "stops": "all",
            "layers": [
                {"picture": "tools/towel.svg"},
                {"name": "innerCircle", "ellipse": [-65, -50, 130, 100], "color": "#ffffff", "alpha": 0},
            ],
        },
        "Dryer": {
            "note": "(0, 0) is the middle of the grip. Code hides the warm air, circle, by its alpha.",
            "stops": "all",
            "layers": [
                {"name": "circle", "picture": "tools/dryer-air.svg", "x": DRYER_MOUTH_X - 12, "y": DRYER_BODY_Y},
                {"picture": "tools/dryer.svg"},
            ],
        },
    }


def main():
    write(WASH / "wash-yard.svg", yard_svg())
    write(TOOLS / "sponge.svg", sponge_svg())
    write(TOOLS / "shower-head.svg", shower_head_svg())
    for frame in range(SPRAY_FRAMES):
        write(TOOLS / f"shower-spray-{frame + 1:02d}.svg", shower_spray_svg(frame))
    write(TOOLS / "towel.svg", towel_svg())
    write(TOOLS / "dryer.svg", dryer_svg())
    write(TOOLS / "dryer-air.svg", dryer_air_svg())
    write(WASH / "wash_tools.clips.json", clips_text(clips()))


if __name__ == "__main__":
    main()
