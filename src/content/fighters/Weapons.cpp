#include "content/fighters/Weapons.h"

#include <stdexcept>

#include "content/kit/Skies.h"
#include "content/popups/shop/Serves.h"
#include "core/catalogue/WeaponPref.h"

namespace figure {
namespace {

/// Three arrows to the body or one to the head fell a plain archer.
constexpr float kLeastDamage = 25;
constexpr float kDamageOfFullBar = 45;

constexpr PowerUp kTwice{.missiles = 2};
constexpr PowerUp kThrice{.missiles = 3};
constexpr PowerUp kDoubleDamage{.damageFactor = 2};

constexpr Missile kArrow{.sprite = "arrow",
                         .rivalSprite = "arrow-enemy",
                         .superSprite = "arrow-super",
                         .grip = {-44, 0},
                         .center = {-22, 0}};
constexpr Missile kAxe{.sprite = "held-axe",
                       .center = {12, 0},
                       .tip = {21, -13},
                       .thickness = 8,
                       .whirl = 1000,
                       .stuckAngle = 55};
constexpr Missile kKnife{.sprite = "held-knife",
                         .center = {9, 0},
                         .tip = {25, 0},
                         .thickness = 5,
                         .whirl = 1300,
                         .stuckAngle = -6};
constexpr Missile kBall{
    .sprite = "tennis-ball", .tip = {5, 0}, .thickness = 10, .whirl = 700, .landing = Landing::Bounces};
constexpr Missile kSpear{.sprite = "held-spear", .center = {9, 0}, .tip = {43, 0}, .thickness = 3};
constexpr Missile kGrenade{.sprite = "held-grenade",
                           .grip = {-7, 0},
                           .tip = {7, 0},
                           .thickness = 12,
                           .whirl = 420,
                           .landing = Landing::Explodes};
constexpr Missile kCard{
    .sprite = "held-card", .grip = {-9, 0}, .tip = {8, -5}, .thickness = 8, .whirl = 1500, .stuckAngle = 30};
constexpr Missile kBrick{.sprite = "held-brick",
                         .grip = {-8, 0},
                         .tip = {10, 0},
                         .thickness = 11,
                         .whirl = 520,
                         .landing = Landing::Shatters,
                         .shard = "shard-brick",
                         .breakSound = "break-brick"};
constexpr Missile kBottle{.sprite = "held-bottle",
                          .center = {9, 0},
                          .tip = {21, 0},
                          .thickness = 9,
                          .whirl = 850,
                          .landing = Landing::Shatters,
                          .shard = "shard-glass",
                          .breakSound = "break-glass"};
constexpr Missile kShovel{.sprite = "held-shovel",
                          .center = {9, 0},
                          .tip = {32, 0},
                          .thickness = 7,
                          .whirl = 800,
                          .stuckAngle = -12};

/// A weapon of the catalogue without its row here would be sold in the shop and fought with as nothing.
constexpr char kNotOneRowEach[] = "The fighters' weapon table and the weapon catalogue differ in length";

/// Its window shows serves.
constexpr CardLook kRacketCard{.sprite = "weapon-racket", .sky = kCoralSky, .decorate = shop::addServes};

std::vector<Weapon> makeWeapons() {
    const auto& catalogue = WeaponPref::weapons();
    std::size_t index = 0;
    auto next = [&](Handling handling, const char* sound, float reload, PowerUp powerUp,
                    const Missile& missile, const CardLook& card) {
        if (index == catalogue.size()) throw std::logic_error(kNotOneRowEach);
        const auto& listed = catalogue[index++];
        const float damage = kLeastDamage + kDamageOfFullBar * listed.damage;
        return Weapon{listed.resourceName, handling, sound, reload, damage, powerUp, missile, card};
    };
    using enum Handling;
    // clang-format off
    std::vector<Weapon> table{
        next(Bow,     "shoot",         0.30f, kTwice,        kArrow,   {"weapon-bow", kBlueSky}),
        next(Overarm, "shoot-axe",     0.35f, kDoubleDamage, kAxe,     {"weapon-axe", kGreenSky}),
        next(Overarm, "shoot-knife",   0.25f, kTwice,        kKnife,   {"weapon-knife", kVioletSky}),
        next(Racket,  "shoot-racket",  0.12f, kDoubleDamage, kBall,    kRacketCard),
        next(Javelin, "shoot-spear",   0.15f, kDoubleDamage, kSpear,   {"weapon-spear", kBlueSky}),
        next(Lob,     "shoot-grenade", 0.50f, kThrice,       kGrenade, {"weapon-grenade", kCoralSky}),
        next(Flick,   "shoot-card",    0.25f, kThrice,       kCard,    {"weapon-card", kVioletSky}),
        next(Overarm, "shoot-brick",   0.30f, kDoubleDamage, kBrick,   {"weapon-brick", kGreenSky}),
        next(Overarm, "shoot-bottle",  0.20f, kDoubleDamage, kBottle,  {"weapon-bottle", kCoralSky}),
        next(Overarm, "shoot-shovel",  0.40f, kDoubleDamage, kShovel,  {"weapon-shovel", kBlueSky}),
    };
    // clang-format on
    if (table.size() != catalogue.size()) throw std::logic_error(kNotOneRowEach);
    return table;
}

}  // namespace

const std::vector<Weapon>& weapons() {
    static const std::vector<Weapon> table = makeWeapons();
    return table;
}

}  // namespace figure
