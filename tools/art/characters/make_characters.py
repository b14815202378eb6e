#!/usr/bin/env python3
"""Draws the character-choice screen: the backdrop, the title ribbon, the girl and the boy.

Writes every picture and the clips file into assets/art/characters/. The figures are built from a few
shared shapes (toy shading, capsules, hands, eyes) so that the two characters share one style while each
keeps its own face, hair, clothes and pose. Run it from anywhere: python3 tools/art/characters/make_characters.py
"""

import json
import math
from pathlib import Path

OUT = Path(__file__).resolve().parents[3] / "assets" / "art" / "characters"

PLUM = "#43295c"
LINE = 5

# ---------------------------------------------------------------- svg helpers


class Svg:
    """Collects the elements of one picture and writes it with its bounds as the viewBox."""

    def __init__(self, bounds):
        self.bounds = bounds
        self.defs = []
        self.body = []
        self.ids = 0

    def add(self, *elements):
        self.body.extend(elements)

    def new_id(self, stem):
        self.ids += 1
        return f"{stem}{self.ids}"

    def write(self, name):
        x, y, w, h = self.bounds
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}" '
                'stroke-linecap="round" stroke-linejoin="round">\n')
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        (OUT / name).write_text(head + defs + "\n".join(self.body) + "\n</svg>\n")


def fmt(value):
    return f"{value:.1f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def path(d, fill="none", stroke=None, width=None, extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{width or LINE}"'
    return s + extra + "/>"


def ellipse_d(cx, cy, rx, ry):
    return (f"M{fmt(cx - rx)} {fmt(cy)}a{fmt(rx)} {fmt(ry)} 0 1 0 {fmt(2 * rx)} 0"
            f"a{fmt(rx)} {fmt(ry)} 0 1 0 {fmt(-2 * rx)} 0z")


def toy(svg, d, base, shade, shift=(-9, -8), line=LINE, highlight=None):
    """A shape with the toy look: shade at the lower right, base over it, outline on top."""
    clip = svg.new_id("c")
    svg.defs.append(f'<clipPath id="{clip}"><path d="{d}"/></clipPath>')
    svg.add(path(d, shade),
            f'<g clip-path="url(#{clip})"><path d="{d}" fill="{base}" '
            f'transform="translate({shift[0]} {shift[1]})"/></g>')
    if highlight:
        svg.add(highlight)
    if line:
        svg.add(path(d, stroke=PLUM, width=line))
    return clip


def gloss(d, width=6, opacity=0.75, colour="#ffffff"):
    return path(d, stroke=colour, width=width, extra=f' opacity="{opacity}"')


def capsule(svg, points, colour, width, line=LINE):
    """A thick round-ended stroke with a plum outline, for limbs."""
    d = "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in points)
    if line:
        svg.add(path(d, stroke=PLUM, width=width + 2 * line))
    svg.add(path(d, stroke=colour, width=width))
    return d


def clipped(svg, clip, *elements):
    svg.add(f'<g clip-path="url(#{clip})">' + "".join(elements) + "</g>")


def radial(svg, stem, stops):
    gid = svg.new_id(stem)
    svg.defs.append(f'<radialGradient id="{gid}">' + "".join(
        f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops) + "</radialGradient>")
    return gid


def linear(svg, stem, stops, vertical=True):
    gid = svg.new_id(stem)
    direction = 'x2="0" y2="1"' if vertical else 'x2="1" y2="0"'
    svg.defs.append(f'<linearGradient id="{gid}" {direction}>' + "".join(
        f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops) + "</linearGradient>")
    return gid


def curve(side, points, close=True):
    """A path of cubic pieces through points given for the right side, mirrored when side is -1."""
    xy = [f"{fmt(side * x)} {fmt(y)}" for x, y in points]
    d = "M" + xy[0] + "".join("C" + " ".join(xy[i:i + 3]) for i in range(1, len(xy) - 2, 3))
    return d + ("Z" if close else "")


# ---------------------------------------------------------------- shared parts of the figures


class Look:
    """The colours and face geometry of one character."""

    def __init__(self, **fields):
        self.__dict__.update(fields)


def shadow_on(svg, rx, ry, cy=0.0):
    gid = radial(svg, "s", [(0, PLUM, 0.42), (0.65, PLUM, 0.2), (1, PLUM, 0)])
    svg.add(f'<ellipse cx="0" cy="{fmt(cy)}" rx="{rx}" ry="{ry}" fill="url(#{gid})"/>')


def pedestal(look, name):
    """A low round stand under the feet, so that each character reads as a choice of its own."""
    svg = Svg((-150, -28, 300, 92))
    shadow_on(svg, 146, 16, 46.0)
    rx, ry, top, depth = 128, 26, 2, 20
    side = (f"M{-rx} {top}v{depth}a{rx} {ry} 0 0 0 {2 * rx} 0v{-depth}a{rx} {ry} 0 0 1 {-2 * rx} 0z")
    toy(svg, side, look.stand_side, look.stand_side_shade, shift=(-14, 0))
    face = ellipse_d(0, top, rx, ry)
    hi = gloss(f"M{-rx + 26} {top - 8}q40-16 96-18", width=7, opacity=0.8)
    toy(svg, face, look.stand_top, look.stand_top_shade, shift=(-10, -6), highlight=hi)
    for angle in range(0, 360, 45):
        a = math.radians(angle + 22)
        x, y = (rx - 30) * math.cos(a), top + (ry - 9) * math.sin(a)
        if y > -1:
            svg.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="4.5" fill="{look.stand_dot}"/>')
    shadow_on(svg, 84, 14, -1.0)
    svg.write(name)


