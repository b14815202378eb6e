#!/usr/bin/env python3
"""Draws the girl and the boy riding the bicycle, in the bicycle's own coordinates, facing left.

Each rider is two pictures: the back one (far arm and far leg) lies under the bicycle, the front one (body,
head, near arm and near leg) over it. The bottom sits on the saddle, the hands hold the grips and the feet
stand on the pedals, whose points every model shares, so one pose fits every model. The faces, colours and
shading come from the character screen's generator, so the riders stay the same children.
Run it from anywhere: python3 tools/art/riders/make_riders.py
"""

import importlib.util
import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
OUT = ROOT / "assets" / "art" / "riders"


def load_characters():
    source = ROOT / "tools" / "art" / "characters" / "make_characters.py"
    found = importlib.util.spec_from_file_location("make_characters", source)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


ch = load_characters()
PLUM, LINE, fmt, path, toy, gloss, capsule, clipped, ellipse_d = (
    ch.PLUM, ch.LINE, ch.fmt, ch.path, ch.toy, ch.gloss, ch.capsule, ch.clipped, ch.ellipse_d)

# ---------------------------------------------------------------- the bicycle's shared points

SADDLE = (447, 30)
GRIPS = (292, -98)
CRANK = (352, 300)
CRANK_ARM = 72
NEAR_CRANK_DEG = 180  # the cranks stand level: the near pedal forward, the far one back
SEAT_TOP = SADDLE[1] - 40  # the top of the plain saddle

# ---------------------------------------------------------------- the pose, shared by both riders

# The jersey, skirt and shorts are drawn for a seat at y 8 and lifted onto the real one.
BODY_LIFT = SEAT_TOP - 8
HIP = (452, SEAT_TOP - 30)
SHOULDER = (420, -158 + BODY_LIFT)
HEAD = (392, -262 + BODY_LIFT)
HEAD_R = (80, 76)
THIGH, SHIN = 190, 184
UPPER_ARM, FOREARM = 80, 76
THIGH_W, LEG_W, ARM_W = 56, 46, 32  # the thigh is fuller than the shin


class Picture(ch.Svg):
    """A picture of this folder: the same drawing as the character screen's, written beside the riders."""

    def write(self, name):
        x, y, w, h = self.bounds
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}" '
                'stroke-linecap="round" stroke-linejoin="round">\n')
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        (OUT / name).write_text(head + defs + "\n".join(self.body) + "\n</svg>\n")


def pedal(sign):
    """The near pedal for sign 1, the far one for -1."""
    a = math.radians(NEAR_CRANK_DEG)
    return (CRANK[0] + sign * CRANK_ARM * math.cos(a), CRANK[1] + sign * CRANK_ARM * math.sin(a))


def joint(start, end, first, second, forward):
    """The knee or elbow between start and end: forward bends it to the left (the way the bicycle goes)."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    d = min(math.hypot(dx, dy), first + second - 0.5)
    ux, uy = dx / math.hypot(dx, dy), dy / math.hypot(dx, dy)
    along = (first * first - second * second + d * d) / (2 * d)
    out = math.sqrt(max(first * first - along * along, 0.0))
    knees = [(start[0] + along * ux + s * -uy * out, start[1] + along * uy + s * ux * out) for s in (1, -1)]
    return min(knees) if forward else max(knees)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def smooth(points):
    """A closed smooth path through the points (Catmull-Rom turned into cubic pieces)."""
    n = len(points)
    d = f"M{fmt(float(points[0][0]))} {fmt(float(points[0][1]))}"
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += "C" + " ".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in (c1, c2, p2))
    return d + "Z"


def band(svg, centre, start, end, width, colour, line):
    """A straight line across a limb that runs from start to end, through centre, as wide as the limb."""
    nx, ny = end[1] - start[1], start[0] - end[0]
    k = (width / 2) / math.hypot(nx, ny)
    x, y = centre
    svg.add(path(f"M{fmt(x - nx * k)} {fmt(y - ny * k)}L{fmt(x + nx * k)} {fmt(y + ny * k)}", stroke=colour,
                 width=line))


def mix(colour, other, amount):
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    towards = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(c + (t - c) * amount):02x}" for c, t in zip(rgb, towards))


def darker(colour, amount=0.1):
    """The colour mixed a little towards plum."""
    return mix(colour, PLUM, amount)


def far_look(look):
    """The same child's colours, a shade deeper, for the limbs behind the bicycle."""
    fields = dict(look.__dict__)
    pairs = (("skin", "skin_shade"), ("shirt", "shirt_shade"), ("shoe", "shoe_shade"), ("shorts", "shorts_shade"),
             ("knee_pads", "knee_pad_shade"), ("glove", "glove_shade"), ("sock", None), ("sock_stripe", None))
    for base, shade in pairs:
        if fields.get(base):
            fields[base] = darker(mix(fields[base], fields[shade], 0.45) if shade else fields[base], 0.12)
        if shade and fields.get(shade):
            fields[shade] = darker(fields[shade], 0.12)
    return ch.Look(**fields)


