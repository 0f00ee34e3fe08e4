"""Synthesises the game's sounds into assets/audio/.

    python3 tools/sounds            every sound
    python3 tools/sounds click win  only these
    python3 tools/sounds --check    lists the sounds that no recipe makes and the recipes not written, and
                                    exits 1 if there are any; synthesises nothing

Needs numpy and oggenc. Each sound has its own seed, so a run changes only what was edited.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

import battle, characters, interface, music, weapons  # noqa: F401 (they fill the catalogue)
from catalogue import SOUNDS, unmatched
from dsp import RATE

AUDIO_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "audio"
VORBIS_QUALITY = 5


def write_ogg(samples, path):
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    pcm = np.round(samples * 32767).astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}"]
    command += [f"--quality={VORBIS_QUALITY}", "--serial=1", f"--output={path}", "-"]
    subprocess.run(command, input=pcm, check=True)


def check():
    strays, unwritten = unmatched(AUDIO_FOLDER)
    for name in strays:
        print(f"assets/audio/{name}.ogg is made by no recipe of tools/sounds")
    for name in unwritten:
        print(f"{name}: tools/sounds has a recipe, but assets/audio has no file of it")
    return 1 if strays or unwritten else 0


def main(names):
    unknown = [name for name in names if name not in SOUNDS]
    if unknown:
        sys.exit(f"no such sound: {', '.join(unknown)}")
    AUDIO_FOLDER.mkdir(parents=True, exist_ok=True)
    for name in names or SOUNDS:
        samples = SOUNDS[name].render()
        write_ogg(samples, AUDIO_FOLDER / f"{name}.ogg")
        print(f"{name:20} {len(samples) / RATE:6.2f} s")


if __name__ == "__main__":
    if sys.argv[1:] == ["--check"]:
        sys.exit(check())
    main(sys.argv[1:])
