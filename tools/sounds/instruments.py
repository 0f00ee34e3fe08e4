"""Pitched instruments, each a function of (frequency, seconds held), and a notation for them."""

import numpy as np

from dsp import (after, bandpass, decay, fade, glide, mix, modes, noise, normalised, times, tone,
                 wobble)

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "A4" or "F#5"."""
    from_c4 = SEMITONES[note[0]] + note.count("#") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** ((from_c4 - 9) / 12)


def phrase(instrument, notes, beat):
    """Plays notes written as "D5 F#5:2 -:.5 D4+A4": a colon gives the length in beats (otherwise
    one), a dash is a rest, a plus joins a chord, and bar lines are for the reader."""
    played, now = [], 0
    for word in notes.replace("|", " ").split():
        chord, _, beats = word.partition(":")
        seconds = float(beats or 1) * beat
        if chord != "-":
            played += [after(now, instrument(pitch(note), seconds)) for note in chord.split("+")]
        now += seconds
    return mix(*played)


def _singing(frequency, seconds, depth):
    """A held pitch whose vibrato grows in, as a player's does."""
    onset = np.minimum(1, times(seconds) / 0.45) ** 2
    return frequency * (1 + (wobble(seconds, 5.2, depth) - 1) * onset)


def pluck(frequency, seconds, brightness=1.0):
    """A string plucked a fifth of the way along; its higher harmonics die sooner."""
    partials = [(k, np.sin(k * np.pi * 0.19) / k ** (2 - 0.7 * brightness), k**-0.55) for k in range(1, 15)]
    return normalised(modes(frequency, seconds, partials))


def harp(frequency, seconds):
    return pluck(frequency, seconds + 1.0, brightness=0.4)


def lute(frequency, seconds):
    return pluck(frequency, seconds + 0.35)


def bass(frequency, seconds):
    length = seconds + 0.08
    body = tone(glide(length, frequency), (1, 0.5, 0.35 * decay(length), 0.2 * decay(length)))
    return fade(body * np.exp(-1.6 * times(length) / length), 0.006, 0.08)


def marimba(frequency, seconds):
    return modes(frequency, seconds + 0.3, [(1, 1, 1), (4, 0.25, 0.3), (9.9, 0.05, 0.1)])


def bell(frequency, seconds):
    return modes(frequency, seconds + 0.6, [(1, 1, 1), (2, 0.25, 0.6), (3.01, 0.12, 0.4), (5.4, 0.06, 0.15)])


def flute(frequency, seconds):
    length = seconds + 0.05
    body = tone(_singing(frequency, length, 0.005), (1, 0.28, 0.1, 0.03))
    breath = bandpass(noise(length), frequency * 2, 4) * (0.05 + 0.3 * decay(length))
    return fade((body + breath) * glide(length, 1, 0.9, 0.7), 0.035, 0.09)


def horn(frequency, seconds):
    """Brass brightens as it gets louder, so each harmonic follows a higher power of the envelope."""
    length = seconds + 0.04
    envelope = fade(glide(length, 1, 0.88, 0.8), 0.03, 0.07)
    harmonics = [envelope ** (0.5 + k / 2) * 0.8**k / k**0.6 for k in range(1, 13)]
    curve = _singing(frequency, length, 0.004)
    return 0.7 * tone(curve, harmonics) + 0.25 * tone(curve * 1.003, harmonics)


def strings(frequency, seconds):
    length = seconds + 0.35
    harmonics = [0.75**k / k for k in range(1, 9)]
    players = [tone(frequency * detune * wobble(length, rate, 0.002), harmonics)
               for detune, rate in ((0.997, 4.3), (1, 5.1), (1.003, 5.7))]
    return fade(sum(players) / 2, min(0.25, seconds), 0.4)
