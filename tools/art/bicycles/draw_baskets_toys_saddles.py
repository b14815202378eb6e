#!/usr/bin/env python3
"""Draws the baskets, handlebar toys and saddles of the dress-up (parts/1, parts/2, parts/3) and their list icons.

Each item is drawn with its mount point at (0, 0) in bike coordinates: baskets hang there in front of the
head tube, toys clamp onto the bar there, saddles sit there on the seat post. Every item of a family has a
shape or motif of its own. Icons show the item alone, centred and fitted into 120 x 120.
Needs rsvg-convert and ImageMagick's convert, only to measure each picture's bounds.
"""
import math
import pathlib
import subprocess
import tempfile

ART = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "bicycles" / "parts"
PLUM = "#43295c"
PINK, TEAL, YELLOW, VIOLET = "#ff5d9e", "#27c8c0", "#ffd23f", "#9d6bff"
ORANGE, GREEN, CREAM, CHROME, TYRE = "#ffa630", "#5cd65c", "#fff6e0", "#dfe6f5", "#62557f"
WICKER, WICKER_DARK, WICKER_RIM = "#f2b866", "#cf8b3c", "#ffd28c"
ICON = 120
ICON_FILL = 108


def p(d, fill="none", **kw):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in kw.items())
    return f'<path d="{d}" fill="{fill}"{extra}/>'


def c(x, y, r, fill, **kw):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in kw.items())
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"{extra}/>'


def e(x, y, rx, ry, fill, **kw):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in kw.items())
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}"{extra}/>'


def r(x, y, w, h, rad, fill, **kw):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in kw.items())
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rad}" fill="{fill}"{extra}/>'


def shine(d, width=6, color="#ffffff"):
    return p(d, stroke=color, stroke_width=width, opacity="0.8")


def star(x, y, big, small, fill, turn=0, points=5, **kw):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn - 90 + i * 180 / points)
        rad = big if i % 2 == 0 else small
        pts.append(f"{x + rad * math.cos(a):.1f} {y + rad * math.sin(a):.1f}")
    return p("M" + "L".join(pts) + "z", fill, **kw)


def heart(x, y, s, fill, **kw):
    d = (f"M{x} {y + 14 * s}C{x - 30 * s} {y - 4 * s} {x - 16 * s} {y - 26 * s} {x} {y - 12 * s}"
         f"C{x + 16 * s} {y - 26 * s} {x + 30 * s} {y - 4 * s} {x} {y + 14 * s}z")
    return p(d, fill, **kw)


def flower(x, y, s, petal, middle=YELLOW, n=5):
    out = [c(x + 9 * s * math.cos(2 * math.pi * i / n), y + 9 * s * math.sin(2 * math.pi * i / n), 7 * s, petal,
             stroke_width=3) for i in range(n)]
    return "".join(out) + c(x, y, 5.5 * s, middle, stroke_width=3)


def face(x, y, s=1.0, blush=True):
    out = [c(x - 9 * s, y, 3.6 * s, PLUM, stroke="none"), c(x + 9 * s, y, 3.6 * s, PLUM, stroke="none"),
           p(f"M{x - 5 * s} {y + 7 * s}q{5 * s} {5 * s} {10 * s} 0", stroke_width=3)]
    if blush:
        out += [e(x - 16 * s, y + 6 * s, 4 * s, 2.5 * s, "#ff9ec4", stroke="none"),
                e(x + 16 * s, y + 6 * s, 4 * s, 2.5 * s, "#ff9ec4", stroke="none")]
    return "".join(out)


# ---------------------------------------------------------------- baskets (origin at BASKET)

def straps():
    """Two straps that tie the basket's back to the stem."""
    return r(52, -44, 24, 10, 5, TYRE, stroke_width=4) + r(50, -4, 24, 10, 5, TYRE, stroke_width=4)


def wicker(fill=WICKER, line=WICKER_DARK, rim=WICKER_RIM, top=-44, bottom=46, left=-74, right=62):
    body = f"M{left} {top}H{right}L{right - 12} {bottom - 12}q-3 12-16 12H{left + 28}q-13 0-16-12z"
    weave = "".join(f"M{left + 6 + k * 0.1} {y}H{right - 6 - k * 0.1}" for k, y in
                    ((0, top + 24), (8, top + 48), (16, top + 72)))
    cols = "".join(f"M{x} {top + 4}L{x + (x - (left + right) / 2) * -0.12} {bottom - 2}"
                   for x in range(left + 22, right - 10, 30))
    return (p(body, fill) + p(f"M{right - 4} {top + 4}L{right - 14} {bottom - 14}q-3 10-14 10H{left + 40}", "none",
                              stroke=line, stroke_width=8, opacity="0.6")
            + p(weave + cols, stroke=line, stroke_width=4)
            + r(left - 10, top - 12, right - left + 20, 24, 12, rim)
            + shine(f"M{left + 4} {top - 3}H{left + 50}", 5))


def crate(fill="#e8a86a", line="#b8743c", top=-40, bottom=46, left=-76, right=62):
    out = [r(left, top, right - left, bottom - top, 8, fill)]
    for y in range(top + 22, bottom - 4, 22):
        out.append(p(f"M{left + 3} {y}H{right - 3}", stroke=line, stroke_width=4))
    out += [r(left - 4, top - 4, 18, bottom - top + 8, 5, "#f5c48e", stroke_width=4),
            r(right - 14, top - 4, 18, bottom - top + 8, 5, "#d99454", stroke_width=4)]
    return "".join(out)


def b_wicker():
    return straps() + wicker()


def b_flowers():
    leaves = p("M-50-50q-40-14-40-50q36 10 40 50zM30-50q8-46 46-52q0 44-46 52z", GREEN, stroke_width=4)
    return (straps() + leaves + flower(-40, -74, 1.6, "#ffffff") + flower(-6, -92, 1.8, "#ff8fb9")
            + flower(28, -70, 1.5, "#c6a8ff") + wicker())