def shoe(svg, cx, look, tilt):
    g = f'<g transform="rotate({tilt} {cx} -8)">'
    svg.add(g)
    upper = ellipse_d(cx, -20, look.shoe_rx, 20)
    hi = gloss(f"M{cx - look.shoe_rx + 10} -24q6-7 16-8", width=5)
    toy(svg, upper, look.shoe, look.shoe_shade, shift=(-6, -5), highlight=hi)
    w = look.shoe_rx + 3
    sole = f"M{cx - w} -9h{2 * w}a5 5 0 0 1 0 9h{-2 * w}a5 5 0 0 1 0-9z"
    toy(svg, sole, "#ffffff", "#dfe6f5", shift=(-5, -2))
    for dx in (-7, 7):
        svg.add(path(f"M{cx + dx - 4} -30l8 0", stroke="#ffffff", width=3.5))
    svg.add("</g>")


def legs(look, name):
    svg = Svg((-92, -124, 184, 130))
    for side in (-1, 1):
        top, foot = (side * look.hip, -104), (side * look.ankle, -26)
        capsule(svg, [top, foot], look.skin, 24)
        capsule(svg, [(side * look.ankle, -44), foot], look.sock, 24, line=0)
        svg.add(path(f"M{side * look.ankle - 12} -44h24", stroke=PLUM, width=3.5))
        svg.add(path(f"M{side * look.ankle - 11} -38h22", stroke=look.sock_stripe, width=4))
        if look.knee_pads:
            kx = side * (look.hip + look.ankle) / 2
            pad = f"M{kx - 17} -78h34a9 9 0 0 1 9 9v6a9 9 0 0 1-9 9h-34a9 9 0 0 1-9-9v-6a9 9 0 0 1 9-9z"
            toy(svg, pad, look.knee_pads, look.knee_pad_shade, shift=(-5, -4), line=4,
                highlight=gloss(f"M{kx - 14} -71h10", width=4))
    for side in (-1, 1):
        shoe(svg, side * look.foot, look, side * look.toe_out)
    svg.write(name)


def eye(svg, x, y, look):
    svg.add(f'<ellipse cx="{x}" cy="{y}" rx="17" ry="21" fill="#ffffff" stroke="{PLUM}" stroke-width="4"/>')
    svg.add(f'<circle cx="{x}" cy="{y + 3}" r="13" fill="{look.iris}"/>',
            f'<circle cx="{x}" cy="{y + 4}" r="7.5" fill="{PLUM}"/>',
            f'<circle cx="{x - 5}" cy="{y - 3}" r="5" fill="#ffffff"/>',
            f'<circle cx="{x + 5}" cy="{y + 9}" r="2.5" fill="#ffffff"/>')


def lashes_d(x, y, side):
    """Two little lashes at the outer top of an eye; side is -1 for the eye on the left."""
    ox = x + side * 13
    return (f"M{fmt(ox)} {fmt(y - 13)}l{side * 8} -6M{fmt(ox - side * 5)} {fmt(y - 18)}l{side * 5} -8")


def eyelids(look, name, shut):
    """The lids of both eyes: half down, or shut with a smiling lash line."""
    x0, y = look.eye_x, look.eye_y
    svg = Svg((-x0 - 34, y - 36, 2 * x0 + 68, 64))
    for side in (-1, 1):
        x = side * x0
        if look.lashes:  # skin over the open lashes, so that only the lid's lashes show
            svg.add(path(lashes_d(x, y, side), stroke=look.skin, width=7))
        if shut:
            svg.add(f'<ellipse cx="{x}" cy="{y}" rx="20" ry="24" fill="{look.skin}"/>')
            svg.add(path(f"M{x - 16} {y + 1}q16 13 32 0", stroke=PLUM, width=4.5))
            if look.lashes:
                svg.add(path(f"M{x + side * 15} {y + 3}l{side * 7} 5M{x + side * 8} {y + 8}l{side * 4} 7",
                             stroke=PLUM, width=3.5))
        else:
            lid = f"M{x - 20} {y + 1}A20 24 0 0 1 {x + 20} {y + 1}Q{x} {y + 5} {x - 20} {y + 1}z"
            svg.add(path(lid, look.skin))
            svg.add(path(f"M{x - 17} {y + 1}Q{x} {y + 5} {x + 17} {y + 1}", stroke=PLUM, width=4.5))
            svg.add(path(f"M{x - 17} {y - 1}A17 21 0 0 1 {x + 17} {y - 1}", stroke=PLUM, width=4))
            if look.lashes:
                svg.add(path(f"M{x + side * 16} {y + 1}l{side * 8} -2M{x + side * 12} {y + 4}l{side * 6} 4",
                             stroke=PLUM, width=3.5))
    svg.write(name)


