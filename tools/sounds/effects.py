"""The sound effects. Each recipe takes a random generator and returns a signal."""

import numpy as np

from synth import RATE, curve, mix, noise, ring, rms, strike, swell, times, tone, wrap

WATER_LOOP_SECONDS = 4
DRYER_LOOP_SECONDS = 3


def tick(rng, pitch, decay=0.008):
    """A small hard part snapping against another."""
    body = ring(0.08, (pitch, 1, decay), (pitch * 1.63, 0.6, decay), (pitch * 0.37, 0.7, decay))
    return body + 0.4 * noise(rng, 0.08, 1200, 6000) * strike(0.08, 0.003, 0.0003)


def bell(pitch, decay):
    return ring(
        decay * 5, (pitch, 1, decay), (pitch * 2, 0.2, decay / 2), (pitch * 2.76, 0.15, decay / 4)
    )


def bubble(pitch):
    """A bubble rises in pitch as it bursts; small ones are high and short."""
    seconds = 50 / pitch
    return tone(curve(seconds, (0, pitch), (1, pitch * 1.9))) * strike(seconds, seconds / 5)


def bubbles(rng, seconds, count, low, high):
    pitches = np.exp(rng.uniform(np.log(low), np.log(high), count))
    return mix(*[(rng.uniform(0, seconds), rng.uniform(0.2, 1) * bubble(p)) for p in pitches])


def rub(rng, seconds, low, high, grain):
    """One stroke over a surface; `grain` is how rough it is, from 0 to 1."""
    roughness = 1 + grain * np.tanh(noise(rng, seconds, 25, 110))
    return noise(rng, seconds, low, high) * roughness * swell(seconds, 0.4)


def hiss(rng, seconds, low, high):
    """A jet from a nozzle that opens quickly and dies away."""
    valve = curve(seconds, (0, 0), (0.06, 1), (0.55, 0.85), (1, 0)) ** 2
    return noise(rng, seconds, low, high) * valve


def squeak(rng, seconds, start, end):
    """Cloth that sticks and slips on a clean surface."""
    glide = curve(seconds, (0, start), (0.7, end), (1, end * 0.96))
    judder = 1 + 0.018 * noise(rng, seconds, 40, 160)
    return tone(glide * judder, (1, 0.4, 0.18, 0.06)) * swell(seconds, 0.55)


def pop(_rng):
    return tone(curve(0.14, (0, 330), (0.3, 880), (1, 1100)), (1, 0.15)) * strike(0.14, 0.028, 0.002)


def click(rng):
    return mix((0, tick(rng, 1500, 0.014)), (0.06, 0.7 * tick(rng, 2000, 0.012)))


def camera(rng):
    """The shutter opens and shuts, then a motor winds on."""
    curtain = 0.35 * hiss(rng, 0.08, 1500, 6000)
    motor = tone(curve(0.3, (0, 240), (0.3, 330), (1, 300)), (0.3, 0.5, 1, 0.6, 0.7, 0.4, 0.3))
    winder = 0.12 * (motor + 0.6 * noise(rng, 0.3, 1500, 4000)) * swell(0.3) ** 0.5
    return mix(
        (0, tick(rng, 2400)),
        (0.005, curtain),
        (0.11, tick(rng, 1600, 0.014)),
        (0.115, curtain),
        (0.24, winder),
    )


def coins(rng):
    clinks = [(0.06 * n, 0.3 * bell(rng.uniform(2600, 3600), 0.03)) for n in range(5)]
    return mix((0, 0.7 * bell(1568, 0.06)), (0.06, 0.7 * bell(1760, 0.06)), (0.12, bell(2093, 0.14)), *clinks)


def stars(rng):
    """A run up the music's home chord, with glitter after it."""
    chord = (523.3, 659.3, 784, 1046.5, 1318.5, 1568, 2093)
    run = [(0.055 * n, bell(pitch, 0.2)) for n, pitch in enumerate(chord)]
    glitter = [
        (0.4 + 0.06 * n, 0.4 * 0.8**n * bell(2 * rng.choice(chord[3:]), 0.07)) for n in range(9)
    ]
    return mix(*run, *glitter)


def trigger_spray(rng):
    """Two squeezes of a bottle of cleaner."""
    return mix(
        (0, 1.5 * tick(rng, 900)),
        (0.02, hiss(rng, 0.26, 2200, 7000)),
        (0.32, 1.5 * tick(rng, 950)),
        (0.34, hiss(rng, 0.32, 2000, 6500)),
    )


def foam_spray(rng):
    return mix((0, hiss(rng, 0.7, 1400, 5500)), (0.12, 1.4 * bubbles(rng, 0.6, 45, 1000, 3200)))


