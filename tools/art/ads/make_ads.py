#!/usr/bin/python3
"""Draws the loading overlay that covers the game for the three seconds before an advert, and writes its clip.

Writes, under assets/art/ads/:
  loading-sky.svg       the whole-stage plate: a morning sky with a pale sun and two clouds over a green hill,
                        1280 x 768
  loading-shadow.svg    the bicycle's shadow on the ground under it
  loading-frame.svg     a small bicycle's frame, saddle and handlebar, without its wheels, centred on its origin
  loading-wheel.svg     one of its wheels with spokes, centred on its hub
  loading-track.svg     the bar's cream groove, 600 x 44
  loading-fill.svg      the orange fill, 600 x 44 from its left end, which code stretches from 0 to 1
  ads.clips.json        the clip "Loading" with its children loading, wait and progress_bar.bar

The bicycle stands above the captions and rides on the spot: its wheels turn and it bobs a little, so that a
child sees that something is on its way. No picture holds a word: both captions are text fields that code fills.

Run it with the system's Python 3 (it needs python3-shapely), from anywhere.
"""
import math
import pathlib
import sys

from shapely.geometry import Point
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import (CHROME, CREAM, CREAM_SHADE, GREEN, ORANGE, PINK, PLUM, TEAL, WHITE, YELLOW,  # noqa: E402
                     Picture, clips_text, ellipse, light_colour, rounded_box, tube, write)

OUT = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "ads"

STAGE_WIDTH, STAGE_HEIGHT = 1280, 768
SKY = "#bfe9fb"

WHEEL_RADIUS = 46
WHEEL_GAP = 150          # hub to hub
SPOKES = 8
TURN_FRAMES = 24         # one turn of a wheel, in frames
BOB_FRAMES = 12          # up and down once
BOB_HEIGHT = 6

BAR_WIDTH, BAR_HEIGHT = 600, 44
BAR_X, BAR_Y = (STAGE_WIDTH - BAR_WIDTH) / 2, 540
CAPTION = {"color": WHITE, "align": "center", "bold": True, "outline": {"color": PLUM, "width": 6}}


def sky():
    picture = Picture()
    picture.add(f'<rect width="{STAGE_WIDTH}" height="{STAGE_HEIGHT}" fill="{SKY}" stroke="none"/>')
    # A pale sun behind the bicycle, so that it does not hang in an empty sky.
    picture.fill(Point(STAGE_WIDTH / 2, 230).buffer(150, 64), light_colour(YELLOW, 0.75), outline=False)
    picture.fill(Point(STAGE_WIDTH / 2, 230).buffer(115, 64), light_colour(YELLOW, 0.55), outline=False)
    for cx, cy, scale in ((210, 150, 1.0), (1060, 110, 0.8)):
        cloud = unary_union([ellipse(cx + dx * scale, cy + dy * scale, r * scale, r * scale * 0.8)
                             for dx, dy, r in ((-50, 10, 45), (0, -10, 60), (55, 10, 45))])
        picture.fill(cloud, WHITE, ' stroke-width="4"')
    hill = ellipse(STAGE_WIDTH / 2, STAGE_HEIGHT + 380, 1100, 520)
    picture.fill(hill, GREEN)
    picture.fill(ellipse(STAGE_WIDTH / 2, STAGE_HEIGHT + 400, 1000, 470), light_colour(GREEN, 0.25), outline=False)
    return picture.text((0, 0, STAGE_WIDTH, STAGE_HEIGHT))


def shadow():
    picture = Picture()
    picture.fill(ellipse(0, 0, WHEEL_GAP / 2 + WHEEL_RADIUS + 10, 10), PLUM, ' opacity="0.25"', outline=False)
    picture.grow(ellipse(0, 0, WHEEL_GAP / 2 + WHEEL_RADIUS + 10, 10), 1)
    return picture.text()