def open_hand(svg, cx, cy, skin, thumb_side, glove=None):
    """An open palm with three chunky fingers pointing down (+y), a little apart, and a thumb to one side.

    Each finger has its own outline, so that the fingers stay apart; the palm is filled last over their roots.
    """
    outline = 3.5
    fingers = [(-10, 15, 26), (10, 15, 24), (0, 0, 29)]  # root offset, tip offset, reach; the middle one on top

    def digit(root, tip, width):
        d = f"M{fmt(cx + root[0])} {fmt(cy + root[1])}L{fmt(cx + tip[0])} {fmt(cy + tip[1])}"
        svg.add(path(d, stroke=PLUM, width=width + 2 * outline), path(d, stroke=skin, width=width))

    svg.add(path(ellipse_d(cx, cy, 16, 15), PLUM, stroke=PLUM, width=2 * outline))
    digit((thumb_side * 8, -2), (thumb_side * 23, 9), 10)
    for root, tip, reach in fingers:
        digit((root, 6), (tip, reach), 10)
    svg.add(path(ellipse_d(cx, cy, 15.5, 14.5), glove or skin))
    if glove:  # a fingerless riding glove with a strap
        svg.add(path(f"M{cx - 15} {cy - 7}h30", stroke=PLUM, width=3))
        svg.add(path(f"M{cx - 14} {cy - 10}h28", stroke=glove, width=4))
        svg.add(f'<circle cx="{cx}" cy="{cy + 3}" r="5" fill="#ffffff" opacity=".7"/>')
    else:
        svg.add(path(f"M{cx - 7} {cy + 4}q7 5 14 0", stroke=PLUM, width=2.5, extra=' opacity=".3"'))


def waving_arm(look, name):
    """The arm that waves: drawn hanging from the shoulder at (0, 0), which is its pivot."""
    svg = Svg((-44, -28, 88, 170))
    s = look.arm_side
    capsule(svg, [(0, 34), (0, 80)], look.skin, 24)
    open_hand(svg, 0, 96, look.skin, s, look.glove)
    sleeve = "M-21 0a21 21 0 0 1 42 0v30q0 10-10 10h-22q-10 0-10-10z"
    toy(svg, sleeve, look.shirt, look.shirt_shade, shift=(-7 * s, -6),
        highlight=gloss(f"M{-12 * s} -6q{4 * s}-8 {12 * s}-9", width=5, opacity=0.6))
    svg.add(path("M-20 30q20 7 40 0", stroke=look.shirt_trim, width=5))
    svg.write(name)


def face(svg, look):
    for side in (-1, 1):
        eye(svg, side * look.eye_x, look.eye_y, look)
        if look.lashes:
            svg.add(path(lashes_d(side * look.eye_x, look.eye_y, side), stroke=PLUM, width=3.5))
        if look.brow_y:
            bx, by = side * look.eye_x, look.brow_y
            svg.add(path(f"M{bx - 12} {by + 3}q12-{look.brow_arch} 24 0", stroke=PLUM, width=look.brow_width))
        svg.add(f'<ellipse cx="{side * look.cheek_x}" cy="{look.cheek_y}" rx="15" ry="9" '
                f'fill="{look.cheek}" opacity=".75"/>')
    svg.add(path(f"M-6 {look.nose_y}q6 6 12 0", stroke=look.skin_line, width=4))
    m = look.mouth
    mouth = f"M{-m['w']} {m['y']}Q0 {m['y'] + 5} {m['w']} {m['y']}Q{m['w'] - 3} {m['y'] + m['h']} 0 {m['y'] + m['h']}" \
            f"Q{-m['w'] + 3} {m['y'] + m['h']} {-m['w']} {m['y']}z"
    clip = svg.new_id("m")
    svg.defs.append(f'<clipPath id="{clip}"><path d="{mouth}"/></clipPath>')
    svg.add(path(mouth, "#7a2f4f"))
    clipped(svg, clip, f'<ellipse cx="0" cy="{m["y"] + m["h"]}" rx="{m["w"] * 0.55}" ry="{m["h"] * 0.5}" '
                       f'fill="#ff7f9f"/>')
    if m.get("teeth"):
        clipped(svg, clip, f'<rect x="{-m["w"]}" y="{m["y"] - 4}" width="{2 * m["w"]}" height="{m["h"] * 0.42 + 4}" '
                           f'fill="#ffffff"/>')
    svg.add(path(mouth, stroke=PLUM, width=4))


def head(svg, look):
    cx, cy = 0, look.head_y
    for side in (-1, 1):
        ear = ellipse_d(side * look.ear_x, look.ear_y, 16, 18)
        toy(svg, ear, look.skin, look.skin_shade, shift=(-5, -4), line=LINE)
        svg.add(path(f"M{side * look.ear_x - side * 2} {look.ear_y - 7}q{side * 7} 6 0 13", stroke=look.skin_line,
                     width=3.5))
    d = ellipse_d(cx, cy, look.head_rx, look.head_ry)
    toy(svg, d, look.skin, look.skin_shade, shift=(-12, -10))


# ---------------------------------------------------------------- the girl


GIRL = Look(
    skin="#ffd9bf", skin_shade="#f4b996", skin_line="#e39a7a",
    hair="#a4593a", hair_shade="#7f3f28", hair_hi="#d08461",
    iris="#3f9e6e", lashes=True,
    shirt="#ff5d9e", shirt_shade="#e3407f", shirt_trim="#ffd23f",
    skirt="#9d6bff", skirt_shade="#7c4ee0",
    sock="#ffffff", sock_stripe="#ff5d9e", shoe="#ff5d9e", shoe_shade="#e3407f", shoe_rx=30,
    knee_pads=None, knee_pad_shade=None,
    stand_top="#ffe1ec", stand_top_shade="#ffc2d8", stand_side="#ff9fc3", stand_side_shade="#f07ea9",
    stand_dot="#ffffff",
    hip=20, ankle=25, foot=30, toe_out=-6,
    head_y=-300, head_rx=94, head_ry=88, ear_x=88, ear_y=-290,
    eye_x=33, eye_y=-290, brow_y=-324, brow_arch=8, brow_width=4.5,
    cheek_x=58, cheek_y=-262, cheek="#ff8fb0", nose_y=-272,
    mouth={"w": 20, "y": -252, "h": 22},
    arm_side=-1, shoulder=(-62, -205), glove=None,
)


