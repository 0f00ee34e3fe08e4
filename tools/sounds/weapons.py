"""Drawing, throwing and landing."""

from catalogue import LOUD, SOFT, sound
from dsp import after, decay, glide, mix, reverb, saturate, tone, wobble
from foley import blast, chirp, creak, metal, rubble, snap, thump, tinkle, whirl, whoosh, wood
from instruments import bell, phrase, pluck


@sound("aiming", SOFT - 2)
def draw_bow():
    return mix(creak(0.45, 28, 85, 520), 0.12 * whoosh(0.45, 900, 2000, peak=0.7))


@sound("shoot")
def shoot_bow():
    return mix(
        pluck(147, 0.32, brightness=1.5), 0.4 * snap(0.025, 1800), 0.55 * whoosh(0.26, 3200, 1100, peak=0.15)
    )


@sound("shoot-axe")
def throw_axe():
    return whirl(0.5, 520, 11)


@sound("shoot-knife")
def throw_knife():
    return mix(whirl(0.3, 2100, 20), 0.2 * metal(2900, 0.3))


@sound("shoot-racket")
def serve_ball():
    return mix(
        chirp(0.09, 620, 470), 0.5 * wood(540, 0.08), 0.25 * pluck(700, 0.2), 0.3 * whoosh(0.2, 1600, 700)
    )


@sound("shoot-spear")
def throw_spear():
    return mix(whoosh(0.42, 500, 1500, 700, peak=0.2, q=4), 0.25 * thump(0.1, 130))


@sound("shoot-grenade")
def throw_grenade():
    return mix(0.6 * snap(0.02, 3000), 0.5 * metal(2100, 0.2), after(0.04, whoosh(0.3, 400, 900, 500)))


@sound("shoot-card", SOFT)
def flick_card():
    return mix(snap(0.03, 3400), 0.7 * whirl(0.22, 3000, 34), 0.15 * phrase(bell, "B6 E7", 0.04))


@sound("shoot-brick")
def throw_brick():
    return mix(whoosh(0.36, 260, 620, 280, peak=0.25), 0.3 * rubble(0.06, 4))


@sound("shoot-bottle")
def throw_bottle():
    hoot = whoosh(0.42, 560, 640, 520, q=25)
    return mix(whirl(0.42, 900, 13), 0.5 * hoot, 0.25 * metal(1900, 0.12))


@sound("shoot-shovel")
def throw_shovel():
    return mix(whirl(0.55, 680, 9), 0.22 * metal(620, 0.4))


@sound("arrowConnect")
def stick_in_scenery():
    quiver = tone(glide(0.32, 190, 170), (1, 0.6, 0.4, 0.2)) * wobble(0.32, 27, 0.9) * decay(0.32)
    return mix(wood(330), 0.5 * thump(0.08, 140), 0.16 * quiver)


@sound("arrow-flesh")
def stick_in_fighter():
    return mix(thump(0.16, 135), 0.8 * snap(0.06, 1100), 0.4 * whoosh(0.11, 1900, 450, peak=0.1, q=5))


@sound("arrow-blocked")
def glance_off_shield():
    return reverb(mix(metal(1050, 0.35), 0.6 * snap(0.02, 3000), 0.4 * chirp(0.25, 2400, 1300)), 0.4)


@sound("bounce", SOFT)
def bounce():
    return mix(chirp(0.12, 240, 420, 460), 0.3 * snap(0.015, 1200))


@sound("break-glass")
def break_glass():
    return reverb(mix(snap(0.1, 3600), 0.5 * wood(900, 0.05), 0.9 * tinkle(0.42, 26)), 0.4)


@sound("break-brick")
def break_brick():
    return mix(0.7 * thump(0.15, 120), 0.8 * snap(0.1, 800), rubble(0.4, 26))


@sound("explosion", LOUD)
def explode():
    return reverb(mix(blast(1.1), after(0.12, 0.15 * rubble(0.7, 22))), 0.9)


@sound("explosion-hit", LOUD)
def explode_on_fighter():
    return saturate(mix(explode(), 0.7 * stick_in_fighter(), after(0.05, 0.5 * blast(0.5))), 2)
