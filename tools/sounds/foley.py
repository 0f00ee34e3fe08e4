"""The noises of things, from which the effects are layered. Each peaks near 1."""

import numpy as np

from dsp import (after, bandpass, between, decay, glide, lowpass, mix, modes, noise, normalised,
                 saturate, swell, swept_bandpass, tone, wobble)


def whoosh(seconds, *centres, peak=0.3, q=2.0):
    """Rushing air, its pitch passing through `centres`."""
    air = swept_bandpass(lowpass(noise(seconds), 6000), glide(seconds, *centres), q)
    return normalised(air * swell(seconds, peak))


def whirl(seconds, centre, turns_per_second):
    """Something thrown end over end."""
    air = whoosh(seconds, centre * 0.7, centre * 1.3, centre * 0.6, peak=0.15, q=3)
    return normalised(air * wobble(seconds, turns_per_second, 0.9))


def snap(seconds, centre, q=1.0):
    """A burst of noise: the first instant of any impact."""
    return normalised(bandpass(noise(seconds), centre, q) * decay(seconds, 0.0005))


def chirp(seconds, *frequencies):
    """A round blip that bends through `frequencies`."""
    return tone(glide(seconds, *frequencies), (1, 0.15)) * decay(seconds, 0.003)


def thump(seconds, frequency):
    """A soft, heavy blow."""
    return saturate(chirp(seconds, frequency * 1.8, frequency, frequency * 0.8, frequency * 0.7), 2)


def wood(frequency, seconds=0.12):
    body = modes(frequency, seconds, [(1, 1, 1), (1.58, 0.5, 0.7), (2.71, 0.4, 0.5), (4.2, 0.2, 0.3)])
    return normalised(mix(body, 0.5 * snap(0.015, 2600)))


def metal(frequency, seconds):
    partials = [(1, 1, 1), (1.007, 0.4, 1), (1.51, 0.6, 0.8), (2.32, 0.5, 0.6), (3.17, 0.3, 0.4),
                (4.63, 0.2, 0.25)]
    return normalised(modes(frequency, seconds, partials))


def scatter(seconds, number, grain):
    """Calls `grain` for each of many fragments, which thin out and weaken over the time."""
    moments = np.random.uniform(0, 1, number) ** 1.7
    return normalised(mix(*[after(m * seconds, grain() * (1 - 0.85 * m) * between(0.4, 1)) for m in moments]))


def tinkle(seconds, number):
    return scatter(seconds, number, lambda: metal(between(2000, 4600), between(0.06, 0.22)))


def rubble(seconds, number):
    return scatter(seconds, number, lambda: snap(between(0.02, 0.07), between(350, 1700), q=3))


def crackle(seconds, number):
    return scatter(seconds, number, lambda: snap(0.012, between(2000, 5000), q=2))


def creak(seconds, first_rate, last_rate, resonance):
    """Wood under strain: stick-and-slip pulses ringing its body."""
    rate = glide(seconds, first_rate, last_rate) * (1 + 0.12 * normalised(lowpass(noise(seconds), 25)))
    pulses = np.diff(np.floor(np.cumsum(rate) / len(rate) * seconds), prepend=0)
    body = sum(bandpass(pulses, resonance * ratio, 9) / ratio for ratio in (1, 1.9, 3.1))
    return normalised(body * swell(seconds, 0.6))


def blast(seconds):
    roar = swept_bandpass(lowpass(noise(seconds), 3000), glide(seconds, 900, 220, 120, 70), q=0.8)
    layers = mix(normalised(roar * decay(seconds)), 0.6 * thump(seconds / 2, 60), 0.5 * snap(0.07, 1500))
    return saturate(layers, 2.2)
