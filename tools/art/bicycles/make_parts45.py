#!/usr/bin/env python3
"""Draws the chain guards (parts/4) and the mudguard decorations (parts/5) with their list icons.

Chain guards are drawn about GUARD: the crank lies at (-110, 0) and the rear hub at (113, -5), and every
guard leaves a washer-ringed hole at both so that the crank's centre and the hub show through.
Mudguard decorations stand on FENDER_TOP: the mudguard's centre line passes through (0, 0), falling
gently to the right, so every decoration sits in a clamp that hugs that arc.

Bounds are measured by rasterising each picture (rsvg-convert and ImageMagick), so that every viewBox is
the picture's own bounds. Run from the repository root: python3 tools/art/bicycles/make_parts45.py
"""
import math
import os
import subprocess
import tempfile

OUT = "assets/art/bicycles/parts"
PLUM = "#43295c"
PINK, TEAL, YELLOW, VIOLET = "#ff5d9e", "#27c8c0", "#ffd23f", "#9d6bff"
ORANGE, GREEN, CREAM, CHROME = "#ffa630", "#5cd65c", "#fff6e0", "#dfe6f5"
RED, BLUE, WHITE, BROWN, GREY, NAVY = "#ff5a5a", "#4fa8ff", "#ffffff", "#b9804f", "#9aa6c4", "#3d4a8f"
CRANK = (-110, 0)
HUB = (113, -5)
CRANK_HOLE, HUB_HOLE = 20, 17
ICON_BOX = 112  # icons fit 120 x 120 with a little air


def mix(colour, other, t):
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(a, b))


def dark(c):
    return mix(c, "#43295c", 0.28)


def light(c):
    return mix(c, "#ffffff", 0.6)


# --- path builders -------------------------------------------------------------------------------------

def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def circle(cx, cy, r):
    return "M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0z" % (f(cx - r), f(cy), f(r), f(r), f(2 * r), f(r), f(r),
                                                          f(-2 * r))


def ellipse(cx, cy, rx, ry):
    return "M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0z" % (f(cx - rx), f(cy), f(rx), f(ry), f(2 * rx), f(rx),
                                                          f(ry), f(-2 * rx))


def rrect(x, y, w, h, r):
    return ("M%s %sh%sa%s %s 0 0 1 %s %sv%sa%s %s 0 0 1 %s %sh%sa%s %s 0 0 1 %s %sv%sa%s %s 0 0 1 %s %sz"
            % (f(x + r), f(y), f(w - 2 * r), f(r), f(r), f(r), f(r), f(h - 2 * r), f(r), f(r), f(-r), f(r),
               f(2 * r - w), f(r), f(r), f(-r), f(-r), f(2 * r - h), f(r), f(r), f(r), f(-r)))


def poly(points, close=True):
    return "M" + "L".join("%s %s" % (f(x), f(y)) for x, y in points) + ("z" if close else "")


def star(cx, cy, outer, inner=None, rot=0, points=5):
    inner = inner or outer * 0.45
    pts = []
    for i in range(points * 2):
        a = math.radians(rot - 90 + i * 180 / points)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def heart(cx, cy, s):
    return ("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sz"
            % (f(cx), f(cy + s), f(cx - s * 1.6), f(cy + s * 0.1), f(cx - s * 0.9), f(cy - s * 1.3), f(cx),
               f(cy - s * 0.45), f(cx + s * 0.9), f(cy - s * 1.3), f(cx + s * 1.6), f(cy + s * 0.1), f(cx),
               f(cy + s)))


def capsule(c1, r1, c2, r2):
    """A teardrop: two circles joined by their outer tangents."""
    (x1, y1), (x2, y2) = c1, c2
    length = math.hypot(x2 - x1, y2 - y1)
    a = math.atan2(y2 - y1, x2 - x1)
    t = math.acos((r1 - r2) / length)
    p = lambda c, r, ang: (c[0] + r * math.cos(ang), c[1] + r * math.sin(ang))
    a1, b1 = p(c1, r1, a - t), p(c1, r1, a + t)
    a2, b2 = p(c2, r2, a - t), p(c2, r2, a + t)
    return "M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %sA%s %s 0 1 1 %s %sz" % (
        f(a1[0]), f(a1[1]), f(a2[0]), f(a2[1]), f(r2), f(r2), f(b2[0]), f(b2[1]), f(b1[0]), f(b1[1]), f(r1),
        f(r1), f(a1[0]), f(a1[1]))


def holes():
    return circle(*CRANK, CRANK_HOLE) + circle(*HUB, HUB_HOLE)


# --- painters -------------------------------------------------------------------------------------------

class Pic:
    """Collects the elements of one picture; glossy shapes get a shade at the lower right and a
    highlight at the upper left, both clipped to the shape."""

    def __init__(self):
        self.defs, self.body, self.n = [], [], 0

    def glossy(self, d, base, shade=None, hi=None, width=5, offset=(5, 6)):
        self.n += 1
        cid = "k%d" % self.n
        shade, hi = shade or dark(base), hi or light(base)
        dx, dy = offset
        self.defs.append('<clipPath id="%s"><path d="%s" clip-rule="evenodd"/></clipPath>' % (cid, d))
        self.body.append('<path d="%s" fill="%s" fill-rule="evenodd"/>' % (d, shade))
        self.body.append('<g clip-path="url(#%s)"><path d="%s" fill="%s" fill-rule="evenodd" '
                         'transform="translate(%s %s)"/><path d="%s" fill="none" stroke="%s" stroke-width="4" '
                         'transform="translate(%s %s)"/></g>'
                         % (cid, d, base, -dx, -dy, d, hi, dx * 0.7, dy * 0.7))
        self.outline(d, width)
        return cid

    def clip(self, cid):
        self.body.append('<g clip-path="url(#%s)">' % cid)

    def outline(self, d, width=5):
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                         % (d, PLUM, width))

    def flat(self, d, fill, width=4):
        stroke = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (PLUM, width) if width else ""
        self.body.append('<path d="%s" fill="%s" fill-rule="evenodd"%s/>' % (d, fill, stroke))

    def line(self, d, colour=PLUM, width=5, extra=""):
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                         'stroke-linejoin="round"%s/>' % (d, colour, width, extra))

    def tube(self, d, colour, width):
        """A stroked rod with its own outline, shade and highlight."""
        self.line(d, PLUM, width + 10)
        self.line(d, dark(colour), width)
        self.line(d, colour, width * 0.6, ' transform="translate(-1 -1.5)"')
        self.line(d, light(colour), 2.5, ' transform="translate(-%s -%s)"' % (f(width * 0.2), f(width * 0.25)))

    def eye(self, x, y, r=6):
        self.flat(circle(x, y, r), PLUM, 0)
        self.flat(circle(x - r * 0.35, y - r * 0.35, r * 0.38), WHITE, 0)

    def smile(self, x, y, w):
        self.line("M%s %sq%s %s %s 0" % (f(x - w / 2), f(y), f(w / 2), f(w * 0.55), f(w)), PLUM, 4)

    def cheek(self, x, y, r=5):
        self.body.append('<circle cx="%s" cy="%s" r="%s" fill="#ff8fb9" opacity=".8"/>' % (f(x), f(y), f(r)))

    def washers(self):
        """Chrome rings around the crank and hub holes: the guard is bolted on there."""
        for (x, y), r in ((CRANK, CRANK_HOLE), (HUB, HUB_HOLE)):
            ring = circle(x, y, r + 8) + circle(x, y, r)
            self.flat(ring, CHROME, 4)
            self.line(circle(x, y, r + 4), "#a3aecb", 2.5, ' stroke-dasharray="6 30"')

    def svg(self, view=None, transform=None):
        vb = view or (-400, -400, 800, 800)
        inner = "".join(self.body)
        if transform:
            inner = '<g transform="%s">%s</g>' % (transform, inner)
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%s" height="%s">'
                '<defs>%s</defs>%s</svg>\n' % (f(vb[0]), f(vb[1]), f(vb[2]), f(vb[3]), f(vb[2]), f(vb[3]),
                                               "".join(self.defs), inner))