def girl_body(look, name):
    svg = Svg((-168, -412, 336, 342))
    # bunches, behind the head
    for side in (-1, 1):
        bunch = curve(side, [(94, -350), (130, -370), (162, -340), (158, -302), (154, -270), (124, -258),
                             (104, -274), (92, -288), (88, -320), (94, -350)])
        toy(svg, bunch, look.hair, look.hair_shade, shift=(-8, -8),
            highlight=gloss(curve(side, [(108, -350), (124, -356), (140, -348), (148, -334)], close=False),
                            width=5, colour=look.hair_hi, opacity=1))
        svg.add(path(curve(side, [(122, -322), (136, -312), (138, -296), (130, -282)], close=False),
                     stroke=look.hair_shade, width=4))
    # jersey and skirt
    torso = "M-48-224Q-70-222-72-200L-76-132Q-76-116-60-116H60Q76-116 76-132L72-200Q70-222 48-224Z"
    clip = toy(svg, torso, look.shirt, look.shirt_shade, shift=(-12, -8))
    clipped(svg, clip, path("M-90-172L90-186", stroke=look.shirt_trim, width=16),
            path("M-90-158L90-172", stroke="#ffffff", width=6))
    svg.add(path(torso, stroke=PLUM, width=LINE))
    svg.add(path("M-6-142l4 8 9 1-6.5 6 1.5 9-8-4.5-8 4.5 1.5-9-6.5-6 9-1z", "#ffd23f", stroke=PLUM, width=3))
    skirt = "M-66-128H66L86-88Q90-78 78-78H-78Q-90-78-86-88Z"
    clip = toy(svg, skirt, look.skirt, look.skirt_shade, shift=(-12, -6))
    svg.add(path("M-30-124L-36-80M0-124V-80M30-124L36-80", stroke=look.skirt_shade, width=4))
    svg.add(path(skirt, stroke=PLUM, width=LINE))
    svg.add(path("M-64-126H64", stroke=PLUM, width=LINE))
    # head, hair and face
    head(svg, look)
    hair = ("M-98-292C-104-372-52-404 0-404C52-404 104-372 98-292"
            "Q94-322 80-328Q68-326 52-348Q36-330 18-350Q0-334-18-350Q-36-330-52-348Q-68-326-80-328Q-94-322-98-292Z")
    hi = gloss("M-66-366q26-24 62-26", width=7, colour=look.hair_hi, opacity=1)
    toy(svg, hair, look.hair, look.hair_shade, shift=(-10, -8), highlight=hi)
    svg.add(path("M4-400q-10 20-4 44", stroke=look.hair_shade, width=4))
    for side in (-1, 1):  # the bobbles that tie the bunches
        toy(svg, ellipse_d(side * 94, -338, 12, 12), "#ffd23f", "#f0a91c", shift=(-4, -4), line=4,
            highlight=gloss(f"M{side * 94 - 6} -342q2-4 6-5", width=3))
    face(svg, look)
    # the helmet she carries, under her arm
    helmet = "M42-114C40-178 144-178 142-114Q92-104 42-114Z"
    clip = toy(svg, helmet, "#27c8c0", "#12a29b", shift=(-10, -8),
               highlight=gloss("M58-138q8-20 30-24", width=6))
    clipped(svg, clip, path("M36-138Q92-166 148-138", stroke="#ffd23f", width=12),
            path("M40-122Q92-112 146-122", stroke="#12a29b", width=7))
    svg.add(path(helmet, stroke=PLUM, width=LINE))
    svg.add(path("M60-110Q70-94 86-93M98-93Q114-94 124-110", stroke=PLUM, width=4))
    svg.add('<rect x="84" y="-99" width="16" height="11" rx="3" fill="#ffd23f" stroke="#43295c" stroke-width="3"/>')
    # the arm that holds it
    capsule(svg, [(68, -178), (84, -140), (96, -116)], look.skin, 24)
    for fx in (-9, -2, 5):  # fingers curled over the rim
        capsule(svg, [(97 + fx, -113 + abs(fx) * 0.3), (97 + fx, -101)], look.skin, 8, line=3.5)
    sleeve = "M44-200q0-20 20-22q22-2 26 18l6 26q2 10-8 12l-20 4q-10 2-13-8z"
    toy(svg, sleeve, look.shirt, look.shirt_shade, shift=(-7, -6),
        highlight=gloss("M56-208q4-7 12-8", width=5, opacity=0.6))
    svg.add(path("M54-176q20 0 40-8", stroke=look.shirt_trim, width=5))
    svg.write(name)


# ---------------------------------------------------------------- the boy