# ---------------------------------------------------------------- limbs


def shoe(svg, look, tread):
    """A chunky shoe standing with its ball on the pedal point, toe to the left."""
    x, y = tread
    sole_y = y - 8
    upper = smooth([(x - 40, sole_y - 6), (x - 34, sole_y - 30), (x + 2, sole_y - 40), (x + 34, sole_y - 44),
                    (x + 48, sole_y - 24), (x + 44, sole_y - 4), (x, sole_y - 2)])
    hi = gloss(f"M{fmt(x - 28)} {fmt(sole_y - 28)}q8-9 22-9", width=5)
    toy(svg, upper, look.shoe, look.shoe_shade, shift=(-6, -5), highlight=hi)
    sole = (f"M{fmt(x - 44)} {fmt(sole_y - 9)}H{fmt(x + 48)}a6 6 0 0 1 0 12H{fmt(x - 44)}"
            f"a6 6 0 0 1 0-12z")
    toy(svg, sole, "#ffffff", "#dfe6f5", shift=(-5, -2), line=4.5)
    for dx in (-4, 10):
        svg.add(path(f"M{fmt(x + dx)} {fmt(sole_y - 38)}l-6 14", stroke="#ffffff", width=3.5))


def limb(svg, pieces, colour):
    """Round-ended pieces of their own widths, one outline round them all, so that the joints stay smooth."""
    lines = [(f"M{fmt(a[0])} {fmt(a[1])}L{fmt(b[0])} {fmt(b[1])}", width) for a, b, width in pieces]
    for d, width in lines:
        svg.add(path(d, stroke=PLUM, width=width + 2 * LINE))
    for d, width in lines:
        svg.add(path(d, stroke=colour, width=width))


def leg(svg, look, sign):
    """One leg from the hip to the pedal: sign 1 is the near leg, -1 the far one."""
    tread = pedal(sign)
    ankle = (tread[0] + 22, tread[1] - 46)
    knee = joint(HIP, ankle, THIGH, SHIN, forward=True)
    limb(svg, [(HIP, knee, THIGH_W), (knee, ankle, LEG_W)], look.skin)
    sock_top = lerp(ankle, knee, 0.3)
    capsule(svg, [sock_top, ankle], look.sock, LEG_W - 2, line=0)
    band(svg, sock_top, knee, ankle, LEG_W, PLUM, 3.5)
    band(svg, lerp(sock_top, ankle, 0.28), knee, ankle, LEG_W * 0.92, look.sock_stripe, 6)
    if look.knee_pads:
        angle = math.degrees(math.atan2(ankle[1] - knee[1], ankle[0] - knee[0])) - 90
        pad = "M-26-22h52a10 10 0 0 1 10 10v24a10 10 0 0 1-10 10h-52a10 10 0 0 1-10-10v-24a10 10 0 0 1 10-10z"
        svg.add(f'<g transform="translate({fmt(knee[0])} {fmt(knee[1])}) rotate({fmt(angle)})">')
        toy(svg, pad, look.knee_pads, look.knee_pad_shade, shift=(-6, -5), line=4.5,
            highlight=gloss("M-20-13h14", width=4))
        svg.add("</g>")
    shoe(svg, look, tread)
    return knee


