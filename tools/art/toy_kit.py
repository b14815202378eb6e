"""The drawing kit that the toy scripts share: the palette, colour mixing, SVG number and path formatting, the
shapely shapes the toys are built from, their shading, the picture that measures its own viewBox, and the
writers of pictures and clips files.

A script under tools/art/NAME/ finds it by putting tools/art on sys.path before the import, so that it still
runs from anywhere. Where scripts draw a little differently (a coarser outline, a paler highlight), the
difference is a parameter here and the script passes it.
"""
import json
import math
import random
import re

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

PLUM = "#43295c"
OUTLINE = 5
WHITE = "#ffffff"

PINK = "#ff5d9e"
TEAL = "#27c8c0"
YELLOW = "#ffd23f"
VIOLET = "#9d6bff"
ORANGE = "#ffa630"
GREEN = "#5cd65c"
BLUSH = "#ff8fb1"
CREAM = "#fff6e0"
CREAM_SHADE = "#ecd6ad"
CHROME = "#dfe6f5"
CHROME_SHADE = "#a3aecb"


# ---- colour --------------------------------------------------------------------------------------------------

def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def hexed(values):
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in values)


def mix(a, b, t):
    """The colour a part t of the way from a to b."""
    return hexed(x + (y - x) * t for x, y in zip(rgb(a), rgb(b)))


def luminance(colour):
    r, g, b = rgb(colour)
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255


def shade_colour(colour, depth=0.3, dark_depth=0.45):
    """The darker shade of a toy's base colour, leaning to plum so that it stays warm. A dark base colour goes
    `dark_depth` of the way to plum instead of `depth`, so that its shade still shows."""
    return mix(colour, PLUM, depth if luminance(colour) > 0.25 else dark_depth)


def light_colour(colour, t=0.62):
    return mix(colour, WHITE, t)


# ---- geometry ------------------------------------------------------------------------------------------------

def fmt(value):
    text = f"{value:.1f}"
    return "0" if text == "-0.0" else text.removesuffix(".0")


def ring_d(coords):
    points = list(coords)[:-1]
    return "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + "Z"


def path_d(geometry, tolerance=0.12):
    """SVG path data of a polygon or a collection of them, holes included, simplified by `tolerance` (a tenth of
    a unit is finer than any screen shows)."""
    if geometry.is_empty:
        return ""
    geometry = geometry.simplify(tolerance)
    polygons = getattr(geometry, "geoms", [geometry])
    parts = []
    for polygon in polygons:
        if polygon.geom_type != "Polygon" or polygon.area < 0.5:
            continue
        parts.append(ring_d(polygon.exterior.coords))
        parts.extend(ring_d(hole.coords) for hole in polygon.interiors)
    return "".join(parts)


def line_d(points):
    return "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in points)


def rounded_box(x0, y0, x1, y1, radius, segments=24):
    return box(x0 + radius, y0 + radius, x1 - radius, y1 - radius).buffer(radius, segments)


def ellipse(cx, cy, rx, ry):
    return affinity.translate(affinity.scale(Point(0, 0).buffer(1, 32), rx, ry), cx, cy)


def tube(points, width, segments=16):
    return LineString(points).buffer(width / 2, segments)


def quad(p0, p1, p2, steps=24):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / steps for i in range(steps + 1))]


def shade_of(shape, shift=(-7, -9)):
    """The lower right rim of a shape: what it loses when moved up and left."""
    return shape.difference(affinity.translate(shape, *shift))


def shade_within(shape, shift=(-7, -9)):
    """The rim of `shade_of`, cut once more to the shape, so that none of it strays past the outline."""
    return shade_of(shape, shift).intersection(shape)


# ---- pictures and files --------------------------------------------------------------------------------------