BOY = Look(
    skin="#c98a62", skin_shade="#a86c49", skin_line="#8e573a",
    hair="#3b2830", hair_shade="#24161d", hair_hi="#6a4d58",
    iris="#6b3f24", lashes=False,
    shirt="#27c8c0", shirt_shade="#14a39b", shirt_trim="#ffd23f",
    shorts="#62557f", shorts_shade="#4b3f66",
    sock="#ffffff", sock_stripe="#27c8c0", shoe="#5cd65c", shoe_shade="#3cb53c", shoe_rx=33,
    knee_pads="#ffa630", knee_pad_shade="#e8861a",
    stand_top="#d8f6f3", stand_top_shade="#b3ebe6", stand_side="#7fd9d2", stand_side_shade="#5cc2ba",
    stand_dot="#ffffff",
    hip=26, ankle=36, foot=42, toe_out=5,
    head_y=-296, head_rx=98, head_ry=86, ear_x=94, ear_y=-280,
    eye_x=35, eye_y=-272, brow_y=None, brow_arch=0, brow_width=0,  # the bill shades the brows
    cheek_x=62, cheek_y=-250, cheek="#e8766e", nose_y=-258,
    mouth={"w": 26, "y": -242, "h": 26, "teeth": True},
    arm_side=1, shoulder=(66, -205), glove="#ffa630",
)


def boy_clothes(svg, look):
    """The boy's jersey, with its stripes and a little wheel on the chest, and his shorts."""
    torso = "M-52-222Q-76-220-78-198L-78-132Q-78-118-64-118H64Q78-118 78-132L78-198Q76-220 52-222Z"
    clip = toy(svg, torso, look.shirt, look.shirt_shade, shift=(-12, -8))
    clipped(svg, clip, path("M-90-196L0-160L90-196", stroke=look.shirt_trim, width=14),
            path("M-90-180L0-144L90-180", stroke="#ffffff", width=5))
    svg.add(path(torso, stroke=PLUM, width=LINE))
    svg.add(f'<circle cx="-40" cy="-136" r="11" fill="none" stroke="{PLUM}" stroke-width="4"/>',
            path("M-40-147v22M-51-136h22", stroke=PLUM, width=2.5),
            f'<circle cx="-40" cy="-136" r="3.5" fill="{look.shirt_trim}" stroke="{PLUM}" stroke-width="2"/>')
    shorts = "M-72-128H72L78-92Q80-82 70-82H10L0-96L-10-82H-70Q-80-82-78-92Z"
    toy(svg, shorts, look.shorts, look.shorts_shade, shift=(-10, -6))
    svg.add(path("M-70-126H70", stroke=PLUM, width=LINE), path("M-30-120v10", stroke="#8a7fab", width=3))


def boy_body(look, name):
    svg = Svg((-148, -424, 296, 354))
    boy_clothes(svg, look)
    # the arm on his hip: shoulder, elbow out, fist on the waist
    capsule(svg, [(-80, -182), (-106, -150), (-82, -124)], look.skin, 24)
    fist = ellipse_d(-76, -122, 17, 15)
    toy(svg, fist, look.glove, "#e8861a", shift=(-5, -4), line=4.5)
    svg.add(path("M-88-130q4 8 0 16M-80-134q4 9 0 18", stroke=PLUM, width=3))
    sleeve = "M-46-200q0-20-20-22q-22-2-26 18l-6 26q-2 10 8 12l20 4q10 2 13-8z"
    toy(svg, sleeve, look.shirt, look.shirt_shade, shift=(-7, -6),
        highlight=gloss("M-80-208q4-7 12-8", width=5, opacity=0.6))
    svg.add(path("M-54-176q-20 0-40-8", stroke=look.shirt_trim, width=5))
    # head, curls under the cap, cap
    head(svg, look)
    for side in (-1, 1):
        for dx, dy, r in ((74, -326, 17), (90, -316, 15), (98, -300, 12)):
            toy(svg, ellipse_d(side * dx, dy, r, r), look.hair, look.hair_shade, shift=(-4, -4), line=4.5,
                highlight=gloss(f"M{side * dx - 6} {dy - 5}q3-4 7-4", width=3, colour=look.hair_hi, opacity=1))
    crown = "M-92-322C-96-384-50-406 0-406C50-406 96-384 92-322Q0-342-92-322Z"
    clip = toy(svg, crown, "#ffa630", "#e8861a", shift=(-12, -9),
               highlight=gloss("M-62-374q22-24 56-26", width=7, opacity=0.7))
    clipped(svg, clip, path("M-46-400Q-38-370-44-330M46-400Q38-370 44-330", stroke="#e8861a", width=4))
    svg.add(path(crown, stroke=PLUM, width=LINE))
    svg.add(path("M6-390l-18 24h12l-6 20 20-27h-12l6-17z", "#ffd23f", stroke=PLUM, width=3.5))
    svg.add(f'<circle cx="0" cy="-406" r="8" fill="#27c8c0" stroke="{PLUM}" stroke-width="4"/>')
    bill = "M-78-330Q0-348 78-330C100-326 100-300 72-298Q0-310-72-298C-100-300-100-326-78-330Z"
    clip = toy(svg, bill, "#27c8c0", "#14a39b", shift=(-6, -5),
               highlight=gloss("M-66-330q36-10 72-10", width=5, opacity=0.7))
    clipped(svg, clip, path("M-96-300Q0-316 96-300", stroke="#0f857e", width=8))
    svg.add(path(bill, stroke=PLUM, width=LINE))
    face(svg, look)
    svg.write(name)


# ---------------------------------------------------------------- title ribbon


