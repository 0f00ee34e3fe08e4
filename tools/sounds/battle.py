"""What happens in a match: blows, items, and its start and end."""

from catalogue import LOUD, NORMAL, SOFT, sound
from dsp import after, glide, looped, mix, reverb, swell, tone, wobble
from foley import chirp, crackle, snap, thump, tinkle, whoosh, wood
from instruments import bell, harp, horn, marimba, phrase, strings


@sound("headshot", LOUD)
def headshot():
    blow = mix(thump(0.2, 110), wood(720, 0.1), 0.6 * snap(0.06, 2200))
    return reverb(mix(blow, after(0.04, 0.45 * phrase(bell, "B5 E6+B6:2", 0.07))), 0.6)


@sound("body-fall", SOFT)
def body_fall():
    return mix(thump(0.16, 105), 0.4 * snap(0.09, 500))


def heartbeat(period):
    return looped(mix(thump(0.17, 72), after(0.1 + period / 6, 0.7 * thump(0.14, 84))), period)


@sound("tim dap 50", SOFT - 2, loops=True)
def worried_heart():
    return heartbeat(0.9)


@sound("tim dap 25", SOFT + 1, loops=True)
def racing_heart():
    return heartbeat(0.54)


@sound("Super Arrow")
def power_up():
    rise = tone(glide(0.4, 220, 880) * wobble(0.4, 24, 0.03), (1, 0.5, 0.3, 0.15)) * swell(0.4, 0.7)
    flare = mix(0.6 * phrase(bell, "E6+B6", 0.1), 0.35 * crackle(0.35, 16))
    return reverb(mix(0.4 * rise, 0.7 * whoosh(0.5, 400, 2800, peak=0.6), after(0.3, flare)))


@sound("Freeze sound")
def freeze():
    chill = 0.35 * phrase(bell, "B6 F#6 D6 C#6 B5", 0.06)
    return reverb(mix(0.5 * whoosh(0.7, 5200, 1800, peak=0.1, q=3), 0.8 * crackle(0.55, 40), chill))


@sound("thaw", SOFT)
def thaw():
    return reverb(mix(crackle(0.12, 12), 0.7 * tinkle(0.3, 10)), 0.4)


@sound("shield")
def raise_shield():
    hum = tone(glide(0.6, 165, 330, 330, 330), (1, 0.5, 0.33, 0.2)) * wobble(0.6, 15, 0.3) * swell(0.6, 0.25)
    return reverb(mix(0.6 * hum, after(0.14, 0.35 * phrase(bell, "E5+B5", 0.2))))


@sound("heal")
def heal():
    return reverb(mix(phrase(harp, "G4 B4 D5 G5 B5", 0.06), 0.4 * phrase(strings, "G5+D6", 0.35)))


@sound("pickup")
def pick_up():
    return reverb(mix(chirp(0.08, 380, 900), after(0.04, 0.7 * phrase(marimba, "G5 B5 E6", 0.055))), 0.5)


@sound("Respawn")
def respawn():
    dry = mix(0.6 * whoosh(0.5, 400, 3200, peak=0.6, q=4), 0.45 * phrase(bell, "E5 G5 B5 E6 G6 B6", 0.06))
    return reverb(dry)


@sound("skill-ready", SOFT)
def skill_ready():
    return reverb(phrase(bell, "E6 B6:2", 0.09))


@sound("tick", SOFT)
def clock_tick():
    return mix(wood(990, 0.06), 0.8 * phrase(marimba, "B5", 0.01))


@sound("match-start", NORMAL + 2)
def match_start():
    call = phrase(horn, "B3 E4 G4 B4+E4:5", 0.12)
    return reverb(mix(call, 0.5 * thump(0.3, 80), after(0.36, 0.7 * thump(0.5, 70))), 1.0, 0.25)


@sound("win", NORMAL + 2)
def win():
    beat = 0.13
    fanfare = phrase(horn, "D4 G4 B4 D5:2 B4 C5 E5 F#5 G5:7", beat)
    harmony = phrase(horn, "-:3 G3+B3:3 A3+C4+E4:2 A3+D4 G3+D4+B4:7", beat)
    glitter = phrase(bell, "-:9 G5:.5 B5:.5 D6:.5 G6:.5 B6:3", beat)
    dry = mix(fanfare, 0.45 * harmony, 0.3 * glitter, after(9 * beat, 0.6 * thump(0.5, 70)))
    return reverb(dry, 1.2, 0.25)


@sound("thua")
def lose():
    beat = 0.28
    lament = phrase(horn, "B4 A4 F#4 E4:4", beat)
    harmony = phrase(harp, "E3+G3 C3+E3 B2+D#3 E2+G3+B3:4", beat)
    return reverb(mix(lament, 0.35 * harmony), 1.2, 0.25)


@sound("draw")
def draw():
    return reverb(phrase(horn, "G4+D4 G4+D4 -:.5 A4+D4+G3:4", 0.19), 1.2, 0.25)
