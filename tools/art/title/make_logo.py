#!/usr/bin/env python3
"""Draws the letters of the Brimlo word mark as plain SVG pictures.

Each letter is Comfortaa Bold, fattened by a stroke of its own colour, with a plum outline, a darker shade
at the lower right, a gloss at the top and a glint; the "o" is a little bicycle wheel. Every picture is
registered on the baseline at the middle of its letter (the wheel at its centre), and the layout that puts
them together is printed for the clips file.

Run it with the system's Python 3, which has python3-fonttools, from the top of the tree.
"""
import math
import pathlib

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
OUT = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "title"

SCALE = 0.2  # font units to stage pixels: capitals stand about 156 px tall
FATTEN = 11  # half the width of the stroke that makes the letters chunky
OUTLINE = 7  # plum outline beyond the fattened letter
GAP = 6  # extra room between letters
PLUM = "#43295c"

# letter, base colour, shade, gloss tint
LETTERS = [
    ("B", "#ff5d9e", "#d93683", "#ffd3e6"),
    ("r", "#ffa630", "#e07b12", "#ffe3b8"),
    ("i", "#ffd23f", "#f0a91c", "#fff6c2"),
    ("m", "#27c8c0", "#169aa3", "#c9fffa"),
    ("l", "#9d6bff", "#7b48e0", "#e0d0ff"),
]
WHEEL_RADIUS = 68


DOT_LIFT = 12  # the fattened dot of the "i" would touch its stem, so it is raised in font units / SCALE


def contours(glyph_set, name):
    recording = DecomposingRecordingPen(glyph_set)
    glyph_set[name].draw(recording)
    shapes, current = [], []
    for operation in recording.value:
        current.append(operation)
        if operation[0] in ("closePath", "endPath"):
            shapes.append(current)
            current = []
    return shapes


def highest(shape):
    return max((point[1] for _, points in shape for point in points if point), default=0)


def glyph_path(glyph_set, name, dx):
    svg = SVGPathPen(glyph_set, ntos=lambda v: f"{v:.1f}".rstrip("0").rstrip("."))
    bounds = BoundsPen(glyph_set)
    shapes = contours(glyph_set, name)
    top = max(range(len(shapes)), key=lambda i: highest(shapes[i]))
    for index, shape in enumerate(shapes):
        lift = DOT_LIFT / SCALE if name == "i" and index == top else 0
        for pen in (svg, bounds):
            replay = TransformPen(pen, (SCALE, 0, 0, -SCALE, dx, -lift * SCALE))
            for operation, points in shape:
                getattr(replay, operation)(*points)
    return svg.getCommands(), bounds.bounds


def letter_svg(d, bounds, base, shade, tint):
    x0, y0, x1, y1 = bounds
    pad = FATTEN + OUTLINE + 2
    box = (x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad)
    stem = lambda colour, width, extra="": (
        f'<path d="{d}" fill="{colour}" stroke="{colour}" stroke-width="{width}"{extra}/>')
    lift = ' transform="translate(-2 -4)"'
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(f"{v:.0f}" for v in box)}" '
        'stroke-linecap="round" stroke-linejoin="round">',
        f'<defs><linearGradient id="gloss" gradientUnits="userSpaceOnUse" x1="0" y1="{y0 - FATTEN:.0f}" '
        f'x2="0" y2="{y0 + 0.55 * (y1 - y0):.0f}"><stop stop-color="{tint}"/>'
        f'<stop offset="1" stop-color="{base}"/></linearGradient></defs>',
        stem(PLUM, 2 * (FATTEN + OUTLINE)),
        stem(shade, 2 * FATTEN),
        stem("url(#gloss)", 2 * FATTEN - 6, lift),
        f'<path d="M{x0 + 3:.0f} {y0 + 4:.0f}v{min(26, (y1 - y0) / 3):.0f}" stroke="#fff" stroke-width="7" '
        'opacity=".85"/>',
        "</svg>",
    ]) + "\n"


def wheel_svg():
    r = WHEEL_RADIUS
    nubs = "".join(
        f'<circle cx="{30 * math.cos(a):.1f}" cy="{30 * math.sin(a):.1f}" r="6" fill="{c}"/>'
        for a, c in zip((0.8, 2.4, 3.9, 5.5), ("#ff5d9e", "#27c8c0", "#ffd23f", "#9d6bff")))
    spokes = "".join(
        f"M{8 * math.cos(a):.1f} {8 * math.sin(a):.1f}L{44 * math.cos(a + 0.5):.1f} {44 * math.sin(a + 0.5):.1f}"
        for a in (i * math.pi / 6 for i in range(12)))
    m = r + 3
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-m} {-m} {2 * m} {2 * m}" stroke-linecap="round" stroke-linejoin="round">
<circle r="{r - 1}" fill="{PLUM}"/>
<circle r="{r - 15}" fill="none" stroke="#62557f" stroke-width="17"/>
<circle r="{r - 5}" fill="none" stroke="#4d3f6b" stroke-width="5" stroke-dasharray="6 9" stroke-linecap="butt"/>
<path d="M{-(r - 13)} -8A{r - 13} {r - 13} 0 0 1 -18 {-(r - 16)}" fill="none" stroke="#9186ad" stroke-width="5"/>
<circle r="{r - 24}" fill="#fff6e0" stroke="{PLUM}" stroke-width="6"/>
<circle r="{r - 29}" fill="#e9f7ff" stroke="#ffd23f" stroke-width="6"/>
<path d="{spokes}" stroke="#8792b5" stroke-width="3"/>
<g stroke="{PLUM}" stroke-width="3">{nubs}</g>
<circle r="12" fill="#dfe6f5" stroke="{PLUM}" stroke-width="5"/>
<path d="M-30 -14a32 32 0 0 1 14 -17" fill="none" stroke="#fff" stroke-width="5"/>
</svg>
"""


def main():
    font = TTFont(FONT)
    glyph_set = font.getGlyphSet()
    cmap = font.getBestCmap()
    pen_x = 0.0
    placed = []
    for char, base, shade, tint in LETTERS:
        name = cmap[ord(char)]
        advance = glyph_set[name].width * SCALE
        d, (x0, y0, x1, y1) = glyph_path(glyph_set, name, 0)
        middle = (x0 + x1) / 2
        d, bounds = glyph_path(glyph_set, name, -middle)
        (OUT / f"logo-{char.lower()}.svg").write_text(letter_svg(d, bounds, base, shade, tint))
        left = pen_x + x0 - FATTEN
        width = x1 - x0 + 2 * FATTEN
        placed.append((char.lower(), left + width / 2, 0.0))
        pen_x = left + width + GAP
    (OUT / "logo-o.svg").write_text(wheel_svg())
    x_height = font["OS/2"].sxHeight * SCALE
    placed.append(("o", pen_x + WHEEL_RADIUS, -x_height / 2))
    total = pen_x + 2 * WHEEL_RADIUS
    for char, x, y in placed:
        print(f"logo-{char}.svg x {x - total / 2:.0f} y {y:.0f}")
    print(f"width {total:.0f}")


if __name__ == "__main__":
    main()