def caption(name):
    """A ribbon for the title: a band with folded tails, its top centre at (0, 0)."""
    svg = Svg((-362, -2, 724, 114))
    for side in (-1, 1):
        tail = (f"M{side * 296} 26H{side * 358}L{side * 336} 66L{side * 358} 106H{side * 282}Z")
        toy(svg, tail, "#e3407f", "#c92d6a", shift=(-6, -6))
        svg.add(path(f"M{side * 282} 92L{side * 300} 92L{side * 282} 106Z", "#9c1f52", stroke=PLUM, width=4))
    band = "M-318 6Q0-4 318 6Q326 6 326 14V86Q326 94 318 94Q0 84-318 94Q-326 94-326 86V14Q-326 6-318 6Z"
    hi = gloss("M-300 18Q0 8 300 18", width=6, opacity=0.55)
    toy(svg, band, "#ff5d9e", "#e3407f", shift=(0, -7), highlight=hi)
    svg.add(path("M-310 82Q0 73 310 82", stroke="#ffffff", width=3, extra=' opacity=".5" stroke-dasharray="10 12"'))
    svg.write(name)


# ---------------------------------------------------------------- backdrop


def cloud(name):
    svg = Svg((-84, -54, 170, 96))
    svg.add(f'<g fill="#ffffff"><circle cx="-45" cy="8" r="28"/><circle cy="-10" r="42"/><circle cx="48" cy="6" '
            f'r="30"/><rect x="-78" y="8" width="160" height="30" rx="15"/></g>')
    svg.write(name)


def hanging_sign(name):
    """The shop's round sign with a bicycle on it, hanging from its hook at (0, 0)."""
    svg = Svg((-62, -8, 124, 152))
    svg.add(path("M0 0L-34 44M0 0L34 44", stroke="#b9a7c9", width=4))
    svg.add('<circle cx="0" cy="0" r="5" fill="#b9a7c9"/>')
    svg.add('<circle cx="0" cy="84" r="54" fill="#fff6e0" stroke="#f3b6cf" stroke-width="8"/>')
    svg.add('<circle cx="0" cy="84" r="42" fill="#ffe7f0"/>')
    g = '<g fill="none" stroke="#ff86b5" stroke-width="5">'
    svg.add(g + '<circle cx="-20" cy="96" r="13"/><circle cx="20" cy="96" r="13"/>'
            '<path d="M-20 96L-6 74H12L20 96M-6 74L2 96L12 74M-9 68h8M10 70l6-4"/></g>')
    svg.write(name)


def pinwheel(name):
    svg = Svg((-36, -36, 72, 72))
    colours = ["#ff9ec4", "#8fe3dd", "#ffe27a", "#c6aeff"]
    for i, colour in enumerate(colours):
        svg.add(f'<path d="M0 0L0-32Q24-30 16-8Z" fill="{colour}" transform="rotate({i * 90})"/>')
    svg.add('<circle r="5" fill="#fff6e0"/>')
    svg.write(name)


