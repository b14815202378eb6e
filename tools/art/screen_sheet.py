#!/usr/bin/python3
"""Lays screens of the running game side by side with the style board on one picture, a label under each.

Screens are judged against the board, and against each other, better on one sheet than one at a time: a
screen that is plainer, darker or busier than its neighbours shows at once. The screens come from the
whole-game walk (its screens/ folder) and from shots of the drive tool; a folder stands for its PNG files
in name order. A label is the file's name without its device, its number and its dashes, so that
"android-05-wash.png" reads "wash". When two files give the same label only the first one is laid out,
since the walk passes every screen once per device.

    screen_sheet.py --board style-board.png --out sheet.png screens/ shots/
"""

import argparse
import re
import subprocess
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

# Each tile is a screen at this height; a wide screen gets a wider tile, so its shape shows.
TILE_HEIGHT = 300
GAP = 24
LABEL_HEIGHT = 44
LABEL_SIZE = 26
COLUMNS = 5
SHEET_COLOUR = "#fff6e0"
LABEL_COLOUR = "#43295c"
BOARD_LABEL = "style board"
LABEL_FONT = "Comfortaa:bold"

DEVICE_PREFIX = re.compile(r"^(desktop|android|ios)-")
NUMBER_PREFIX = re.compile(r"^[a-z]?\d+-")


def label_of(path):
    name = DEVICE_PREFIX.sub("", path.stem)
    name = NUMBER_PREFIX.sub("", name)
    return name.replace("-", " ").replace("_", " ")


def pictures_in(inputs):
    """The PNG files that the inputs name, folders opened, in order and once per label."""
    seen = set()
    for given in inputs:
        path = Path(given)
        for file in sorted(path.glob("*.png")) if path.is_dir() else [path]:
            label = label_of(file)
            if label not in seen:
                seen.add(label)
                yield file, label


def label_font():
    """The captions' font, from the system's fonts, so that the sheet reads like the game."""
    try:
        found = subprocess.run(["fc-match", "-f", "%{file}", LABEL_FONT], capture_output=True, text=True)
        return ImageFont.truetype(found.stdout, LABEL_SIZE)
    except (OSError, ValueError):
        return ImageFont.load_default()


def tile(path):
    picture = Image.open(path).convert("RGB")
    width = round(picture.width * TILE_HEIGHT / picture.height)
    return picture.resize((width, TILE_HEIGHT), Image.LANCZOS)


def rows_of(tiles, columns):
    return [tiles[start : start + columns] for start in range(0, len(tiles), columns)]


def lay_out(tiles, columns):
    rows = rows_of(tiles, columns)
    width = max(sum(picture.width for picture, _ in row) + GAP * (len(row) + 1) for row in rows)
    height = len(rows) * (TILE_HEIGHT + LABEL_HEIGHT + GAP) + GAP
    sheet = Image.new("RGB", (width, height), SHEET_COLOUR)
    draw = ImageDraw.Draw(sheet)
    font = label_font()
    for row_index, row in enumerate(rows):
        top = GAP + row_index * (TILE_HEIGHT + LABEL_HEIGHT + GAP)
        left = GAP
        for picture, label in row:
            sheet.paste(picture, (left, top))
            draw.rectangle([left - 1, top - 1, left + picture.width, top + TILE_HEIGHT], outline=LABEL_COLOUR)
            draw.text((left + picture.width / 2, top + TILE_HEIGHT + LABEL_HEIGHT / 2), label, fill=LABEL_COLOUR,
                      font=font, anchor="mm")
            left += picture.width + GAP
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--board", required=True, help="the style board, laid out first")
    parser.add_argument("--out", required=True, help="the sheet to write, a PNG")
    parser.add_argument("--columns", type=int, default=COLUMNS)
    parser.add_argument("inputs", nargs="+", help="PNG files, or folders of them")
    arguments = parser.parse_args()

    tiles = [(tile(arguments.board), BOARD_LABEL)]
    for number, (path, label) in enumerate(pictures_in(arguments.inputs), start=1):
        tiles.append((tile(path), f"{number} {label}"))
    lay_out(tiles, arguments.columns).save(arguments.out)
    print(f"{arguments.out}: {len(tiles) - 1} screens")


if __name__ == "__main__":
    main()