def paint_spray(rng):
    """Played every sixth of a second, at which rate the swells add up to a steady jet."""
    return noise(rng, 1 / 3, 2600, 7500) * swell(1 / 3) ** 0.5


def scrub(rng):
    """A second of soapy scrubbing to and fro."""
    strokes = [
        (0.24 * n, rub(rng, 0.27, 600 + 400 * (n % 2), 2400 + 1200 * (n % 2), 0.7)) for n in range(4)
    ]
    return mix(*strokes, (0.05, 2.2 * bubbles(rng, 0.9, 26, 450, 1700)))


def squelch(rng):
    return mix((0, rub(rng, 0.28, 500, 2400, 0.9)), (0.04, 2.6 * bubbles(rng, 0.2, 9, 400, 1400)))


def towel(rng):
    return rub(rng, 0.26, 350, 2000, 0.35) + 0.25 * rub(rng, 0.26, 2000, 5000, 0.5)


def polish(rng):
    return mix(
        (0, 0.12 * rub(rng, 0.3, 600, 3000, 0.4)),
        (0, squeak(rng, 0.14, 950, 1500)),
        (0.16, 0.85 * squeak(rng, 0.14, 1550, 1150)),
    )


def ratchet(rng):
    """Seven teeth and a firmer last one, short enough to repeat twice a second."""
    teeth = [(0.046 * n, rng.uniform(0.85, 1) * tick(rng, 2100 + 45 * n, 0.015)) for n in range(7)]
    return mix(*teeth, (0.34, tick(rng, 1500, 0.016)))


def pump(rng):
    """The puff of the down stroke, the piston landing, and the breath back in."""
    whistle = tone(curve(0.3, (0, 480), (1, 860))) * swell(0.3, 0.7)
    puff = noise(rng, 0.3, 500, 3200) * swell(0.3, 0.35) + 0.4 * whistle
    thump = ring(0.14, (170, 2.2, 0.025), (390, 1.2, 0.015))
    return mix((0, puff), (0.25, thump), (0.32, 0.3 * rub(rng, 0.2, 1800, 5000, 0.1)))


def shower(rng):
    seconds = WATER_LOOP_SECONDS
    jet = noise(rng, seconds, 1300, 7000) * (1 + 0.2 * np.tanh(noise(rng, seconds, 8, 60)))
    drops = wrap(bubbles(rng, seconds, 700, 700, 3800), seconds)
    return jet + 0.35 * noise(rng, seconds, 250, 1200) + 0.7 * drops / rms(drops)


def dryer(rng):
    """Air over a motor's hum. Whole-number frequencies end where they began."""
    seconds = DRYER_LOOP_SECONDS
    t = times(seconds)
    wobble = 0.5 * np.sin(2 * np.pi * 3 * t)
    partials = ((131, 0.3), (262, 0.35), (524, 0.2), (1048, 0.12), (1572, 0.06))
    motor = sum(level * np.sin(2 * np.pi * pitch * t + wobble) for pitch, level in partials)
    return 1.8 * motor + noise(rng, seconds, 220, 1500) + 0.35 * noise(rng, seconds, 1500, 5000)


def meow(_rng):
    """A small friendly cat: the voice rises and falls while the mouth opens from "m" to "ee" and
    closes to "ow", which a band of harmonics following a moving centre gives."""
    seconds = 0.7
    pitch = curve(seconds, (0, 520), (0.35, 760), (1, 430))
    mouth = curve(seconds, (0, 500), (0.3, 1900), (0.75, 1100), (1, 650))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    voice = sum(
        np.exp(-(((n * pitch - mouth) / 700) ** 2)) * np.sin(n * phase) / n**0.3 for n in range(1, 14)
    )
    vibrato = 1 + 0.08 * np.sin(2 * np.pi * 6 * times(seconds))
    return voice * vibrato * swell(seconds, 0.3)


# Name: (recipe, loudness in dB). Hisses, loops and sounds that overlap
# themselves sit lower, because the ear takes them as louder.
EFFECTS = {
    "pop": (pop, -17),
    "click": (click, -18),
    "camera": (camera, -17),
    "addGoldSound": (coins, -17),
    "starmc": (stars, -16),
    "spray": (trigger_spray, -20),
    "spray1": (foam_spray, -20),
    "PaintSpray": (paint_spray, -22),
    "Spongesound": (scrub, -18),
    "sponge": (squelch, -19),
    "towel": (towel, -19),
    "dsound": (polish, -19),
    "wrench": (ratchet, -18),
    "pump": (pump, -17),
    "shower": (shower, -21),
    "dryer": (dryer, -19),
    "petSound": (meow, -18),
}