def backdrop(name):
    svg = Svg((0, 0, 1280, 768))
    sky = linear(svg, "sky", [(0, "#8ad6ff"), (0.55, "#d4f2ff"), (1, "#eefaff")])
    svg.add(f'<rect width="1280" height="620" fill="url(#{sky})"/>')
    svg.add('<circle cx="1150" cy="118" r="70" fill="#ffffff" opacity=".45"/><circle cx="1150" cy="118" r="44" '
            'fill="#ffee99"/>')
    # far hills and trees, for depth
    svg.add(path("M0 360Q160 250 360 320T760 300T1280 290V600H0Z", "#cdeed4"))
    svg.add(path("M0 420Q240 340 520 400T1280 380V600H0Z", "#b3e5bd"))
    # the tree on the left
    svg.add(path("M78 590V330h34v260z", "#d9b08a"))
    svg.add(path("M-20 360q-30-80 34-104q12-70 92-50q66-16 78 52q56 34 18 92q-12 40-80 28q-80 28-142-18z", "#9ddca8"))
    svg.add('<g fill="#ffc4d0"><circle cx="40" cy="290" r="11"/><circle cx="122" cy="262" r="11"/>'
            '<circle cx="150" cy="330" r="11"/><circle cx="70" cy="346" r="11"/><circle cx="190" cy="296" r="9"/></g>')
    # the bicycle shop
    svg.add(path("M236 226H1044V596H236Z", "#fff0e2"))
    svg.add(path("M236 226H1044V252H236Z", "#f6dcc7"))
    svg.add(path("M222 168Q640 138 1058 168V232H222Z", "#e4d9ff"))
    svg.add(path("M222 168Q640 138 1058 168", stroke="#d2c3fb", width=10))
    svg.add(path("M222 222H1058", stroke="#d2c3fb", width=10))
    for x in range(262, 1050, 64):
        svg.add(f'<circle cx="{x}" cy="196" r="7" fill="#fff6e0"/>')
    # the striped awning with a scalloped edge
    left, right, top, bottom = 250, 1030, 262, 318
    stripes = []
    width = (right - left) / 13
    for i in range(13):
        x = left + i * width
        colour = "#ffc2d8" if i % 2 == 0 else "#fffaf3"
        stripes.append(f'<path d="M{fmt(x)} {top}h{fmt(width)}v{bottom - top}a{fmt(width / 2)} 16 0 0 1 '
                       f'{fmt(-width)} 0z" fill="{colour}"/>')
    svg.add(path(f"M{left - 10} {top - 10}H{right + 10}V{top + 4}H{left - 10}Z", "#ff9fc3"))
    shade = linear(svg, "awningShade", [(0, "#ecd2bd"), (1, "#fff0e2")])
    svg.add(f'<rect x="{left}" y="{bottom}" width="{right - left}" height="34" fill="url(#{shade})"/>')
    svg.add(*stripes)
    # windows and door
    glass = linear(svg, "glass", [(0, "#d8f3ff"), (1, "#bfe7fb")])

    def window(x, y, w, h):
        svg.add(f'<rect x="{x - 10}" y="{y - 10}" width="{w + 20}" height="{h + 20}" rx="18" fill="#e9dcff"/>')
        svg.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="10" fill="url(#{glass})"/>')
        svg.add(path(f"M{x + 24} {y + h - 40}l60-60M{x + 30} {y + h - 10}l90-90", stroke="#ffffff", width=12,
                     extra=' opacity=".55"'))

    window(278, 362, 220, 170)
    window(782, 362, 220, 170)
    # wheels and a helmet on show in the windows
    for wx in (330, 834):
        svg.add(f'<circle cx="{wx}" cy="420" r="30" fill="none" stroke="#c9bfe6" stroke-width="7"/>'
                f'<circle cx="{wx}" cy="420" r="5" fill="#c9bfe6"/>'
                f'<path d="M{wx + 86} 452a34 30 0 0 1 68 0z" fill="#bfe8e4"/>')
    # the door in the middle, under the sign
    svg.add('<rect x="560" y="340" width="160" height="256" rx="26" fill="#e9dcff"/>')
    svg.add('<rect x="574" y="354" width="132" height="242" rx="18" fill="#cdb9ff"/>')
    svg.add(f'<rect x="590" y="372" width="100" height="110" rx="14" fill="url(#{glass})"/>')
    svg.add(path("M604 440l40-40M612 466l56-56", stroke="#ffffff", width=9, extra=' opacity=".55"'))
    svg.add('<circle cx="686" cy="520" r="9" fill="#ffe27a"/>')
    # flower boxes under the windows
    for x in (268, 772):
        svg.add(f'<rect x="{x}" y="540" width="240" height="30" rx="12" fill="#f2c49b"/>')
        for i in range(7):
            cx = x + 22 + i * 33
            colour = ["#ffb3c9", "#ffffff", "#d6c2ff", "#ffe27a"][i % 4]
            svg.add(f'<circle cx="{cx}" cy="534" r="14" fill="#a6e0a0"/>'
                    f'<circle cx="{cx + 4}" cy="528" r="8" fill="{colour}"/>')
    svg.add(path("M236 588H1044", stroke="#efd5bf", width=16))
    # low hedges at both sides, in front of the tree and behind the rack
    for x0, x1 in ((-20, 240), (1040, 1300)):
        bumps = "".join("q20-26 40 0" for _ in range(int((x1 - x0) / 40)))
        svg.add(path(f"M{x0} 600V580{bumps}V600Z", "#a6e0a0"))
    # the parked bicycle and rack on the right
    svg.add(path("M1066 596V548q0-30 30-30h90q30 0 30 30v48", stroke="#d2cfe6", width=10))
    g = '<g fill="none" stroke="#a9d9f2" stroke-width="7" transform="translate(1140 560)">'
    svg.add(g + '<circle cx="-60" cy="20" r="36" stroke="#c4bddf"/><circle cx="60" cy="20" r="36" stroke="#c4bddf"/>'
                '<path d="M-60 20L-24-30H36L60 20M-24-30L0 20L36-30M-32-44h18M36-30l8-24h16"/></g>')
    # the pavement
    floor = linear(svg, "floor", [(0, "#f7dab3"), (1, "#ffeccf")])
    svg.add(f'<rect y="596" width="1280" height="172" fill="url(#{floor})"/>')
    svg.add(path("M0 600H1280", stroke="#e9c394", width=8))
    lines = ["M0 650H1280M0 716H1280"]
    vanish = (640, 300)
    for i in range(-9, 10):
        x = 640 + i * 120
        spread = lambda y: vanish[0] + (x - vanish[0]) * (y - vanish[1]) / (604 - vanish[1])
        lines.append(f"M{fmt(float(x))} 604L{fmt(spread(768.0))} 768")
    svg.add(path("".join(lines), stroke="#efcfa4", width=3))
    # a pot with a pinwheel in front of the tree (the pinwheel itself turns in the clip)
    svg.add(path("M196 574V500", stroke="#c4b08e", width=4))
    svg.add('<circle cx="196" cy="570" r="18" fill="#a6e0a0"/>')
    svg.add(path("M164 616L172 572H220L228 616Z", "#f2b48a"))
    # flowers in front of the tree
    for (x, y, colour) in ((40, 590, "#ffc4d0"), (120, 596, "#ffffff"), (250, 600, "#dcc9ff"),
                           (1100, 592, "#ffffff"), (1250, 588, "#ffc4d0")):
        svg.add(f'<g fill="{colour}" transform="translate({x} {y}) scale(.7)"><circle cy="-11" r="9"/>'
                '<circle cx="10.5" cy="-3.4" r="9"/><circle cx="6.5" cy="8.9" r="9"/><circle cx="-6.5" cy="8.9" r="9"/>'
                '<circle cx="-10.5" cy="-3.4" r="9"/><circle r="7" fill="#ffe27a"/></g>')
    svg.write(name)


# ---------------------------------------------------------------- clips