def plate(p, shape, base, **kw):
    """The guard's body with the two holes cut out."""
    return p.glossy(shape + holes(), base, **kw)


TEAR = capsule(CRANK, 54, HUB, 36)


# --- chain guards ---------------------------------------------------------------------------------------

def g_plain(p):
    plate(p, TEAR, CREAM, shade="#f0dcc0", hi=WHITE)
    p.washers()
    for (x, y, r, c, rot) in ((-40, -4, 22, YELLOW, 10), (14, -4, 15, TEAL, -12), (56, -5, 10, VIOLET, 0)):
        p.flat(star(x, y, r, rot=rot), c, 4)


def g_fish(p):
    tail = "M80 -8L150 -52Q138 -6 150 40z"
    p.glossy(tail + circle(*HUB, HUB_HOLE), ORANGE)
    body = "M-172 0C-160 -56 -60 -64 20 -50C70 -40 110 -20 118 -5C110 14 70 34 20 44C-60 58 -160 56 -172 0z"
    fin = "M-40 -56Q0 -92 50 -46z"
    p.glossy(fin, YELLOW)
    plate(p, body, ORANGE)
    for x in (-30, 5, 40):
        p.line("M%d -30q14 14 0 28q14 14 0 28" % x, dark(ORANGE), 4)
    p.washers()
    p.eye(-145, -16, 8)
    p.line("M-168 16q10 6 18 0", PLUM, 4)


def g_racing(p):
    shape = rrect(-170, -50, 320, 96, 46)
    cid = plate(p, shape, WHITE, shade="#d9dcef", hi=WHITE)
    p.clip(cid)
    p.flat(poly([(-70, -60), (-40, -60), (-80, 60), (-110, 60)]), RED, 0)
    p.flat(poly([(-30, -60), (-12, -60), (-52, 60), (-70, 60)]), RED, 0)
    p.flat(poly([(60, -60), (78, -60), (38, 60), (20, 60)]), BLUE, 0)
    p.body.append("</g>")
    p.outline(shape + holes())
    p.washers()
    p.flat(circle(5, -2, 32), YELLOW, 5)
    p.line("M-9 -18H19L3 17", PLUM, 9)   # the number seven


def g_rocket(p):
    p.glossy("M40 -30L90 -80L100 -30z", RED)
    p.glossy("M40 30L90 80L100 30z", RED)
    body = "M-182 0C-160 -40 -120 -46 -60 -46H100Q118 -30 118 -5Q118 22 100 40H-60C-120 40 -160 36 -182 0z"
    plate(p, body, CHROME, shade="#a3aecb", hi=WHITE)
    p.flat("M-182 0C-172 -22 -160 -34 -140 -40V34C-160 30 -172 20 -182 0z", RED, 4)
    p.glossy("M132 -30Q190 -6 132 20Q150 -5 132 -30z", ORANGE)
    p.flat("M132 -16Q160 -5 132 8Q140 -5 132 -16z", YELLOW, 3)
    p.washers()
    p.flat(circle(-30, -4, 18), TEAL, 5)
    p.flat(circle(-35, -9, 6), "#c9fffa", 0)
    p.flat(circle(30, -4, 12), TEAL, 5)


def g_rainbow(p):
    cid = plate(p, TEAR, "#bfe9ff", hi=WHITE)
    p.clip(cid)
    for i, c in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET)):
        r = 92 - i * 10
        p.line("M%d 40A%d %d 0 0 1 %d 40" % (5 - r, r, r, 5 + r), c, 10)
    p.body.append("</g>")
    p.outline(TEAR + holes())
    for cx in (-78, 88):
        p.glossy(circle(cx - 12, 34, 14) + circle(cx + 10, 30, 17) + circle(cx + 2, 22, 15), WHITE,
                 shade="#d0ddf0", width=4)
    p.washers()


def g_cat(p):
    for x in (-150, -84):
        p.glossy("M%d -40L%d -92L%d -38z" % (x - 14, x + 4, x + 28), ORANGE)
        p.flat("M%d -44L%d -78L%d -42z" % (x - 4, x + 5, x + 16), "#ffb3c8", 0)
    p.glossy("M96 -30C110 -80 160 -90 150 -60C142 -40 130 -50 126 -30z", ORANGE)
    body = capsule(CRANK, 58, HUB, 36)
    plate(p, body, ORANGE)
    for x in (-10, 25, 60):
        p.line("M%d -44q-8 16 0 30" % x, dark(ORANGE), 6)
    p.washers()
    p.eye(-140, -24, 7)
    p.eye(-80, -24, 7)
    p.cheek(-152, 20)
    p.cheek(-68, 20)
    for s in (-1, 1):
        p.line("M%d 6l%d -4M%d 14l%d 2" % (-110 + 32 * s, 26 * s, -110 + 32 * s, 26 * s), PLUM, 3)
    p.line("M-122 36q12 10 24 0", PLUM, 4)