def fist(svg, look, centre):
    """A hand closed round the grip: the fingers curl over its front, the thumb lies on top."""
    x, y = centre
    colour = look.glove or look.skin
    shade = look.glove_shade if look.glove else look.skin_shade
    d = smooth([(x - 22, y - 6), (x - 10, y - 22), (x + 14, y - 22), (x + 26, y - 6), (x + 22, y + 16),
                (x - 4, y + 22), (x - 20, y + 14)])
    toy(svg, d, colour, shade, shift=(-5, -4), line=4.5,
        highlight=gloss(f"M{fmt(x - 10)} {fmt(y - 14)}q6-4 14-3", width=4))
    for fx in (-14, -5, 4):
        svg.add(path(f"M{fmt(x + fx)} {fmt(y - 4)}q-2 12 2 22", stroke=PLUM, width=3))
    if look.glove:
        svg.add(path(f"M{fmt(x + 20)} {fmt(y - 14)}q6 14 0 28", stroke=PLUM, width=3))


def arm(svg, look, shoulder, grip):
    wrist = (grip[0] + 24, grip[1] + 2)
    elbow = joint(shoulder, wrist, UPPER_ARM, FOREARM, forward=False)
    capsule(svg, [shoulder, elbow, wrist], look.skin, ARM_W)
    if look.glove:
        capsule(svg, [lerp(wrist, elbow, 0.25), wrist], look.glove, ARM_W + 2, line=LINE)
    fist(svg, look, grip)
    angle = math.degrees(math.atan2(elbow[1] - shoulder[1], elbow[0] - shoulder[0])) - 90
    sleeve = "M-24 0a24 24 0 0 1 48 0v34q0 10-10 10h-28q-10 0-10-10z"
    svg.add(f'<g transform="translate({fmt(shoulder[0])} {fmt(shoulder[1])}) rotate({fmt(angle)})">')
    toy(svg, sleeve, look.shirt, look.shirt_shade, shift=(-7, -6),
        highlight=gloss("M-12-8q5-8 13-10", width=5, opacity=0.6))
    svg.add(path("M-22 36q22 8 44 0", stroke=look.shirt_trim, width=5))
    svg.add("</g>")


# ---------------------------------------------------------------- body and head


def shorts_leg(svg, look, knee):
    """The leg of the shorts round the top of a thigh."""
    hem = lerp(HIP, knee, 0.4)
    capsule(svg, [HIP, hem], look.shorts, THIGH_W + 10)
    band(svg, lerp(hem, HIP, 0.1), HIP, knee, THIGH_W + 6, look.shorts_shade, 5)


def lifted(svg, draw, *args):
    """Draws a part of the body that was drawn for a seat at y 8 onto the real seat."""
    svg.add(f'<g transform="translate(0 {BODY_LIFT})">')
    draw(svg, *args)
    svg.add("</g>")


def torso(svg, look, stripes):
    """The jersey, leaning a little towards the bar, with its stripes clipped to it."""
    d = smooth([(398, -46), (382, -116), (390, -176), (426, -198), (470, -186), (492, -128), (504, -56),
                (452, -38)])
    clip = toy(svg, d, look.shirt, look.shirt_shade, shift=(-12, -8),
               highlight=gloss("M404-150q6-20 24-30", width=6, opacity=0.55))
    clipped(svg, clip, *stripes)
    svg.add(path(d, stroke=PLUM, width=LINE))


def girl_skirt(svg, look):
    d = smooth([(402, -62), (490, -60), (506, -18), (518, 24), (470, 34), (430, 30), (386, 36), (392, -14)])
    clip = toy(svg, d, look.skirt, look.skirt_shade, shift=(-12, -6))
    clipped(svg, clip, path("M424-60L410 34M452-60V36M478-60L492 30", stroke=look.skirt_shade, width=4))
    svg.add(path(d, stroke=PLUM, width=LINE))
    svg.add(path("M400-56Q448-66 492-54", stroke=PLUM, width=LINE))