class Picture:
    """An SVG picture whose viewBox is measured from the shapes it was given, or given outright.

    `tolerance` is how far its paths are simplified."""

    tolerance = 0.12

    def __init__(self):
        self.defs = []
        self.body = []
        self.extent = None

    def grow(self, geometry, margin=OUTLINE / 2 + 1):
        area = geometry.buffer(margin, 8) if margin else geometry
        self.extent = area if self.extent is None else unary_union([self.extent, area])

    def add(self, element):
        self.body.append(element)

    def fill(self, geometry, colour, extra="", outline=True):
        """A filled shape; outlined by the picture's stroke and counted in its extent unless outline=False."""
        stroke = "" if outline else ' stroke="none"'
        self.add(f'<path d="{path_d(geometry, self.tolerance)}" fill="{colour}"{stroke}{extra}/>')
        if outline:
            self.grow(geometry)

    def toy(self, shape, base, shade=None, shift=(-7, -9)):
        """A shape in its base colour with its shade at the lower right, outlined last by `outline_of`."""
        self.fill(shape, base, outline=False)
        self.fill(shade_within(shape, shift), shade or shade_colour(base), outline=False)

    def outline_of(self, shape, width=OUTLINE):
        extra = "" if width == OUTLINE else f' stroke-width="{fmt(width)}"'
        self.add(f'<path d="{path_d(shape, self.tolerance)}" fill="none"{extra}/>')
        self.grow(shape, width / 2 + 1)

    def text(self, view=None):
        if view is None:
            x0, y0, x1, y1 = self.extent.bounds
            view = (math.floor(x0), math.floor(y0), math.ceil(x1) - math.floor(x0), math.ceil(y1) - math.floor(y0))
        defs = f"  <defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        body = "\n".join("  " + element for element in self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(fmt(v) for v in view)}" '
                f'stroke="{PLUM}" stroke-width="{OUTLINE}" stroke-linecap="round" stroke-linejoin="round">\n'
                f"{defs}{body}\n</svg>\n")


LEAF = re.compile(r'<(path|rect|ellipse|circle|polygon|polyline|line)\b([^>]*?) opacity="([^"]*)"([^>]*)/>')
GROUP = re.compile(r'<g\b([^>]*?) opacity="([^"]*)"([^>]*)>((?:<(?:path|rect|ellipse|circle)\b[^>]*/>)*)</g>')


def paint_opacity(svg):
    """Moves the opacity of each shape, and of each group of shapes that lie apart, onto its fill and stroke.

    The SVG renderer paints anything with an opacity of its own in a layer of its own, as large as the screen:
    over fifty of them made the paint studio the slowest picture of the game to draw. The fill and stroke opacity
    paint the same shapes the same, where the shapes of a group do not overlap and a shape is only filled or
    only stroked, as the translucent ones of the backdrops are.
    """
    def leaf(match):
        return f'<{match[1]}{match[2]} fill-opacity="{match[3]}" stroke-opacity="{match[3]}"{match[4]}/>'

    def group(match):
        return f'<g{match[1]} fill-opacity="{match[2]}" stroke-opacity="{match[2]}"{match[3]}>{match[4]}</g>'

    return LEAF.sub(leaf, GROUP.sub(group, svg))


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def clips_text(library, ensure_ascii=True):
    """The clips file: one clip after another, each layer on a line of its own. With ensure_ascii=False, text
    outside ASCII is written as it is rather than escaped."""
    blocks = []
    for name, clip in library.items():
        lines = [f"  {json.dumps(name)}: {{"]
        for key, value in clip.items():
            if key != "layers":
                lines.append(f"    {json.dumps(key)}: {json.dumps(value, ensure_ascii=ensure_ascii)},")
        lines.append('    "layers": [')
        lines.append(",\n".join(f"      {json.dumps(layer, ensure_ascii=ensure_ascii)}" for layer in clip["layers"]))
        lines.append("    ]")
        lines.append("  }")
        blocks.append("\n".join(lines))
    return "{\n" + ",\n\n".join(blocks) + "\n}\n"


def blob(cx, cy, rx, ry, bumps, seed, wobble=0.12, steps=96, phases=3):
    """A soft splat: an ellipse whose rim swells out in `bumps` lobes, drawn from `steps` points."""
    rng = random.Random(seed)
    phase = [rng.uniform(0, math.tau) for _ in range(phases)]
    points = []
    for i in range(steps):
        a = math.tau * i / steps
        swell = 1 + wobble * math.sin(bumps * a + phase[0]) + wobble * 0.4 * math.sin((bumps + 3) * a + phase[1])
        points.append((cx + rx * swell * math.cos(a), cy + ry * swell * math.sin(a)))
    return Polygon(points).buffer(0)


def rounded(value):
    """Floats cut to two decimals, all through nested dicts and lists, so that clips files stay short."""
    if isinstance(value, float):
        return round(value, 2)
    if isinstance(value, dict):
        return {key: rounded(item) for key, item in value.items()}
    if isinstance(value, list):
        return [rounded(item) for item in value]
    return value


def compact(value, depth=0, ensure_ascii=True):
    """One layer to a line, so that the file reads and diffs well."""
    def dumped(item):
        return json.dumps(item, ensure_ascii=ensure_ascii)
    if isinstance(value, dict) and depth < 2:
        inner = ",\n".join(f'{"  " * (depth + 1)}{dumped(k)}: {compact(v, depth + 1, ensure_ascii)}'
                           for k, v in value.items())
        return "{\n" + inner + "\n" + "  " * depth + "}"
    if isinstance(value, list) and depth == 2:
        return "[\n" + ",\n".join("      " + dumped(item) for item in value) + "\n    ]"
    return dumped(value)