def b_teddy():
    bear = (c(-36, -104, 13, "#c98a55") + c(20, -104, 13, "#c98a55") + c(-8, -76, 38, "#d99a62")
            + e(-8, -64, 16, 12, "#f5d2a8", stroke_width=4) + e(-8, -68, 5, 4, PLUM, stroke="none")
            + c(-22, -84, 4.5, PLUM, stroke="none") + c(6, -84, 4.5, PLUM, stroke="none")
            + p("M-14-58q6 6 12 0", stroke_width=3) + e(-58, -52, 12, 10, "#d99a62")
            + e(40, -52, 12, 10, "#d99a62"))
    return straps() + bear + wicker(fill="#e8a54e", rim="#ffc46e")


def b_puppy():
    pup = (c(-6, -70, 34, "#fff6e0") + p("M-40-88q-24 4-22 40q18 0 24-22z", "#8a5a3c")
           + p("M28-88q24 4 22 40q-18 0-24-22z", "#8a5a3c") + e(4, -78, 12, 10, "#f0d9b0", stroke="none")
           + c(-18, -74, 5, PLUM, stroke="none") + c(10, -74, 5, PLUM, stroke="none")
           + e(-4, -60, 7, 5, PLUM, stroke="none") + p("M-4-56q0 12 8 10", "#ff7aa8", stroke_width=3)
           + c(-50, -48, 10, "#fff6e0") + c(38, -48, 10, "#fff6e0"))
    return straps() + pup + wicker(fill="#f7c97a", line="#cf8b3c", rim="#e89a52")


def b_crate():
    return straps() + crate()


def b_picnic():
    handle = p("M-44-46q0-58 46-58t46 58", stroke=PLUM, stroke_width=16) + p(
        "M-44-46q0-58 46-58t46 58", stroke="#b8743c", stroke_width=8)
    cloth = p("M-80-50l20 30 14-24 16 26 16-26 16 26 16-26 16 26 16-30z", "#ff5d7a", stroke_width=4)
    checks = "".join(r(x, -54, 10, 10, 0, "#ffffff", stroke="none") for x in range(-76, 60, 20))
    return straps() + handle + wicker(fill="#e8a54e", rim="#d88a3c") + cloth + checks


def b_fishbowl():
    bowl = (r(-66, 28, 120, 22, 8, "#8a5a3c") + c(-6, -18, 56, "#bff3ff") + p("M-58-2a56 56 0 0 0 104 0z",
                                                                              "#6fd6f0", stroke="none")
            + p("M-30 0q18-18 36 0q-18 18-36 0zM6 0l14-12v24z", ORANGE, stroke_width=4)
            + c(-20, -2, 2.5, PLUM, stroke="none") + c(22, -40, 5, "#ffffff", stroke_width=3)
            + c(30, -56, 3.5, "#ffffff", stroke_width=3) + e(-6, -70, 34, 8, "#bff3ff")
            + shine("M-44-36q10-22 30-28", 7))
    return straps() + bowl + p("M-62-18a56 56 0 0 0 112 0", stroke=PLUM, stroke_width=5)


def b_rocket():
    fins = p("M-60 10l-24 34h30zM40 10l24 34h-30z", PINK)
    body = p("M-50 44V-30q0-50 40-80q40 30 40 80v74z", "#ffffff")
    return (straps() + fins + body + p("M-10-110q40 30 40 80v74h-18", "none", stroke="#c9c9e8",
                                          stroke_width=8) + c(-10, -28, 18, "#7fe0ff") + shine("M-40-20q4-40 26-64")
            + r(-54, 34, 88, 16, 7, VIOLET) + p("M-30 50l8 20 8-14 8 14 8-20", ORANGE, stroke_width=4))


def b_starbox():
    return (straps() + star(-6, -4, 78, 40, YELLOW) + star(-6, -2, 48, 24, "#ffe68a", stroke="none")
            + face(-6, 0, 1.1) + shine("M-44-20l18-8", 6))


def b_fruit():
    fruit = (c(-46, -54, 20, "#ff4d5a") + c(-8, -62, 22, ORANGE) + c(30, -54, 20, "#ff4d5a")
             + p("M-46-74q4-10 12-12M30-74q4-10 12-12", stroke_width=4) + e(-2, -86, 8, 4, GREEN, stroke_width=3)
             + c(-26, -76, 14, YELLOW) + c(12, -80, 14, "#a5e05c"))
    return straps() + fruit + crate(fill="#8fd16a", line="#5aa346")


def b_kitten():
    cat = (p("M-42-70l-6-40 30 20zM30-70l6-40-30 20z", "#b0b0c8") + e(-6, -70, 40, 32, "#c4c4dc")
           + p("M-16-102q10 8 20 0", stroke="#9a9ab8", stroke_width=5) + face(-6, -72, 1.0)
           + p("M-40-64h-20M-40-58h-18M28-64h20M28-58h18", stroke_width=2.5) + c(-48, -48, 9, "#c4c4dc"))
    return straps() + cat + wicker(fill="#ff9ec4", line="#e0628f", rim="#ffc2dc")


def b_heart():
    return (straps() + heart(-6, -26, 3.4, PINK) + heart(-6, -26, 2.2, "#ff9ec4", stroke="none")
            + shine("M-50-60q10-18 26-16", 7) + p("M-56-6h100M-62-30h112", stroke="#d93683", stroke_width=3))