def boy_pants(svg, look):
    d = smooth([(400, -64), (494, -62), (506, -20), (490, 8), (446, 10), (404, 0), (394, -30)])
    toy(svg, d, look.shorts, look.shorts_shade, shift=(-10, -6),
        highlight=gloss("M412-46q4-10 16-12", width=5, colour="#8a7fab", opacity=1))
    svg.add(path("M400-60Q448-70 494-58", stroke=PLUM, width=LINE))


def ear(svg, look, cx, cy):
    toy(svg, ellipse_d(cx, cy, 14, 17), look.skin, look.skin_shade, shift=(-4, -4))
    svg.add(path(f"M{cx - 2} {cy - 7}q7 6 0 13", stroke=look.skin_line, width=3.5))


def turned(look):
    """Moves the standing face onto the riding head, turned a little towards the way the bicycle goes."""
    cx, cy = HEAD
    scale, lift = look.face_scale, look.face_lift
    return (f'<g transform="translate({cx - 24} {cy + lift}) scale({fmt(scale * 0.8)} {fmt(scale)}) '
            f'translate(0 {-look.head_y})">')


def head_and_face(svg, look):
    """The head turned a little towards the viewer: the standing face, narrowed on its far side."""
    cx, cy = HEAD
    d = ellipse_d(cx, cy, *HEAD_R)
    clip = toy(svg, d, look.skin, look.skin_shade, shift=(-10, -9))
    svg.add(f'<g clip-path="url(#{clip})">' + turned(look))
    ch.face(svg, look)
    svg.add("</g></g>")
    svg.add(path(d, stroke=PLUM, width=LINE))
    ear(svg, look, cx + 48, cy + 10)


def girl_head(svg, look):
    cx, cy = HEAD
    for (bx, by, turn, colour) in ((cx + 78, cy - 42, -30, look.hair_shade), (cx + 84, cy + 8, 10, look.hair)):
        bunch = smooth([(bx - 10, by - 22), (bx + 26, by - 30), (bx + 50, by - 6), (bx + 44, by + 26),
                        (bx + 18, by + 36), (bx - 6, by + 18)])
        svg.add(f'<g transform="rotate({turn} {bx} {by})">')
        toy(svg, bunch, colour, look.hair_shade if colour == look.hair else darker(look.hair_shade),
            shift=(-7, -7), highlight=gloss(f"M{bx + 8} {by - 20}q16-6 30 4", width=5, colour=look.hair_hi))
        svg.add(path(f"M{bx + 20} {by - 4}q14 8 12 24", stroke=look.hair_shade, width=4))
        toy(svg, ellipse_d(bx - 4, by, 11, 11), "#ffd23f", "#f0a91c", shift=(-4, -4), line=4)
        svg.add("</g>")
    back = smooth([(cx + 10, cy - 70), (cx + 70, cy - 50), (cx + 88, cy + 10), (cx + 64, cy + 52),
                   (cx + 30, cy + 20), (cx + 16, cy - 30)])
    toy(svg, back, look.hair, look.hair_shade, shift=(-8, -8))
    head_and_face(svg, look)
    bangs = (f"M{cx - 80} {cy - 22}Q{cx - 70} {cy - 6} {cx - 56} {cy - 18}Q{cx - 44} {cy - 2} {cx - 28} {cy - 18}"
             f"Q{cx - 16} {cy - 2} {cx} {cy - 20}Q{cx + 12} {cy - 6} {cx + 30} {cy - 22}L{cx + 30} {cy - 44}"
             f"L{cx - 80} {cy - 44}Z")
    toy(svg, bangs, look.hair, look.hair_shade, shift=(-6, -6), line=4.5)
    girl_helmet(svg, cx, cy)


