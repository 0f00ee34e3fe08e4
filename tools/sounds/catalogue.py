"""The list of all sounds, and the mastering that balances them against each other."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

import dsp

# Loudness targets, in dB below full scale, for a sound's loudest tenth of a second.
LOUD = -13
NORMAL = -17
SOFT = -21
FAINT = -26

PEAK_LIMIT = 0.75  # leaves room for the encoder's overshoot and for sounds that overlap
INAUDIBLE = 0.0008

SOUNDS = {}


@dataclass
class Sound:
    name: str
    recipe: Callable[[], np.ndarray]
    level: float
    loops: bool

    def render(self):
        """The finished samples. A loop keeps its exact length; anything else is trimmed."""
        dsp.seed(self.name)
        samples = self.recipe()
        if not self.loops:
            samples = dsp.highpass(samples, 35)
        gain = min(dsp.gain(self.level) / dsp.loudness(samples), PEAK_LIMIT / np.abs(samples).max())
        samples = samples * gain
        if self.loops:
            return samples
        end = np.flatnonzero(np.abs(samples) > INAUDIBLE)[-1]
        return dsp.fade(samples[:end], 0.0005, 0.01)


def sound(name, level=NORMAL, loops=False):
    """Decorates the function that makes the sound of this name."""

    def register(recipe):
        SOUNDS[name] = Sound(name, recipe, level, loops)
        return recipe

    return register


def unmatched(folder: Path):
    """The sounds in `folder` that no recipe makes, and the recipes whose sound is not there, by name.

    Reads only the recipes' names, once their modules have filled the catalogue: nothing is synthesised.
    """
    files = {path.stem for path in folder.glob("*.ogg")}
    return sorted(files - set(SOUNDS)), sorted(set(SOUNDS) - files)