def b_wire():
    grid = "".join(f"M{x} -40V44" for x in range(-60, 60, 18)) + "".join(
        f"M-72 {y}H58" for y in range(-24, 44, 18))
    return (straps() + p("M-76-44H62V38q0 10-10 10H-66q-10 0-10-10z", "#f4f7ff", opacity="0.5")
            + p(grid, stroke=PLUM, stroke_width=9) + p(grid, stroke="#c2cbe2", stroke_width=4)
            + p("M-76-44H62V38q0 10-10 10H-66q-10 0-10-10z", stroke=PLUM, stroke_width=10)
            + p("M-76-44H62V38q0 10-10 10H-66q-10 0-10-10z", stroke=CHROME, stroke_width=5))


def b_bunny():
    ears = (e(-34, -74, 13, 34, "#ffffff", transform="rotate(-12 -34 -74)")
            + e(20, -74, 13, 34, "#ffffff", transform="rotate(12 20 -74)")
            + e(-34, -72, 6, 24, "#ffb3cf", stroke="none", transform="rotate(-12 -34 -72)")
            + e(20, -72, 6, 24, "#ffb3cf", stroke="none", transform="rotate(12 20 -72)"))
    return (straps() + ears + wicker(fill="#ffffff", line="#d8cfe8", rim="#ffd3e6") + face(-6, 6, 1.2)
            + e(-6, 14, 5, 3.5, PINK, stroke="none"))


def b_balls():
    ball = c(-34, -60, 24, "#ffffff") + p("M-34-70l9 7-3 11h-12l-3-11z", PLUM, stroke="none")
    return (straps() + c(20, -62, 22, ORANGE) + p("M-2-62h44M20-84v44", stroke_width=3) + ball
            + c(-2, -76, 14, TEAL) + wicker(fill="#62557f", line="#43295c", rim="#9d6bff"))


def b_cupcakes():
    cakes = "".join(p(f"M{x - 20} -56q0-26 20-28q20 2 20 28z", col) + c(x, -88, 6, "#ff4d5a", stroke_width=3)
                    for x, col in ((-44, "#ffd3e6"), (-6, "#fff6e0"), (32, "#c6a8ff")))
    box = p("M-76-52H62L54 46H-68z", "#ffffff") + p("M-76-52H62L54 46H-68z", "none", stroke=PINK,
                                                    stroke_width=4, stroke_dasharray="12 10")
    return straps() + cakes + box + r(-82, -60, 150, 18, 9, PINK) + heart(-6, 0, 1.4, PINK)


def b_gift():
    return (straps() + r(-74, -42, 136, 88, 10, TEAL) + r(-16, -42, 20, 88, 0, YELLOW)
            + p("M-6-44q-40-36-44-8q4 18 44 8zM-6-44q40-36 44-8q-4 18-44 8z", YELLOW)
            + c(-6, -44, 9, "#ffb800") + r(-80, -52, 148, 20, 8, "#5fe3dc") + shine("M-66-30v40"))


def b_treasure():
    return (straps() + p("M-78-20q0-46 70-46t70 46z", "#b8743c") + r(-78, -20, 140, 66, 6, "#c98a55")
            + p("M-78-20H62M-78 10H62", stroke=YELLOW, stroke_width=8) + r(-18, -26, 24, 30, 5, YELLOW)
            + c(-6, -14, 4, PLUM, stroke="none") + star(40, -70, 12, 5, YELLOW, stroke_width=3)
            + c(-50, -66, 7, "#7fe0ff", stroke_width=3))


def b_carrots():
    carrots = "".join(p(f"M{x - 10} -40l{10 + t} -40 10 40z", ORANGE, stroke_width=4)
                      + p(f"M{x + t} -80q-8-16 -2-22M{x + t} -80q8-14 14-16M{x + t} -80v-20",
                          stroke="#3fae3f", stroke_width=5) for x, t in ((-44, -4), (-10, 2), (24, 6)))
    return straps() + carrots + wicker(fill="#d99a62", line="#a86a3a", rim="#e8b37a")


def b_frog():
    return (straps() + c(-38, -52, 18, GREEN) + c(26, -52, 18, GREEN) + c(-38, -54, 9, "#ffffff")
            + c(26, -54, 9, "#ffffff") + c(-36, -54, 5, PLUM, stroke="none") + c(28, -54, 5, PLUM, stroke="none")
            + p("M-78-40q0-6 8-6H54q8 0 8 6L52 38q-2 10-14 10H-62q-12 0-14-10z", GREEN)
            + p("M-40-6q34 30 68 0", stroke_width=5) + e(-54, -4, 7, 4, "#ff9ec4", stroke="none")
            + e(42, -4, 7, 4, "#ff9ec4", stroke="none") + shine("M-66-34h30"))


def b_beehive():
    hive = "".join(e(-6, y, w, 16, YELLOW if i % 2 else "#ffc233") for i, (y, w) in
                   enumerate(((36, 60), (14, 72), (-8, 68), (-30, 56), (-50, 38))))
    bee = (e(44, -76, 14, 10, YELLOW) + p("M40-86v20M48-86v20", stroke_width=4)
           + e(40, -90, 8, 6, "#ffffff", stroke_width=3) + c(32, -78, 2, PLUM, stroke="none"))
    return straps() + hive + r(-16, 6, 20, 18, 9, "#8a5a3c") + bee + p("M20-70q-10 10-20 4", stroke_width=2.5,
                                                                       stroke_dasharray="4 6")


def b_milk():
    bottles = "".join(r(x, -84, 22, 52, 8, "#ffffff") + r(x + 4, -94, 14, 14, 4, col, stroke_width=4)
                      for x, col in ((-62, PINK), (-32, TEAL), (-2, YELLOW), (28, VIOLET)))
    grid = "".join(f"M{x} -40V44" for x in range(-44, 60, 30))
    return (straps() + bottles + r(-76, -44, 138, 90, 10, "#ff4d5a") + p(grid, stroke="#c9303e", stroke_width=8)
            + r(-60, -30, 106, 16, 8, "#ff8a94", stroke="none"))


