#!/usr/bin/env python3
"""Writes the clips of the bicycle choice: a strip of the 14 models that the child flings sideways.

Each item shows one model, stopped at its frame, over a soft shadow. The model pictures are those of the
gallery picture clip that the bicycle generator makes ("元件10copia_780"), copied under a name of this
screen so that they keep the frame given here; while the bicycles are not drawn yet, every item shows the
stand-in bicycle. Run it again whenever the bicycles change.

Usage: tools/art/screens/make_bike_choice.py
"""

import copy
import json
import os
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
ART = ROOT / "assets/art"
SCREENS = ART / "screens"
OUT = SCREENS / "bike_choice.clips.json"
MODEL_PICTURES = "元件10copia_780"

MODELS = 14
SCALE = 0.8
# The strip moves between x 1 and -11100: 13 steps of about one item, so that the first model stands
# a little right of the middle at the start and the last a little left of it at the end, each with a
# neighbour peeking in at both edges.
SPACING = 850
FIRST_X = 401
GROUND_Y = 700
GROUND = 453  # where the tyres touch the ground, in bike coordinates
BIKE_BOX = [-90, -180, 840, 640]  # every model with its largest decorations
HINT = (600, 203)  # on the first bicycle's rear wheel, in bike coordinates
HINT_SCALE = 1.15
HINT_PART = 40  # frames of each of the hand's two moves
STRIP_BAND = [-800, 150, SPACING * (MODELS - 1) + 2400, 590]


def rebase(definition, source_folder):
    """The clip with its picture paths made relative to the screens folder."""

    def move(path):
        if path is None:
            return None
        return os.path.relpath((source_folder / path).resolve(), SCREENS)

    def walk(node):
        if isinstance(node, dict):
            for key, value in node.items():
                if key == "picture" and isinstance(value, str):
                    node[key] = move(value)
                elif key == "pictures" and isinstance(value, list):
                    node[key] = [move(p) for p in value]
                elif key in ("up", "over", "down", "hit") and isinstance(value, str):
                    node[key] = move(value)
                else:
                    walk(value)
        elif isinstance(node, list):
            for item in node:
                walk(item)

    moved = copy.deepcopy(definition)
    walk(moved)
    return moved


def model_pictures():
    for clips in sorted((ART / "bicycles").glob("**/*.clips.json")):
        found = json.loads(clips.read_text()).get(MODEL_PICTURES)
        if found:
            clip = rebase(found, clips.parent)
            clip["note"] = "The gallery's model pictures, one frame a model, each kept where it is placed."
            clip["stops"] = "all"
            return clip
    return {
        "note": "Until the models are drawn, every model shows the stand-in bicycle.",
        "frames": MODELS,
        "stops": "all",
        "layers": [
            {"picture": "bike-choice/shadow.svg", "x": 330, "y": GROUND},
            {"picture": "bike-choice/standin-bicycle.svg"},
        ],
    }


def item(model):
    layers = [
        {"rect": BIKE_BOX, "alpha": 0, "note": "the whole bicycle takes the tap, spokes and gaps too"},
        {"clip": "bikeChoicePictures", "frame": model, "stopped": True},
    ]
    if model == 1:
        # Inside the first bicycle, so that a tap on the hand is a tap on the bicycle.
        layers.append({"clip": "bikeChoiceHint", "x": HINT[0], "y": HINT[1], "scale": HINT_SCALE / SCALE})
    return {
        "name": f"p{model}",
        "x": FIRST_X + (model - 1) * SPACING,
        "y": round(GROUND_Y - GROUND * SCALE, 2),
        "scale": SCALE,
        "clip": {"layers": layers},
    }


def main():
    clips = {
        "bikeChoicePictures": model_pictures(),
        "bikeChoiceStrip": {
            "note": "The strip slectmc.stepMC: models p1 to p14 side by side; a hand on the first shows that a "
            "finger moves them and picks one. Anywhere on the band a press grabs the strip.",
            "layers": [{"rect": STRIP_BAND, "alpha": 0}]
            + [item(model) for model in range(1, MODELS + 1)],
        },
        "bikeChoiceHint": {
            "note": "On the first bicycle: a hand drags the strip to the left, comes back and taps the bicycle.",
            "frames": 2 * HINT_PART,
            "layers": [
                {"clip": "buttonsHandDragLeft", "to": HINT_PART},
                {"clip": "buttonsHandTap", "from": HINT_PART + 1},
            ],
        },
        "bikeChoiceGallery": {
            "note": "The window of the bicycle choice, slectmc, holding the strip.",
            "layers": [{"name": "stepMC", "clip": "bikeChoiceStrip"}],
        },
    }
    OUT.write_text(json.dumps(clips, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
