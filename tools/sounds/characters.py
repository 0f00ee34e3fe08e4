"""Each character's cartoon voice, and the sound of its skill."""

from dataclasses import dataclass
from functools import partial
from typing import Callable, Optional

import numpy as np

from catalogue import LOUD, NORMAL, sound
from dsp import (after, bandpass, between, decay, fade, glide, lowpass, mix, noise, normalised, reverb,
                 saturate, swell, tone, wobble)
from foley import blast, chirp, crackle, metal, rubble, scatter, snap, thump, whirl, whoosh
from instruments import bell, horn, phrase

# The first three formants of each vowel.
VOWELS = {
    "a": (760, 1200, 2550),
    "e": (540, 1800, 2500),
    "i": (320, 2200, 2950),
    "o": (500, 860, 2450),
    "u": (340, 760, 2300),
}
FORMANT_WIDTHS = (110, 130, 190)
FORMANT_LEVELS = (1, 0.7, 0.35)


def sleigh_bells(seconds=0.25):
    return scatter(seconds, round(seconds * 45), lambda: metal(between(2500, 3300), 0.16))


@dataclass
class Voice:
    pitch: float
    vowels: str  # a cry slides through these
    throat: float = 1.0  # scales the formants: lower is a bigger body
    growl: float = 0.0
    tremble: float = 0.015
    gear: Optional[Callable[[], np.ndarray]] = None  # what rattles when the character is hit

    def cry(self, seconds, *contour):
        """A vowel sound whose pitch passes through the multiples in `contour`."""
        jitter = 1 + 0.02 * normalised(lowpass(noise(seconds), 40))
        frequency = self.pitch * glide(seconds, *contour) * wobble(seconds, 9, self.tremble) * jitter
        formants = [self.throat * glide(seconds, *path) for path in zip(*(VOWELS[v] for v in self.vowels))]
        harmonics = [_resonance(k * frequency, formants) / k**0.6 for k in range(1, 45)]
        voiced = normalised(tone(frequency, harmonics)) * wobble(seconds, 37, self.growl)
        breath = 0.2 * bandpass(noise(seconds), 1400 * self.throat, 1.5) * decay(seconds)
        return fade((voiced + breath) * glide(seconds, 1, 0.85, 0.45), 0.012, seconds * 0.4)

    def hurt(self):
        return self._with_gear(self.cry(0.2, 1.15, 1.3, 1.05, 0.85))

    def dying(self):
        return reverb(self._with_gear(self.cry(0.7, 1.2, 1.55, 1.4, 1.1, 0.85, 0.6)), 0.6, 0.14)

    def _with_gear(self, cry):
        return mix(cry, 0.4 * self.gear()) if self.gear else cry


def _resonance(frequency, formants):
    peaks = zip(formants, FORMANT_WIDTHS, FORMANT_LEVELS)
    return sum(level / (1 + ((frequency - centre) / width) ** 2) for centre, width, level in peaks)


# By the ending of the clips' names.
VOICES = {
    "": Voice(215, "aou", throat=1.12),
    "-santa": Voice(135, "oou", throat=0.92, tremble=0.05, gear=sleigh_bells),
    "-guardian": Voice(165, "aao", gear=partial(metal, 520, 0.25)),
    "-witch": Voice(400, "iea", throat=1.2, tremble=0.06),
    "-chevalier": Voice(180, "ouu", gear=partial(metal, 880, 0.35)),
    "-cowboy": Voice(195, "eau", growl=0.15),
    "-viking": Voice(120, "aae", throat=0.9, growl=0.5),
    "-zombie": Voice(98, "ueo", throat=0.88, growl=0.7, tremble=0.07),
    "-weaver": Voice(310, "eii", throat=1.15, growl=0.3, gear=partial(whirl, 0.25, 2600, 40)),
    "-automaton": Voice(150, "iou", growl=1.0, tremble=0, gear=partial(chirp, 0.45, 1900, 700, 1400, 300)),
    "-golem": Voice(70, "oau", throat=0.7, growl=0.6, gear=partial(rubble, 0.3, 16)),
}

for ending, voice in VOICES.items():
    sound("behit" + ending, NORMAL - 2)(voice.hurt)
    sound("die" + ending)(voice.dying)


@sound("skill-santa")
def laugh_and_jingle():
    laughs = [
        after(0.22 * i, VOICES["-santa"].cry(0.18, top, top * 0.85)) for i, top in enumerate((1.3, 1.2, 1.05))
    ]
    return reverb(mix(*laughs, 0.6 * sleigh_bells(0.8)))


@sound("skill-guardian")
def hurl_shield():
    return reverb(mix(0.7 * metal(440, 0.9), whirl(0.6, 1100, 16)))


@sound("skill-witch")
def take_flight():
    spell = phrase(bell, "E5 F#5 G#5 A#5 C6 D6 E6 F#6", 0.05)
    return reverb(mix(0.35 * spell, whoosh(0.9, 350, 1800, 900, q=4)), 1.0, 0.3)


@sound("skill-chevalier")
def sound_the_charge():
    dry = mix(phrase(horn, "B4 B4 E5:4", 0.09), 0.5 * whoosh(0.5, 600, 2400), 0.25 * metal(1500, 0.4))
    return reverb(dry)


@sound("skill-cowboy", LOUD)
def fire_revolver():
    shot = saturate(mix(snap(0.16, 1300, q=0.5), 0.7 * thump(0.15, 120)), 3)
    return reverb(mix(shot, after(0.07, 0.2 * chirp(0.55, 3200, 1700, 1200))), 0.9, 0.25)


@sound("skill-viking")
def battle_cry():
    return reverb(mix(VOICES["-viking"].cry(0.55, 1, 1.45, 1.5, 1.3), 0.7 * whirl(0.7, 380, 8)))


@sound("skill-zombie")
def pack_snowball():
    dry = mix(0.7 * VOICES["-zombie"].cry(0.5, 0.9, 1.2, 1), crackle(0.25, 40), 0.5 * whoosh(0.6, 3200, 900))
    return reverb(dry)


@sound("skill-weaver")
def spin_web():
    thread = whoosh(0.25, 900, 4800, peak=0.2, q=7)
    return reverb(mix(thread, 0.4 * chirp(0.2, 500, 2400), after(0.2, 0.7 * snap(0.1, 800))), 0.4)


@sound("skill-automaton")
def fire_beam():
    frequency = glide(0.7, 1500, 420, 370, 340, 310) * wobble(0.7, 42, 0.05)
    beam = sum(tone(frequency * detune, (1, 0.5, 0.4, 0.25, 0.15)) for detune in (1, 1.01, 0.5))
    return reverb(beam * swell(0.7, 0.05), 0.5)


@sound("skill-golem", LOUD - 2)
def tear_up_boulder():
    # Rounded off, or the blast's first crack alone would set the level and leave the rest too quiet.
    layers = mix(0.6 * blast(0.8), 0.7 * rubble(0.7, 36), VOICES["-golem"].cry(0.6, 0.9, 1.25, 1))
    return reverb(saturate(layers, 2))
