/*
 * Joins the fighters' weapon rows to the weapon catalogue by name and keeps the result as one
 * table in the catalogue's order. The missiles are constants of their own, and a row adds how its
 * weapon is held, its sound, its reload time, its power-up and its card. On the first request the
 * rows are checked against the catalogue in both directions, then moved into place and given their
 * damage.
 */
#include "content/fighters/Weapons.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "content/kit/Skies.h"
#include "content/popups/shop/Serves.h"
#include "core/catalogue/WeaponPref.h"

namespace figure {
namespace {

/// Three arrows to the body or one to the head fell a plain archer.
constexpr float kLeastDamage = 25;
// Comes on top of the least damage: a listed value of 0.5 gives 25 + 45 * 0.5 = 47.5, and 1 gives
// 70.
constexpr float kDamageOfFullBar = 45;

// A power-up changes either the number of missiles or the damage of each, and the field left out
// keeps its neutral 1.
constexpr PowerUp kTwice{.missiles = 2};
constexpr PowerUp kThrice{.missiles = 3};
constexpr PowerUp kDoubleDamage{.damageFactor = 2};

// The tip is left at the origin and the other points lie behind it, so the striking shape is 2 *
// (0 + 22) = 44 long and, by default, 2 thick. Without a whirl it noses along its path.
constexpr Missile kArrow{.sprite = "arrow",
                         .rivalSprite = "arrow-enemy",
                         .superSprite = "arrow-super",
                         .grip = {-44, 0},
                         .center = {-22, 0}};
// The length of the striking shape comes from x alone: 2 * (21 - 12) = 18, by 8 thick. The tip's y
// of -13 plays no part in it.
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
// With the centre left at the origin, the shape is 2 * 5 = 10 long and 10 thick, as wide as it is
// high.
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

/// Its window shows serves.
constexpr CardLook kRacketCard{.sprite = "weapon-racket", .sky = kCoralSky, .decorate = shop::addServes};

// The rows may stand in any order here, since they are sorted by name later. The values in a row
// follow the order of the fields in `Weapon`, so a field added in the middle would shift them.
// Damage is left out and stays 0 until `inCatalogueOrder` sets it.
std::vector<Weapon> fightersRows() {
    using enum Handling;
    // clang-format off
    return {
        {"Quiverling1",       Bow,     "shoot",         0.30f, kTwice,        kArrow,   {"weapon-bow", kBlueSky}},
        {"StickmanAxe",       Overarm, "shoot-axe",     0.35f, kDoubleDamage, kAxe,     {"weapon-axe", kGreenSky}},
        {"StickmanKnife",     Overarm, "shoot-knife",   0.25f, kTwice,        kKnife,   {"weapon-knife", kVioletSky}},
        {"StickmanTenis",     Racket,  "shoot-racket",  0.12f, kDoubleDamage, kBall,    kRacketCard},
        {"StickmanSpear",     Javelin, "shoot-spear",   0.15f, kDoubleDamage, kSpear,   {"weapon-spear", kBlueSky}},
        {"StickmanGrenade",   Lob,     "shoot-grenade", 0.50f, kThrice,       kGrenade, {"weapon-grenade", kCoralSky}},
        {"StickmanMagicCard", Flick,   "shoot-card",    0.25f, kThrice,       kCard,    {"weapon-card", kVioletSky}},
        {"StickmanBrick",     Overarm, "shoot-brick",   0.30f, kDoubleDamage, kBrick,   {"weapon-brick", kGreenSky}},
        {"StickmanBottle",    Overarm, "shoot-bottle",  0.20f, kDoubleDamage, kBottle,  {"weapon-bottle", kCoralSky}},
        {"StickmanShovel",    Overarm, "shoot-shovel",  0.40f, kDoubleDamage, kShovel,  {"weapon-shovel", kBlueSky}},
    };
    // clang-format on
}

using Listing = WeaponPref::Listing;

/// What keeps the rows and the catalogue from going one to one, as "; " and a fault for each, or nothing.
std::string mismatches(const std::vector<Weapon>& rows) {
    // Counts the catalogue entries of a name, which serves both loops: more than one is a
    // duplicate, none is an unknown weapon.
    const auto listings = [](const std::string& name) {
        return std::ranges::count(WeaponPref::kListings, name, &Listing::resourceName);
    };
    std::string faults;
    for (const Listing& listed : WeaponPref::kListings) {
        const std::string name(listed.resourceName);
        // The loop meets a name once for each of its entries, so one listed twice is also reported
        // twice.
        if (listings(name) > 1) faults += fmt::format("; the catalogue lists {} more than once", name);
        // Exactly one row is wanted: 0 means that the weapon was forgotten, 2 or more that the
        // choice between rows would be arbitrary.
        const auto rowsOfIt = std::ranges::count(rows, name, &Weapon::templateName);
        if (rowsOfIt != 1) faults += fmt::format("; the catalogue's {} has {} rows", name, rowsOfIt);
    }
    // Rows with a known name were counted above, so just those that the catalogue lacks remain to
    // be found.
    for (const Weapon& row : rows) {
        if (listings(row.templateName) == 0)
            faults += fmt::format("; the row of {} names no weapon of the catalogue", row.templateName);
    }
    return faults;
}

}  // namespace

std::vector<Weapon> inCatalogueOrder(std::vector<Weapon> rows) {
    // All the faults are gathered before throwing, so that one start shows them together.
    // `substr(2)` drops the "; " in front of the first.
    if (const std::string faults = mismatches(rows); !faults.empty())
        throw std::logic_error("The fighters' weapon table and the weapon catalogue differ: " +
                               faults.substr(2));
    std::vector<Weapon> table;
    table.reserve(rows.size());
    for (const Listing& listed : WeaponPref::kListings) {
        // The check above guarantees a match for each listing, so the result of the search can be
        // dereferenced without a test.
        Weapon& row = *std::ranges::find(rows, listed.resourceName, &Weapon::templateName);
        row.damage = kLeastDamage + kDamageOfFullBar * listed.damage;
        // The row gives up its contents, its name included. No later listing looks for that name,
        // since duplicates have been ruled out.
        table.push_back(std::move(row));
    }
    return table;
}

const std::vector<Weapon>& weapons() {
    // If building the table throws, the static stays unset, and the next call tries again.
    static const std::vector<Weapon> table = inCatalogueOrder(fightersRows());
    return table;
}

}  // namespace figure
