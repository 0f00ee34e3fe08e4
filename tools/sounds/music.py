"""The two tunes: sixteen bars each, in stereo, looping without a seam."""

from dataclasses import dataclass

import numpy as np

from catalogue import sound
from dsp import after, between, gain, looped, loudness, mix, reverb
from foley import snap, thump, whoosh, wood
from instruments import bass, bell, flute, harp, horn, lute, marimba, phrase, pitch, strings

MUSIC_LEVEL = -26  # well under the effects

# A bass note, then four close-voiced notes for the accompaniment.
CHORDS = {
    "A": "A2 A3 C#4 E4 A4",
    "Am": "A2 A3 C4 E4 A4",
    "B": "B2 F#3 B3 D#4 F#4",
    "Bm": "B2 B3 D4 F#4 B4",
    "C": "C3 G3 C4 E4 G4",
    "D": "D3 A3 D4 F#4 A4",
    "Em": "E2 G3 B3 E4 G4",
    "F#m": "F#2 A3 C#4 F#4 A4",
    "G": "G2 G3 B3 D4 G4",
}


@dataclass
class Song:
    tempo: int
    beats_per_bar: int
    chords: str  # one to a bar

    @property
    def beat(self):
        return 60 / self.tempo

    @property
    def bar(self):
        return self.beat * self.beats_per_bar

    def melody(self, instrument, notes, octave=0, from_bar=0):
        line = phrase(lambda frequency, seconds: instrument(frequency * 2**octave, seconds), notes, self.beat)
        return after(from_bar * self.bar, line)

    def accompany(self, instrument, pattern):
        """Plays one pattern in every bar. It is spread evenly over the bar, a word to a step:
        digits pick notes of the bar's chord (0 is the bass), and a dash is a rest."""
        steps = pattern.split()
        step = self.bar / len(steps)

        def play(chord):
            notes = [pitch(note) for note in CHORDS[chord].split()]
            return mix(*[after(i * step, between(0.8, 1) * instrument(notes[int(digit)], step))
                         for i, word in enumerate(steps) for digit in word.strip("-")])

        return self._each_bar(play)

    def drum(self, hit, pattern):
        """Strikes `hit` in every bar, a character to a step: X is accented, x soft, a dot silent."""
        step = self.bar / len(pattern)
        strength = {"X": 1, "x": 0.5}
        strokes = [(i * step, strength[mark]) for i, mark in enumerate(pattern) if mark != "."]

        def play(_chord):
            return mix(*[after(at, force * between(0.85, 1) * hit()) for at, force in strokes])

        return self._each_bar(play)

    def master(self, *tracks):
        """Mixes tracks of (signal, loudness in dB, pan from -1 to 1) into one turn of the loop."""
        levelled = [
            (signal * gain(level) / loudness(signal), (pan + 1) * np.pi / 4) for signal, level, pan in tracks
        ]
        sides = [mix(*[signal * share(angle) for signal, angle in levelled]) for share in (np.cos, np.sin)]
        seconds = self.bar * len(self.chords.split())
        return np.column_stack([looped(reverb(side, 1.6, 0.28), seconds) for side in sides])

    def _each_bar(self, play):
        return mix(*[after(i * self.bar, play(chord)) for i, chord in enumerate(self.chords.split())])


def shaker():
    return whoosh(0.07, 5500, 7000, peak=0.15, q=1.5)


@sound("music-menu", MUSIC_LEVEL, loops=True)
def sunrise_waltz():
    song = Song(tempo=100, beats_per_bar=3, chords="D A Bm G  D G Em A  G A F#m Bm  G A D A")
    verse = """F#5:1.5 E5:.5 D5 | E5 A4 C#5          | D5 F#5 B5          | A5:1.5 G5:.5 D5
               F#5:1.5 G5:.5 A5 | B5 A5:.5 G5:.5 D5  | G5 F#5:.5 E5:.5 B4 | E5:2.5 -:.5"""
    answer = """B5:1.5 A5:.5 G5   | A5 E5 G5            | F#5 A5 C#6 | B5:2 F#5
                G5 B5:.5 A5:.5 G5 | E5 F#5:.5 G5:.5 C#5 | D5:3       | - A4:.5 C#5:.5 E5"""
    return song.master(
        (song.melody(flute, f"{verse} {answer}"), 0, 0.1),
        (song.melody(bell, answer, octave=1, from_bar=8), -13, 0.5),
        (song.accompany(harp, "1 2 3 4 3 2"), -3, -0.45),
        (song.accompany(strings, "123"), -10, 0.35),
        (song.accompany(bass, "0"), -5, 0),
        (song.drum(lambda: thump(0.2, 70), "X....."), -13, 0),
        (song.drum(shaker, "..XxXx"), -22, 0.5),
    )


@sound("music-battle", MUSIC_LEVEL, loops=True)
def duel_on_the_isles():
    song = Song(tempo=126, beats_per_bar=4, chords="Em Em C D  Em G Am B  C G D Em  C Am B B")
    verse = """E4:.75 E4:.25 G4:.5 B4:.5 E5 B4 | D5:.5 E5:.5 D5:.5 B4:.5 G4 B4
               C5:.75 C5:.25 E5:.5 G5:.5 E5 C5 | D5:.5 E5:.5 F#5:.5 D5:.5 A4:1.5 -:.5
               E4:.75 E4:.25 G4:.5 B4:.5 E5 B4 | D5:.5 E5:.5 D5:.5 B4:.5 G5 D5
               E5 C5:.5 A4:.5 C5 E5            | D#5:1.5 F#5:.5 B4:1.5 -:.5"""
    answer = """G5:1.5 E5:.5 C5 E5   | D5:1.5 G5:.5 B5:2  | A5:1.5 F#5:.5 D5 F#5 | G5:.5 F#5:.5 E5 B4:2
                C5:.5 D5:.5 E5 G5 E5 | A5:1.5 G5:.5 E5 C5 | B4 D#5 F#5 A5        | F#5 D#5 B4:1.5 -:.5"""
    return song.master(
        (song.melody(flute, f"{verse} {answer}"), -1.5, 0.15),
        (song.melody(marimba, verse), -5, -0.2),
        (song.melody(horn, answer, octave=-1, from_bar=8), -5, -0.2),
        (song.accompany(lute, "13 - 2 2 3 - 2 2 14 - 2 2 3 - 2 3"), -4, -0.5),
        (song.accompany(strings, "123"), -11, 0.45),
        (song.accompany(bass, "0 - 0 0 0 - 0 0"), -4, 0),
        (song.drum(lambda: thump(0.22, 68), "X.....x.X......."), -7, 0),
        (song.drum(lambda: mix(snap(0.12, 1900), 0.6 * wood(230)), "....X.......X..x"), -12, 0.2),
        (song.drum(shaker, "x.Xxx.Xxx.Xxx.Xx"), -20, 0.55),
    )
