#!/usr/bin/python3
"""Draws bicycle models 06 to 10 as the picture files of assets/art/bicycles/models/NN/.

It builds on the tubes, chrome and mud of draw_models.py, so that every model shares one hand.
Run it with the system's Python 3 and python3-shapely, from anywhere; then run make_bicycles.py.
"""
import math

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import unary_union

from draw_models import (CHROME, path_data, CHROME_SHADE, CRANK, CREAM, FAR_PEDAL, FRONT_HUB, GRIPS, PLUM, REAR_HUB,
                         SADDLE, TYRE, Model, Painted, Tube, along, bolt, chrome, chrome_shape, cubic,
                         drive_back, drive_front, extra, fenders, grip, hardware, hub_caps, line_data, metal,
                         quad, seat_post, star)

GROUND = 453
LEATHER = "#a8643a"
LEATHER_DARK = "#7a4326"
LEATHER_LIGHT = "#d99a66"


def back_drive():
    return hardware([extra(drive_back(), LineString([CRANK, FAR_PEDAL, REAR_HUB]).buffer(40))])


def ellipse(centre, rx, ry, angle=0):
    shape = affinity.scale(Point(centre).buffer(1, resolution=32), rx, ry)
    return affinity.rotate(shape, angle, origin=centre)


# ---- 06 chopper --------------------------------------------------------------------------------------------

FLAME = ("M-64 4Q-66-26-30-30Q0-32 34-52Q24-32 46-30Q76-30 104-44Q88-22 92-12Q112-8 130 2"
         "Q104 8 94 16Q104 30 108 46Q76 30 56 30Q34 40 6 48Q14 34 4 30Q-36 34-64 4Z")


def flames(origin, scale, angle):
    """A flame sticker whose pointed tongues lick backwards (to the right), yellow inside orange."""
    x, y = origin
    return (f'<g transform="translate({x} {y}) rotate({angle}) scale({scale})">'
            f'<path d="{FLAME}" fill="#ff7a3d" stroke="{PLUM}" stroke-width="{4.5 / scale:.1f}"/>'
            f'<path d="{FLAME}" fill="#ffd23f" transform="translate(-18 2) scale(.62)"/>'
            f'<path d="{FLAME}" fill="#fff6c2" transform="translate(-30 2) scale(.3)"/></g>\n')


