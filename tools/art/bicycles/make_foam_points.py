#!/usr/bin/env python3
"""Places the sponge hit boxes of every bicycle model and writes the foam point table.

For each model NN (01 to 14) the scrub silhouette models/NN/scrub.svg is rasterised in bike coordinates
(one pixel a unit). Boxes are laid where they cover the bicycle; their origins, the boxes' top left corners,
are the model's foam points. Each model gets its fixed number of boxes, the extreme origins fall exactly on
the model's bounds, and the first and last points that the game relies on are kept as they are.

Writes assets/art/bicycles/models/NN/boxes.json ([[x, y, w, h], ...] in bike coordinates, in table order) for
every model, and assets/data/foam_points.txt (models separated by "|", points by ";",
x and y by ","). A model without a folder of its own borrows the silhouette of model 01, and while there is
none at all, the stand-in bicycle of the bicycle choice.

Usage: tools/art/bicycles/make_foam_points.py   (from anywhere; needs rsvg-convert)
"""

import json
import random
import re
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
MODELS = ROOT / "assets/art/bicycles/models"
STAND_IN = ROOT / "assets/art/screens/bike-choice/standin-bicycle.svg"
TABLE = ROOT / "assets/data/foam_points.txt"

# Per model: point count, x from, x to, y from, y to.
MODEL_TABLE = {
    1: (235, -63.3, 693.05, -108.75, 422.1),
    2: (251, -63.3, 693.05, -108.75, 442.25),
    3: (267, -63.3, 693.05, -175.6, 422.1),
    4: (247, -81.05, 693.05, -134.3, 422.1),
    5: (237, -80.45, 714.5, -149.2, 422.1),
    6: (235, -81.7, 709.45, -140.25, 422.1),
    7: (255, -82.2, 693.05, -143.7, 435.95),
    8: (240, -80.75, 717, -137.7, 441.2),
    9: (258, -80.75, 736.05, -160.7, 441.2),
    10: (272, -65.65, 732.1, -165.95, 436.6),
    11: (260, -72.9, 742.95, -165.95, 436.2),
    12: (252, -74.85, 734.9, -165.95, 435.2),
    13: (235, -70.05, 731, -159.7, 443.15),
    14: (260, -68.15, 729.6, -161.35, 425.35),
}

# The points that the game relies on: the first points of some models, and the last one of model 14.
FRONT_WHEEL_START = [(-49.45, 326), (-63.3, 295.75), (-63.3, 263)]
FIRST_POINTS = {
    1: FRONT_WHEEL_START,
    2: FRONT_WHEEL_START,
    3: FRONT_WHEEL_START,
    4: [(-60.15, 328.3), (-75.9, 295.75), (-81.05, 261.5)],
    6: [(-69.5, 331.3)],
}
LAST_POINTS = {14: [(195.55, 143.5)]}

BOX = 36  # the usual box, wide enough for a sponge to pass through
BOX_SIZES = [(36, 36), (28, 28), (20, 20), (14, 14), (8, 8), (4, 4)]
COVERED = 0.6  # an ordinary box lies at least this much on the bicycle
STEP = 0.05  # every coordinate is a multiple of this


def grid(value):
    return round(round(value / STEP) * STEP, 2)


def text(value):
    words = f"{grid(value):.2f}".rstrip("0").rstrip(".")
    return "0" if words == "-0" else words


# --- the silhouette -------------------------------------------------------------------------------------


def read_png(path):
    """Width, height and the alpha of every pixel of an 8-bit RGBA PNG."""
    data = path.read_bytes()
    pos, chunks = 8, []
    width = height = 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 6, "expected an 8-bit RGBA picture"
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line[3::4]))
        previous = line
    return width, height, rows


class Silhouette:
    """Which points of bike coordinates the bicycle covers, with sums for quick box coverage."""

    def __init__(self, svg):
        match = re.search(r'viewBox="([^"]+)"', svg.read_text())
        self.left, self.top, width, height = (float(v) for v in match.group(1).replace(",", " ").split())
        with tempfile.TemporaryDirectory() as folder:
            png = Path(folder) / "scrub.png"
            subprocess.run(
                ["rsvg-convert", "-w", str(int(width)), "-h", str(int(height)), str(svg), "-o", str(png)],
                check=True,
            )
            self.width, self.height, rows = read_png(png)
        self.sums = [[0] * (self.width + 1) for _ in range(self.height + 1)]
        for y in range(self.height):
            run = 0
            for x in range(self.width):
                run += rows[y][x] > 127
                self.sums[y + 1][x + 1] = self.sums[y][x + 1] + run

    def coverage(self, x, y, w, h):
        """The share of the box that lies on the bicycle."""
        x0 = min(max(int(round(x - self.left)), 0), self.width)
        y0 = min(max(int(round(y - self.top)), 0), self.height)
        x1 = min(max(int(round(x + w - self.left)), 0), self.width)
        y1 = min(max(int(round(y + h - self.top)), 0), self.height)
        s = self.sums
        inside = s[y1][x1] - s[y0][x1] - s[y1][x0] + s[y0][x0]
        return inside / (w * h)