TEAL, TEAL_SHADE, TEAL_DEEP, YELLOW = "#27c8c0", "#12a29b", "#0f857e", "#ffd23f"


def girl_helmet(svg, cx, cy):
    """Her teal helmet with the yellow stripe, the one she carries on the character screen."""
    svg.add(path(f"M{cx + 36} {cy - 26}Q{cx + 30} {cy + 30} {cx + 8} {cy + 70}", stroke=PLUM, width=9))
    svg.add(path(f"M{cx + 36} {cy - 26}Q{cx + 30} {cy + 30} {cx + 8} {cy + 70}", stroke=TEAL_DEEP, width=4))
    svg.add(f'<rect x="{cx - 2}" y="{cy + 62}" width="18" height="13" rx="3" fill="{YELLOW}" stroke="{PLUM}" '
            f'stroke-width="3.5"/>')
    dome = smooth([(cx - 96, cy - 30), (cx - 70, cy - 84), (cx - 4, cy - 104), (cx + 62, cy - 86),
                   (cx + 94, cy - 30), (cx + 86, cy - 6), (cx + 30, cy - 30), (cx - 50, cy - 38)])
    hi = gloss(f"M{cx - 62} {cy - 72}q24-22 56-24", width=7, opacity=0.7)
    clip = toy(svg, dome, TEAL, TEAL_SHADE, shift=(-10, -9), highlight=hi)
    clipped(svg, clip, path(f"M{cx - 100} {cy - 46}Q{cx} {cy - 96} {cx + 100} {cy - 44}", stroke=YELLOW,
                            width=14),
            path(f"M{cx - 100} {cy - 36}Q{cx} {cy - 48} {cx + 100} {cy - 18}", stroke=TEAL_SHADE, width=8))
    for vx, vy in ((cx - 24, cy - 84), (cx + 14, cy - 86), (cx + 48, cy - 74)):
        svg.add(f'<ellipse cx="{vx}" cy="{vy}" rx="9" ry="5" fill="{TEAL_DEEP}" transform="rotate(-10 {vx} {vy})"/>')
    svg.add(path(dome, stroke=PLUM, width=LINE))


def boy_head(svg, look):
    cx, cy = HEAD
    for dx, dy, r in ((60, -40, 18), (80, -24, 17), (86, -2, 15), (74, 22, 13)):
        toy(svg, ellipse_d(cx + dx, cy + dy, r, r), look.hair, look.hair_shade, shift=(-4, -4), line=4.5,
            highlight=gloss(f"M{cx + dx - 6} {cy + dy - 5}q3-4 7-4", width=3, colour=look.hair_hi, opacity=1))
    head_and_face(svg, look)
    for dx, dy, r in ((62, -26, 13), (30, -34, 12)):
        toy(svg, ellipse_d(cx + dx, cy + dy, r, r), look.hair, look.hair_shade, shift=(-4, -4), line=4.5)
    boy_cap(svg, cx, cy)


ORANGE, ORANGE_SHADE = "#ffa630", "#e8861a"


