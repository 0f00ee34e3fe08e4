/*
 * Checks the fighters' weapon table against the weapon catalogue, in which a row's templateName
 * has to equal a listing's resourceName. Two tests hand figure::inCatalogueOrder a reversed or
 * damaged copy of figure::weapons() and look at the order, or the error, that comes back. The
 * other two walk the listings and hold them against their rows, so that a failure can name the
 * weapon. Rows are copied before they are changed, which keeps one case from spoiling the next.
 */
#include <charconv>
#include <map>
#include <stdexcept>

#include "content/fighters/Weapons.h"
#include "core/catalogue/WeaponPref.h"
#include "support/GameTest.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using WeaponTable = GameTest;

// The vector gets its full size first, because transform writes over existing elements and does
// not append.
std::vector<std::string> templateNames(const std::vector<figure::Weapon>& rows) {
    std::vector<std::string> names(rows.size());
    std::ranges::transform(rows, names.begin(), &figure::Weapon::templateName);
    return names;
}

TEST_F(WeaponTable, EachRowTakesThePlaceOfTheWeaponThatItNames) {
    std::vector<figure::Weapon> rows = figure::weapons();
    // Once reversed, the rows can only come out right if they are matched by name and not by
    // position.
    std::ranges::reverse(rows);
    const std::vector<figure::Weapon> table = figure::inCatalogueOrder(rows);

    std::vector<std::string> catalogue;
    for (const auto& listed : WeaponPref::weapons()) {
        catalogue.push_back(listed.resourceName);
        // A damage bar of 0 to 1 stands for 25 to 70 points: 0.5 gives 25 + 45 * 0.5 = 47.5. at()
        // throws if a listing's index lies outside the table.
        EXPECT_FLOAT_EQ(table.at(listed.index).damage, 25 + 45 * listed.damage) << listed.resourceName;
    }
    EXPECT_EQ(templateNames(table), catalogue);
    // The table as written must follow the catalogue too, since the test for shared traits looks
    // rows up by a listing's index.
    EXPECT_EQ(templateNames(figure::weapons()), catalogue);
}

TEST_F(WeaponTable, ARowThatDoesNotGoWithItsOwnWeaponStopsTheGameNamingBoth) {
    using Rows = std::vector<figure::Weapon>;
    // One slip can cause two complaints, and the message must hold both: a misspelt name leaves a
    // row without a weapon and a weapon without a row.
    struct Case {
        const char* slip;
        void (*make)(Rows&);
        std::vector<const char*> named;
    };
    // The first rows, which a new weapon never moves.
    const Case cases[] = {
        {"a name misspelt",
         [](Rows& rows) { rows[1].templateName = "StickmanAxx"; },
         {"StickmanAxx names no weapon", "StickmanAxe has 0 rows"}},
        {"a row's name copied from the row above",
         [](Rows& rows) { rows[2].templateName = rows[1].templateName; },
         {"StickmanAxe has 2 rows", "StickmanKnife has 0 rows"}},
        {"a row left out", [](Rows& rows) { rows.erase(rows.begin() + 1); }, {"StickmanAxe has 0 rows"}},
        {"a row for no weapon",
         [](Rows& rows) { rows.push_back({.templateName = "NoSuchWeapon"}); },
         {"NoSuchWeapon names no weapon"}},
    };
    for (const auto& [slip, make, named] : cases) {
        SCOPED_TRACE(slip);
        // A fresh copy for every case, so that the slips do not add up.
        Rows rows = figure::weapons();
        make(rows);
        for (const char* name : named) {
            EXPECT_THAT([&] { figure::inCatalogueOrder(rows); },
                        ThrowsMessage<std::logic_error>(
                            AllOf(HasSubstr("The fighters' weapon table and the weapon catalogue differ"),
                                  HasSubstr(name))));
        }
    }
}