def flower(p, cx, cy, r, petal, centre=YELLOW, n=6):
    d = "".join(circle(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n), r * 0.62)
                for i in range(n))
    p.flat(d, petal, 4)
    p.flat(circle(cx, cy, r * 0.55), centre, 4)


def g_flowers(p):
    shape = capsule(CRANK, 54, HUB, 36)
    plate(p, shape, GREEN)
    n = 8
    petals = "".join(circle(CRANK[0] + 38 * math.cos(2 * math.pi * i / n), 38 * math.sin(2 * math.pi * i / n),
                            16) for i in range(n))
    p.flat(petals, WHITE, 4)
    p.washers()
    flower(p, -30, -10, 14, PINK)
    flower(p, 20, 10, 11, VIOLET, WHITE)
    flower(p, 60, -14, 9, YELLOW, ORANGE)
    for x, y in ((-4, 24), (40, -26)):
        p.flat("M%d %dq10 -12 20 0q-10 12 -20 0z" % (x, y), "#a7f0a0", 3)


def g_train(p):
    wagon = rrect(-10, -40, 160, 74, 14)
    plate(p, wagon, TEAL)
    engine = "M-180 34V-20Q-180 -34 -160 -34H-84V-64H-20V34z"
    plate(p, engine, RED)
    p.glossy(rrect(-160, -78, 26, 46, 6), "#62557f")
    p.flat(rrect(-76, -56, 36, 26, 6), "#c9fffa", 4)
    p.flat(rrect(-26, -2, 28, 10, 4), "#62557f", 4)
    for x in (25, 60):
        p.flat(rrect(x, -28, 26, 22, 5), "#c9fffa", 4)
    p.flat(circle(-188, 8, 9), YELLOW, 4)
    for x in (-150, -54, 24, 80):
        p.glossy(circle(x, 40, 15), "#62557f")
        p.flat(circle(x, 40, 5), CHROME, 3)
    p.washers()


def g_caterpillar(p):
    xs = [113, 68, 22, -24, -68, -110]
    for i, x in enumerate(xs):
        y = -5 + (0 if i % 2 else -6) if x not in (113, -110) else (-5 if x == 113 else 0)
        seg = circle(x, y, 36)
        if x == 113:
            seg += circle(*HUB, HUB_HOLE)
        if x == -110:
            seg += circle(*CRANK, CRANK_HOLE)
        p.glossy(seg, GREEN if i % 2 == 0 else "#9be86a")
        p.flat(circle(x, y + 40, 7), "#62557f", 4) if x not in (-110,) else None
    head = circle(-165, -22, 34)
    p.line("M-178 -52q-10 -30 -24 -34M-152 -54q6 -30 20 -36", PLUM, 5)
    p.flat(circle(-202, -86, 7) + circle(-132, -90, 7), PINK, 4)
    p.glossy(head, GREEN)
    p.washers()
    p.eye(-180, -28, 6)
    p.eye(-156, -30, 6)
    p.smile(-168, -10, 16)
    p.cheek(-188, -12)


def g_waves(p):
    top = "M-164 0C-164 -60 -120 -58 -100 -44Q-80 -70 -50 -50Q-20 -74 10 -48Q40 -70 70 -44Q100 -64 130 -38" \
          "Q150 -20 148 0Q140 30 113 31L-110 54C-140 54 -164 30 -164 0z"
    plate(p, top, BLUE)
    for x in (-80, -20, 40, 100):
        p.line("M%d -44q8 -10 18 -6" % (x - 10), WHITE, 5)
    p.line("M-70 20q20 -14 40 0t40 0t40 0t40 0", "#bfe9ff", 6)
    p.washers()
    # a little boat rides the top wave
    p.glossy("M-30 -58H40L28 -42H-18z", RED)
    p.flat("M6 -60V-104L34 -62z", WHITE, 4)


def punched(p):
    """Opens a group whose drawing has the crank and hub holes cut out of it."""
    p.n += 1
    mid = "m%d" % p.n
    p.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="-400" y="-400" width="800" height="800">'
                  '<rect x="-400" y="-400" width="800" height="800" fill="#fff"/><path d="%s" fill="#000"/>'
                  '</mask>' % (mid, holes()))
    p.body.append('<g mask="url(#%s)">' % mid)


def g_clouds(p):
    bumps = [(-120, 0, 56), (-66, -28, 40), (-14, -36, 38), (38, -30, 38), (86, -18, 36), (116, -4, 36),
             (-50, 22, 36), (20, 22, 34), (76, 18, 28)]
    punched(p)
    for x, y, r in bumps:
        p.flat(circle(x, y, r), PLUM, 10)
    p.n += 1
    cid = "k%d" % p.n
    p.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, "".join('<circle cx="%d" cy="%d" r="%d"/>' % b
                                                                     for b in bumps)))
    p.body.append('<g clip-path="url(#%s)"><rect x="-200" y="-100" width="400" height="200" fill="#c8d6f0"/>'
                  % cid)
    for x, y, r in bumps:
        p.flat(circle(x - 4, y - 5, r - 2), WHITE, 0)
    p.line("M-150 -30q10 -20 30 -22M-90 -52q14 -10 28 -8", "#eef6ff", 5)
    p.body.append('</g></g>')
    p.washers()
    for x in (-40, 20, 70):
        p.flat("M%d 54q-7 12 0 16q7 -4 0 -16z" % x, BLUE, 3)
    p.eye(-30, -14, 6)
    p.eye(10, -14, 6)
    p.smile(-10, 0, 16)
    p.cheek(-44, 2)
    p.cheek(24, 2)


def g_shark(p):
    p.glossy("M-20 -44L30 -110L62 -40z", GREY)
    p.glossy("M92 -10L156 -70L140 -6L160 44z" + circle(*HUB, HUB_HOLE), GREY)
    body = "M-190 -6C-170 -50 -80 -56 0 -48C60 -42 100 -24 120 -8C100 20 60 36 0 42C-80 50 -160 40 -190 -6z"
    plate(p, body, GREY)
    p.flat("M-180 4C-140 40 -40 44 60 32C20 48 -100 52 -160 34z", WHITE, 0)
    p.flat("M-178 2L-150 16L-170 -2L-140 14L-160 -4L-130 12", "none", 3)
    p.flat("M-182 0Q-150 24 -118 8L-126 4L-134 14L-142 4L-150 16L-158 4L-166 12z", WHITE, 3)
    for x in (-60, -48, -36):
        p.line("M%d -18q-6 10 0 20" % x, dark(GREY), 4)
    p.washers()
    p.eye(-152, -22, 7)


