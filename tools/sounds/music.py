"""The background tune: a score in C major, played by FluidSynth and folded into a loop."""

import os
import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import mido
import numpy as np

from synth import RATE, wrap

SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
LOUDNESS_DB = -23.5
BEATS_PER_MINUTE = 120
TICKS_PER_BEAT = 480
BEATS_PER_BAR = 4
STEPS_PER_BAR = 8
SWING = 0.58  # The share of a beat that its first eighth note takes.
HOLD, REST = "-", "."
PAN_CONTROL = 10

Voice = namedtuple("Voice", "channel program velocity pan")
MARIMBA = Voice(0, 12, 112, 60)
CLARINET = Voice(1, 71, 94, 68)
FLUTE = Voice(2, 73, 82, 68)
GLOCKENSPIEL = Voice(3, 9, 80, 88)
GUITAR = Voice(4, 24, 64, 40)
BASS = Voice(5, 32, 88, 64)
DRUMS = Voice(9, 0, 86, 64)
VOICES = (MARIMBA, CLARINET, FLUTE, GLOCKENSPIEL, GUITAR, BASS, DRUMS)

# Chord: (the two bass notes, the strummed notes).
CHORDS = {
    "C": ("C3 G2", "G3 C4 E4"),
    "Dm": ("D3 A2", "A3 D4 F4"),
    "D7": ("D3 A2", "A3 C4 F#4"),
    "Em": ("E2 B2", "G3 B3 E4"),
    "F": ("F2 C3", "A3 C4 F4"),
    "G": ("G2 D3", "G3 B3 D4"),
    "G7": ("G2 B2", "G3 B3 F4"),
    "Am": ("A2 E2", "A3 C4 E4"),
}

# A bar is its chord and eight eighth notes.
THEME = [
    ("C", "E5 G5 . E5 C5 - D5 E5"),
    ("Am", "A5 - E5 C5 E5 - . ."),
    ("F", "F5 A5 . F5 C5 - D5 F5"),
    ("G", "G5 - D5 B4 D5 - . ."),
    ("C", "E5 G5 . E5 C6 - B5 G5"),
    ("F", "A5 - C6 A5 F5 - G5 A5"),
]
QUESTION = [("Dm", "F5 A5 F5 D5 A4 - D5 E5"), ("G7", "D5 - G5 - . . F5 D5")]
ANSWER = [("G7", "G5 F5 D5 B4 G5 - D5 -"), ("C", "C5 - - - . . . .")]
BRIDGE = [
    ("F", "A4 - - C5 F5 - E5 F5"),
    ("G", "D5 - - B4 G4 - . ."),
    ("Em", "G4 - - B4 E5 - D5 E5"),
    ("Am", "C5 - - B4 A4 - . ."),
    ("Dm", "F4 A4 D5 - F5 - E5 D5"),
    ("C", "G4 C5 E5 - G5 - E5 C5"),
    ("D7", "D5 - F#5 - A5 - F#5 D5"),
    ("G7", "G5 - . G4 A4 B4 C5 D5"),
]

# General MIDI drum keys, with a bar of strengths from 1 to 9 each.
KICK, SIDE_STICK, CLAP, TAMBOURINE, SHAKER, HIGH_BLOCK, LOW_BLOCK = 36, 37, 39, 54, 70, 76, 77
STROLL = {KICK: "8...7...", SIDE_STICK: "..8...8.", SHAKER: "75757575"}
TROT = {KICK: "8...7...", HIGH_BLOCK: "..7...7.", LOW_BLOCK: "...5...6", SHAKER: "6.6.6.6."}
PARADE = {KICK: "9...8..5", CLAP: "..7...7.", TAMBOURINE: "..6...6.", SHAKER: "75757575"}

# A section is its bars, the voices of its melody, and its beat.
SECTIONS = [
    (THEME + QUESTION, [MARIMBA], STROLL),
    (THEME + ANSWER, [MARIMBA, GLOCKENSPIEL], STROLL),
    (BRIDGE, [CLARINET], TROT),
    (THEME + ANSWER, [FLUTE, MARIMBA], PARADE),
]
BARS = [(*bar, leads, beat) for bars, leads, beat in SECTIONS for bar in bars]
SECONDS = len(BARS) * BEATS_PER_BAR * 60 / BEATS_PER_MINUTE

Note = namedtuple("Note", "voice key step length strength")


def key_of(name):
    return 12 * (int(name[-1]) + 1) + "C.D.EF.G.A.B".index(name[0]) + name.count("#")


def tick_of(step):
    beats = step // 2 + np.interp(step % 2, (0, 1, 2), (0, SWING, 1))
    return round(beats * TICKS_PER_BEAT)


def melody(voice, line):
    words = line.split()
    for step, word in enumerate(words):
        if word in (HOLD, REST):
            continue
        end = step + 1
        while end < len(words) and words[end] == HOLD:
            end += 1
        yield Note(voice, key_of(word), step, end - step - 0.15, 0.88 if step % 2 else 1)


def accompaniment(chord):
    bass, strum = (names.split() for names in CHORDS[chord])
    for step, name in zip((0, 4), bass):
        yield Note(BASS, key_of(name), step, 2.5, 1)
    for step, strength in ((2, 1), (3, 0.7), (6, 1), (7, 0.7)):
        for string, name in enumerate(strum):
            yield Note(GUITAR, key_of(name), step + 0.03 * string, 0.7, strength)


def percussion(beat):
    for key, pattern in beat.items():
        for step, mark in enumerate(pattern):
            if mark != REST:
                yield Note(DRUMS, key, step, 0.5, int(mark) / 8)


def notes():
    for number, (chord, line, leads, beat) in enumerate(BARS):
        parts = [melody(voice, line) for voice in leads] + [accompaniment(chord), percussion(beat)]
        for part in parts:
            yield from (note._replace(step=note.step + number * STEPS_PER_BAR) for note in part)


def events():
    """Every MIDI message with its tick."""
    yield 0, mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(BEATS_PER_MINUTE))
    for channel, program, _, pan in VOICES:
        yield 0, mido.Message("program_change", channel=channel, program=program)
        yield 0, mido.Message("control_change", channel=channel, control=PAN_CONTROL, value=pan)
    for voice, key, step, length, strength in notes():
        target = {"channel": voice.channel, "note": key}
        velocity = round(voice.velocity * strength)
        yield tick_of(step), mido.Message("note_on", velocity=velocity, **target)
        yield tick_of(step + length), mido.Message("note_off", **target)
    # Two spare bars let the last notes and the reverberation die away.
    yield tick_of((len(BARS) + 2) * STEPS_PER_BAR), mido.MetaMessage("end_of_track")


def score():
    track = mido.MidiTrack()
    previous = 0
    for tick, message in sorted(events(), key=lambda event: event[0]):
        track.append(message.copy(time=tick - previous))
        previous = tick
    return mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT, tracks=[track])


def render():
    """The tune as a stereo loop, whose last echoes sound under its first notes."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        score().save(midi)
        command = ["fluidsynth", "-niq", "--chorus=0", f"--sample-rate={RATE}"]
        command += ["-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi]
        subprocess.run(command, check=True)
        return wrap(np.fromfile(raw, np.float32).reshape(-1, 2).astype(float), SECONDS)