def b_shell():
    ribs = "".join(f"M-6 40L{x} -56" for x in (-60, -34, -6, 22, 48))
    return (straps() + p("M-6 44L-78-24q-6-40 34-50q40-14 76 0q40 10 34 50z", "#ffc2dc") + p(ribs, stroke="#e0628f",
                                                                                              stroke_width=4)
            + r(-30, 30, 48, 18, 9, "#ffc2dc") + c(-6, -52, 10, "#ffffff") + shine("M-64-28q6-24 26-30"))


def b_strawberry():
    seeds = "".join(e(x, y, 2.5, 4, YELLOW, stroke="none") for x, y in
                    ((-50, -16), (-22, -20), (8, -20), (36, -16), (-36, 6), (-6, 4), (22, 6), (-20, 28), (8, 28)))
    return (straps() + p("M-78-36q70-20 140 0q0 60-70 84q-70-24-70-84z", "#ff4d5a") + seeds
            + p("M-70-40l14-20 16 16 14-22 16 22 16-22 14 22 16-16 14 20z", GREEN)
            + p("M-8-56q0-20 10-26", stroke="#3fae3f", stroke_width=6) + shine("M-62-24q6 24 22 36"))


def b_dino_eggs():
    eggs = (e(-44, -56, 18, 24, "#ccf2b3") + e(-6, -64, 20, 28, "#fff6e0") + e(32, -56, 18, 24, "#c6e7ff")
            + c(-50, -60, 4, GREEN, stroke="none") + c(-38, -48, 3, GREEN, stroke="none")
            + c(-10, -72, 4, ORANGE, stroke="none") + c(0, -58, 3, ORANGE, stroke="none")
            + c(28, -60, 4, TEAL, stroke="none") + p("M-18-76l8 8 6-6 8 8", stroke_width=3))
    nest = p("M-84-42q80 20 156 0L58 40q-60 16-128 0z", "#a8764f") + p(
        "M-76-30q70 22 140 0M-70-8q64 20 128 0M-64 16q58 18 116 0", stroke="#7a4f2e", stroke_width=5)
    return straps() + eggs + nest


def b_snowman():
    return (straps() + wicker(fill=TEAL, line="#169aa3", rim="#7fe6df") + c(-6, -78, 28, "#ffffff")
            + face(-6, -80, 0.9, blush=True) + p("M-6-76l18 4-18 4z", ORANGE, stroke_width=3)
            + r(-26, -124, 40, 20, 4, PLUM) + r(-36, -108, 60, 8, 4, PLUM)
            + p("M-30-52h48", stroke=PINK, stroke_width=10))


BASKETS = [b_wicker, b_flowers, b_teddy, b_puppy, b_crate, b_picnic, b_fishbowl, b_rocket, b_starbox, b_fruit,
           b_kitten, b_heart, b_wire, b_bunny, b_balls, b_cupcakes, b_gift, b_treasure, b_carrots, b_frog,
           b_beehive, b_milk, b_shell, b_strawberry, b_dino_eggs, b_snowman]


# ---------------------------------------------------------------- handlebar toys (origin at BAR_TOY)

def clamp(fill=CHROME):
    """The band that holds a toy on the bar."""
    return r(-9, -14, 18, 28, 6, fill, stroke_width=4)


def stalk(top=-40, fill=CHROME):
    return p(f"M0 -6V{top}", stroke=PLUM, stroke_width=11) + p(f"M0 -6V{top}", stroke=fill, stroke_width=5)


def bell(fill=YELLOW, shade="#e0a800", top=-52):
    return (p(f"M-24-14a24 {abs(top) - 14} 0 0 1 48 0z", fill) + p("M6-20q12-6 12-6v12z", shade, stroke="none")
            + c(0, top - 4, 5, fill, stroke_width=4) + r(-28, -18, 56, 8, 4, fill, stroke_width=4)
            + shine("M-14-26q0-12 8-18", 4))


def t_dome_bell():
    return clamp() + bell()


def t_flower_bell():
    petals = "".join(e(24 * math.cos(a), -30 + 24 * math.sin(a), 12, 8, PINK, stroke_width=4,
                       transform=f"rotate({math.degrees(a):.0f} {24 * math.cos(a):.1f} {-30 + 24 * math.sin(a):.1f})")
                     for a in [i * math.pi / 3 for i in range(6)])
    return clamp() + petals + c(0, -30, 18, YELLOW) + face(0, -32, 0.6, blush=False)


def t_bunny_bell():
    ears = (e(-10, -66, 7, 20, "#ffffff", transform="rotate(-14 -10 -66)")
            + e(10, -66, 7, 20, "#ffffff", transform="rotate(14 10 -66)")
            + e(-10, -64, 3, 13, "#ffb3cf", stroke="none", transform="rotate(-14 -10 -64)")
            + e(10, -64, 3, 13, "#ffb3cf", stroke="none", transform="rotate(14 10 -64)"))
    return clamp() + ears + bell("#ffffff", "#d8cfe8", top=-48) + face(0, -30, 0.55, blush=True)


def t_bulb_horn():
    return (clamp() + p("M-4-22L-50-40v44z", YELLOW) + e(-54, -18, 8, 24, "#ffe68a")
            + c(22, -20, 18, "#ff4d5a") + r(-6, -28, 14, 16, 4, YELLOW, stroke_width=4)
            + shine("M14-30q4-6 10-6", 4))


def t_trumpet():
    return (clamp() + p("M20-24H-40", stroke=PLUM, stroke_width=14) + p("M20-24H-40", stroke=YELLOW, stroke_width=7)
            + p("M-40-24l-26-20v40z", YELLOW) + c(30, -24, 12, "#ff4d5a") + r(-18, -36, 8, 24, 3, YELLOW,
                                                                               stroke_width=3))


