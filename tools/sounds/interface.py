"""Buttons, popups and rewards. The tuneful ones are in D major, like the menu's music."""

from catalogue import FAINT, NORMAL, SOFT, sound
from dsp import after, between, mix, reverb
from foley import blast, chirp, crackle, creak, metal, scatter, snap, thump, tinkle, whoosh, wood
from instruments import bass, bell, harp, horn, marimba, phrase


def clinking_coins(seconds, number):
    return scatter(seconds, number, lambda: metal(between(2300, 3400), 0.14))


@sound("click", SOFT)
def click():
    return mix(chirp(0.07, 520, 880, 900), 0.3 * wood(1200, 0.03))


@sound("popup", SOFT)
def open_popup():
    return mix(0.4 * whoosh(0.16, 600, 2200, peak=0.6), after(0.06, chirp(0.14, 330, 740, 760)))


@sound("popup-close", FAINT)
def close_popup():
    return mix(0.4 * whoosh(0.13, 1900, 600), chirp(0.12, 640, 330))


@sound("swipe", FAINT)
def swipe():
    return whoosh(0.16, 900, 2400, peak=0.4)


@sound("denied", SOFT + 2)
def denied():
    return phrase(bass, "G3+G#3 -:.6 D3+D#3:2", 0.07)


@sound("chat", SOFT)
def chat():
    return reverb(mix(chirp(0.09, 600, 880, 880), after(0.08, chirp(0.16, 900, 1175, 1175, 1175))), 0.3)


@sound("coin", SOFT)
def coin():
    return mix(0.4 * metal(2960, 0.08), 0.55 * phrase(bell, "A6 D7", 0.05))


@sound("diamond", SOFT)
def diamond():
    return reverb(mix(phrase(bell, "F#6 A6 E7", 0.045), 0.3 * tinkle(0.2, 5)), 0.6)


@sound("mua vat pham")
def buy_item():
    dry = mix(0.6 * clinking_coins(0.14, 6), 0.5 * wood(420), after(0.07, 0.6 * phrase(bell, "D6+A6", 0.1)))
    return reverb(dry, 0.5)


@sound("purchase")
def purchase():
    dry = mix(0.7 * clinking_coins(0.3, 12), 0.5 * wood(380), 0.6 * phrase(bell, "- A5 D6 F#6+A6:3", 0.08))
    return reverb(dry)


@sound("equip", SOFT)
def equip():
    return mix(wood(440), after(0.06, 0.5 * metal(1175, 0.3)), 0.4 * whoosh(0.15, 1500, 4000))


@sound("reward")
def reward():
    dry = mix(phrase(marimba, "D5 F#5 A5 D6:2", 0.08), 0.5 * phrase(bell, "-:4 F#6+A6+D6:4", 0.08))
    return reverb(dry, 1.0)


@sound("reward-coins")
def shower_of_coins():
    return mix(0.7 * reward(), after(0.1, clinking_coins(0.9, 34)))


@sound("achievement")
def achievement():
    fanfare = phrase(horn, "A4+F#4 A4+F#4 D5+A4+F#4:5", 0.11)
    return reverb(mix(fanfare, 0.6 * phrase(bell, "-:4 D6 F#6 A6 D7:3", 0.055)), 1.0, 0.25)


@sound("chest-open", NORMAL + 1)
def open_chest():
    lid = mix(0.7 * wood(260), 0.4 * metal(1300, 0.1), after(0.04, 0.7 * creak(0.3, 45, 130, 430)))
    treasure = mix(
        0.6 * thump(0.15, 110), 0.5 * phrase(harp, "D4 A4 D5 F#5 A5 D6 F#6 A6", 0.04), 0.4 * tinkle(0.8, 14)
    )
    return reverb(mix(lid, after(0.32, treasure)), 1.0, 0.25)


@sound("wheel-tick", SOFT - 2)
def wheel_tick():
    return mix(wood(1050, 0.05), 0.4 * snap(0.01, 3200))


@sound("FireWork", SOFT + 2)
def firework():
    return reverb(mix(blast(0.4), 0.7 * snap(0.08, 1900), after(0.16, 0.55 * crackle(0.75, 60))), 1.0, 0.3)