def boy_cap(svg, cx, cy):
    """His orange cap, the teal peak turned to the front, the way he rides."""
    bill = smooth([(cx - 64, cy - 48), (cx - 120, cy - 44), (cx - 150, cy - 30), (cx - 140, cy - 20),
                   (cx - 100, cy - 24), (cx - 60, cy - 28)])
    clip = toy(svg, bill, TEAL, TEAL_SHADE, shift=(-6, -5),
               highlight=gloss(f"M{cx - 128} {cy - 38}q20-6 44-6", width=5, opacity=0.7))
    clipped(svg, clip, path(f"M{cx - 160} {cy - 20}Q{cx - 110} {cy - 28} {cx - 60} {cy - 26}", stroke=TEAL_DEEP,
                            width=7))
    svg.add(path(bill, stroke=PLUM, width=LINE))
    crown = smooth([(cx - 86, cy - 34), (cx - 68, cy - 86), (cx - 4, cy - 106), (cx + 62, cy - 88),
                    (cx + 90, cy - 36), (cx + 78, cy - 20), (cx, cy - 38), (cx - 60, cy - 30)])
    clip = toy(svg, crown, ORANGE, ORANGE_SHADE, shift=(-12, -9),
               highlight=gloss(f"M{cx - 56} {cy - 78}q22-22 52-24", width=7, opacity=0.7))
    clipped(svg, clip, path(f"M{cx - 30} {cy - 104}Q{cx - 26} {cy - 70} {cx - 34} {cy - 30}"
                            f"M{cx + 38} {cy - 100}Q{cx + 36} {cy - 64} {cx + 46} {cy - 26}",
                            stroke=ORANGE_SHADE, width=4),
            path(f"M{cx - 90} {cy - 32}Q{cx} {cy - 52} {cx + 92} {cy - 30}", stroke=ORANGE_SHADE, width=8))
    svg.add(path(crown, stroke=PLUM, width=LINE))
    bolt = f"M{cx + 8} {cy - 90}l-18 24h12l-6 20 20-27h-12l6-17z"
    svg.add(path(bolt, YELLOW, stroke=PLUM, width=3.5))
    svg.add(f'<circle cx="{cx - 4}" cy="{cy - 106}" r="8" fill="{TEAL}" stroke="{PLUM}" stroke-width="4"/>')


# ---------------------------------------------------------------- the two riders


def rider_look(look, **more):
    return ch.Look(**{**look.__dict__, **more})


GIRL = rider_look(ch.GIRL, glove_shade=None, face_scale=0.85, face_lift=8, blinks=[50, 130], loop=180)
BOY = rider_look(ch.BOY, glove_shade=ORANGE_SHADE, face_scale=0.82, face_lift=-2, blinks=[34, 112, 180], loop=210)
FAR_SHOULDER = (SHOULDER[0] - 10, SHOULDER[1] - 8)
FAR_GRIP = (GRIPS[0] - 6, GRIPS[1] - 6)
BACK_BOUNDS = (230, -210, 290, 530)
FRONT_BOUNDS = (224, -410, 320, 740)
LIDS_BOUNDS = (HEAD[0] - 90, HEAD[1] - 50, 150, 110)


def near_knee():
    tread = pedal(1)
    return joint(HIP, (tread[0] + 22, tread[1] - 46), THIGH, SHIN, forward=True)


def back_picture(look, name):
    svg = Picture(BACK_BOUNDS)
    far = far_look(look)
    knee = leg(svg, far, -1)
    if getattr(look, "shorts", None):
        shorts_leg(svg, far, knee)
    arm(svg, far, FAR_SHOULDER, FAR_GRIP)
    svg.write(name)


def girl_jersey(svg, look):
    torso(svg, look, [path("M360-150L520-110", stroke=look.shirt_trim, width=16),
                      path("M360-130L520-90", stroke="#ffffff", width=6)])
    svg.add(path("M456-112l4 8 9 1-6.5 6 1.5 9-8-4.5-8 4.5 1.5-9-6.5-6 9-1z", YELLOW, stroke=PLUM, width=3))


def boy_jersey(svg, look):
    torso(svg, look, [path("M380-170L400-130L520-150", stroke=look.shirt_trim, width=14),
                      path("M380-150L400-110L520-130", stroke="#ffffff", width=5)])
    svg.add(f'<circle cx="452" cy="-88" r="11" fill="none" stroke="{PLUM}" stroke-width="4"/>',
            path("M452-99v22M441-88h22", stroke=PLUM, width=2.5),
            f'<circle cx="452" cy="-88" r="3.5" fill="{look.shirt_trim}" stroke="{PLUM}" stroke-width="2"/>')


def girl_front(look, name):
    svg = Picture(FRONT_BOUNDS)
    lifted(svg, girl_jersey, look)
    leg(svg, look, 1)
    lifted(svg, girl_skirt, look)
    girl_head(svg, look)
    arm(svg, look, SHOULDER, GRIPS)
    svg.write(name)