def t_pinwheel():
    blades = "".join(p("M0 0Q4-22 26-26Q14-8 0 0z", col, transform=f"translate(0 -50) rotate({a})")
                     for a, col in ((0, PINK), (90, YELLOW), (180, TEAL), (270, VIOLET)))
    return clamp() + stalk(-50) + blades + c(0, -50, 5, "#ffffff", stroke_width=3)


def t_streamers():
    ribbons = "".join(p(d, stroke=PLUM, stroke_width=11) + p(d, stroke=col, stroke_width=6) for d, col in (
        ("M40 4q-10 30 8 54t-4 50", PINK), ("M40 4q16 26 2 52t14 44", YELLOW), ("M40 4q24 22 20 50t16 34", TEAL)))
    return ribbons + r(30, -10, 22, 20, 8, VIOLET, stroke_width=4) + clamp()


def t_flag():
    return (clamp() + p("M0-6V-72", stroke=PLUM, stroke_width=9) + p("M0-6V-72", stroke="#ffffff", stroke_width=4)
            + p("M2-72L-44-58 2-44z", ORANGE) + c(0, -76, 5, YELLOW, stroke_width=3)
            + star(-14, -58, 7, 3, YELLOW, stroke_width=2.5))


def t_mirror():
    return (clamp() + p("M0-6q0-20-14-34", stroke=PLUM, stroke_width=10) + p("M0-6q0-20-14-34", stroke=CHROME,
                                                                               stroke_width=5)
            + e(-22, -50, 20, 16, VIOLET) + e(-22, -50, 13, 10, "#c6e7ff", stroke_width=3)
            + shine("M-30-52q2-6 8-8", 3))


def t_spin_star():
    return clamp() + stalk(-44) + star(0, -52, 24, 11, YELLOW, turn=12) + c(0, -52, 4, ORANGE, stroke_width=3) + p(
        "M-30-62q-6 10 0 20M30-42q6-10 0-20", stroke=PLUM, stroke_width=3)


def t_duck():
    return (clamp() + e(0, -26, 26, 16, YELLOW) + c(-16, -46, 14, YELLOW) + p("M-28-48l-14 4 14 6z", ORANGE,
                                                                             stroke_width=4)
            + c(-18, -50, 3, PLUM, stroke="none") + p("M4-30q10-8 16 0", stroke_width=3)
            + shine("M-12-32q4-6 12-6", 4))


def t_light():
    beams = p("M-44-30h-16M-42-44l-14-8M-42-16l-14 8", stroke=YELLOW, stroke_width=6)
    return (clamp() + beams + r(-34, -44, 44, 30, 12, "#62557f") + e(-34, -29, 8, 15, "#fff6a0")
            + shine("M-22-38h16", 4))


def t_butterfly():
    wings = (p("M0-46q-30-30-32 0q0 14 32 4z", PINK) + p("M0-46q30-30 32 0q0 14-32 4z", PINK)
             + p("M0-42q-22 24-4 24zM0-42q22 24 4 24z", "#ff9ec4") + c(-18, -54, 4, YELLOW, stroke="none")
             + c(18, -54, 4, YELLOW, stroke="none"))
    spring = p("M0-6l6-4-12-4 12-4-12-4 6-4", stroke=PLUM, stroke_width=3)
    return clamp() + spring + wings + e(0, -40, 5, 14, PLUM) + p("M-2-54q-6-10-12-12M2-54q6-10 12-12",
                                                                  stroke_width=3)


def t_propeller():
    return (clamp() + stalk(-36) + e(-26, -42, 26, 7, "#ff4d5a") + e(26, -42, 26, 7, TEAL)
            + c(0, -42, 8, YELLOW, stroke_width=4))


def t_balloon():
    return (clamp() + p("M0-6q8-14-4-26t0-22", stroke=PLUM, stroke_width=3) + heart(0, -66, 1.3, "#ff4d5a")
            + shine("M-12-70q2-6 6-8", 3))


def t_cat_bell():
    return (clamp() + p("M-20-38l-4-26 18 12zM20-38l4-26-18 12z", ORANGE) + bell(ORANGE, "#d8781a", top=-54)
            + face(0, -30, 0.55, blush=True) + p("M-22-26h-10M22-26h10", stroke_width=2.5))


def t_pompom():
    puffs = "".join(c(x, y, 12, col, stroke_width=3) for x, y, col in
                    ((-14, -28, PINK), (12, -30, YELLOW), (0, -44, TEAL), (-16, -50, VIOLET), (14, -52, PINK),
                     (0, -22, VIOLET)))
    return clamp() + puffs


def t_bird():
    return (clamp() + e(0, -30, 24, 18, TEAL) + p("M20-34l22-10-4 18z", TEAL) + c(-14, -46, 13, TEAL)
            + p("M-26-48l-12 3 12 5z", ORANGE, stroke_width=3) + c(-16, -50, 3, PLUM, stroke="none")
            + p("M-6-30q12 14 22 0", "#7fe6df", stroke_width=4) + e(-22, -40, 4, 2.5, "#ff9ec4", stroke="none"))


def t_sunflower():
    petals = "".join(e(0, -78, 7, 12, YELLOW, stroke_width=3, transform=f"rotate({a} 0 -56)")
                     for a in range(0, 360, 40))
    return (clamp() + stalk(-40, GREEN) + p("M0-22q-20-4-22-18q16 0 22 18z", GREEN, stroke_width=3) + petals
            + c(0, -56, 14, "#8a5a3c") + c(-4, -60, 3, "#a8764f", stroke="none"))


