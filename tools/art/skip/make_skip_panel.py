#!/usr/bin/env python3
"""Writes the level-choice panel's tile backgrounds and its clips file.

Each tile is a button clip: a rounded tile in its group's colour with one of the
activity pictures on it. The tiles are laid out in play order, five to a row.
Run from anywhere; the output lands in assets/art/skip/.
"""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "skip"

# name: (base, shade, highlight, window)
TILE_COLOURS = {
    "pink": ("#ff5d9e", "#d63384", "#ffd0e4", "#fffaf0"),
    "teal": ("#27c8c0", "#14969a", "#c6f7f2", "#f2fffd"),
    "orange": ("#ffa630", "#e07b12", "#ffe3b8", "#fffaf0"),
    "yellow": ("#ffd23f", "#e0a91c", "#fff2a8", "#fffaf0"),
    "violet": ("#9d6bff", "#7b48e0", "#e0d0ff", "#fbf8ff"),
}

# Button name, picture, tile colour and the screen it leads to, in play order.
TILES = [
    ("p1", "bikes.svg", "pink", "choosing a bicycle"),
    ("p2", "sponge.svg", "teal", "scrubbing with the sponge"),
    ("p3", "shower.svg", "teal", "rinsing under the shower"),
    ("p4", "towel.svg", "teal", "drying with the towel"),
    ("p5", "wrench.svg", "orange", "tightening with the wrench"),
    ("p6", "patch.svg", "orange", "mending the tyre in five small jobs"),
    ("p7", "pump.svg", "orange", "pumping up the tyre"),
    ("p8", "wheel-change.svg", "orange", "changing the wheel"),
    ("p9", "race.svg", "yellow", "choosing a race"),
    ("p12", "cleaner.svg", "violet", "the tool board that sprays and polishes"),
    ("p13", "part-swap.svg", "violet", "the tool board that throws out an old part and fits a new one"),
    ("p14", "hammer.svg", "violet", "the tool board with the hammer"),
    ("p15", "spray-can.svg", "pink", "spray painting"),
    ("p16", "basket.svg", "pink", "dressing up the bicycle"),
]

PANEL_WIDTH = 1000
COLUMN_PITCH = 176
ROW_Y = [172, 324, 476]
PER_ROW = 5
TILE_HALF = 68
ICON_SCALE = 1.06
SHADE_DROP = 8
CLOSE_AT = (944, 52)
CAPTION_BOX = (180, 14, 640, 66)


def tile_svg(base, shade, light, window):
    h = TILE_HALF
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-h - 3} {-h - 3} {2 * h + 6} {2 * h + 6 + SHADE_DROP}" stroke="#43295c" stroke-width="5" stroke-linecap="round" stroke-linejoin="round">
  <rect x="{-h}" y="{-h + SHADE_DROP}" width="{2 * h}" height="{2 * h}" rx="30" fill="{shade}"/>
  <rect x="{-h}" y="{-h}" width="{2 * h}" height="{2 * h}" rx="30" fill="{base}"/>
  <rect x="{-h + 11}" y="{-h + 11}" width="{2 * h - 22}" height="{2 * h - 22}" rx="21" fill="{window}" stroke-width="4"/>
  <path d="M{-h + 6} {-h + 40}Q{-h + 6} {-h + 6} {-h + 40} {-h + 6}" fill="none" stroke="{light}" stroke-width="5"/>
</svg>
"""


def tile_positions():
    for index in range(len(TILES)):
        row, column = divmod(index, PER_ROW)
        in_row = min(PER_ROW, len(TILES) - row * PER_ROW)
        first_x = PANEL_WIDTH / 2 - (in_row - 1) * COLUMN_PITCH / 2
        yield round(first_x + column * COLUMN_PITCH), ROW_Y[row]


def clips():
    library = {}
    layers = [{"picture": "panel.svg"}]
    for (name, picture, colour, screen), (x, y) in zip(TILES, tile_positions()):
        helper = f"skipTile{name[1:]}"
        library[helper] = {
            "note": f"The level button for {screen}.",
            "layers": [{"picture": f"tile-{colour}.svg"}, {"picture": picture, "scale": ICON_SCALE}],
        }
        layers.append({"name": name, "clip": helper, "x": x, "y": y})
    x, y, width, height = CAPTION_BOX
    layers.append({"name": "txt", "x": x, "y": y, "text": {
        "width": width, "height": height, "size": 46, "color": "#ffffff", "align": "center", "bold": True,
        "outline": {"color": "#43295c", "width": 6}, "text": "CHOOSE A LEVEL"}})
    layers.append({"name": "btnClose", "picture": "../controls/close.svg", "x": CLOSE_AT[0], "y": CLOSE_AT[1]})
    panel = {
        "note": "Drops in from the top; its registration point is its top left corner and its height stays under 620.",
        "layers": layers,
    }
    return {"SkipStepPanel": panel, **library}


def layout(library):
    """One layer to a line, so that the file reads and diffs well."""
    blocks = []
    for name, clip in library.items():
        fields = [f"    {json.dumps(key)}: {json.dumps(value)}" for key, value in clip.items() if key != "layers"]
        layers = ",\n".join(f"      {json.dumps(layer)}" for layer in clip["layers"])
        fields.append(f'    "layers": [\n{layers}\n    ]')
        blocks.append(f"  {json.dumps(name)}: {{\n" + ",\n".join(fields) + "\n  }")
    return "{\n" + ",\n\n".join(blocks) + "\n}\n"


def main():
    for name, colours in TILE_COLOURS.items():
        (OUT / f"tile-{name}.svg").write_text(tile_svg(*colours))
    (OUT / "skip.clips.json").write_text(layout(clips()))


if __name__ == "__main__":
    main()