def boy_front(look, name):
    svg = Picture(FRONT_BOUNDS)
    lifted(svg, boy_jersey, look)
    knee = leg(svg, look, 1)
    shorts_leg(svg, look, knee)
    lifted(svg, boy_pants, look)
    boy_head(svg, look)
    arm(svg, look, SHOULDER, GRIPS)
    svg.write(name)


class Captured(ch.Svg):
    """Keeps a picture of the character screen's generator instead of writing it."""

    last = None

    def write(self, name):
        Captured.last = self


def lids(look, name, shut):
    """The standing character's eyelids, moved onto the riding face, so that the riders blink like them."""
    standing, ch.Svg = ch.Svg, Captured
    try:
        ch.eyelids(look, name, shut)
    finally:
        ch.Svg = standing
    svg = Picture(LIDS_BOUNDS)
    svg.defs.extend(Captured.last.defs)
    svg.add(turned(look), *Captured.last.body, "</g>")
    svg.write(name)


def blink_clip(stem, look):
    blinks = look.blinks
    return {
        "note": f"Made by tools/art/riders/make_riders.py. Blinks on frames {', '.join(map(str, blinks))}.",
        "frames": look.loop,
        "layers": [
            {"picture": f"{stem}-lids-half.svg", "spans": [s for b in blinks for s in ([b, b], [b + 3, b + 3])]},
            {"picture": f"{stem}-lids-shut.svg", "spans": [[b + 1, b + 2] for b in blinks]},
        ],
    }


# Where the road's obstacles are tested: tyre bottoms and ends of the bicycle, and the top of each rider's head
# (her helmet, his cap's button).
TYRE_POINTS = [("a1", (85, 450)), ("a2", (575, 450)), ("a3", (-70, 295)), ("a5", (730, 295))]
HEAD_TOPS = [(HEAD[0] - 4, HEAD[1] - 104), (HEAD[0] - 4, HEAD[1] - 114)]


def check_point(name, point, **more):
    """A small unseen clip that code reads the position of."""
    return {"name": name, "x": round(point[0]), "y": round(point[1]), **more, "rect": [-4, -4, 8, 8], "alpha": 0}


def clips():
    checks = [check_point(name, point) for name, point in TYRE_POINTS[:3]]
    head_keys = [{"frame": frame, "x": round(x), "y": round(y), "ease": "hold"}
                 for frame, (x, y) in enumerate(HEAD_TOPS, 1)]
    checks.append(check_point("a4", HEAD_TOPS[0], keys=head_keys))
    checks.append(check_point(*TYRE_POINTS[3]))
    library = {
        "Symbol34_624": {
            "note": "Made by tools/art/riders/make_riders.py. Frame 1 the girl, frame 2 the boy, riding the "
                    "bicycle pet; a1..a5 are the points the road's obstacles are tested against: the front and "
                    "rear tyre bottoms, the front tyre's front, the top of the head, the rear tyre's back.",
            "frames": 2,
            "stops": "all",
            "layers": [
                {"pictures": ["girl-back.svg", "boy-back.svg"]},
                {"name": "pet", "clip": "Bicycle"},
                {"pictures": ["girl-front.svg", "boy-front.svg"]},
                {"clip": "ridersGirlBlink", "from": 1, "to": 1},
                {"clip": "ridersBoyBlink", "from": 2, "to": 2},
                *checks,
            ],
        },
        "ridersGirlBlink": blink_clip("girl", GIRL),
        "ridersBoyBlink": blink_clip("boy", BOY),
    }
    (OUT / "riders.clips.json").write_text(json.dumps(library, indent=1, ensure_ascii=False) + "\n")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    back_picture(GIRL, "girl-back.svg")
    girl_front(GIRL, "girl-front.svg")
    back_picture(BOY, "boy-back.svg")
    boy_front(BOY, "boy-front.svg")
    for stem, look in (("girl", GIRL), ("boy", BOY)):
        lids(look, f"{stem}-lids-half.svg", shut=False)
        lids(look, f"{stem}-lids-shut.svg", shut=True)
    clips()


if __name__ == "__main__":
    main()
