#include <stdexcept>

#include "content/fighters/Weapons.h"
#include "core/catalogue/WeaponPref.h"
#include "support/GameTest.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using WeaponTable = GameTest;

std::vector<std::string> templateNames(const std::vector<figure::Weapon>& rows) {
    std::vector<std::string> names(rows.size());
    std::ranges::transform(rows, names.begin(), &figure::Weapon::templateName);
    return names;
}

TEST_F(WeaponTable, EachRowTakesThePlaceOfTheWeaponThatItNames) {
    std::vector<figure::Weapon> rows = figure::weapons();
    std::ranges::reverse(rows);
    const std::vector<figure::Weapon> table = figure::inCatalogueOrder(rows);

    std::vector<std::string> catalogue;
    for (const auto& listed : WeaponPref::weapons()) {
        catalogue.push_back(listed.resourceName);
        EXPECT_FLOAT_EQ(table.at(listed.index).damage, 25 + 45 * listed.damage) << listed.resourceName;
    }
    EXPECT_EQ(templateNames(table), catalogue);
    EXPECT_EQ(templateNames(figure::weapons()), catalogue);
}

TEST_F(WeaponTable, ARowThatDoesNotGoWithItsOwnWeaponStopsTheGameNamingBoth) {
    using Rows = std::vector<figure::Weapon>;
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

}  // namespace