def g_hearts(p):
    plate(p, TEAR, "#ffb3d1", shade="#ff7fb0", hi=WHITE)
    p.washers()
    p.glossy(heart(-28, -8, 26), RED, width=4)
    p.glossy(heart(30, -4, 17), PINK, width=4)
    p.glossy(heart(68, -10, 11), VIOLET, width=4)
    p.glossy(heart(-60, 28, 8), PINK, width=3)


def g_pencil(p):
    body = "M-130 -40H120V36H-130z"
    p.glossy("M120 -40H150Q166 -40 166 -24V20Q166 36 150 36H120z", PINK)
    p.glossy(rrect(96, -44, 30, 84, 5), CHROME, shade="#a3aecb")
    plate(p, body, YELLOW)
    p.line("M-130 -14H96M-130 12H96", dark(YELLOW), 4)
    p.glossy("M-130 -40L-196 -2L-130 36z", "#f2c48c")
    p.flat("M-176 -13L-196 -2L-176 9z", "#62557f", 4)
    p.flat(poly([(-130, -40), (-140, -30), (-130, -24), (-140, -14), (-130, -6), (-140, 4), (-130, 12),
                 (-140, 22), (-130, 28), (-136, 33), (-130, 36)]), YELLOW, 4)
    p.washers()
    p.line("M100 -30V26M112 -30V26", "#a3aecb", 3)


def g_ladybug(p):
    shell = capsule(CRANK, 56, HUB, 40)
    p.glossy(circle(-168, -6, 30), "#62557f")
    for x, s in ((-180, -1), (-160, 1)):
        p.line("M%d -30q%d -30 %d -40" % (x, 4 * s, 14 * s), PLUM, 5)
        p.flat(circle(x + 14 * s, -72, 6), "#62557f", 4)
    plate(p, shell, RED)
    p.line("M-60 -50Q0 -2 60 -40", PLUM, 4)
    p.washers()
    for x, y, r in ((-60, 10, 13), (-12, -24, 11), (0, 28, 14), (52, -6, 12), (78, 24, 8), (-70, -30, 8)):
        p.flat(circle(x, y, r), "#62557f", 3)
    p.eye(-176, -12, 6)
    p.flat(circle(-172, -12, 4), WHITE, 0)
    p.eye(-170, -12, 5)


def g_bee(p):
    p.glossy("M-50 -44C-80 -110 -10 -120 0 -46z", "#e6f6ff", shade="#b8d8f0", width=4)
    p.glossy("M0 -46C0 -110 70 -110 40 -44z", "#e6f6ff", shade="#b8d8f0", width=4)
    body = capsule(CRANK, 54, HUB, 34)
    cid = plate(p, body, YELLOW)
    p.clip(cid)
    for x in (-50, 0, 50):
        p.flat(poly([(x, -70), (x + 24, -70), (x + 14, 70), (x - 10, 70)]), "#62557f", 0)
    p.body.append('</g>')
    p.outline(body + holes())
    p.flat("M146 -14L172 -5L146 4z", "#62557f", 4)
    p.washers()
    p.eye(-146, -18, 7)
    p.smile(-148, 14, 18)
    p.cheek(-128, 6)
    p.line("M-140 -52q-8 -26 -22 -28M-120 -52q2 -26 16 -30", PLUM, 4)


def g_lightning(p):
    plate(p, TEAR, VIOLET)
    p.washers()
    p.glossy(poly([(-60, -46), (10, -44), (-10, -12), (60, -18), (-30, 46), (-6, 4), (-66, 8)]), YELLOW)
    p.flat(star(60, 18, 9), WHITE, 3)
    p.flat(star(80, -26, 6), WHITE, 3)


def g_night(p):
    plate(p, TEAR, NAVY, shade="#2a3368", hi="#7f8fe0")
    p.washers()
    p.body.append('<g transform="translate(-22 89) scale(.8)">')
    p.glossy(MOON, YELLOW, shade="#e0a020", hi=WHITE)
    p.body.append('</g>')
    for x, y, r in ((40, -18, 10), (72, 10, 7), (-70, -28, 6), (60, -40, 5), (-66, 30, 5)):
        p.flat(star(x, y, r), WHITE if r < 8 else YELLOW, 3)


def g_melon(p):
    slice_ = "M-170 -40H150Q150 40 80 50H-80Q-170 40 -170 -40z"
    p.glossy("M-180 -40H160Q160 50 84 60H-84Q-180 50 -180 -40z", GREEN, width=5)
    p.flat("M-172 -40H152Q152 44 82 54H-82Q-172 44 -172 -40z", "#d8ffd0", 0)
    plate(p, "M-164 -40H144Q144 38 80 46H-80Q-164 38 -164 -40z", "#ff6f7f", hi="#ffc4cc")
    p.washers()
    for x, y in ((-50, -14), (-10, 20), (30, -20), (66, 16), (-70, 26), (86, -20)):
        p.flat("M%d %dq-6 8 0 14q6 -6 0 -14z" % (x, y), "#62557f", 2)
    p.line("M-170 -44H150", PLUM, 5)


def g_car(p):
    body = "M-186 28V-6Q-186 -26 -160 -30L-100 -36L-60 -76H40L80 -36L130 -30Q150 -26 150 -6V28z"
    plate(p, body, ORANGE)
    p.flat("M-50 -66H-8V-38H-82z", "#c9fffa", 4)
    p.flat("M4 -66H34L64 -38H4z", "#c9fffa", 4)
    p.flat(circle(-182, -12, 8), YELLOW, 4)
    p.flat(rrect(140, -22, 16, 14, 4), RED, 4)
    p.line("M-80 0H60", WHITE, 8)
    p.washers()
    for x in (-150, 60):
        p.glossy(circle(x, 34, 22), "#62557f")
        p.flat(circle(x, 34, 9), CHROME, 4)


def g_snake(p):
    d = "M-160 -10C-150 -60 -90 -50 -60 -20S0 40 40 10S100 -50 140 -10"
    punched(p)
    p.line(d, PLUM, 76)
    p.line(d, dark(GREEN), 66)
    p.line(d, GREEN, 56, ' transform="translate(-3 -4)"')
    p.line(d, "#c6f7a8", 5, ' transform="translate(-9 -20)"')
    p.line(d, YELLOW, 10, ' stroke-dasharray="2 26"')
    p.body.append('</g>')
    p.washers()
    p.glossy(ellipse(-180, -22, 34, 28), GREEN)
    p.eye(-186, -32, 7)
    p.line("M-214 -14l-18 4l-6 -6m6 6l-4 8", RED, 4)
    p.cheek(-170, -10)


