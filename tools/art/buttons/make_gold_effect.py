#!/usr/bin/env python3
"""Writes the gold award effect: three showers of coins and stars, from small to a burst.

The outer clip "goldEffect" rests on one of its three frames; each frame holds the
animation "mc" that code plays once. Every particle is a layer with keys, scattered
from a fixed seed so that the output does not change between runs.
Run from anywhere; the output lands in assets/art/buttons/gold.clips.json.
"""
import json
import math
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import compact, rounded  # noqa: E402

OUT = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "buttons" / "gold.clips.json"

COIN, STAR, GLINT = "coin.svg", "gold-star.svg", "glint.svg"
FADE_FRAMES = 7


def fountain(rng, picture, start, life, spread, rise, fall, size):
    """A particle thrown up from the centre that falls back down and fades."""
    dx = rng.uniform(-spread, spread)
    peak = start + round(life * rng.uniform(0.35, 0.45))
    end = start + life
    spin = rng.choice([-1, 1]) * rng.uniform(90, 300)
    return {"picture": picture, "from": start, "to": end, "keys": [
        {"frame": start, "x": 0, "y": 0, "scale": 0.3 * size, "rotation": 0, "alpha": 1, "ease": "out"},
        {"frame": start + 5, "scale": size, "ease": "out"},
        {"frame": peak, "y": -rise * rng.uniform(0.45, 1.0), "ease": "in"},
        {"frame": end - FADE_FRAMES, "alpha": 1},
        {"frame": end, "x": dx, "y": fall * rng.uniform(0.3, 1.0), "rotation": spin, "alpha": 0},
    ]}


def burst(rng, picture, start, life, reach, size, angle):
    """A particle flung straight out from the centre, that sinks a little as it slows."""
    distance = reach * rng.uniform(0.6, 1.0)
    x, y = distance * math.cos(angle), distance * math.sin(angle)
    end = start + life
    slow = start + round(life * 0.45)
    spin = rng.choice([-1, 1]) * rng.uniform(120, 360)
    return {"picture": picture, "from": start, "to": end, "keys": [
        {"frame": start, "x": 0, "y": 0, "scale": 0.2 * size, "rotation": 0, "alpha": 1, "ease": "out"},
        {"frame": start + 6, "scale": size, "ease": "out"},
        {"frame": slow, "y": y * 0.8, "ease": "in"},
        {"frame": end - FADE_FRAMES - 4, "alpha": 1},
        {"frame": end, "x": x, "y": y + reach * 0.9, "rotation": spin, "alpha": 0},
    ]}


def shower(seed, frames, counts, spread, rise, fall, size):
    rng = random.Random(seed)
    layers = []
    for picture, count, scale in ((GLINT, counts[2], 0.8 * size), (STAR, counts[1], 0.8 * size),
                                  (COIN, counts[0], size)):
        for _ in range(count):
            start = rng.randint(1, 10)
            life = rng.randint(frames - 12, frames - start)
            layers.append(fountain(rng, picture, start, life, spread, rise, fall, scale * rng.uniform(0.8, 1.15)))
    return {"frames": frames, "layers": layers}


def big_burst(seed, frames):
    rng = random.Random(seed)
    layers = [
        {"picture": "burst-ring.svg", "to": 18, "keys": [
            {"frame": 1, "scale": 0.2, "alpha": 1, "ease": "out"}, {"frame": 18, "scale": 3.4, "alpha": 0}]},
        {"picture": STAR, "to": 34, "keys": [
            {"frame": 1, "scale": 0, "rotation": -30, "ease": "backOut"},
            {"frame": 10, "scale": 2.6, "rotation": 0, "alpha": 1, "ease": "in"},
            {"frame": 26, "alpha": 1, "ease": "in"},
            {"frame": 34, "scale": 3.2, "alpha": 0}]},
    ]
    pieces = [(COIN, 1.2)] * 22 + [(STAR, 1.0)] * 10 + [(GLINT, 1.1)] * 12
    rng.shuffle(pieces)
    for index, (picture, size) in enumerate(pieces):
        angle = 2 * math.pi * index / len(pieces) + rng.uniform(-0.1, 0.1)
        start = rng.randint(1, 4)
        life = rng.randint(frames - 16, frames - start)
        layers.append(burst(rng, picture, start, life, rng.choice([260, 340, 420]), size * rng.uniform(0.8, 1.2),
                            angle))
    return {"frames": frames, "layers": layers}


def library():
    return {
        "goldEffect": {
            "note": "Rests on the frame that code picks; that frame's child mc is the award animation.",
            "stops": "all",
            "layers": [
                {"name": "mc", "spans": [1], "clip": "buttonsGoldSmall"},
                {"name": "mc", "spans": [2], "clip": "buttonsGoldBig"},
                {"name": "mc", "spans": [3], "clip": "buttonsGoldBurst"},
            ],
        },
        "buttonsGoldSmall": shower(seed=1, frames=32, counts=(8, 4, 6), spread=120, rise=130, fall=90, size=0.9),
        "buttonsGoldBig": shower(seed=2, frames=38, counts=(16, 7, 9), spread=260, rise=250, fall=200, size=1.3),
        "buttonsGoldBurst": big_burst(seed=3, frames=45),
    }






def main():
    OUT.write_text(compact(rounded(library())) + "\n")


if __name__ == "__main__":
    main()