# --- the boxes ------------------------------------------------------------------------------------------


def best_box(shape, x, y):
    """The box at this origin that lies most on the bicycle; a larger one wins a near tie."""
    best = None
    for w, h in BOX_SIZES:
        share = shape.coverage(x, y, w, h)
        if best is None or share > best[0] + 0.1:
            best = (share, [x, y, w, h])
    return best


def extreme(shape, fixed_x=None, fixed_y=None, bounds=None):
    """The box whose origin lies on one bound, placed where it covers the bicycle best."""
    x0, x1, y0, y1 = bounds
    best = None
    for step in range(0, 401):
        if fixed_x is not None:
            x, y = fixed_x, grid(y0 + (y1 - y0) * step / 400)
        else:
            x, y = grid(x0 + (x1 - x0) * step / 400), fixed_y
        found = best_box(shape, x, y)
        if best is None or found[0] > best[0]:
            best = found
    return best


def spread(candidates, count, taken, rng):
    """Picks `count` candidates that lie far from each other and from those already taken."""
    chosen = []
    far = [min(((c[0] - t[0]) ** 2 + (c[1] - t[1]) ** 2 for t in taken), default=1e12) for c in candidates]
    for _ in range(count):
        pick = max(range(len(candidates)), key=lambda i: (far[i], rng.random()))
        chosen.append(candidates[pick])
        cx, cy = candidates[pick][0], candidates[pick][1]
        far[pick] = -1
        for i, c in enumerate(candidates):
            if far[i] >= 0:
                far[i] = min(far[i], (c[0] - cx) ** 2 + (c[1] - cy) ** 2)
    return chosen


def place_boxes(model, shape):
    count, x0, x1, y0, y1 = MODEL_TABLE[model]
    bounds = (x0, x1, y0, y1)
    rng = random.Random(model)
    first = [best_box(shape, x, y)[1] for x, y in FIRST_POINTS.get(model, [])]
    last = [best_box(shape, x, y)[1] for x, y in LAST_POINTS.get(model, [])]
    edges = [
        extreme(shape, fixed_x=x0, bounds=bounds)[1],
        extreme(shape, fixed_x=x1, bounds=bounds)[1],
        extreme(shape, fixed_y=y0, bounds=bounds)[1],
        extreme(shape, fixed_y=y1, bounds=bounds)[1],
    ]
    taken = first + last + edges
    used = {(b[0], b[1]) for b in taken}
    candidates = []
    y = y0 + 4
    while y < y1:
        x = x0 + 4
        while x < x1:
            cx, cy = grid(x + rng.uniform(-3, 3)), grid(y + rng.uniform(-3, 3))
            inside = x0 < cx < x1 and y0 < cy < y1 and (cx, cy) not in used
            if inside and shape.coverage(cx, cy, BOX, BOX) >= COVERED:
                candidates.append([cx, cy, BOX, BOX])
            x += 6
        y += 6
    middle_count = count - len(taken)
    if len(candidates) < middle_count:
        sys.exit(f"model {model:02}: the bicycle holds only {len(candidates)} boxes, {middle_count} wanted")
    middle = spread(candidates, middle_count, taken, rng)
    middle.sort(key=lambda b: (b[0], b[1]))
    boxes = first + edges + middle + last
    weak = [b for b in boxes if shape.coverage(*b) < 0.25]
    for b in weak:
        print(f"model {model:02}: the box at {text(b[0])},{text(b[1])} lies mostly off the bicycle")
    return boxes


def check(model, boxes):
    count, x0, x1, y0, y1 = MODEL_TABLE[model]
    xs = [grid(b[0]) for b in boxes]
    ys = [grid(b[1]) for b in boxes]
    assert len(boxes) == count, (model, len(boxes))
    assert (min(xs), max(xs), min(ys), max(ys)) == (grid(x0), grid(x1), grid(y0), grid(y1)), model
    assert len(set(zip(xs, ys))) == count, f"model {model}: a point occurs twice"


def silhouette_of(model):
    own = MODELS / f"{model:02}" / "scrub.svg"
    if own.exists():
        return own, True
    first = MODELS / "01" / "scrub.svg"
    return (first if first.exists() else STAND_IN), False


def main():
    groups = []
    shapes = {}
    for model in MODEL_TABLE:
        svg, own = silhouette_of(model)
        if svg not in shapes:
            shapes[svg] = Silhouette(svg)
        boxes = place_boxes(model, shapes[svg])
        check(model, boxes)
        groups.append(";".join(f"{text(b[0])},{text(b[1])}" for b in boxes))
        folder = MODELS / f"{model:02}"
        folder.mkdir(parents=True, exist_ok=True)
        rounded = [[grid(b[0]), grid(b[1]), b[2], b[3]] for b in boxes]
        (folder / "boxes.json").write_text(json.dumps(rounded) + "\n")
        borrowed = "" if own else " (borrowed: run this again once the model has its own)"
        print(f"model {model:02}: {len(boxes)} boxes on {svg.relative_to(ROOT)}{borrowed}")
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text("|".join(groups) + "\n")


if __name__ == "__main__":
    main()