def t_ladybug():
    return (clamp() + p("M-26-14a26 24 0 0 1 52 0z", "#ff4d5a") + p("M0-36V-14", stroke_width=4)
            + c(-12, -24, 4, PLUM, stroke="none") + c(12, -24, 4, PLUM, stroke="none")
            + c(-6, -32, 3, PLUM, stroke="none") + c(-28, -18, 10, PLUM) + c(-31, -20, 2.5, "#ffffff", stroke="none")
            + p("M-32-26q-4-10-10-12M-26-28q0-10 4-14", stroke_width=3))


def t_bow():
    return (p("M0-4q-40-34-44-4t44 4zM0-4q40-34 44-4t-44 4z", PINK) + p("M-4 2l-16 34 14-4 6 10zM4 2l16 34-14-4-6 10z",
                                                                        PINK, stroke_width=4)
            + c(0, -4, 10, "#d93683") + shine("M-30-14q2-8 10-10", 4))


def t_speedo():
    return (clamp() + c(0, -36, 26, "#ffffff", stroke_width=6) + p("M-18-36a18 18 0 0 1 36 0", stroke=TEAL,
                                                                   stroke_width=5)
            + p("M0-36l12-14", stroke="#ff4d5a", stroke_width=4) + c(0, -36, 4, PLUM, stroke="none")
            + r(-30, -66, 60, 8, 4, VIOLET, stroke_width=3))


def t_windsock():
    fish = (p("M-4-40q-30-16-60-8q-4 16 0 32q30 8 60-8z", "#ff4d5a") + p("M-64-48l-16-10v28l16-2z", "#ff4d5a")
            + c(-14, -36, 5, "#ffffff", stroke_width=3) + p("M-30-48q-6 12 0 24M-46-46q-6 10 0 20",
                                                            stroke="#ffffff", stroke_width=4))
    return clamp() + stalk(-44) + fish


def t_bee():
    spring = p("M0-6l6-4-12-4 12-4-12-4 6-4-6-4", stroke=PLUM, stroke_width=3)
    return (clamp() + spring + e(-10, -62, 9, 12, "#ffffff", stroke_width=3) + e(10, -62, 9, 12, "#ffffff",
                                                                                    stroke_width=3)
            + e(0, -44, 20, 14, YELLOW) + p("M-6-57v26M6-57v26", stroke_width=5) + c(-16, -46, 2.5, PLUM,
                                                                                     stroke="none"))


def t_horn_dino():
    return (clamp() + p("M-6-20q-10-30-44-36q10 30 24 44z", "#5cd65c") + c(14, -24, 16, GREEN)
            + p("M4-38l4-10 6 8 6-10 4 12", GREEN, stroke_width=3) + c(10, -26, 3, PLUM, stroke="none")
            + p("M-48-58l-10-8M-52-50l-12-2", stroke=ORANGE, stroke_width=4))


BAR_TOYS = [t_dome_bell, t_flower_bell, t_bunny_bell, t_bulb_horn, t_trumpet, t_pinwheel, t_streamers, t_flag,
            t_mirror, t_spin_star, t_duck, t_light, t_butterfly, t_propeller, t_balloon, t_cat_bell, t_pompom,
            t_bird, t_sunflower, t_ladybug, t_bow, t_speedo, t_windsock, t_bee, t_horn_dino]


# ---------------------------------------------------------------- saddles (origin at SADDLE, nose to the left)

PLAIN = "M-69-26q0-18 30-18q34 2 60-14q62-22 70 22q2 40-56 40q-40 0-70-12q-34-2-34-18z"


def under():
    """The clamp under the seat that joins it to the post."""
    return r(-16, -8, 36, 14, 5, TYRE, stroke_width=4)


def seat(fill=VIOLET, shade="#7b48e0", glow="#e0d0ff", d=PLAIN):
    return (p(d, fill) + p("M-59-18q40 2 70 8q56 10 74-18q-6 28-50 28q-40 0-70-12z", shade, stroke="none")
            + p("M19-44q28-14 48-6", stroke=glow, stroke_width=7) + p(d))


def s_plain():
    return under() + seat()


def s_banana():
    d = "M-80-22q0-14 20-14q70-4 120-10q40-30 60-8q6 20-10 34q-30 16-170 16q-20 0-20-18z"
    return (under() + p("M60 0q40-10 50-50q4-24-14-26", stroke=PLUM, stroke_width=13)
            + p("M60 0q40-10 50-50q4-24-14-26", stroke=CHROME, stroke_width=7) + p(d, YELLOW)
            + p("M-70-28H90M-70-14H96", stroke=ORANGE, stroke_width=4) + p(d) + shine("M-60-30h60", 5))


def s_racing():
    d = "M-86-14q0-8 16-10q60-8 110-20q40-8 48 8q4 18-30 24q-60 10-130 8q-14 0-14-10z"
    return under() + p(d, "#4a4a68") + p("M-70-16q60-6 110-18", stroke="#ff4d5a", stroke_width=6) + p(d) + shine(
        "M20-38q14-4 24-2", 4)


def s_flower():
    return under() + seat(PINK, "#d93683", "#ffd3e6") + flower(50, -34, 1.9, "#ffffff", YELLOW)


def s_cat():
    ears = p("M30-42l2-40 30 28zM66-50l20-34 10 38z", ORANGE) + p("M37-50l1-20 14 13zM72-54l10-18 5 19z",
                                                                     "#ffb3cf", stroke="none")
    return under() + seat(ORANGE, "#d8781a", "#ffe0b0") + ears + face(50, -22, 0.9) + p(
        "M30-18h-12M70-18h12", stroke_width=2.5)


def s_cloud():
    puffs = "".join(c(x, y, rr, "#ffffff") for x, y, rr in
                    ((-54, -16, 18), (-28, -24, 22), (4, -30, 26), (40, -36, 28), (72, -20, 22), (44, -6, 20),
                     (6, -6, 20), (-30, -4, 16)))
    return under() + puffs + p("M-60-20q20-10 30-6", stroke="#c6e7ff", stroke_width=5) + p(
        "M-48-4q60 14 130-6", stroke="#c6e7ff", stroke_width=6)


