#!/usr/bin/python3
"""Draws bicycle models 11 to 14 (unicorn, dinosaur, racing car, ladybird) into assets/art/bicycles/models/.

It builds on the pieces of draw_models.py: painted tubes and solids whose union is the body, chrome
hardware, mud, scrub silhouette and points. The animals' heads sit on top of the head tube like a hobby
horse, with the stem behind them; their horns, manes, tails and plates are details over the paint.

Run it with the system's Python 3 and python3-shapely; then run make_bicycles.py.
"""
import math
import pathlib
import sys

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from draw_models import (arc, CHROME, CREAM, CRANK, FRONT_HUB, GRIPS, PLUM, REAR_HUB, SADDLE, Model, Painted, Tube,
                         along, bolt, chrome, cubic, drive_back, extra, fenders, grip, hardware, line_data, metal,
                         path_data, pedal, quad, NEAR_PEDAL, FAR_PEDAL)

GUARD_BOX = Polygon([(312, 245), (612, 245), (612, 355), (312, 355)])  # where a chain guard item lies
SADDLE_BOX = Polygon([(365, -40), (545, -40), (545, 40), (365, 40)])
BAR_TOY_BOX = Point(262, -110).buffer(40)
FENDER_TOP_BOX = Polygon([(560, 40), (640, 40), (640, 132), (560, 132)])
NEAR_PEDAL_BOX = Polygon([(240, 280), (320, 280), (320, 320), (240, 320)])
# Items and the near pedal lie over the body and hide its paint there.
ITEMS = [GUARD_BOX, SADDLE_BOX, BAR_TOY_BOX, FENDER_TOP_BOX, NEAR_PEDAL_BOX]

GLOSS = 'fill="none" stroke="#fff" stroke-opacity=".8" stroke-linecap="round"'


def ellipse(centre, rx, ry, angle=0):
    return affinity.rotate(affinity.scale(Point(centre).buffer(1, resolution=32), rx, ry), angle, origin=centre)


def gloss(points, width=6):
    return f'<path d="{line_data(points)}" {GLOSS} stroke-width="{width}"/>'


def outlined(d, colour, width=5, extra_attrs=""):
    return f'<path d="{d}" fill="{colour}" stroke="{PLUM}" stroke-width="{width}" {extra_attrs}/>'


def strand(points, colour, width):
    """A thick soft lock of hair: a plum stroke under a coloured one."""
    d = line_data(points)
    return (f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="{width + 10}"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}"/>')


def strand_shape(points, width):
    return LineString(points).buffer(width / 2 + 5)


def eye(centre, radius=10, look=(-2, 0)):
    x, y = centre
    return (f'<ellipse cx="{x}" cy="{y}" rx="{radius * 1.05:.1f}" ry="{radius * 1.25:.1f}" fill="#fff" '
            f'stroke="{PLUM}" stroke-width="4"/>'
            f'<ellipse cx="{x + look[0]}" cy="{y + look[1] + 1}" rx="{radius * .7:.1f}" ry="{radius * .9:.1f}" '
            f'fill="{PLUM}"/><circle cx="{x + look[0] - radius * .3:.1f}" cy="{y + look[1] - radius * .35:.1f}" '
            f'r="{radius * .3:.1f}" fill="#fff"/>')


def blush(centre, rx=11, ry=6):
    return f'<ellipse cx="{centre[0]}" cy="{centre[1]}" rx="{rx}" ry="{ry}" fill="#ff8fb9" fill-opacity=".85"/>'


def smile(points, width=5):
    return f'<path d="{line_data(points)}" fill="none" stroke="{PLUM}" stroke-width="{width}"/>'


def hobby_stem(top=(226, -86)):
    """The stem rises behind the animal's head and the bar comes out behind its mane to the grips."""
    bar = quad(top, (250, -104), (GRIPS[0] + 10, GRIPS[1] + 1))
    return hardware([metal([(192, 20), top], 20), metal(bar, 14)])


def plain_stem():
    bar = cubic((180, 10), (176, -70), (214, -112), (262, -104))
    return metal(bar + [(GRIPS[0] + 10, GRIPS[1] + 1)], 14)