/// Seconds, from a delay written as "0.3s"; none when it is written otherwise.
std::optional<float> secondsOf(std::string_view delay) {
    float seconds = 0;
    // This also keeps the size() - 1 below from wrapping round, as an empty text does not end with
    // 's'.
    if (!delay.ends_with('s')) return std::nullopt;
    const auto [end, fault] = std::from_chars(delay.data(), delay.data() + delay.size() - 1, seconds);
    // The number must reach right up to the 's'. "0.3s" gives 0.3, while "0.3 s" stops at the
    // space and "s" holds no number, so both give none.
    return fault == std::errc{} && end == delay.data() + delay.size() - 1 ? std::optional(seconds)
                                                                          : std::nullopt;
}

TEST_F(WeaponTable, EveryWeaponsNumbersLieInTheirRange) {
    using Listing = WeaponPref::Listing;
    struct Range {
        const char* what;
        bool (*holds)(const Listing&, const figure::Weapon&);
    };
    // Wide enough for any weapon that plays well, and narrow enough to catch a slip of the decimal point.
    const Range ranges[] = {
        {"a price of 1 to 999,999 coins",
         [](const Listing& listed, const figure::Weapon&) {
             return listed.price >= 1 && listed.price <= 999'999;
         }},
        {"a damage bar of 0 to 1",
         [](const Listing& listed, const figure::Weapon&) {
             return listed.damage >= 0 && listed.damage <= 1;
         }},
        {"a delay of 0.05 s to 1 s, written as \"0.3s\"",
         [](const Listing& listed, const figure::Weapon&) {
             const auto seconds = secondsOf(listed.delayDescribe);
             // The optional is tested before it is read, so a delay in another form fails the
             // check. The lower bound is a float like the parsed value, which lets exactly "0.05s"
             // pass.
             return seconds && *seconds >= 0.05f && *seconds <= 1;
         }},
        {"a super power of x2 or x3",
         [](const Listing& listed, const figure::Weapon&) {
             return listed.powerFactor == 2 || listed.powerFactor == 3;
         }},
        {"a missile with a thickness and a tip ahead of its centre",
         [](const Listing&, const figure::Weapon& weapon) {
             return weapon.missile.thickness > 0 && weapon.missile.size().x > 0;
         }},
        {"a missile that whirls forwards, or not at all",
         [](const Listing&, const figure::Weapon& weapon) { return weapon.missile.whirl >= 0; }},
    };
    for (const Listing& listed : WeaponPref::kListings) {
        // The iterator is compared with end() of a second call, which works only because both
        // calls refer to the same table.
        const auto row =
            std::ranges::find(figure::weapons(), listed.resourceName, &figure::Weapon::templateName);
        // Ends the test at once, because the checks below read through row.
        ASSERT_NE(row, figure::weapons().end()) << listed.resourceName;
        for (const auto& [what, holds] : ranges)
            EXPECT_TRUE(holds(listed, *row)) << listed.resourceName << " needs " << what;
    }
}

TEST_F(WeaponTable, NoTwoWeaponsShareANamePictureOrSound) {
    using Listed = WeaponPref::WeaponProperty;
    struct Trait {
        const char* what;
        std::string (*of)(const Listed&, const figure::Weapon&);
    };
    const Trait traits[] = {
        {"name", [](const Listed& listed, const figure::Weapon&) { return listed.name; }},
        {"card picture",
         [](const Listed&, const figure::Weapon& weapon) { return std::string(weapon.card.sprite); }},
        {"picture of what it holds and throws",
         [](const Listed&, const figure::Weapon& weapon) { return std::string(weapon.missile.sprite); }},
        {"throw sound",
         [](const Listed&, const figure::Weapon& weapon) { return std::string(weapon.shotSound); }},
    };
    for (const auto& [what, of] : traits) {
        // Starts empty for each trait, so a name that equals a sound is no clash. It maps a trait
        // to the first weapon that has it.
        std::map<std::string, std::string> firstWith;
        for (const Listed& listed : WeaponPref::weapons()) {
            const std::string trait = of(listed, figure::weapons().at(listed.index));
            // emplace leaves an existing entry alone, so for a repeated trait first still points
            // to the earlier weapon and the message can name both.
            const auto [first, isFirst] = firstWith.emplace(trait, listed.resourceName);
            EXPECT_TRUE(isFirst) << first->second << " and " << listed.resourceName << " share the " << what
                                 << " \"" << trait << "\"";
        }
    }
}

}  // namespace