def s_springs():
    coil = "".join(p(f"M{x} 0l-8 5h16l-16 5h16l-16 5h16", stroke=PLUM, stroke_width=7) + p(
        f"M{x} 0l-8 5h16l-16 5h16l-16 5h16", stroke=CHROME, stroke_width=3) for x in (50, 80))
    return (coil + r(40, 14, 50, 8, 4, CHROME, stroke_width=3) + under()
            + seat("#b5703c", "#8a5a3c", "#e8b37a") + p("M-50-24q50 2 120-8", stroke="#8a5a3c", stroke_width=3,
                                                           stroke_dasharray="6 6"))


def s_bee():
    stripes = "".join(p(d, stroke=PLUM, stroke_width=10) for d in ("M-22-40q-4 20 0 38", "M14-46q-6 24 0 46",
                                                                    "M50-54q-6 30 0 52"))
    return (under() + e(40, -56, 14, 20, "#ffffff", stroke_width=4, transform="rotate(-20 40 -56)")
            + e(62, -54, 12, 18, "#ffffff", stroke_width=4, transform="rotate(20 62 -54)") + seat(YELLOW, "#e0a800",
                                                                                                    "#fff3b0")
            + stripes + p(PLAIN)
            + p("M-66-30q-10-20-22-24M-60-34q-4-18-12-28", stroke_width=3) + c(-88, -54, 4, PLUM, stroke="none")
            + c(-72, -62, 4, PLUM, stroke="none"))


def s_bunny_tail():
    return under() + seat(TEAL, "#169aa3", "#c9fffa") + "".join(
        c(96 + dx, -14 + dy, 15, "#ffffff", stroke_width=4) for dx, dy in ((0, 0), (8, -12), (-6, -10))) + c(
        98, -18, 15, "#ffffff", stroke="none")


def s_heart():
    d = "M-60-20q0-16 30-16q40 0 50-6q10-30 40-26q34 6 26 34q-8 32-60 42q-40 4-70-4q-16-6-16-24z"
    return under() + p(d, "#ff4d5a") + heart(58, -26, 1.3, "#ff9ec4", stroke="none") + p(d) + shine(
        "M34-48q10-8 22-6", 5)


def s_unicorn():
    mane = "".join(c(x, y, 9, col, stroke_width=3) for x, y, col in
                   ((56, -52, PINK), (72, -48, YELLOW), (86, -38, TEAL), (92, -24, VIOLET)))
    return (under() + mane + seat("#ffffff", "#d8cfe8", "#ffffff") + p("M-64-38l-14-30 20 22z", YELLOW,
                                                                      stroke_width=4)
            + c(-40, -30, 4, PLUM, stroke="none") + e(-46, -20, 5, 3, "#ff9ec4", stroke="none"))


def s_dino():
    spikes = p("M-40-40l8-20 12 16 10-24 14 18 14-26 14 22 14-18 8 22z", ORANGE)
    return under() + spikes + seat(GREEN, "#3fae3f", "#c8f5c8") + c(-20, -24, 5, "#3fae3f", stroke="none") + c(
        20, -28, 6, "#3fae3f", stroke="none")


def s_donut():
    sprinkles = "".join(p(f"M{x} {y}l6 -3", stroke=col, stroke_width=4) for x, y, col in
                        ((-40, -28, TEAL), (-16, -38, YELLOW), (10, -40, "#ffffff"), (34, -46, TEAL),
                         (56, -40, YELLOW), (-2, -26, "#ffffff"), (30, -28, VIOLET), (66, -26, "#ffffff")))
    return (under() + e(12, -20, 84, 26, "#e8a86a") + p("M-68-28q30-20 80-20q70 0 80 18q-6 16-30 16q-20-10-50-6"
                                                        "q-30 10-60 2q-20-4-20-10z", "#ff9ec4", stroke_width=4)
            + sprinkles + e(12, -14, 16, 6, "#c98a55", stroke_width=3))


def s_star():
    return (under() + star(14, -30, 56, 30, YELLOW, turn=0, transform="translate(14 -30) scale(1.6 0.62) "
                                                                       "translate(-14 30)")
            + star(14, -32, 30, 16, "#fff3b0", stroke="none", transform="translate(14 -32) scale(1.6 0.62) "
                                                                        "translate(-14 32)"))


def s_tractor():
    holes = "".join(c(x, -22, 5, PLUM, stroke="none") for x in (-30, -6, 18, 42, 66))
    return (under() + p("M-60-14q-6-20 20-24q50 0 80-10q30-14 56-6q20 8 8 30q-10 20-60 22q-60 4-90-4q-14-2-14-8z",
                        "#ff4d5a") + holes + p("M-40 4h110", stroke="#c9303e", stroke_width=5))


def s_bag():
    return (r(52, -12, 54, 40, 10, "#5fa8ff") + r(52, -12, 54, 14, 7, "#3f86dd") + c(79, 10, 4, YELLOW,
                                                                                   stroke_width=3)
            + under() + seat())


def s_pig():
    tail = p("M92-16q18-2 14 10q-4 10 6 10", stroke=PLUM, stroke_width=9) + p("M92-16q18-2 14 10q-4 10 6 10",
                                                                            stroke="#ffb3cf", stroke_width=4)
    return (under() + tail + p("M40-44l6-26 18 20zM66-46l14-20 4 24z", "#ffb3cf") + seat("#ffb3cf", "#f08bb0",
                                                                                       "#ffe3ee")
            + e(-72, -26, 10, 12, "#ff9ec4") + c(-74, -30, 2.5, PLUM, stroke="none") + c(-74, -22, 2.5, PLUM,
                                                                                          stroke="none")
            + c(-50, -34, 4, PLUM, stroke="none"))


