"""Building blocks for the game's sounds: signals are mono numpy arrays at RATE."""

import subprocess

import numpy as np

RATE = 44100
PEAK_CEILING_DB = -5.0
LOUDNESS_WINDOW = 0.1
VORBIS_QUALITY = 5


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def rms(signal):
    return np.sqrt(np.mean(signal**2))


def curve(seconds, *points):
    """Straight lines through (share of the length, value) points."""
    shares, values = zip(*points)
    return np.interp(times(seconds) / seconds, shares, values)


def swell(seconds, crest=0.5):
    """A smooth rise from silence to 1 at the share `crest`, and back."""
    return np.sin(curve(seconds, (0, 0), (crest, np.pi / 2), (1, np.pi))) ** 2


def strike(seconds, decay, attack=0.001):
    """The envelope of something hit: a quick rise, then a fall to silence."""
    t = times(seconds)
    release = curve(seconds, (0, 1), (0.8, 1), (1, 0))
    return (1 - np.exp(-t / attack)) * np.exp(-t / decay) * release


def tone(pitches, harmonics=(1,)):
    """A tone that follows `pitches`, one frequency per sample."""
    phase = 2 * np.pi * np.cumsum(pitches) / RATE
    return sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1))


def ring(seconds, *modes):
    """A struck object with the given (frequency, level, decay) modes."""
    t = times(seconds)
    return sum(
        level * np.sin(2 * np.pi * pitch * t) * strike(seconds, decay, 0.0004)
        for pitch, level, decay in modes
    )


def noise(rng, seconds, low, high):
    """Noise of unit power between two frequencies; its end joins its start."""
    count = samples(seconds)
    pitches = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1e-3)
    band = 1 / np.sqrt((1 + (low / pitches) ** 6) * (1 + (pitches / high) ** 6))
    signal = np.fft.irfft(np.fft.rfft(rng.standard_normal(count)) * band, count)
    return signal / rms(signal)


def mix(*parts):
    """Adds up (start in seconds, signal) parts."""
    result = np.zeros(max(samples(start) + len(part) for start, part in parts))
    for start, part in parts:
        result[samples(start) :][: len(part)] += part
    return result


def wrap(signal, seconds):
    """Folds whatever sounds past `seconds` onto the start, which makes a loop."""
    count = samples(seconds)
    loop = np.zeros_like(signal[:count])
    for start in range(0, len(signal), count):
        lap = signal[start : start + count]
        loop[: len(lap)] += lap
    return loop


def loudness(signal):
    """The level of the loudest tenth of a second, in dB below full scale."""
    power = (signal**2).reshape(len(signal), -1).mean(axis=1)
    window = samples(LOUDNESS_WINDOW)
    energy = np.cumsum(np.pad(power, window))
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def level(signal, decibels):
    """Scales to a loudness, or as near to it as the peak ceiling allows."""
    headroom = gain(PEAK_CEILING_DB) / np.max(np.abs(signal))
    return signal * min(gain(decibels - loudness(signal)), headroom)


def write_ogg(path, signal):
    """Encodes with a fixed stream serial, so that equal input gives an equal file."""
    channels = 1 if signal.ndim == 1 else signal.shape[1]
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}"]
    command += ["--serial=1", f"--quality={VORBIS_QUALITY}", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(signal * 32767).astype("<i2").tobytes(), check=True)
