"""Building blocks. A signal is a numpy array of samples; times are seconds, frequencies hertz."""

import math
import zlib

import numpy as np

RATE = 44100
TAU = 2 * math.pi


def seed(name):
    np.random.seed(zlib.crc32(name.encode()))


def between(low, high):
    return np.random.uniform(low, high)


def gain(decibels):
    return 10 ** (decibels / 20)


def count(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(count(seconds)) / RATE


def normalised(signal):
    return signal / np.abs(signal).max()


def loudness(signal):
    """The RMS of the loudest 0.1 s, discounting the deep bass that the ear hardly weighs."""
    mono = signal if signal.ndim == 1 else signal.mean(axis=1)
    window = count(0.1)
    energy = np.cumsum(np.pad(highpass(mono, 120), window) ** 2)
    return math.sqrt((energy[window:] - energy[:-window]).max() / window)


# Control curves


def glide(seconds, *values):
    """Passes through evenly spaced positive values, on the ear's logarithmic scale."""
    return np.exp(np.interp(times(seconds), np.linspace(0, seconds, len(values)), np.log(values)))


def wobble(seconds, rate, depth):
    """A factor swinging about 1, for vibrato and tremolo."""
    return 1 + depth * np.sin(TAU * rate * times(seconds))


def decay(seconds, attack=0.002):
    """A struck envelope, which dies away over its length."""
    return fade(np.exp(-5.5 * times(seconds) / seconds), attack, seconds / 5)


def swell(seconds, peak=0.5):
    """Rises smoothly until the fraction `peak` of its length, then falls."""
    return fade(np.ones(count(seconds)), seconds * peak, seconds * (1 - peak))


def fade(signal, attack, release):
    position = np.arange(len(signal)) / RATE
    ramp = np.minimum(1, np.minimum(position / attack, position[::-1] / release))
    return signal * np.sin(ramp * TAU / 4) ** 2


# Sources


def noise(seconds):
    return np.random.uniform(-1, 1, count(seconds))


def tone(frequency, harmonics=(1,)):
    """Follows a frequency curve. Each harmonic's strength is a number or a curve of its own."""
    phase = TAU * np.cumsum(frequency) / RATE
    highest = int(0.4 * RATE / frequency.max())  # higher harmonics would alias
    return sum(level * np.sin(k * phase) for k, level in enumerate(harmonics[:highest], 1))


def modes(frequency, seconds, partials):
    """A struck object: partials of (frequency ratio, strength, share of the ringing time)."""
    rings = [
        level * np.sin(TAU * frequency * ratio * times(seconds * life)) * decay(seconds * life, 0.001)
        for ratio, level, life in partials
        if frequency * ratio < 0.4 * RATE
    ]
    return mix(*rings)


# Filters


def _second_order(signal, frequency, q, order):
    size = 1 << (len(signal) + count(0.1)).bit_length()
    s = 1j * np.fft.rfftfreq(size, 1 / RATE) / frequency
    response = s**order / (s * s + s / q + 1)
    return np.fft.irfft(np.fft.rfft(signal, size) * response)[: len(signal)]


def lowpass(signal, cutoff):
    return _second_order(signal, cutoff, 0.707, order=0)


def bandpass(signal, centre, q):
    return _second_order(signal, centre, q, order=1) / q


def highpass(signal, cutoff):
    return _second_order(signal, cutoff, 0.707, order=2)


def swept_bandpass(signal, centre, q):
    """A state-variable band-pass whose centre follows a curve."""
    output = np.empty(len(signal))
    band_state = low_state = 0.0
    for i, (sample, g) in enumerate(zip(signal, np.tan(math.pi * centre / RATE))):
        band = (band_state + g * (sample - low_state)) / (1 + g * (g + 1 / q))
        band_state = 2 * band - band_state
        low_state += 2 * g * band
        output[i] = band
    return output


def saturate(signal, drive):
    """Soft clipping, whose overtones let small speakers suggest a low sound."""
    return np.tanh(drive * normalised(signal))


def reverb(signal, seconds=0.8, wet=0.18):
    """Adds a soft room; the result is longer by `seconds`."""
    room = after(0.015, highpass(lowpass(noise(seconds), 3800), 220) * decay(seconds, 0.01))
    length = len(signal) + len(room)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room / np.linalg.norm(room), size))
    return mix(signal, wet * tail[:length])


# Arranging


def after(seconds, signal):
    return np.pad(signal, (count(seconds), 0))


def mix(*signals):
    total = np.zeros(max(map(len, signals)))
    for signal in signals:
        total[: len(signal)] += signal
    return total


def looped(signal, seconds):
    """Folds what rings past the end back onto the start, so that repeating it leaves no seam."""
    length = count(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)