def s_strawberry():
    seeds = "".join(e(x, y, 2.5, 4, YELLOW, stroke="none") for x, y in
                    ((-40, -24), (-14, -30), (12, -36), (40, -44), (60, -30), (-22, -12), (8, -14), (36, -16),
                     (70, -14)))
    return (under() + seat("#ff4d5a", "#c9303e", "#ffb3b8") + seeds
            + p("M58-54l-8-16 16 8 6-16 8 16 16-6-8 16z", GREEN, stroke_width=4))


def s_watermelon():
    d = "M-70-20q40-40 160-36q0 44-80 52q-60 4-80-16z"
    seeds = "".join(e(x, y, 3, 5, PLUM, stroke="none") for x, y in ((-20, -24), (10, -34), (40, -38), (66, -36),
                                                                     (24, -16), (54, -18)))
    return under() + p(d, "#3fae3f") + p("M-62-20q40-32 146-30q-4 34-74 42q-52 4-72-12z", "#ff6b7a",
                                            stroke="none") + seeds + p(d)


def s_moto():
    return (under() + r(56, -70, 34, 66, 14, "#4a4a68") + p("M66-60v40", stroke="#ff4d5a", stroke_width=6)
            + seat("#4a4a68", "#33334d", "#8a8aa8") + p("M-50-26q60 0 110-20", stroke="#ff4d5a", stroke_width=6)
            + c(73, -64, 4, "#ffffff", stroke="none"))


def s_western():
    return (p("M10 0v30", stroke=PLUM, stroke_width=8) + r(-2, 28, 26, 12, 5, YELLOW, stroke_width=4)
            + under() + p("M-62-20q-4-40 18-40q8 0 8 12q30 0 50-10q44-20 66 0q14 20-10 40q-40 20-120 14q-12-2-12-16z",
                          "#b5703c")
            + c(-44, -60, 8, "#8a5a3c") + p("M-40-24q50 10 110-8", stroke="#e8b37a", stroke_width=4,
                                            stroke_dasharray="6 6") + star(20, -16, 8, 4, YELLOW, stroke_width=3))


def s_fish():
    return (under() + p("M80-30l26-26v54z", TEAL) + seat(TEAL, "#169aa3", "#c9fffa")
            + p("M20-44q-10 20 0 40M40-50q-10 22 0 44", stroke="#169aa3", stroke_width=4)
            + c(-46, -30, 6, "#ffffff", stroke_width=3) + c(-47, -30, 2.5, PLUM, stroke="none"))


def s_crown():
    crown = p("M40-40l-10-44 24 20 16-32 16 32 24-20-10 44z", YELLOW) + c(70, -98, 6, "#ff4d5a", stroke_width=3)
    return under() + seat(VIOLET, "#7b48e0", "#e0d0ff") + crown + c(-30, -28, 4, YELLOW, stroke="none") + c(
        0, -34, 4, YELLOW, stroke="none")


def s_wings():
    wing = "M50-40q40-76 90-44q-8 20-30 22q24 6 14 28q-30 20-70 4z"
    return under() + seat("#c6e7ff", "#8ec5f0", "#ffffff") + p(wing, "#ffffff") + p(
        "M70-50q28-22 52-16M76-30q20-4 34 4", stroke="#c6e7ff", stroke_width=4)


SADDLES = [s_plain, s_banana, s_racing, s_flower, s_cat, s_cloud, s_springs, s_bee, s_bunny_tail, s_heart,
           s_unicorn, s_dino, s_donut, s_star, s_tractor, s_bag, s_pig, s_strawberry, s_watermelon, s_moto,
           s_western, s_fish, s_crown, s_wings]


# ---------------------------------------------------------------- writing

def wrap(body, view):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}" stroke-linecap="round" '
            f'stroke-linejoin="round">\n<g stroke="{PLUM}" stroke-width="5">{body}</g>\n</svg>\n')


def bounds(body):
    """Measures the drawn extent by rasterising the picture on a wide canvas."""
    span = 260
    with tempfile.TemporaryDirectory() as tmp:
        svg, png = pathlib.Path(tmp, "a.svg"), pathlib.Path(tmp, "a.png")
        svg.write_text(wrap(body, f"{-span} {-span} {2 * span} {2 * span}"))
        subprocess.run(["rsvg-convert", "-o", str(png), str(svg)], check=True)
        geo = subprocess.run(["convert", str(png), "-format", "%@", "info:"], capture_output=True, text=True,
                             check=True).stdout
    size, x, y = geo.split("+")[0], int(geo.split("+")[1]), int(geo.split("+")[2])
    w, h = (int(v) for v in size.split("x"))
    return x - span - 2, y - span - 2, w + 4, h + 4


def write_family(folder, drawers, first):
    out = ART / str(folder)
    out.mkdir(parents=True, exist_ok=True)
    for n, draw in enumerate(drawers, first):
        body = draw()
        x, y, w, h = bounds(body)
        name = draw.__name__.split("_", 1)[1].replace("_", "-")
        (out / f"{n:02d}-{name}.svg").write_text(wrap(body, f"{x} {y} {w} {h}"))
        scale = min(ICON_FILL / w, ICON_FILL / h)
        shown = body.replace(straps(), "")
        icon = f'<g transform="scale({scale:.3f}) translate({-(x + w / 2):.1f} {-(y + h / 2):.1f})">{shown}</g>'
        half = ICON // 2
        (out / f"icon-{n:02d}.svg").write_text(wrap(icon, f"{-half} {-half} {ICON} {ICON}"))


def main():
    write_family(1, BASKETS[:24], 2)
    write_family(2, BAR_TOYS[:24], 2)
    write_family(3, SADDLES, 1)


if __name__ == "__main__":
    main()