def chopper():
    """06: a chopper with a long raked fork, a tall ape-hanger bar, a tank with flames and a sissy bar."""
    colour = "#27c8c0"
    head_top, head_bottom = (240, 22), (200, 98)
    seat_top = along(CRANK, SADDLE, 0.72)
    top = cubic((236, 34), (300, 40), (360, 80), seat_top)
    low = cubic((202, 90), (214, 230), (270, 300), CRANK)
    tubes = [
        Tube([head_top, head_bottom], 48),  # raked head tube
        Tube(top, 36),  # top tube under the tank
        Tube(low, 44),  # long low down tube
        Tube([CRANK, seat_top], 38),  # seat tube
        Tube([CRANK, REAR_HUB], 28),  # chain stay
        Tube([along(CRANK, SADDLE, 0.66), REAR_HUB], 26),  # seat stay
    ]
    tank = ellipse((318, 52), 88, 44, 12)
    solids = [tank, Point(CRANK).buffer(30), Point(REAR_HUB).buffer(16)]
    tank_gloss = ('<path d="M256 22q36-22 86-8" fill="none" stroke="#fff" stroke-opacity=".85" '
                  'stroke-width="8"/><path d="M362 22q10 4 14 10" fill="none" stroke="#fff" '
                  'stroke-opacity=".85" stroke-width="7"/>\n')
    stickers = tank_gloss + flames((304, 60), 0.78, 12) + flames((236, 204), 0.4, 66)
    covers = [ellipse((318, 60), 76, 30, 12), Point(236, 208).buffer(28)]
    body = Painted(tubes, colour, solids, details=stickers, covers=covers)
    guard = fenders((206, 300), (198, 330), 42, "#ff5d9e")
    # Ape-hanger: up from the stem in a tall rise, then back to the grips.
    bar = cubic((246, 14), (236, -60), (236, -126), (262, -110)) + [(GRIPS[0] + 12, GRIPS[1] + 2)]
    fork_top = along(head_bottom, head_top, 0.25)
    # The sissy bar rises from the rear hub behind the seat and loops over.
    sissy = cubic(REAR_HUB, (566, 160), (560, 30), (560, -30)) + cubic((560, -30), (560, -100), (480, -100),
                                                                      (482, -30))[1:] + [(490, 10)]
    brace = [(484, -20), (558, -20)]
    front = hardware([
        metal([fork_top, FRONT_HUB], 26),  # the long raked fork
        metal([along(fork_top, FRONT_HUB, 0.1), along(fork_top, FRONT_HUB, 0.13)], 32),  # fork crown
        metal([(head_top[0] + 2, head_top[1] - 4), (248, 8)], 26),  # top of the steerer
        metal(bar, 15),
        seat_post(along(CRANK, SADDLE, 0.68), 16),
        extra(drive_front("#ffd23f", "#ff5d9e") + hub_caps("#ffa630") + grip("#ff5d9e", 4),
              Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back_svg, back_shapes = back_drive()
    back = (chrome(brace, 10) + chrome(sissy, 16) + back_svg, back_shapes + [chrome_shape(sissy, 16)])
    # The mudguard decoration moves back, clear of the sissy bar.
    return Model(6, "chopper", body, guard, back, front, back[1] + front[1], extra={"fenderTop": [26, 6]}, seed=66)


# ---- 07 cargo bike -----------------------------------------------------------------------------------------

def cargo():
    """07: a cargo bike with a long open box frame over the front wheel, below the basket."""
    colour = "#ffa630"
    seat_top = along(CRANK, SADDLE, 0.72)
    box_top, box_bottom, box_left, box_right = 72, 146, -62, 196
    tubes = [
        Tube([(206, 10), (190, 120)], 50),  # head tube
        Tube([(202, 36), seat_top], 36),  # top tube
        Tube([(194, 104), CRANK], 46),  # down tube
        Tube([CRANK, seat_top], 40),  # seat tube
        Tube([CRANK, REAR_HUB], 30),  # chain stay
        Tube([along(CRANK, SADDLE, 0.66), REAR_HUB], 26),  # seat stay
        # The box frame: two rails, posts at the ends and a stay down to the fork crown.
        Tube([(box_left, box_top), (box_right, box_top)], 22),
        Tube([(box_left, box_bottom), (box_right, box_bottom)], 26),
        Tube([(box_left, box_top), (box_left - 6, box_bottom)], 24),
        Tube([(box_right - 4, box_top), (box_right - 8, box_bottom)], 22),
    ]
    solids = [Point(CRANK).buffer(30), Point(REAR_HUB).buffer(16)]
    # Cream slats fill the box; a parcel with a star peeks out of it.
    slats = "".join(f'<rect x="{x}" y="{box_top + 14}" width="46" height="{box_bottom - box_top - 28}" rx="8" '
                    f'fill="{CREAM}" stroke="{PLUM}" stroke-width="4"/>'
                    f'<path d="M{x + 10} {box_top + 24}v{box_bottom - box_top - 52}" stroke="#fff" '
                    f'stroke-width="5"/><path d="M{x + 40} {box_top + 24}v{box_bottom - box_top - 48}" '
                    f'stroke="#f0dcc0" stroke-width="5"/>' for x in range(box_left + 16, box_right - 40, 58))
    covers = [Polygon([(box_left + 10, box_top + 10), (box_right - 12, box_top + 10),
                       (box_right - 12, box_bottom - 12), (box_left + 10, box_bottom - 12)])]
    body = Painted(tubes, colour, solids, details=slats + "\n", covers=covers)
    guard = fenders((214, 330), (200, 334), 44, "#27c8c0")
    bar = quad((214, -30), (230, -104), (GRIPS[0] + 10, GRIPS[1] + 1))
    front = hardware([
        metal([(194, 100), FRONT_HUB], 26),  # fork
        metal([(206, 12), (214, -30)], 22),  # stem
        metal(bar, 15),
        seat_post(along(CRANK, SADDLE, 0.68), 18),
        extra(drive_front("#27c8c0", "#ffd23f") + hub_caps("#ffd23f") + grip("#27c8c0"),
              Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back = back_drive()
    return Model(7, "cargo", body, guard, back, front, back[1] + front[1], seed=77)


# ---- 08 vintage roadster -----------------------------------------------------------------------------------

def roadster():
    """08: a vintage roadster whose two top tubes curve from the head down to the rear hub, with leather."""
    colour = "#5cd65c"
    seat_top = along(CRANK, SADDLE, 0.74)
    upper = cubic((200, 22), (300, -20), (420, 60), REAR_HUB)
    lower = cubic((194, 70), (290, 40), (400, 110), (560, 270))
    tubes = [
        Tube([(206, -4), (186, 124)], 46),  # tall head tube
        Tube(upper, 26),  # the upper curved top tube, sweeping into the seat stay
        Tube(lower, 26),  # the lower one beside it
        Tube([(190, 112), CRANK], 40),  # down tube
        Tube([CRANK, seat_top], 36),  # seat tube
        Tube([CRANK, REAR_HUB], 26),  # chain stay
    ]
    solids = [Point(CRANK).buffer(28), Point(REAR_HUB).buffer(15)]
    # Gold pinstripes beside the joints and a round head badge.
    pins = "".join(f'<path d="{line_data(seg)}" fill="none" stroke="#ffd23f" stroke-width="4"/>'
                   for seg in (upper[6:13], lower[6:13]))
    badge = (f'<circle cx="197" cy="54" r="17" fill="#ffd23f" stroke="{PLUM}" stroke-width="4"/>'
             f'{star((197, 54), 10, "#ffa630")}')
    covers = [Point(197, 54).buffer(22)]
    body = Painted(tubes, colour, solids, details=pins + badge + "\n", covers=covers)
    guard = fenders((205, 334), (198, 334), 44, CREAM)
    bar = cubic((216, -40), (226, -110), (300, -120), (GRIPS[0] + 14, GRIPS[1] + 4))
    # Chrome stays from the hubs out to the mudguards.
    stay_ends = [(hub, (hub[0] + 150 * math.cos(math.radians(a)), hub[1] + 150 * math.sin(math.radians(a))))
                 for hub, a in ((FRONT_HUB, 320), (FRONT_HUB, 215), (REAR_HUB, 325))]
    fender_stays = "".join(chrome(list(ends), 8) for ends in stay_ends)
    stay_lines = [chrome_shape(list(ends), 8) for ends in stay_ends]
    lamp = (f'<path d="M172 18h24v16h-24z" fill="{CHROME_SHADE}" stroke="{PLUM}" stroke-width="4"/>'
            f'<path d="M168 2a26 26 0 1 0 0 48z" fill="{CHROME}" stroke="{PLUM}" stroke-width="5"/>'
            f'<ellipse cx="150" cy="26" rx="12" ry="22" fill="#ffd23f" stroke="{PLUM}" stroke-width="5"/>'
            f'<path d="M146 12q2-4 6-5" fill="none" stroke="#fff" stroke-width="4"/>\n')
    bag = (f'<path d="M486 50h84q8 0 8 10v40q0 6-6 6h-88q-6 0-6-6v-40q0-10 8-10z" fill="{LEATHER}" '
           f'stroke="{PLUM}" stroke-width="5"/><path d="M482 60h96" stroke="{LEATHER_DARK}" stroke-width="6"/>'
           f'<path d="M500 58v34M552 58v34" stroke="{LEATHER_DARK}" stroke-width="6"/>'
           f'<rect x="494" y="68" width="12" height="10" rx="2" fill="#ffd23f" stroke="{PLUM}" stroke-width="3"/>'
           f'<rect x="546" y="68" width="12" height="10" rx="2" fill="#ffd23f" stroke="{PLUM}" stroke-width="3"/>'
           f'<path d="M490 52h40" stroke="{LEATHER_LIGHT}" stroke-width="4"/>'
           f'<path d="M470 40l20 8" stroke="{LEATHER_DARK}" stroke-width="7"/>\n')
    front = hardware([
        extra(fender_stays, *stay_lines),
        metal([(192, 110), FRONT_HUB], 22),  # fork
        metal([(206, -4), (216, -40)], 18),  # stem
        metal(bar, 14),
        extra(lamp, Point(160, 26).buffer(34)),
        seat_post(along(CRANK, SADDLE, 0.7), 14),
        metal([(470, 112), (610, 112)], 10),  # rear rack, the bag sits on it
        metal([(600, 112), REAR_HUB], 8),  # rack strut down to the hub
        extra(bag, Polygon([(474, 36), (584, 36), (584, 112), (474, 112)])),
        extra(drive_front(CHROME, LEATHER) + hub_caps(CHROME) + grip(LEATHER, 10),
              Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back = back_drive()
    # The mudguard decoration moves back, clear of the rack.
    return Model(8, "roadster", body, guard, back, front, back[1] + front[1], extra={"fenderTop": [56, 19]},
                 seed=88)


# ---- 09 trainer with stabilisers ---------------------------------------------------------------------------

STABILISER_R = 50


def stabiliser(hub, near):
    """A little side wheel on an arm from the rear hub, standing on the ground."""
    x, y = hub
    tyre = TYRE if near else "#4d3f6b"
    arm = [REAR_HUB, (REAR_HUB[0] + 30, REAR_HUB[1] + 24), (x, y)]
    wheel = (f'<g><circle cx="{x}" cy="{y}" r="{STABILISER_R}" fill="{tyre}" stroke="{PLUM}" '
             f'stroke-width="6"/><circle cx="{x}" cy="{y}" r="{STABILISER_R - 16}" fill="{CREAM}" '
             f'stroke="{PLUM}" stroke-width="5"/><circle cx="{x}" cy="{y}" r="{STABILISER_R - 24}" fill="none" '
             f'stroke="#ffd23f" stroke-width="5"/>'
             f'<path d="M{x - 30} {y - 16}a34 34 0 0 1 20-18" fill="none" stroke="#9186ad" stroke-width="5"/>'
             f'{bolt((x, y), 9, "#ff5d9e")}</g>\n')
    shape = unary_union([LineString(arm).buffer(14), Point(hub).buffer(STABILISER_R + 4)])
    return chrome(arm, 12) + wheel, shape


def smiley(centre, radius):
    """A round sun with a smiling face and short rays, the friendly sticker of the trainer."""
    x, y = centre
    rays = "".join(
        f'<path d="M{x + (radius + 4) * math.cos(a):.1f} {y + (radius + 4) * math.sin(a):.1f}'
        f'L{x + (radius + 14) * math.cos(a):.1f} {y + (radius + 14) * math.sin(a):.1f}" stroke="{PLUM}" '
        f'stroke-width="10"/><path d="M{x + (radius + 4) * math.cos(a):.1f} {y + (radius + 4) * math.sin(a):.1f}'
        f'L{x + (radius + 14) * math.cos(a):.1f} {y + (radius + 14) * math.sin(a):.1f}" stroke="#ffd23f" '
        f'stroke-width="5"/>' for a in (math.radians(d) for d in range(0, 360, 45)))
    r = radius
    return (rays + f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffd23f" stroke="{PLUM}" stroke-width="4"/>'
            f'<ellipse cx="{x - r * .34:.1f}" cy="{y - r * .16:.1f}" rx="{r * .12:.1f}" ry="{r * .17:.1f}" '
            f'fill="{PLUM}"/><ellipse cx="{x + r * .34:.1f}" cy="{y - r * .16:.1f}" rx="{r * .12:.1f}" '
            f'ry="{r * .17:.1f}" fill="{PLUM}"/>'
            f'<ellipse cx="{x - r * .58:.1f}" cy="{y + r * .22:.1f}" rx="{r * .18:.1f}" ry="{r * .11:.1f}" '
            f'fill="#ff8f8f"/><ellipse cx="{x + r * .58:.1f}" cy="{y + r * .22:.1f}" rx="{r * .18:.1f}" '
            f'ry="{r * .11:.1f}" fill="#ff8f8f"/>'
            f'<path d="M{x - r * .32:.1f} {y + r * .18:.1f}q{r * .32:.1f} {r * .34:.1f} {r * .64:.1f} 0" '
            f'fill="none" stroke="{PLUM}" stroke-width="4"/>\n')


def trainer():
    """09: a first bike with a low, round frame, a big smiling sun and stabilisers behind the rear wheel."""
    colour = "#9d6bff"
    seat_top = along(CRANK, SADDLE, 0.62)
    loop = cubic((186, 60), (196, 240), (300, 250), CRANK)
    tubes = [
        Tube([(200, 0), (182, 118)], 52),  # head tube
        Tube(loop, 50),  # one fat low tube, easy to step over
        Tube(cubic((196, 50), (260, 130), (330, 150), along(CRANK, SADDLE, 0.52)), 30),  # a small upper tube
        Tube([CRANK, seat_top], 42),  # seat tube
        Tube([CRANK, REAR_HUB], 30),  # chain stay
        Tube([along(CRANK, SADDLE, 0.56), REAR_HUB], 28),  # seat stay
    ]
    solids = [Point(CRANK).buffer(32), Point(REAR_HUB).buffer(17)]
    face_at = loop[13]
    body = Painted(tubes, colour, solids, details=smiley(face_at, 34), covers=[Point(face_at).buffer(50)])
    guard = fenders((206, 334), (200, 320), 46, "#ffd23f")
    bar = quad((214, -40), (236, -110), (GRIPS[0] + 10, GRIPS[1] + 1))
    near_hub = (684, GROUND - STABILISER_R)
    far_hub = (662, GROUND - STABILISER_R - 6)
    far = stabiliser(far_hub, near=False)
    near = stabiliser(near_hub, near=True)
    front = hardware([
        metal([(186, 104), FRONT_HUB], 26),  # fork
        metal([(200, 2), (214, -40)], 22),  # stem
        metal(bar, 16),
        seat_post(along(CRANK, SADDLE, 0.58), 18),
        near,
        extra(drive_front("#5cd65c", "#ff5d9e") + hub_caps("#ff5d9e") + grip("#ffd23f"),
              Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back_svg, back_shapes = back_drive()
    back = (far[0] + back_svg, back_shapes + [far[1]])
    return Model(9, "trainer", body, guard, back, front, back[1] + front[1], seed=99)


# ---- 10 rocket ----

ROCKET_NOSE, ROCKET_TAIL, ROCKET_HALF = (146, 68), (490, 68), 46


def rocket_outline(nose, tail, half, steps=40):
    """The side outline of a rocket: a rounded pointed nose, a fat body, a slightly narrower tail."""
    top, bottom = [], []
    for i in range(steps + 1):
        t = i / steps
        x = nose[0] + (tail[0] - nose[0]) * t
        y = nose[1] + (tail[1] - nose[1]) * t
        h = half * (math.sqrt(1 - (1 - t / 0.36) ** 2) if t < 0.36 else 1 - 0.3 * ((t - 0.36) / 0.64) ** 2)
        top.append((x, y - max(h, 2)))
        bottom.append((x, y + max(h, 2)))
    return top + bottom[::-1]



def rocket():
    """10: a rocket bike: the top tube is a rocket with a pointed nose, fins, a porthole and a flame."""
    colour = "#ff5d9e"
    seat_top = along(CRANK, SADDLE, 0.72)
    hull = Polygon(rocket_outline(ROCKET_NOSE, ROCKET_TAIL, ROCKET_HALF))
    fin_top = Polygon([(420, 40), (480, -8), (512, -8), (494, 50)]).buffer(7, resolution=8)
    fin_bottom = Polygon([(420, 96), (480, 150), (512, 150), (494, 86)]).buffer(7, resolution=8)
    tubes = [
        Tube([(214, 4), (192, 122)], 48),  # head tube
        Tube([(196, 104), CRANK], 46),  # down tube
        Tube([CRANK, seat_top], 38),  # seat tube
        Tube([CRANK, REAR_HUB], 28),  # chain stay
        Tube([along(CRANK, SADDLE, 0.66), REAR_HUB], 26),  # seat stay
    ]
    solids = [hull, fin_top, fin_bottom, Point(CRANK).buffer(30), Point(REAR_HUB).buffer(16)]
    porthole = (f'<circle cx="296" cy="65" r="30" fill="{CHROME}" stroke="{PLUM}" stroke-width="5"/>'
                f'<circle cx="296" cy="65" r="19" fill="#7fd3ff" stroke="{PLUM}" stroke-width="4"/>'
                f'<path d="M284 58a13 13 0 0 1 10-9" fill="none" stroke="#fff" stroke-width="4"/>'
                + "".join(f'<circle cx="{296 + 25 * math.cos(math.radians(a)):.1f}" '
                          f'cy="{65 + 25 * math.sin(math.radians(a)):.1f}" r="2.5" fill="{CHROME_SHADE}"/>'
                          for a in range(0, 360, 45)))
    # A violet nose cone and fin tips make the rocket read at once.
    cone = Polygon(rocket_outline(ROCKET_NOSE, ROCKET_TAIL, ROCKET_HALF)).intersection(
        Polygon([(100, -50), (212, -50), (212, 200), (100, 200)]))
    nose = f'<path d="{path_data(cone)}" fill="#9d6bff" stroke="{PLUM}" stroke-width="5"/>' \
           f'<path d="M170 56q10-12 26-16" fill="none" stroke="#e0d0ff" stroke-width="6"/>'
    stripes = (f'<path d="M356 24Q364 65 356 106" fill="none" stroke="{CREAM}" stroke-width="10"/>'
               f'<path d="M236 26Q244 65 236 104" fill="none" stroke="{CREAM}" stroke-width="8"/>')
    # The fin that faces us, in the middle of the tail.
    fins = (f'<path d="M404 64L482 44Q500 70 482 94L404 74Z" fill="#9d6bff" stroke="{PLUM}" stroke-width="5"/>'
            f'<path d="M416 62L474 48" stroke="#e0d0ff" stroke-width="5"/>')
    covers = [Point(296, 65).buffer(34), cone.buffer(3), Polygon([(404, 42), (500, 42), (500, 98), (404, 98)]),
              LineString([(358, 26), (358, 104)]).buffer(7), LineString([(238, 28), (238, 102)]).buffer(6)]
    body = Painted(tubes, colour, solids, details=nose + stripes + fins + porthole + "\n", covers=covers)
    guard = fenders((208, 334), (206, 330), 44, "#9d6bff")
    # A chrome nozzle with the flame blasting out backwards.
    nozzle = (f'<path d="M484 48L510 38V98L484 88Z" fill="{CHROME}" stroke="{PLUM}" stroke-width="5"/>'
              f'<path d="M490 52L504 48V60" fill="none" stroke="#fff" stroke-width="4"/>')
    flame = flames((550, 68), 0.7, 0) + nozzle + "\n"
    bar = quad((222, -36), (236, -106), (GRIPS[0] + 10, GRIPS[1] + 1))
    front = hardware([
        metal([(198, 110), FRONT_HUB], 24),  # fork
        metal([(214, 6), (222, -36)], 22),  # stem
        metal(bar, 15),
        seat_post(along(CRANK, SADDLE, 0.68), 16),
        extra(flame, Polygon([(478, 28), (646, 28), (646, 106), (478, 106)])),
        extra(drive_front("#ffd23f", "#27c8c0") + hub_caps("#27c8c0") + grip("#9d6bff"),
              Point(CRANK).buffer(40), Point(GRIPS).buffer(38)),
    ])
    back = back_drive()
    # The mudguard decoration moves back, clear of the flame.
    return Model(10, "rocket", body, guard, back, front, back[1] + front[1], extra={"fenderTop": [50, 16]},
                 seed=1010)


MODELS = [chopper, cargo, roadster, trainer, rocket]


def main():
    for make in MODELS:
        model = make()
        model.write()
        print(f"drew model {model.number:02d} ({model.name})")


if __name__ == "__main__":
    main()