def g_flames(p):
    shape = ("M-164 0C-164 -40 -130 -56 -100 -54C-60 -52 -40 -70 -10 -84C-20 -60 0 -50 20 -52C40 -54 50 -74"
             " 80 -80C70 -60 80 -44 100 -44C120 -44 140 -60 160 -58C150 -40 150 -20 148 -5Q140 30 113 31"
             "L-110 54C-140 54 -164 30 -164 0z")
    plate(p, shape, RED, hi="#ffb38a")
    inner = "M-110 -30C-70 -30 -40 -50 -16 -62C-20 -40 10 -34 30 -38C50 -40 60 -56 74 -60C70 -40 90 -30 120 -34" \
            "Q126 -10 104 16L-60 36Q-100 20 -110 -30z"
    p.glossy(inner, ORANGE, width=4)
    p.glossy("M-60 -8C-30 -14 -10 -30 0 -40C4 -20 30 -14 60 -18Q60 4 40 16L-40 22Q-60 10 -60 -8z", YELLOW,
             width=4)
    p.washers()


def g_candy(p):
    p.glossy("M-130 0L-190 -44Q-200 0 -190 44z" + circle(*CRANK, CRANK_HOLE), PINK)
    p.glossy("M110 -5L168 -50Q178 -5 168 40z" + circle(*HUB, HUB_HOLE), PINK)
    body = ellipse(-8, -2, 110, 50)
    cid = p.glossy(body, WHITE, shade="#e0d4f0", hi=WHITE)
    p.clip(cid)
    for x in range(-130, 120, 40):
        p.flat(poly([(x, -60), (x + 18, -60), (x + 48, 60), (x + 30, 60)]), PINK, 0)
    p.body.append('</g>')
    p.outline(body)
    p.washers()
    p.line("M-80 -30q30 -16 60 -14", WHITE, 6)