def drive(ring=True, ring_colour="#ffd23f", pedal_colour="#9d6bff"):
    """Near crank arm and pedal, with the chain ring unless the body hides the chain."""
    x, y = CRANK
    ring_svg = (f'<circle cx="{x}" cy="{y}" r="36" fill="{ring_colour}" stroke="{PLUM}" stroke-width="5"/>'
                f'<circle cx="{x}" cy="{y}" r="24" fill="none" stroke="{PLUM}" stroke-opacity=".35" '
                f'stroke-width="4" stroke-dasharray="5 6"/>\n') if ring else ""
    return ring_svg + chrome([CRANK, NEAR_PEDAL], 14) + pedal(NEAR_PEDAL, pedal_colour) + bolt(CRANK, 12, "#fff")


def back_drive():
    return hardware([extra(drive_back(), LineString([CRANK, FAR_PEDAL, REAR_HUB]).buffer(40))])


def frame_tubes(seat_t, widths=(42, 40, 28, 26)):
    seat_top = along(CRANK, SADDLE, seat_t)
    down, seat, chain, stay = widths
    return [
        Tube(cubic((172, 100), (196, 236), (268, 298), CRANK), down),  # down tube
        Tube([CRANK, seat_top], seat),  # seat tube
        Tube([CRANK, REAR_HUB], chain),  # chain stay
        Tube([along(CRANK, SADDLE, seat_t - 0.05), REAR_HUB], stay),  # seat stay
    ]


# ---- 11: unicorn -------------------------------------------------------------------------------------------

HEAD_GROW = 1.25  # the unicorn's head is drawn small and grown about its neck, so it reads at a glance
HEAD_ORIGIN = (205, -60)
HEAD_SHIFT = (0, 18)


def grown(shape):
    return affinity.translate(affinity.scale(shape, HEAD_GROW, HEAD_GROW, origin=HEAD_ORIGIN), *HEAD_SHIFT)


def grown_svg(text):
    ox, oy = HEAD_ORIGIN
    tx, ty = ox * (1 - HEAD_GROW) + HEAD_SHIFT[0], oy * (1 - HEAD_GROW) + HEAD_SHIFT[1]
    return f'<g transform="translate({tx:.2f} {ty:.2f}) scale({HEAD_GROW})">{text}</g>'


