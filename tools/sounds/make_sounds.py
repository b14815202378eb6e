#!/usr/bin/python3
"""Writes assets/sounds: every sound, or only those named on the command line.

Needs numpy, mido, oggenc, FluidSynth and a General MIDI sound font (SOUND_FONT
overrides where that is). Each run gives the same files.
"""

import argparse
import zlib
from pathlib import Path

import numpy as np

import music
from effects import EFFECTS
from synth import level, write_ogg

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
MUSIC = "bgAudio"
NAMES = [*EFFECTS, MUSIC]


def render(name):
    if name == MUSIC:
        return level(music.render(), music.LOUDNESS_DB)
    recipe, decibels = EFFECTS[name]
    # A seed for each name, so that editing one recipe leaves the others as they are.
    return level(recipe(np.random.default_rng(zlib.crc32(name.encode()))), decibels)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help=", ".join(NAMES))
    for name in parser.parse_args().names or NAMES:
        if name not in NAMES:
            parser.error(f"there is no sound named {name}")
        write_ogg(FOLDER / f"{name}.ogg", render(name))


if __name__ == "__main__":
    main()