def g_piano(p):
    shape = rrect(-170, -46, 320, 92, 20)
    cid = plate(p, shape, WHITE, shade="#d9dcef", hi=WHITE)
    p.clip(cid)
    for x in range(-150, 150, 28):
        p.line("M%d -50V60" % x, "#c8c8e0", 3)
    for x in range(-150, 150, 28):
        if (x // 28) % 7 not in (2, 6):
            p.flat(rrect(x + 16, -52, 16, 56, 4), "#62557f", 0)
    p.body.append('</g>')
    p.outline(shape + holes())
    p.washers()
    p.flat("M-30 -66v-36l28 -8v34", "none", 5)
    p.flat(ellipse(-38, -64, 10, 8) + ellipse(-10, -74, 10, 8), VIOLET, 4)
    p.line("M-30 -66v-36l28 -8v34", PLUM, 5)


def g_castle(p):
    shape = ("M-170 40V-40H-150V-56H-130V-40H-110V-56H-90V-40H-70V-56H-50V-40H0V-80H20V-96H40V-80H60V-96H80"
             "V-80H100V-40H150V40z")
    plate(p, shape, "#c8b8f0", hi="#f0eaff")
    p.flat("M30 40V10Q30 -10 50 -10Q70 -10 70 10V40z", BROWN, 4)
    p.flat(rrect(-60, -24, 20, 26, 8), "#62557f", 4)
    p.flat(rrect(40, -64, 20, 26, 8), "#62557f", 4)
    p.line("M50 -96V-132", PLUM, 5)
    p.glossy("M52 -132L84 -122L52 -110z", PINK, width=4)
    p.line("M-160 -10h30M-20 20h30M110 -20h30M-80 24h30", dark("#c8b8f0"), 4)
    p.washers()


GUARDS = [g_plain, g_fish, g_racing, g_rocket, g_rainbow, g_cat, g_flowers, g_train, g_caterpillar, g_waves,
          g_clouds, g_shark, g_hearts, g_pencil, g_ladybug, g_bee, g_lightning, g_night, g_melon, g_car,
          g_snake, g_flames, g_candy, g_piano, g_castle]


# --- mudguard decorations --------------------------------------------------------------------------------
# Drawn upright in a frame turned by TILT, in which the mudguard's top is level at the origin and its
# outer face lies at y = -15; a clamp of radius GUARD_R hugs it and the decoration stands on the clamp at
# y = TOP.

TILT = 8
GUARD_R = 169
TOP = -22


def clamp(p, half=18, colour=CHROME):
    c = GUARD_R
    a = math.asin(half / (c + 22))
    pts = lambda r: ((r * math.sin(-a), c - r * math.cos(a)), (r * math.sin(a), c - r * math.cos(a)))
    (x1, y1), (x2, y2) = pts(c + 22)
    (x3, y3), (x4, y4) = pts(c - 8)
    d = "M%s %sA%s %s 0 0 1 %s %sL%s %sA%s %s 0 0 0 %s %sz" % (
        f(x1), f(y1), c + 22, c + 22, f(x2), f(y2), f(x4), f(y4), c - 8, c - 8, f(x3), f(y3))
    p.glossy(d, colour, shade="#a3aecb", hi=WHITE, width=4)
    p.flat(circle(0, 2, 4), "#a3aecb", 3)


def d_reflector(p):
    clamp(p, 14)
    p.glossy(rrect(-14, TOP - 22, 28, 24, 10), RED, hi="#ffc0c0", width=4)
    p.line("M-6 %dh12M-6 %dh12" % (TOP - 14, TOP - 7), "#ffc0c0", 2.5)


def d_bunny(p):
    for s in (-1, 1):
        ear = "M%d %dC%d %d %d %d %d %dC%d %d %d %d %d %dz" % (
            12 * s, TOP - 50, 30 * s, TOP - 120, 8 * s, TOP - 150, 2 * s, TOP - 120, -4 * s, TOP - 100, 0,
            TOP - 70, 2 * s, TOP - 48)
        p.glossy(ear, WHITE, shade="#d6cce8", hi=WHITE)
        p.flat("M%d %dC%d %d %d %d %d %dC%d %d %d %d %d %dz" % (
            12 * s, TOP - 58, 22 * s, TOP - 110, 10 * s, TOP - 132, 6 * s, TOP - 112, 2 * s, TOP - 96, 4 * s,
            TOP - 76, 8 * s, TOP - 58), "#ffb3c8", 0)
    clamp(p)
    p.glossy(ellipse(0, TOP - 26, 34, 30), WHITE, shade="#d6cce8", hi=WHITE)
    p.eye(-12, TOP - 32, 5)
    p.eye(12, TOP - 32, 5)
    p.flat(heart(0, TOP - 20, 4), PINK, 2)
    p.cheek(-22, TOP - 16)
    p.cheek(22, TOP - 16)


def d_flag(p):
    clamp(p, 12)
    p.tube("M0 %dV%d" % (TOP, TOP - 110), CHROME, 5)
    p.glossy("M4 %dL70 %dL4 %dz" % (TOP - 112, TOP - 90, TOP - 66), ORANGE)
    p.flat(star(24, TOP - 90, 10), WHITE, 3)
    p.flat(circle(0, TOP - 116, 7), YELLOW, 4)


def d_dinotail(p):
    tail = "M-26 %dC-20 %d 30 %d 60 %d C80 %d 96 %d 104 %d C90 %d 60 %d 26 %dz" % (
        TOP + 4, TOP - 60, TOP - 70, TOP - 100, TOP - 116, TOP - 132, TOP - 150, TOP - 110, TOP - 60, TOP + 4)
    for x, y, r in ((-14, TOP - 40, 14), (14, TOP - 62, 13), (44, TOP - 88, 11), (72, TOP - 114, 9)):
        p.glossy(poly([(x - r, y + 6), (x - r * 0.4 - 4, y - r * 1.6), (x + r, y - r * 0.3)]), ORANGE, width=4)
    clamp(p, 24)
    p.glossy(tail, GREEN)
    for x, y in ((0, TOP - 20), (30, TOP - 44), (58, TOP - 78)):
        p.flat(circle(x, y, 5), "#9be86a", 3)


def d_mascot(p):
    clamp(p)
    for s in (-1, 1):
        p.glossy("M%d %dQ%d %d %d %dQ%d %d %d %dz" % (26 * s, TOP - 40, 56 * s, TOP - 70, 50 * s, TOP - 86,
                                                     40 * s, TOP - 60, 20 * s, TOP - 56), YELLOW, width=4)
    p.glossy(ellipse(0, TOP - 40, 34, 40), YELLOW)
    p.glossy("M-6 %dQ0 %d 8 %dQ4 %d -6 %dz" % (TOP - 80, TOP - 100, TOP - 96, TOP - 86, TOP - 80), ORANGE,
             width=4)
    p.eye(-12, TOP - 50, 5)
    p.eye(12, TOP - 50, 5)
    p.flat("M-8 %dL0 %dL8 %dz" % (TOP - 40, TOP - 30, TOP - 40), ORANGE, 3)
    p.cheek(-20, TOP - 36)
    p.cheek(20, TOP - 36)
    for s in (-1, 1):
        p.line("M%d %dl%d 8" % (10 * s, TOP + 2, 4 * s), ORANGE, 5)


def d_star(p):
    clamp(p, 14)
    d = "M0 %d" % TOP
    for i in range(5):
        y = TOP - 10 - i * 12
        d += "Q%d %d 0 %dQ%d %d 0 %d" % (18, y + 2, y - 4, -18, y - 8, y - 12)
    p.line(d, PLUM, 10)
    p.line(d, CHROME, 4)
    p.glossy(star(0, TOP - 100, 44, 20), YELLOW)
    p.eye(-10, TOP - 100, 4)
    p.eye(10, TOP - 100, 4)
    p.smile(0, TOP - 90, 12)


def d_bow(p):
    clamp(p, 14)
    for s in (-1, 1):
        p.glossy("M0 %dL%d %dL%d %dz" % (TOP - 20, 22 * s, TOP + 4, 10 * s, TOP + 10), PINK, width=4)
        p.glossy("M0 %dC%d %d %d %d %d %dC%d %d %d %d 0 %dz" % (
            TOP - 30, 30 * s, TOP - 80, 66 * s, TOP - 70, 62 * s, TOP - 34, 60 * s, TOP - 6, 30 * s, TOP - 6,
            TOP - 30), PINK)
        p.line("M%d %dq%d -14 %d -16" % (14 * s, TOP - 30, 14 * s, 30 * s), dark(PINK), 4)
    p.glossy(ellipse(0, TOP - 30, 14, 16), PINK)


def d_crown(p):
    clamp(p, 22)
    crown = poly([(-40, TOP), (-46, TOP - 62), (-22, TOP - 34), (0, TOP - 76), (22, TOP - 34), (46, TOP - 62),
                  (40, TOP)])
    p.glossy(crown, YELLOW, shade="#e0a020")
    for x, y in ((-46, TOP - 66), (0, TOP - 80), (46, TOP - 66)):
        p.flat(circle(x, y, 7), PINK, 4)
    p.flat(rrect(-40, TOP - 16, 80, 14, 6), ORANGE, 4)
    for x, c in ((-20, TEAL), (0, RED), (20, VIOLET)):
        p.flat(circle(x, TOP - 9, 5), c, 3)


def d_antenna(p):
    clamp(p, 14)
    p.glossy(rrect(-14, TOP - 14, 28, 16, 6), "#62557f", width=4)
    p.tube("M0 %dQ6 %d -6 %d" % (TOP - 12, TOP - 80, TOP - 140), CHROME, 4)
    p.glossy(circle(-6, TOP - 150, 16), RED, hi="#ffc0c0")
    p.flat(circle(-12, TOP - 156, 5), WHITE, 0)


def d_fin(p):
    clamp(p, 34)
    fin = "M-40 %dC-30 %d 20 %d 50 %dC30 %d 30 %d 46 %dz" % (TOP + 2, TOP - 60, TOP - 110, TOP - 130, TOP - 90,
                                                            TOP - 40, TOP + 2)
    p.glossy(fin, TEAL)
    p.line("M-10 %dq20 -30 40 -60" % (TOP - 14), "#c9fffa", 5)


def d_spikes(p):
    clamp(p, 40)
    for i, x in enumerate((-36, -12, 12, 36)):
        h = (56, 72, 72, 56)[i]
        p.glossy(poly([(x - 14, TOP + 2), (x - 2, TOP - h), (x + 14, TOP + 2)]), VIOLET, width=4)
    p.glossy(rrect(-52, TOP - 6, 104, 14, 7), "#62557f", width=4)


def d_butterfly(p):
    clamp(p, 10)
    p.tube("M0 %dV%d" % (TOP, TOP - 48), CHROME, 3)
    for s in (-1, 1):
        p.glossy("M0 %dC%d %d %d %d %d %dz" % (TOP - 70, 40 * s, TOP - 130, 80 * s, TOP - 90, 0, TOP - 62),
                 PINK)
        p.glossy("M0 %dC%d %d %d %d 0 %dz" % (TOP - 62, 60 * s, TOP - 60, 40 * s, TOP - 20, TOP - 54), VIOLET)
        p.flat(circle(34 * s, TOP - 96, 8), YELLOW, 3)
        p.line("M0 %dq%d -24 %d -30" % (TOP - 86, 4 * s, 14 * s), PLUM, 3)
    p.glossy(ellipse(0, TOP - 66, 7, 24), "#62557f", width=4)


def d_catears(p):
    clamp(p, 30)
    p.glossy("M-50 %dQ0 %d 50 %dV%dQ0 %d -50 %dz" % (TOP, TOP - 18, TOP, TOP + 8, TOP - 10, TOP + 8), PINK,
             width=4)
    for s in (-1, 1):
        p.glossy("M%d %dL%d %dL%d %dz" % (14 * s, TOP - 10, 44 * s, TOP - 84, 52 * s, TOP - 2), "#62557f",
                 shade="#43295c", hi="#9a8cc0")
        p.flat("M%d %dL%d %dL%d %dz" % (24 * s, TOP - 12, 42 * s, TOP - 62, 46 * s, TOP - 8), "#ffb3c8", 0)


def d_heart(p):
    clamp(p, 14)
    d = "M0 %d" % TOP
    for i in range(3):
        y = TOP - 10 - i * 14
        d += "Q18 %d 0 %dQ-18 %d 0 %d" % (y + 2, y - 4, y - 10, y - 14)
    p.line(d, PLUM, 10)
    p.line(d, CHROME, 4)
    p.glossy(heart(0, TOP - 82, 34), RED, hi="#ffc0c0")


def d_unicorn(p):
    clamp(p, 20)
    p.glossy("M-26 %dC-40 %d -10 %d 20 %dC0 %d 10 %d 26 %dz" % (TOP + 2, TOP - 30, TOP - 50, TOP - 54,
                                                                TOP - 40, TOP - 20, TOP + 2), VIOLET)
    horn = poly([(-16, TOP - 4), (4, TOP - 130), (18, TOP - 4)])
    p.glossy(horn, YELLOW, hi=WHITE)
    for i in range(4):
        y = TOP - 20 - i * 26
        p.line("M%s %dl%s -8" % (f(-12 + i * 4), y, f(24 - i * 6)), "#e0a020", 4)
    p.flat(star(30, TOP - 100, 8), PINK, 3)


def d_wings(p):
    clamp(p, 16)
    for s in (-1, 1):
        wing = "M%d %dC%d %d %d %d %d %dQ%d %d %d %dQ%d %d %d %dQ%d %d %d %dz" % (
            6 * s, TOP, 20 * s, TOP - 80, 50 * s, TOP - 110, 84 * s, TOP - 110, 74 * s, TOP - 70, 82 * s,
            TOP - 50, 60 * s, TOP - 40, 60 * s, TOP - 20, 36 * s, TOP - 18, 20 * s, TOP + 2)
        p.glossy(wing, VIOLET)
        p.line("M%d %dQ%d %d %d %dM%d %dQ%d %d %d %d" % (10 * s, TOP - 4, 40 * s, TOP - 70, 80 * s, TOP - 106,
                                                       18 * s, TOP - 10, 50 * s, TOP - 40, 70 * s, TOP - 62),
               dark(VIOLET), 4)
    p.glossy(ellipse(0, TOP - 12, 12, 16), VIOLET, width=4)


def d_sunflower(p):
    clamp(p, 10)
    p.line("M0 %dQ-6 %d 0 %d" % (TOP, TOP - 40, TOP - 80), PLUM, 14)
    p.line("M0 %dQ-6 %d 0 %d" % (TOP, TOP - 40, TOP - 80), GREEN, 6)
    p.glossy("M-2 %dQ-40 %d -36 %dQ-10 %d -2 %dz" % (TOP - 20, TOP - 26, TOP - 50, TOP - 48, TOP - 30), GREEN,
             width=4)
    n = 10
    petals = "".join(ellipse(0, 0, 0, 0) for _ in [])
    for i in range(n):
        a = 360 * i / n
        p.body.append('<g transform="translate(0 %d) rotate(%s)">' % (TOP - 100, f(a)))
        p.flat(ellipse(0, -30, 10, 18), YELLOW, 4)
        p.body.append('</g>')
    p.glossy(circle(0, TOP - 100, 20), BROWN)
    p.eye(-7, TOP - 104, 4)
    p.eye(7, TOP - 104, 4)
    p.smile(0, TOP - 96, 10)


def d_duck(p):
    clamp(p, 30)
    p.glossy("M-44 %dQ-50 %d -20 %dQ10 %d 40 %dQ56 %d 50 %dQ40 %d -40 %dz" % (
        TOP - 40, TOP - 10, TOP - 40, TOP - 50, TOP - 52, TOP - 50, TOP - 20, TOP + 2, TOP - 4), YELLOW)
    p.glossy(circle(-22, TOP - 70, 26), YELLOW)
    p.glossy("M-46 %dQ-66 %d -62 %dQ-54 %d -44 %dz" % (TOP - 72, TOP - 72, TOP - 62, TOP - 56, TOP - 60),
             ORANGE, width=4)
    p.eye(-28, TOP - 78, 5)
    p.line("M0 %dq14 10 26 0" % (TOP - 32), "#e0a020", 5)


def d_bolt(p):
    clamp(p, 14)
    p.glossy(poly([(-4, TOP + 2), (30, TOP - 60), (8, TOP - 56), (30, TOP - 120), (-30, TOP - 44),
                   (-6, TOP - 48), (-20, TOP + 2)]), YELLOW, shade="#e0a020", hi=WHITE)


def d_plume(p):
    clamp(p, 14)
    for a, c in ((-24, PINK), (24, TEAL), (0, VIOLET)):
        p.body.append('<g transform="translate(0 %d) rotate(%d)">' % (TOP, a))
        p.glossy("M0 0C-24 -40 -20 -100 0 -130C20 -100 24 -40 0 0z", c)
        p.line("M0 -4Q-4 -60 0 -120", dark(c), 3)
        for y in (-40, -70, -100):
            p.line("M0 %dl-10 -10M0 %dl10 -10" % (y, y + 8), dark(c), 3)
        p.body.append('</g>')
    p.glossy(rrect(-10, TOP - 12, 20, 16, 6), YELLOW, width=4)


def d_mushroom(p):
    clamp(p, 18)
    p.glossy("M-18 %dQ-22 %d -14 %dH14Q22 %d 18 %dz" % (TOP + 2, TOP - 30, TOP - 46, TOP - 30, TOP + 2), CREAM,
             shade="#f0dcc0", hi=WHITE)
    cap = "M-62 %dC-62 %d 62 %d 62 %dQ0 %d -62 %dz" % (TOP - 44, TOP - 130, TOP - 130, TOP - 44, TOP - 30,
                                                        TOP - 44)
    p.glossy(cap, RED, hi="#ffc0c0")
    for x, y, r in ((-30, TOP - 70, 10), (8, TOP - 90, 12), (38, TOP - 62, 8), (-6, TOP - 56, 6)):
        p.flat(circle(x, y, r), WHITE, 3)
    p.eye(-7, TOP - 24, 3.5)
    p.eye(7, TOP - 24, 3.5)


def d_cactus(p):
    clamp(p, 18)
    pot = "M-24 %dL-18 %dH18L24 %dz" % (TOP - 28, TOP + 2, TOP - 28)
    for s in (-1, 1):
        arm = "M%d %dH%dQ%d %d %d %dV%d" % (10 * s, TOP - 56, 30 * s, 36 * s, TOP - 56, 36 * s, TOP - 64,
                                            TOP - 90)
        p.tube(arm, GREEN, 10) if s < 0 else p.tube(arm.replace(str(TOP - 90), str(TOP - 80)), GREEN, 10)
    p.glossy(rrect(-16, TOP - 116, 32, 96, 16), GREEN)
    p.line("M0 %dV%d" % (TOP - 100, TOP - 30), dark(GREEN), 3)
    p.flat(flower_d(0, TOP - 118, 8), PINK, 3)
    p.glossy(pot, ORANGE)
    p.flat(rrect(-28, TOP - 34, 56, 12, 5), ORANGE, 4)


def flower_d(cx, cy, r):
    return "".join(circle(cx + r * math.cos(2 * math.pi * i / 5 - 1.57), cy + r * math.sin(2 * math.pi * i / 5 - 1.57),
                          r * 0.7) for i in range(5))


def d_icecream(p):
    clamp(p, 14)
    cone = poly([(-28, TOP - 64), (0, TOP + 2), (28, TOP - 64)])
    cid = p.glossy(cone, "#f2b866")
    p.clip(cid)
    p.line("M-30 %dl50 50M-10 %dl50 50M-40 %dl50 -50M-20 %dl50 -50" % (
        TOP - 70, TOP - 70, TOP - 10, TOP - 10), "#cf8b3c", 3)
    p.body.append('</g>')
    p.glossy(circle(0, TOP - 76, 30), PINK)
    p.glossy(circle(0, TOP - 112, 24), "#b7f0e6", shade="#7fd8cc")
    p.glossy(circle(4, TOP - 138, 9), RED, width=4)
    for x, y, c in ((-14, TOP - 80, YELLOW), (10, TOP - 70, TEAL), (4, TOP - 92, VIOLET)):
        p.line("M%d %dl5 -3" % (x, y), c, 4)


MOON = "M6 %dA44 44 0 1 0 40 %dA34 34 0 1 1 6 %dz" % (TOP - 132, TOP - 56, TOP - 132)


def d_moon(p):
    clamp(p, 14)
    p.tube("M0 %dV%d" % (TOP, TOP - 46), CHROME, 4)
    p.glossy(MOON, YELLOW, shade="#e0a020", hi=WHITE)
    p.eye(-20, TOP - 96, 4.5)
    p.smile(-20, TOP - 80, 12)
    p.flat(star(32, TOP - 120, 11), WHITE, 3)


def d_frog(p):
    clamp(p, 30)
    p.glossy(ellipse(0, TOP - 26, 46, 30), GREEN)
    for s in (-1, 1):
        p.glossy(circle(24 * s, TOP - 58, 17), GREEN)
        p.flat(circle(24 * s, TOP - 60, 10), WHITE, 4)
        p.eye(24 * s + 2, TOP - 59, 5)
    p.line("M-26 %dQ0 %d 26 %d" % (TOP - 28, TOP - 10, TOP - 28), PLUM, 4)
    p.cheek(-32, TOP - 18)
    p.cheek(32, TOP - 18)


DECORATIONS = [d_reflector, d_bunny, d_flag, d_dinotail, d_mascot, d_star, d_bow, d_crown, d_antenna, d_fin,
               d_spikes, d_butterfly, d_catears, d_heart, d_unicorn, d_wings, d_sunflower, d_duck, d_bolt,
               d_plume, d_mushroom, d_cactus, d_icecream, d_moon, d_frog]


# --- writing ---------------------------------------------------------------------------------------------

def bounds(svg_text):
    """The painted box of a picture drawn over (-400, -400, 800, 800), in its own units."""
    with tempfile.TemporaryDirectory() as tmp:
        src, png = os.path.join(tmp, "a.svg"), os.path.join(tmp, "a.png")
        open(src, "w").write(svg_text)
        subprocess.run(["rsvg-convert", src, "-o", png], check=True)
        box = subprocess.run(["convert", png, "-alpha", "extract", "-threshold", "0", "-format", "%@", "info:"],
                             check=True, capture_output=True, text=True).stdout
    size, x, y = box.split("+")
    w, h = size.split("x")
    return int(x) - 400 - 1, int(y) - 400 - 1, int(w) + 2, int(h) + 2


def write(folder, n, draw, tilt=0):
    p = Pic()
    draw(p)
    if tilt:
        p.body = ['<g transform="rotate(%d)">' % tilt] + p.body + ['</g>']
    x, y, w, h = bounds(p.svg())
    os.makedirs(folder, exist_ok=True)
    open(os.path.join(folder, "item-%02d.svg" % n), "w").write(p.svg((x, y, w, h)))
    s = ICON_BOX / max(w, h)
    move = "scale(%s) translate(%s %s)" % (f(s), f(-(x + w / 2)), f(-(y + h / 2)))
    open(os.path.join(folder, "icon-%02d.svg" % n), "w").write(p.svg((-60, -60, 120, 120), move))


def main():
    for i, draw in enumerate(GUARDS, 1):
        write(os.path.join(OUT, "4"), i, draw)
    for i, draw in enumerate(DECORATIONS, 1):
        write(os.path.join(OUT, "5"), i, draw, TILT)


if __name__ == "__main__":
    main()