def wheel():
    picture = Picture()
    r = WHEEL_RADIUS
    tyre = Point(0, 0).buffer(r, 48).difference(Point(0, 0).buffer(r - 12, 48))
    picture.fill(tyre, PLUM)
    for i in range(SPOKES):
        a = math.tau * i / SPOKES
        spoke = tube([(0, 0), ((r - 10) * math.cos(a), (r - 10) * math.sin(a))], 4)
        picture.fill(spoke, CHROME, ' stroke-width="2"')
    # One spoke in colour, so that the turning shows.
    picture.fill(tube([(0, 0), (0, -(r - 10))], 7), PINK, ' stroke-width="2"')
    picture.fill(Point(0, 0).buffer(9, 24), ORANGE)
    return picture.text()


def frame():
    picture = Picture()
    rear, front = (-WHEEL_GAP / 2, 0), (WHEEL_GAP / 2, 0)
    seat, crank, head = (-30, -70), (-5, 0), (55, -78)
    body = unary_union([tube(points, 12) for points in
                        ([rear, seat], [seat, crank], [crank, rear], [crank, head], [seat, head], [head, front])])
    picture.fill(body, TEAL)
    picture.fill(rounded_box(-62, -92, -4, -76, 8), PLUM)
    picture.fill(tube([(head[0], head[1]), (head[0] - 6, head[1] - 26), (head[0] + 22, head[1] - 30)], 9), CHROME)
    picture.fill(Point(*crank).buffer(14, 24), ORANGE)
    return picture.text()


def bar(colour, shade):
    picture = Picture()
    plate = rounded_box(0, 0, BAR_WIDTH, BAR_HEIGHT, BAR_HEIGHT / 2)
    picture.fill(plate, colour)
    picture.fill(rounded_box(14, 6, BAR_WIDTH - 14, 16, 5), shade, outline=False)
    return picture.text((-4, -4, BAR_WIDTH + 8, BAR_HEIGHT + 8))


def wheel_clip():
    return {"layers": [{"picture": "loading-wheel.svg", "keys": [
        {"frame": 1, "rotation": 0}, {"frame": TURN_FRAMES, "rotation": 360 - 360 / TURN_FRAMES}]}]}


def bicycle_clip():
    bob = [{"frame": 1, "y": 0, "ease": "inOut"}, {"frame": BOB_FRAMES // 2 + 1, "y": -BOB_HEIGHT, "ease": "inOut"},
           {"frame": BOB_FRAMES, "y": 0}]
    return {"frames": BOB_FRAMES, "layers": [
        {"picture": "loading-shadow.svg", "y": WHEEL_RADIUS + 4},
        {"clip": "LoadingWheel", "x": -WHEEL_GAP / 2, "keys": bob},
        {"clip": "LoadingWheel", "x": WHEEL_GAP / 2, "keys": bob},
        {"picture": "loading-frame.svg", "keys": bob},
    ]}


def clips():
    return {
        "LoadingWheel": wheel_clip(),
        "LoadingBicycle": bicycle_clip(),
        "Loading": {"stops": [1], "layers": [
            {"picture": "loading-sky.svg"},
            {"clip": "LoadingBicycle", "x": STAGE_WIDTH / 2, "y": 250},
            {"name": "loading", "x": 240, "y": 330,
             "text": {"width": 800, "height": 100, "size": 76, **CAPTION}},
            {"name": "wait", "x": 240, "y": 440,
             "text": {"width": 800, "height": 64, "size": 40, **CAPTION}},
            {"name": "progress_bar", "x": BAR_X, "y": BAR_Y, "clip": {"layers": [
                {"picture": "loading-track.svg"},
                {"name": "bar", "picture": "loading-fill.svg"},
            ]}},
        ]},
    }


def main():
    pictures = {
        "loading-sky.svg": sky(),
        "loading-shadow.svg": shadow(),
        "loading-wheel.svg": wheel(),
        "loading-frame.svg": frame(),
        "loading-track.svg": bar(CREAM, CREAM_SHADE),
        "loading-fill.svg": bar(ORANGE, light_colour(ORANGE, 0.45)),
    }
    for name, text in pictures.items():
        write(OUT / name, text)
    write(OUT / "ads.clips.json", clips_text(clips()))


if __name__ == "__main__":
    main()