def unicorn():
    """11: a unicorn: its head with a golden horn and a rainbow mane on the head tube, its tail behind the saddle."""
    colour = "#9d6bff"
    head = unary_union([ellipse((196, -86), 46, 36, -24), ellipse((148, -58), 33, 26, -10)])
    neck = Polygon([(168, -64), (236, -96), (222, 44), (174, 44)]).buffer(6)
    ear = Polygon([(206, -114), (222, -150), (234, -108)]).buffer(5)
    root = (484, 98)
    tubes = [
        Tube([(190, 14), (168, 118)], 50),  # head tube
        Tube(cubic((196, 40), (262, 112), (344, 122), along(CRANK, SADDLE, 0.66)), 34),  # swooping back
        Tube([along(CRANK, SADDLE, 0.64), root], 22, gloss=False),  # tail holder
    ] + frame_tubes(0.66)
    solids = [grown(unary_union([head, neck, ear])), Point(CRANK).buffer(30), Point(REAR_HUB).buffer(16)]
    horn_pts = [(170, -116), (194, -124), (160, -168)]
    horn = outlined(line_data(horn_pts) + "Z", "#ffd23f") + "".join(
        smile([along((170, -116), (160, -168), t), along((194, -124), (160, -168), t + 0.1)], 4)
        for t in (0.2, 0.45, 0.68))
    mane_colours = ["#ff5d9e", "#ffd23f", "#27c8c0", "#ff5d9e", "#ffd23f", "#27c8c0"]
    mane, mane_shapes = "", []
    for i, c in enumerate(mane_colours):
        t = i / (len(mane_colours) - 1)
        top = along((220, -124), (232, 8), t)
        lock = cubic(top, (top[0] + 20, top[1] + 8), (top[0] + 20, top[1] + 26), (top[0] + 14, top[1] + 42), 12)
        mane += strand(lock, c, 20)
        mane_shapes.append(strand_shape(lock, 20))
    forelock = cubic((204, -122), (180, -128), (168, -110), (172, -100), 10)
    mane += strand(forelock, "#ff5d9e", 14)
    tail_locks = [
        (cubic(root, (556, 84), (548, 170), (590, 226), 20), "#ff5d9e"),
        (cubic(root, (530, 110), (514, 180), (548, 240), 20), "#ffd23f"),
        (cubic(root, (580, 70), (576, 140), (622, 176), 20), "#27c8c0"),
    ]
    tail = "".join(strand(p, c, 22) for p, c in tail_locks)
    tail_shapes = [strand_shape(p, 22) for p, _ in tail_locks]
    face = (eye((186, -88), 10) + blush((168, -62)) + smile(quad((126, -42), (140, -34), (156, -44))) +
            f'<circle cx="{124}" cy="{-62}" r="4" fill="{PLUM}"/>' +
            gloss(cubic((150, -82), (164, -98), (190, -118), (210, -116), 10), 5))
    details = grown_svg(mane + horn + face) + tail + "\n"
    head_covers = [grown(s) for s in mane_shapes + [Point(186, -88).buffer(16), Polygon(horn_pts).buffer(6),
                                                    LineString(quad((126, -42), (140, -34), (156, -44))).buffer(6)]]
    covers = head_covers + tail_shapes
    body = Painted(tubes, colour, solids, details=details, covers=covers + ITEMS)
    guard = fenders((200, 340), (196, 338), 44, "#ff5d9e")
    stem_svg, stem_shapes = hobby_stem()
    front = hardware([
        metal([(172, 96), FRONT_HUB], 24),  # fork
        metal([along(CRANK, SADDLE, 0.64), SADDLE], 16),  # seat post
        metal([(250, -96), (GRIPS[0] + 10, GRIPS[1] + 1)], 14),  # the bar where it leaves the mane
        extra(drive(pedal_colour="#ff5d9e") + bolt(FRONT_HUB, 11, "#ffd23f") + bolt(REAR_HUB, 11, "#ffd23f") +
              grip("#ffd23f"), Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back = back_drive()
    back = (back[0] + stem_svg, back[1] + stem_shapes)
    shapes = back[1] + front[1] + head_covers + tail_shapes
    return Model(11, "unicorn", body, guard, back, front, shapes, seed=111)


# ---- 12: dinosaur ------------------------------------------------------------------------------------------

def tapered(points, start_width, end_width):
    """A tail: circles along a line that shrink towards its tip, as one smooth shape."""
    n = len(points) - 1
    return unary_union([Point(p).buffer((start_width + (end_width - start_width) * i / n) / 2)
                        for i, p in enumerate(points)] + [LineString(points[i:i + 2]).buffer(
                            (start_width + (end_width - start_width) * (i + 1) / n) / 2) for i in range(n)])


def plates(points, widths, heights, colours, top_side=True):
    """Rounded plates standing on a line, leaning out along its upper normal."""
    svg_out, shapes = "", []
    for i, (w, h) in enumerate(zip(widths, heights)):
        a, b = points[i]
        # The line's direction at this plate decides where "out" is.
        j = min(i * 0 + 1, 1)
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1
        nx, ny = dy / length, -dx / length
        if ny > 0:
            nx, ny = -nx, -ny
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        base = (mid[0] - nx * 6, mid[1] - ny * 6)
        tip = (mid[0] + nx * h, mid[1] + ny * h)
        left = (base[0] - dx / length * w / 2, base[1] - dy / length * w / 2)
        right = (base[0] + dx / length * w / 2, base[1] + dy / length * w / 2)
        plate = Polygon([left, tip, right]).buffer(w * 0.18, resolution=10)
        c = colours[i % len(colours)]
        shine = along(base, tip, 0.55)
        svg_out += outlined(path_data(plate), c) + (
            f'<circle cx="{shine[0] - nx * 2 - dx / length * w * .15:.1f}" '
            f'cy="{shine[1] - ny * 2 - dy / length * w * .15:.1f}" r="{w * .08:.1f}" fill="#fff" fill-opacity=".7"/>')
        shapes.append(plate.buffer(3))
    return svg_out, shapes


def top_edge(points, width, ts):
    """Pairs of points on the upper edge of a tube, at the given fractions of its centre line."""
    line = LineString(points)
    pairs = []
    for t in ts:
        a = line.interpolate(max(0, t - 0.02), normalized=True)
        b = line.interpolate(min(1, t + 0.02), normalized=True)
        dx, dy = b.x - a.x, b.y - a.y
        length = math.hypot(dx, dy) or 1
        nx, ny = dy / length, -dx / length
        if ny > 0:
            nx, ny = -nx, -ny
        off = width / 2
        pairs.append(((a.x + nx * off, a.y + ny * off), (b.x + nx * off, b.y + ny * off)))
    return pairs


def dinosaur():
    """12: a dinosaur: a friendly head on the head tube, rounded plates along its arched back and up its tail."""
    colour = "#5cd65c"
    head = unary_union([ellipse((178, -84), 60, 42, -8), Point(120, -70).buffer(34), Point(196, -112).buffer(20)])
    neck = Polygon([(166, -56), (224, -70), (220, 44), (174, 44)]).buffer(6)
    back_line = cubic((196, 34), (256, -24), (360, 0), along(CRANK, SADDLE, 0.7))
    tail_line = cubic(along(CRANK, SADDLE, 0.7), (540, 120), (610, 50), (684, -40), 20)
    tubes = [Tube([(190, 14), (168, 118)], 50), Tube(back_line, 40)] + frame_tubes(0.7)
    tail = tapered(tail_line, 62, 16)
    solids = [head, neck, tail, Point(CRANK).buffer(30), Point(REAR_HUB).buffer(16)]
    ts = [0.2, 0.36, 0.52, 0.68, 0.84]
    back_pairs = top_edge(back_line, 40, ts)
    tail_pairs = top_edge(tail_line, 48, [0.14, 0.36, 0.57, 0.76])
    neck_pairs = [((226, -52), (224, -22)), ((224, -10), (222, 20))]
    colours = ["#ffa630", "#ffd23f"]
    neck_svg, neck_shapes = plates(neck_pairs, [30, 30], [26, 24], colours[::-1])
    back_svg, back_shapes = plates(back_pairs, [44, 48, 50, 46, 40], [34, 40, 42, 38, 30], colours)
    tail_svg, tail_shapes = plates(tail_pairs, [34, 30, 24, 18], [28, 24, 18, 14], colours[::-1])
    face = (eye((192, -96), 13, (-3, 0)) + blush((160, -62), 13, 7) +
            smile(cubic((92, -58), (112, -40), (150, -40), (176, -56))) +
            f'<circle cx="98" cy="-86" r="4.5" fill="{PLUM}"/><circle cx="112" cy="-90" r="4.5" fill="{PLUM}"/>' +
            gloss(cubic((104, -96), (130, -118), (160, -124), (178, -124), 10), 6) +
            "".join(f'<circle cx="{x + dx:.1f}" cy="{y + dy:.1f}" r="{r}" fill="#2fa344" fill-opacity=".55"/>'
                    for (x, y), dx, dy, r in ((back_line[10], -4, 6, 7), (back_line[16], 4, 4, 9),
                                              (back_line[22], 0, 8, 6), (tail_line[6], 0, 4, 7),
                                              (tail_line[11], 0, 2, 5))))
    details = neck_svg + back_svg + tail_svg + face + "\n"
    covers = [Point(192, -96).buffer(20), LineString(cubic((92, -58), (112, -40), (150, -40), (176, -56))).buffer(8),
              Point(105, -88).buffer(14)] + neck_shapes + back_shapes + tail_shapes + ITEMS
    body = Painted(tubes, colour, solids, details=details, covers=covers)
    # The plates stand on the body, so the body's outline must not run over them: draw them above it.
    guard = fenders((200, 340), (196, 338), 44, "#27c8c0")
    stem_svg, stem_shapes = hobby_stem()
    front = hardware([
        metal([(172, 96), FRONT_HUB], 24),  # fork
        metal([along(CRANK, SADDLE, 0.66), SADDLE], 16),  # seat post
        extra(drive(True, "#ffa630", "#ffd23f") + bolt(FRONT_HUB, 11, "#ffd23f") + bolt(REAR_HUB, 11, "#ffd23f") +
              grip("#ffa630"), Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back = back_drive()
    back = (back[0] + stem_svg, back[1] + stem_shapes)
    shapes = back[1] + front[1] + neck_shapes + back_shapes + tail_shapes
    return Model(12, "dinosaur", body, guard, back, front, shapes, seed=121)


# ---- 13: racing car ----------------------------------------------------------------------------------------

def smooth(points, radius=18):
    """A moulded outline: the polygon with every corner, inner and outer, rounded off."""
    closed = Polygon(points).buffer(radius, resolution=16).buffer(-radius, resolution=16)
    return closed.buffer(-radius, resolution=16).buffer(radius, resolution=16)


def racing_car():
    """13: a racing car body over the frame: long low nose, cockpit and roll bar, a flat side for the guard."""
    colour = "#ffa630"
    top = (cubic((138, 252), (180, 206), (260, 172), (330, 160), 16) +
           cubic((330, 160), (340, 150), (350, 140), (372, 140), 6) +
           cubic((372, 140), (420, 146), (470, 150), (490, 150), 6) +
           cubic((490, 150), (500, 108), (548, 104), (560, 150), 10) +
           cubic((560, 150), (600, 156), (628, 160), (640, 180), 8))
    bottom = [(654, 214), (658, 300), (640, 352), (600, 370), (300, 372), (200, 324), (136, 268)]
    shell = smooth(top + bottom, 24)
    head_strut = LineString([(170, 110), (206, 190)]).buffer(24)
    wing = unary_union([smooth(quad((628, 100), (690, 84), (748, 92)) + [(748, 118), (632, 124)], 10),
                        LineString([(688, 112), (652, 200)]).buffer(16)])
    tubes = [Tube([(190, 14), (168, 118)], 50)]
    solids = [shell, head_strut, wing]
    stripe = LineString(cubic((168, 240), (240, 200), (300, 186), (610, 190), 24)).buffer(9, cap_style=2)
    stripe = stripe.intersection(shell.buffer(-8)).difference(Point(250, 250).buffer(40))
    windscreen = outlined("M316 164Q330 100 372 100Q392 104 398 142Z", "#bfe9ff", 5) + gloss(quad((334, 146), (340, 118), (362, 112)), 5)
    roundel = (f'<circle cx="250" cy="250" r="34" fill="{CREAM}" stroke="{PLUM}" stroke-width="5"/>'
               + star_path((250, 251), 22, "#ff5d9e"))
    lamp = (f'<ellipse cx="172" cy="236" rx="14" ry="11" fill="#ffd23f" stroke="{PLUM}" stroke-width="4"/>'
            f'<path d="M165 232a7 7 0 0 1 6-4" fill="none" stroke="#fff" stroke-width="3"/>')
    vents = "".join(f'<path d="M{x} 318l14 -22" stroke="{PLUM}" stroke-width="6" stroke-opacity=".45"/>'
                    for x in (196, 212, 228))
    details = (f'<path d="{path_data(stripe)}" fill="{CREAM}" stroke="{PLUM}" stroke-width="3"/>' + windscreen +
               roundel + lamp + vents + gloss(cubic((176, 214), (220, 190), (262, 178), (310, 172), 12), 7) +
               gloss(cubic((504, 136), (512, 120), (530, 114), (544, 120), 8), 5) + "\n")
    covers = [stripe.buffer(3), Point(250, 250).buffer(38), Point(172, 236).buffer(16),
              Polygon([(310, 94), (402, 94), (402, 166), (310, 166)])] + ITEMS
    body = Painted(tubes, colour, solids, details=details, covers=covers)
    guard = fenders((196, 346), (290, 340), 50, "#9d6bff")
    pipes = "".join(chrome([(620, y), (672, y + 6)], 12) for y in (290, 318))
    front = hardware([
        metal([(172, 96), FRONT_HUB], 24),  # fork
        plain_stem(),
        metal([(448, 148), SADDLE], 16),  # seat post
        extra(pipes, LineString([(620, 290), (672, 330)]).buffer(24)),
        extra(drive(False, pedal_colour="#27c8c0") + bolt(FRONT_HUB, 11, "#ffd23f") +
              grip("#27c8c0"), Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back = back_drive()
    return Model(13, "racing car", body, guard, back, front, back[1] + front[1], seed=131)


def star_path(centre, radius, colour, angle=0):
    x, y = centre
    points = [(x + (radius if i % 2 == 0 else radius * .45) * math.cos(math.radians(angle - 90 + 36 * i)),
               y + (radius if i % 2 == 0 else radius * .45) * math.sin(math.radians(angle - 90 + 36 * i)))
              for i in range(10)]
    return outlined(line_data(points) + "Z", colour, 4)


# ---- 14: ladybird ------------------------------------------------------------------------------------------

def dome(centre, rx, ry, power=2.6, steps=80):
    """The upper half of a superellipse: a shell with a broad, gently rounded top."""
    cx, cy = centre
    points = []
    for i in range(steps + 1):
        a = math.pi * i / steps
        c, s = math.cos(a), math.sin(a)
        points.append((cx + rx * math.copysign(abs(c) ** (2 / power), c), cy - ry * abs(s) ** (2 / power)))
    return points


def ladybird():
    """14: a ladybird: a big spotted shell over the frame with a round head and feelers at the front."""
    colour = "#ff5d9e"
    rim = dome((500, 304), 250, 182)
    shell = smooth(rim, 20)
    tubes = [Tube([(190, 14), (168, 118)], 50), Tube(cubic((176, 96), (200, 180), (236, 220), (280, 236)), 44)]
    solids = [shell]
    spots = [((410, 180), 26), ((520, 156), 22), ((640, 220), 24), ((330, 260), 20), ((470, 250), 18),
             ((700, 280), 14), ((560, 240), 14)]
    spot_svg = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{PLUM}"/>'
                       f'<circle cx="{x - r * .35:.1f}" cy="{y - r * .35:.1f}" r="{r * .22:.1f}" fill="#fff" '
                       f'fill-opacity=".35"/>' for (x, y), r in spots)
    seam = smooth_line(cubic((290, 298), (300, 200), (360, 140), (430, 126), 16))
    head = (f'<circle cx="248" cy="248" r="60" fill="#62557f" stroke="{PLUM}" stroke-width="5"/>'
            + eye((224, 236), 15, (-3, 0)) + eye((258, 232), 12, (-3, 0)) + blush((208, 266), 10, 6)
            + smile(quad((200, 280), (214, 294), (236, 288)))
            + gloss(cubic((206, 216), (216, 202), (232, 194), (248, 192), 8), 5))
    feelers = "".join(strand(cubic(s, c1, c2, e, 12), "#62557f", 6) +
                      f'<circle cx="{e[0]}" cy="{e[1]}" r="10" fill="#62557f" stroke="{PLUM}" stroke-width="5"/>'
                      for s, c1, c2, e in (((226, 194), (216, 164), (198, 154), (188, 134)),
                                           ((256, 190), (262, 160), (256, 144), (250, 122))))
    details = (spot_svg + seam + feelers + head +
               gloss(cubic((300, 210), (330, 160), (380, 136), (440, 130), 14), 8) + "\n")
    spot_shapes = [Point(c).buffer(r + 3) for c, r in spots]
    covers = spot_shapes + [Point(248, 248).buffer(64)] + ITEMS
    body = Painted(tubes, colour, solids, details=details, covers=covers)
    guard = Painted([Tube(arc(FRONT_HUB, 169, 200, 340), 44), Tube(arc(REAR_HUB, 169, 205, 238), 44)], "#ffd23f")
    front = hardware([
        metal([(172, 96), FRONT_HUB], 24),  # fork
        plain_stem(),
        metal([(447, 126), SADDLE], 16),  # seat post
        extra(drive(pedal_colour="#9d6bff") + bolt(FRONT_HUB, 11, "#ffd23f") +
              grip("#9d6bff"), Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back = back_drive()
    shapes = back[1] + front[1] + [Point(248, 248).buffer(64), Point(196, 140).buffer(30)]
    return Model(14, "ladybird", body, guard, back, front, shapes, seed=141)


def smooth_line(points):
    return f'<path d="{line_data(points)}" fill="none" stroke="{PLUM}" stroke-width="5" stroke-opacity=".55"/>'


MODELS = [unicorn, dinosaur, racing_car, ladybird]


def main():
    for make in MODELS:
        model = make()
        model.write()
        print(f"drew model {model.number:02d} ({model.name})")


if __name__ == "__main__":
    main()