def bob_keys(period, frames, lift, base=(0, 0)):
    """Keys of a gentle breathing bob that ends where it begins, so that the loop does not jump."""
    x, y = base
    keys = []
    for start in range(1, frames, period):
        keys.append({"frame": start, "x": x, "y": y, "ease": "inOut"})
        keys.append({"frame": start + period // 2, "x": x, "y": round(y - lift, 2), "ease": "inOut"})
    keys.append({"frame": frames, "x": x, "y": y})
    return keys


def wave_keys(rest, side, start, frames):
    """Raise the arm with an overshoot, wave it three times, and let it swing back to rest."""
    up = [134, 110, 138, 110, 136]
    keys = [{"frame": 1, "rotation": rest * side}, {"frame": start, "rotation": rest * side, "ease": "backOut"}]
    frame = start + 10
    for angle in up:
        keys.append({"frame": frame, "rotation": angle * side, "ease": "inOut"})
        frame += 7
    keys[-1]["ease"] = "hold"
    keys.append({"frame": frame - 3, "rotation": up[-1] * side, "ease": "backOut"})
    keys.append({"frame": frame + 13, "rotation": rest * side})
    keys.append({"frame": frames, "rotation": rest * side})
    return keys


def merge(a, b):
    """Joins two key lists into one in rising order, a frame with both getting one key."""
    by_frame = {}
    for key in a + b:
        by_frame.setdefault(key["frame"], {}).update(key)
    return [by_frame[f] for f in sorted(by_frame)]


def character_clip(stem, look, frames, period, blinks, wave_start):
    lift = 3.5
    body_keys = bob_keys(period, frames, lift)
    sx, sy = look.shoulder
    return {
        "note": f"Made by tools/art/characters/make_characters.py. Breathes every {period} frames, "
                f"blinks on frames {', '.join(map(str, blinks))}, waves from frame {wave_start}.",
        "frames": frames,
        "layers": [
            {"picture": f"{stem}-stand.svg"},
            {"picture": f"{stem}-legs.svg"},
            {"picture": f"{stem}-body.svg", "keys": body_keys},
            {"picture": f"{stem}-lids-half.svg",
             "spans": [s for b in blinks for s in ([b, b], [b + 3, b + 3])], "keys": body_keys},
            {"picture": f"{stem}-lids-shut.svg", "spans": [[b + 1, b + 2] for b in blinks], "keys": body_keys},
            {"picture": f"{stem}-arm.svg",
             "keys": merge(bob_keys(period, frames, lift, (sx, sy)),
                           wave_keys(8, -look.arm_side, wave_start, frames))},
        ],
    }


def clips():
    library = {
        "CharacterBackdrop": {
            "note": "Made by tools/art/characters/make_characters.py. The clouds drift, the sign swings, "
                    "the pinwheel turns; the top left and the top centre stay plain sky.",
            "frames": 240,
            "layers": [
                {"picture": "backdrop.svg"},
                {"picture": "backdrop-cloud.svg", "ease": "inOut", "y": 168, "scale": 0.75, "alpha": 0.9,
                 "keys": [{"frame": 1, "x": 110}, {"frame": 120, "x": 150}, {"frame": 240, "x": 110}]},
                {"picture": "backdrop-cloud.svg", "ease": "inOut", "y": 250, "scale": 0.7,
                 "keys": [{"frame": 1, "x": 1190}, {"frame": 120, "x": 1150}, {"frame": 240, "x": 1190}]},
                {"picture": "backdrop-sign.svg", "x": 640, "y": 224, "ease": "inOut", "keys": [
                    {"frame": 1, "rotation": -4}, {"frame": 60, "rotation": 4}, {"frame": 120, "rotation": -4},
                    {"frame": 180, "rotation": 4}, {"frame": 240, "rotation": -4}]},
                {"picture": "backdrop-pinwheel.svg", "x": 196, "y": 500, "scale": 0.8,
                 "keys": [{"frame": 1, "rotation": 0}, {"frame": 240, "rotation": 358.5}]},
            ],
        },
        "Character1": character_clip("girl", GIRL, 180, 60, [50, 130], 70),
        "Character2": character_clip("boy", BOY, 210, 70, [34, 112, 180], 126),
        "Symbol162_152": {
            "note": "The title ribbon of the character screen; code puts the caption into txt.",
            "layers": [
                {"picture": "caption.svg"},
                {"name": "txt", "x": -310, "y": 12, "text": {
                    "width": 620, "height": 80, "size": 46, "color": "#ffffff", "align": "center", "bold": True,
                    "outline": {"color": PLUM, "width": 5}, "text": "CHOOSE A CHARACTER"}},
            ],
        },
    }
    (OUT / "characters.clips.json").write_text(json.dumps(library, indent=1, ensure_ascii=False) + "\n")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    backdrop("backdrop.svg")
    cloud("backdrop-cloud.svg")
    hanging_sign("backdrop-sign.svg")
    pinwheel("backdrop-pinwheel.svg")
    caption("caption.svg")
    for stem, look, body in (("girl", GIRL, girl_body), ("boy", BOY, boy_body)):
        pedestal(look, f"{stem}-stand.svg")
        legs(look, f"{stem}-legs.svg")
        body(look, f"{stem}-body.svg")
        waving_arm(look, f"{stem}-arm.svg")
        eyelids(look, f"{stem}-lids-half.svg", shut=False)
        eyelids(look, f"{stem}-lids-shut.svg", shut=True)
    clips()


if __name__ == "__main__":
    main()
